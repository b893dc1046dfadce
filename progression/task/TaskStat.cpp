/*
 * Holds the counters of a task list: reading an absent key gives 0, and each kept write is
 * followed by the change callback.
 */
#include "progression/task/TaskStat.h"

namespace GameClient {

TaskStat& TaskStat::Null() {
  static TaskStat null = [] {
    TaskStat stat;
    stat.keeps_ = false;
    return stat;
  }();
  return null;
}

void TaskStat::SetStat(const std::string& key, std::int64_t value) {
  if (!keeps_) return;
  values_[key] = value;
  // Runs after the value is stored, so a save made here contains it.
  if (onChange_) onChange_();
}

std::int64_t TaskStat::GetStat(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

}  // namespace GameClient
