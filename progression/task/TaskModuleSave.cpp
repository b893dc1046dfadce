// TaskModule: the save object "ModTask".
#include <limits>

#include "client/core/SaveReader.h"
#include "client/rows/RowCells.h"
#include "engine/core/Log.h"
#include "progression/task/TaskModule.h"

namespace GameClient {
namespace {

// Members outside this list are carried through to the next save. It must name whatever SaveList
// writes, or a member would be both handled and carried.
constexpr std::string_view kListMembers[] = {"Task", "PassTask", "Stat", "Reward",
                                                                  "ShowComplete"};

// Keys are taken as they come, without checking them against the tasks. Counters are read with a
// default and lower bound of 0.
std::map<std::string, std::int64_t> ReadStat(const Framework::JObject& stat, const std::string& where) {
  std::map<std::string, std::int64_t> values;
  for (const Framework::JMember& member : stat) {
    values[member.Name] = SaveReader::Long(member.Value, where + "." + member.Name, 0, 0,
                                           std::numeric_limits<std::int64_t>::max());
  }
  return values;
}

}  // namespace

// Needs the tables read and today's lists empty, since LoadList looks ids up and appends. The
// carried leftovers are cleared first, so nothing from an earlier load reaches the next save.
void TaskModule::Load(const Framework::JObject& saveRoot) {
  const SaveReader save(saveRoot, "ModTask");
  carry_.Clear();
  carry_.KeepUnknown("", save.Object(),
                     {"DailyReset", "Daily", "Challenge", "IsTaskUnlocked", "IsShowGuideUnlock", "WatchVideo",
                      "DailyTaskCompleteCount", "IsDailyTaskRewardBoxGot", "IsCheckTask", "IsFirstIn"});
  // Six reroll flags whatever was stored: missing places may still be rerolled.
  DailyTaskCanResetList.assign(kResetFlags, true);
  const Framework::JArray flags = save.List("DailyReset");
  // Three stored flags set places 0 to 2 and leave 3 to 5 at true; of eight stored flags the last
  // two are ignored.
  for (int i = 0; i < std::min(flags.Count(), kResetFlags); ++i) {
    DailyTaskCanResetList[i] = SaveReader::Bool(flags.At(i), "ModTask.DailyReset." + std::to_string(i), false);
  }

  // Without a "Daily" object there is no day to restore, so both tabs are drawn anew and a stored
  // "Challenge" is not read.
  if (!save.Object()["Daily"].IsObject()) {
    ResetTask();
  } else {
    LoadList(save.Record("Daily"), true);
    LoadList(save.Record("Challenge"), false);
  }

  IsTaskUnlocked = save.Bool("IsTaskUnlocked", false);
  IsShowGuideUnlock = save.Bool("IsShowGuideUnlock", false);
  WatchVideoTimes = save.Int("WatchVideo", 0, 0, std::numeric_limits<int>::max());
  DailyTaskCompleteCount = save.Int("DailyTaskCompleteCount", 0, 0, std::numeric_limits<int>::max());
  IsDailyTaskRewardBoxGot = save.Bool("IsDailyTaskRewardBoxGot", false);
  // Goes through the setter so that the unchecked mark follows the saved flag.
  SetCheckTask(save.Bool("IsCheckTask", false));
  IsFirstIn = save.Bool("IsFirstIn", true);
  // Comes last so that it also covers the ids and marks LoadList carried over.
  carry_.Log("[任务]", "ModTask");
}

// Restores one tab in a fixed order: rows, records, counters, claimed and banner marks, then
// Enable. Each step relies on the ones before it.
bool TaskModule::LoadList(const Framework::JObject& object, bool daily) {
  const std::string name = daily ? "Daily" : "Challenge";
  const std::string where = "ModTask." + name;
  carry_.KeepUnknown(name, object, kListMembers);
  Rows& normal = daily ? TodayDailyTaskList : TodayChallengeTaskList;
  Rows& pass = daily ? TodayDailyPassTaskList : TodayChallengePassTaskList;
  const auto& table = daily ? dailyById_ : challengeById_;
  // Ids the tables do not hold go back to the save as stored.
  auto read = [&](const char* member, const std::map<int, std::shared_ptr<const TaskData>>& rows, Rows& into) {
    for (const Framework::JToken& id : SaveReader::List(object[member], where + "." + member)) {
      // A value that is no valid id gives nullopt and is treated like an id without a row: it is
      // carried, not dropped.
      const std::optional<int> value = SaveReader::Id(id);
      auto it = value ? rows.find(*value) : rows.end();
      if (it == rows.end()) {
        carry_.KeepElement(name + "." + member, id);
        continue;
      }
      into.push_back(it->second);
    }
  };
  read("Task", table, normal);
  read("PassTask", passById_, pass);
  // The records must exist before the marks below are read, because a mark without a record is
  // carried instead of applied.
  MakeRecords(normal, daily, false);
  MakeRecords(pass, daily, true);
  (daily ? DailyStat : ChallengeStat).Assign(ReadStat(SaveReader::Record(object["Stat"], where + ".Stat"), where + ".Stat"));
  Records& records = daily ? DailyTaskInfoList : ChallengeTaskInfoList;
  // The ids of an object's members whose value is true; those without a record are kept.
  auto marked = [&](const char* member, auto apply) {
    const std::string part = name + "." + member;
    for (const Framework::JMember& mark : SaveReader::Record(object[member], where + "." + member)) {
      int id = 0;
      // With a record for 12, the name "12" is applied when its value is true. A name that is no
      // number, or a number without a record, ends up in the carry.
      auto it = ParseCellInt(mark.Name, id) ? records.find(id) : records.end();
      if (it == records.end()) {
        carry_.Keep(part, mark.Name, mark.Value);
      } else if (SaveReader::Bool(mark.Value, where + "." + member + "." + mark.Name, false)) {
        apply(id, *it->second);
      }
    }
  };
  // Set before Enable, so a claimed task is already in its final state when it starts.
  marked("Reward", [](int, ListTaskInfo& info) { info.SetState(TaskState::Rewarded); });
  // Puts the waiting banner back in the queue without announcing it. The flag also keeps
  // OnCompletedState from queuing the task again.
  marked("ShowComplete", [this](int id, ListTaskInfo& info) {
    info.IsNeedShowComplete = true;
    if (IsCanAddCompletedTask(id)) AddCompletedTask(id);
  });
  // Last, when counters and states are in place, so no record starts from an empty store.
  for (auto& [id, info] : records) info->Enable();
  return true;
}

// The mirror of LoadList: ids come from today's lists, marks from the records.
Framework::JObject TaskModule::SaveList(bool daily) const {
  const Rows& normal = daily ? TodayDailyTaskList : TodayChallengeTaskList;
  const Rows& pass = daily ? TodayDailyPassTaskList : TodayChallengePassTaskList;
  const Records& records = daily ? DailyTaskInfoList : ChallengeTaskInfoList;
  Framework::JArray normalIds, passIds;
  for (const auto& row : normal) normalIds.Add(row->ID);
  for (const auto& row : pass) passIds.Add(row->ID);
  Framework::JObject stat, reward, showComplete;
  for (const auto& [key, count] : (daily ? DailyStat : ChallengeStat).data()) stat.Set(key, count);
  for (const auto& [id, info] : records) {
    // Only set marks are written, and a missing id means not claimed. The same holds for
    // ShowComplete.
    if (info->State() == TaskState::Rewarded) reward.Set(std::to_string(id), 1);
    if (info->IsNeedShowComplete) showComplete.Set(std::to_string(id), 1);
  }
  Framework::JObject json;
  const std::string name = daily ? "Daily" : "Challenge";
  // What LoadList could not place goes back under the same part names it was kept by, so the names
  // here and there must stay equal.
  carry_.WriteBackElements(name + ".Task", normalIds);
  carry_.WriteBackElements(name + ".PassTask", passIds);
  carry_.WriteBack(name + ".Reward", reward);
  carry_.WriteBack(name + ".ShowComplete", showComplete);
  json.Set("Task", normalIds);
  json.Set("PassTask", passIds);
  json.Set("Stat", stat);
  json.Set("Reward", reward);
  json.Set("ShowComplete", showComplete);
  // Adds the members of the list object that kListMembers does not name.
  carry_.WriteBack(name, json);
  return json;
}

std::optional<Framework::JObject> TaskModule::ToJsonValue() {
  Framework::JObject json;
  Framework::JArray flags;
  // Written as 1 or 0 by place; Load reads them back in the same order.
  for (bool flag : DailyTaskCanResetList) flags.Add(flag ? 1 : 0);
  json.Set("DailyReset", flags);
  json.Set("Daily", SaveList(true));
  json.Set("Challenge", SaveList(false));
  json.Set("IsTaskUnlocked", IsTaskUnlocked ? 1 : 0);
  json.Set("IsShowGuideUnlock", IsShowGuideUnlock ? 1 : 0);
  json.Set("WatchVideo", WatchVideoTimes);
  json.Set("DailyTaskCompleteCount", DailyTaskCompleteCount);
  json.Set("IsDailyTaskRewardBoxGot", IsDailyTaskRewardBoxGot ? 1 : 0);
  json.Set("IsCheckTask", IsCheckTask ? 1 : 0);
  // Stored as a plain boolean while the other flags are 1 or 0; Load reads both forms through
  // Bool.
  json.Set("IsFirstIn", IsFirstIn);
  carry_.WriteBack("", json);
  return json;
}

}  // namespace GameClient
