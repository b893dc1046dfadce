// TaskModule: the save object "ModTask".
#include "engine/core/Log.h"
#include "progression/task/TaskModule.h"

namespace GameClient {
namespace {

bool ReadFlag(const Framework::JToken& token) { return token.OptInt(0) == 1; }

std::map<std::string, std::int64_t> ReadStat(const Framework::JToken& token) {
  std::map<std::string, std::int64_t> values;
  for (const Framework::JMember& member : token.OptObject()) {
    if (member.Value.IsNumber()) values[member.Name] = member.Value.OptLong(0);
  }
  return values;
}

// The ids of an object's members whose value is 1.
std::vector<int> MarkedIds(const Framework::JToken& token) {
  std::vector<int> ids;
  for (const Framework::JMember& member : token.OptObject()) {
    try {
      if (ReadFlag(member.Value)) ids.push_back(std::stoi(member.Name));
    } catch (const std::exception&) {
      Engine::Log::Warning("[任务]saved task id ", member.Name, " is no number");
    }
  }
  return ids;
}

}  // namespace

void TaskModule::Load(const Framework::JObject& save) {
  // Six reroll flags whatever was stored: missing places may still be rerolled.
  DailyTaskCanResetList.assign(kResetFlags, true);
  const Framework::JArray flags = save["DailyReset"].OptArray();
  for (int i = 0; i < std::min(flags.Count(), kResetFlags); ++i) {
    DailyTaskCanResetList[i] = ReadFlag(flags.At(i));
  }

  if (!save["Daily"].IsObject()) {
    ResetTask();
  } else {
    LoadList(save["Daily"], true);
    LoadList(save["Challenge"], false);
  }

  IsTaskUnlocked = ReadFlag(save["IsTaskUnlocked"]);
  IsShowGuideUnlock = ReadFlag(save["IsShowGuideUnlock"]);
  WatchVideoTimes = std::max(0, save["WatchVideo"].OptInt(0));
  DailyTaskCompleteCount = std::max(0, save["DailyTaskCompleteCount"].OptInt(0));
  IsDailyTaskRewardBoxGot = ReadFlag(save["IsDailyTaskRewardBoxGot"]);
  SetCheckTask(ReadFlag(save["IsCheckTask"]));
  IsFirstIn = save["IsFirstIn"].IsBool() ? save["IsFirstIn"].AsBool() : true;
}

bool TaskModule::LoadList(const Framework::JToken& list, bool daily) {
  const Framework::JObject object = list.OptObject();
  Rows& normal = daily ? TodayDailyTaskList : TodayChallengeTaskList;
  Rows& pass = daily ? TodayDailyPassTaskList : TodayChallengePassTaskList;
  const auto& table = daily ? dailyById_ : challengeById_;
  // Rows the tables no longer hold are skipped.
  auto read = [](const Framework::JToken& ids, const std::map<int, std::shared_ptr<const TaskData>>& rows,
                 Rows& into) {
    const Framework::JArray array = ids.OptArray();
    for (int i = 0; i < array.Count(); ++i) {
      const int id = array.At(i).OptInt(0);
      auto it = rows.find(id);
      if (it == rows.end()) {
        Engine::Log::Warning("[任务]saved task ", id, " is not in the tables; skipped");
        continue;
      }
      into.push_back(it->second);
    }
  };
  read(object["Task"], table, normal);
  read(object["PassTask"], passById_, pass);
  MakeRecords(normal, daily, false);
  MakeRecords(pass, daily, true);
  (daily ? DailyStat : ChallengeStat).Assign(ReadStat(object["Stat"]));
  Records& records = daily ? DailyTaskInfoList : ChallengeTaskInfoList;
  for (int id : MarkedIds(object["Reward"])) {
    if (auto it = records.find(id); it != records.end()) it->second->SetState(TaskState::Rewarded);
  }
  for (int id : MarkedIds(object["ShowComplete"])) {
    if (auto it = records.find(id); it != records.end()) {
      it->second->IsNeedShowComplete = true;
      if (IsCanAddCompletedTask(id)) AddCompletedTask(id);
    }
  }
  for (auto& [id, info] : records) info->Enable();
  return true;
}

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
    if (info->State() == TaskState::Rewarded) reward.Set(std::to_string(id), 1);
    if (info->IsNeedShowComplete) showComplete.Set(std::to_string(id), 1);
  }
  Framework::JObject json;
  json.Set("Task", normalIds);
  json.Set("PassTask", passIds);
  json.Set("Stat", stat);
  json.Set("Reward", reward);
  json.Set("ShowComplete", showComplete);
  return json;
}

std::optional<Framework::JObject> TaskModule::ToJsonValue() {
  Framework::JObject json;
  Framework::JArray flags;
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
  json.Set("IsFirstIn", IsFirstIn);
  return json;
}

}  // namespace GameClient
