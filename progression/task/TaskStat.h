#pragma once
// A progress store: the counters of one task list (the day's daily list, the day's challenge
// list, one newcomer day), keyed by task kind and goal ("KillEnemy_50"), so every task of the
// list with the same kind and goal reads one counter. The null store keeps nothing.
//
//   TaskStat daily([] { Client::Ins()->Save(); });
//   daily.SetStat("Victory_1", 1);   // stored, then the change callback

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace GameClient {

class TaskStat {
 public:
  explicit TaskStat(std::function<void()> onChange = {}) : onChange_(std::move(onChange)) {}
  static TaskStat& Null();

  const std::map<std::string, std::int64_t>& data() const { return values_; }
  bool Keeps() const { return keeps_; }
  void SetStat(const std::string& key, std::int64_t value);
  // The count under the key, 0 when absent.
  std::int64_t GetStat(const std::string& key) const;
  void Clear() { values_.clear(); }
  // Replaces every counter (loading).
  void Assign(std::map<std::string, std::int64_t> values) { values_ = std::move(values); }

 private:
  std::map<std::string, std::int64_t> values_;
  std::function<void()> onChange_;
  bool keeps_ = true;
};

}  // namespace GameClient
