/*
 * Keeps the newcomer tasks, their progress and claims, and turns claimed tasks into a score that
 * opens reward boxes. Init fixes the order: the rows are read, Load builds one TaskInfo per row
 * and applies the save, CheckUnlock stamps the start, and the marks are computed last. The current
 * day is worked out from TaskBeginTime and the clock on each request. ClaimTask and ClaimBox
 * grant, refresh the box mark, save and then trigger OnRefreshProgress. ToJsonValue writes the
 * state back together with what Load put aside in carry_.
 */
#include "progression/begintask/BeginTaskModule.h"

#include <algorithm>
#include <limits>

#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "client/core/SaveReader.h"
#include "client/core/TaskEvents.h"
#include "client/modules/GameModule.h"
#include "client/rows/RowCells.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "framework/tabledb/JsonLiteDB.h"

namespace GameClient {
namespace {

void Save() {
  if (Client* client = Client::Ins()) client->Save();
}

// A decimal member name as a day 1..7, else 0.
int DayOf(const std::string& name) {
  int day = 0;
  if (!ParseCellInt(name, day) || day < 1 || day > BeginTaskModule::kDays) return 0;
  return day;
}

// GetGoalDayBeginTaskInfo returns a reference, so a day without tasks needs an empty list that
// outlives the call.
const std::vector<std::unique_ptr<TaskInfo>> kNoTasks;

}  // namespace

// The entries line up by index with kBoxScores: seven amounts of gold, then one hero piece reward,
// so BoxReardsList[7] belongs to the score of 1200. ClaimBox checks its index only against
// AllRewardBox, so the count here must stay equal to it.
BeginTaskModule::BeginTaskModule() : ModuleShell("ModBeginTask") {
  const int gold[] = {200, 400, 800, 1200, 1800, 2800, 3500};
  for (int amount : gold) BoxReardsList.push_back({std::make_shared<Reward>(RewardType::Gold, amount)});
  BoxReardsList.push_back({std::make_shared<RewardHero>(RewardType::HeroPuzzle, 1, 200008)});
  for (TaskStat& stat : EveryDayStatValue) stat = TaskStat([] { Save(); });
}

// Load gave each TaskInfo pointers into this object (a day's store, the counter, a day's mark), so
// the records are dropped while those members still exist.
BeginTaskModule::~BeginTaskModule() { ClearRecords(); }

void BeginTaskModule::ClearRecords() {
  for (auto& [day, infos] : EveryDayTaskInfo) infos.clear();
  EveryDayTaskInfo.clear();
}

void BeginTaskModule::Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
                           std::function<void()> cb) {
  KeepSave(json);
  for (NotifyMark& mark : DayNotifyMark) mark.SetParentNotify(&BeginTaskNotifyMark);
  BoxNotifyMark.SetParentNotify(&BeginTaskNotifyMark);
  ReadTable(db);
  Counter.Start();
  Load(json);
  // Runs after Load, which would otherwise overwrite a fresh start stamp with the stored one, and
  // before the marks, because the score behind the box mark depends on the day.
  CheckUnlock();
  RefreshMarkAndOpenTask();
  if (cb) cb();
}

void BeginTaskModule::Destroy() {
  ClearRecords();
  Counter.Stop();
}

void BeginTaskModule::ReadTable(Framework::JsonLiteDB& db) {
  EveryDayTaskData.clear();
  const Framework::JsonLiteDB::Table* table = db["NewbieTask"];
  if (!table) {
    Engine::Log::Warning("[新手任务]table NewbieTask is missing from Data");
    return;
  }
  auto reader = table->GetReader();
  while (reader.Read()) {
    RowCells cells(reader, "NewbieTask");
    auto row = std::make_shared<const BeginTaskData>(cells);
    if (row->UnlockDay < 1 || row->UnlockDay > kDays) continue;  // no such newcomer day
    // Rows keep their table order within a day, and SortTask passes that order on.
    EveryDayTaskData[row->UnlockDay].push_back(row);
  }
}

void BeginTaskModule::Load(const Framework::JObject& saveRoot) {
  const SaveReader save(saveRoot, "ModBeginTask");
  carry_.Clear();
  carry_.KeepUnknown("", save.Object(),
                     {"BeginStat", "BeginReward", "HasGetRewardBoxList", "IsBeginTaskUnlocked",
                      "IsShowGuideUnlock", "TaskBeginTime", "IsOpenBeginTask"});
  // Records first, then the stored counts, then the claims: a claim is set on a record, so that
  // record must already exist.
  ClearRecords();
  for (const auto& [day, rows] : EveryDayTaskData) {
    auto& infos = EveryDayTaskInfo[day];
    for (const auto& row : rows) {
      infos.push_back(std::make_unique<TaskInfo>(row, &EveryDayStatValue[day - 1], &Counter,
                                                 &DayNotifyMark[day - 1]));
    }
  }
  for (const Framework::JMember& member : save.Record("BeginStat")) {
    const int day = DayOf(member.Name);
    if (!day) {
      carry_.Keep("BeginStat", member.Name, member.Value);
      continue;
    }
    const std::string where = "ModBeginTask.BeginStat." + member.Name;
    std::map<std::string, std::int64_t> values;
    for (const Framework::JMember& stat : SaveReader::Record(member.Value, where)) {
      values[stat.Name] = SaveReader::Long(stat.Value, where + "." + stat.Name, 0, 0,
                                           std::numeric_limits<std::int64_t>::max());
    }
    EveryDayStatValue[day - 1].Assign(std::move(values));
  }
  for (const Framework::JMember& member : save.Record("BeginReward")) {
    const int day = DayOf(member.Name);
    // DayOf gives 0 for a name that is no day, and ReadTable stores only days 1 to 7, so find(0)
    // fails and the entry is kept. A valid day without rows in the table takes the same path.
    auto it = EveryDayTaskInfo.find(day);
    if (it == EveryDayTaskInfo.end()) {
      carry_.Keep("BeginReward", member.Name, member.Value);
      continue;
    }
    const std::string where = "ModBeginTask.BeginReward." + member.Name;
    for (const Framework::JMember& claimed : SaveReader::Record(member.Value, where)) {
      int id = 0;
      TaskInfo* info = nullptr;
      if (ParseCellInt(claimed.Name, id)) {
        // The id is looked up only among the tasks of its own day, so an id saved under another
        // day counts as unknown and is kept.
        for (auto& candidate : it->second) info = candidate->ID() == id ? candidate.get() : info;
      }
      if (!info) {
        carry_.Keep("BeginReward." + member.Name, claimed.Name, claimed.Value);
      } else if (SaveReader::Bool(claimed.Value, where + "." + claimed.Name, false)) {
        info->SetState(TaskState::Rewarded);
      }
    }
  }
  // From here on the list has AllRewardBox entries, however many the save holds: 5 stored flags
  // fill boxes 0 to 4 and the rest stay unclaimed. RefreshBoxMark and ClaimBox index it without
  // asking its size, so they may run only after Load.
  HasGetRewardBoxList.assign(AllRewardBox, false);
  const Framework::JArray boxes = save.List("HasGetRewardBoxList");
  for (int i = 0; i < std::min(boxes.Count(), AllRewardBox); ++i) {
    HasGetRewardBoxList[i] =
        SaveReader::Bool(boxes.At(i), "ModBeginTask.HasGetRewardBoxList." + std::to_string(i), false);
  }
  IsBeginTaskUnlocked = save.Bool("IsBeginTaskUnlocked", false);
  IsShowGuideUnlock = save.Bool("IsShowGuideUnlock", false);
  IsOpenBeginTask = save.Bool("IsOpenBeginTask", true);
  // -1: not started
  TaskBeginTime = save.Long("TaskBeginTime", -1, -1, std::numeric_limits<std::int64_t>::max() / 2);
  carry_.Log("[新手任务]", "ModBeginTask");
}

// With the flag set and a start stamp present this returns at once, so a running week is not
// restarted. A save that has the flag but no stamp (-1) goes on and is given a start.
void BeginTaskModule::CheckUnlock() {
  if (IsBeginTaskUnlocked && TaskBeginTime >= 0) return;
  GameModule* game = Client::Need<GameModule>();
  // Without a GameModule the reached chapter counts as 0, which still passes while
  // UnLockChapterLevel is 0.
  const int reached = game ? game->CurMaxChapterID() : 0;
  if (reached < UnLockChapterLevel) return;
  IsBeginTaskUnlocked = true;
  TaskBeginTime = SUtility::Stamp_NowDateTime();
  Save();
}

// Counts periods of 86400 s since the start, not calendar days: 86399 s in is day 1, 86400 s is
// day 2. At 604800 s the sum gives 8, so CurrentDay becomes 8, IsOpenBeginTask turns false and the
// caller gets 7. This getter therefore changes state, and it is where the week ends. Without a
// start stamp it reads as day 1.
int BeginTaskModule::GetCurrentDay() {
  const std::int64_t start = TaskBeginTime < 0 ? SUtility::Stamp_NowDateTime() : TaskBeginTime;
  const std::int64_t day = 1 + (SUtility::Stamp_NowDateTime() - start) / OneDayTime;
  CurrentDay = static_cast<int>(std::clamp<std::int64_t>(day, 1, kDays + 1));
  if (CurrentDay > kDays) {
    IsOpenBeginTask = false;
    return kDays;
  }
  return CurrentDay;
}

// PreviousFrameDay starts at 1 and is not saved, so the first call of a run on day 3 returns true
// although no day turned just then.
bool BeginTaskModule::CheckNewDay() {
  const int day = GetCurrentDay();
  if (day == PreviousFrameDay) return false;
  PreviousFrameDay = day;
  RefreshMarkAndOpenTask();
  return true;
}

// Covers locked days too, because progress counts from the unlock on. Check runs before the state
// is read, so the mark follows the fresh result.
void BeginTaskModule::RefreshMarkAndOpenTask() {
  for (auto& [day, infos] : EveryDayTaskInfo) {
    for (auto& info : infos) {
      info->Enable();
      info->Checker().Check();
      info->Mark().ChangeNotify(info->State() == TaskState::Completed);
    }
  }
  RefreshBoxMark();
}

void BeginTaskModule::RefreshBoxMark() {
  bool waiting = false;
  // With no box reached GetLastBoxBySout is -1, the loop does not run and the mark goes off.
  for (int i = 0; i <= GetLastBoxBySout(); ++i) waiting = waiting || !HasGetRewardBoxList[i];
  BoxNotifyMark.ChangeNotify(waiting);
}

bool BeginTaskModule::UnGotReward() {
  const int today = GetCurrentDay();
  for (auto& [day, infos] : EveryDayTaskInfo) {
    // The map is ordered by day, so the first locked day ends the search.
    if (day > today) break;
    for (auto& info : infos) {
      if (info->CanGetReward()) return true;
    }
  }
  for (int i = 0; i <= GetLastBoxBySout(); ++i) {
    if (!HasGetRewardBoxList[i]) return true;
  }
  return false;
}

// Adds up the second reward of claimed tasks; a completed but unclaimed one adds nothing. The day
// is worked out here again because GetCurrentDay changes members and this method is const.
int BeginTaskModule::GetProgressScout() const {
  const std::int64_t now = SUtility::Stamp_NowDateTime();
  const std::int64_t start = TaskBeginTime < 0 ? now : TaskBeginTime;
  const int today = static_cast<int>(
      std::clamp<std::int64_t>(1 + Engine::SaturatingSub(now, start) / OneDayTime, 1, kDays));
  int score = 0;
  for (const auto& [day, infos] : EveryDayTaskInfo) {
    if (day > today) break;
    for (const auto& info : infos) {
      if (info->State() == TaskState::Rewarded) score += info->Data().Reward2->Num;
    }
  }
  return score;
}

// Tries the boxes from the highest score down: 450 points fail 1200, 900, 700 and 500 and stop at
// 400, so the result is 3 and boxes 0 to 3 are reached.
int BeginTaskModule::GetLastBoxBySout() const {
  const int score = GetProgressScout();
  for (int i = AllRewardBox - 1; i >= 0; --i) {
    if (score >= kBoxScores[i]) return i;
  }
  return -1;
}

// Seconds left in the week, negative once it is over: 176400 s after the start (two days and an
// hour) 428400 remain.
std::int64_t BeginTaskModule::EndTaskBeginTime() const {
  return Engine::SaturatingSub(Engine::SaturatingAdd(TaskBeginTime, TaskDuratingTime),
                              SUtility::Stamp_NowDateTime());
}

const std::vector<std::unique_ptr<TaskInfo>>& BeginTaskModule::GetGoalDayBeginTaskInfo(int day) const {
  auto it = EveryDayTaskInfo.find(day);
  return it == EveryDayTaskInfo.end() ? kNoTasks : it->second;
}

TaskInfo* BeginTaskModule::GetTargetInfo(int id) const {
  for (const auto& [day, infos] : EveryDayTaskInfo) {
    for (const auto& info : infos) {
      if (info->ID() == id) return info.get();
    }
  }
  return nullptr;
}

// One pass per state over the same list groups the tasks without a sort. The pointers belong to
// EveryDayTaskInfo and last only until ClearRecords drops the records.
std::vector<TaskInfo*> BeginTaskModule::SortTask(int day) const {
  std::vector<TaskInfo*> sorted;
  for (TaskState state : {TaskState::Completed, TaskState::Doing, TaskState::Rewarded}) {
    for (const auto& info : GetGoalDayBeginTaskInfo(day)) {
      if (info->State() == state) sorted.push_back(info.get());
    }
  }
  return sorted;
}

RewardList BeginTaskModule::ClaimTask(int id) {
  TaskInfo* info = GetTargetInfo(id);
  if (!info || !IsOpenBeginTask || !info->CanGetReward()) return {};
  RewardList granted = info->GetReward();
  // The score just claimed may have reached another box, so its mark is refreshed after the grant.
  RefreshBoxMark();
  Save();
  OnRefreshProgress.Trigger();
  return granted;
}

RewardList BeginTaskModule::ClaimBox(int index) {
  if (index < 0 || index >= AllRewardBox || HasGetRewardBoxList[index] || index > GetLastBoxBySout()) {
    return {};
  }
  // Marked before the grant, so a save or redraw caused by the grant itself already sees the box
  // as taken.
  HasGetRewardBoxList[index] = true;
  RewardList granted = GrantRewards(BoxReardsList[index]);
  RefreshBoxMark();
  Save();
  OnRefreshProgress.Trigger();
  return granted;
}

std::optional<Framework::JObject> BeginTaskModule::ToJsonValue() {
  Framework::JObject stat, reward;
  for (int day = 1; day <= kDays; ++day) {
    Framework::JObject counts;
    for (const auto& [key, count] : EveryDayStatValue[day - 1].data()) counts.Set(key, count);
    stat.Set(std::to_string(day), counts);
  }
  for (const auto& [day, infos] : EveryDayTaskInfo) {
    Framework::JObject claimed;
    for (const auto& info : infos) {
      if (info->State() == TaskState::Rewarded) claimed.Set(std::to_string(info->ID()), 1);
    }
    // Kept entries are merged into the day before it is placed in its parent, from the innermost
    // object outward, so they end up in the written tree.
    carry_.WriteBack("BeginReward." + std::to_string(day), claimed);
    reward.Set(std::to_string(day), claimed);
  }
  carry_.WriteBack("BeginStat", stat);
  carry_.WriteBack("BeginReward", reward);
  Framework::JArray boxes;
  for (bool got : HasGetRewardBoxList) boxes.Add(got);
  Framework::JObject json;
  json.Set("BeginStat", stat);
  json.Set("BeginReward", reward);
  json.Set("HasGetRewardBoxList", boxes);
  json.Set("IsBeginTaskUnlocked", IsBeginTaskUnlocked ? 1 : 0);
  json.Set("IsShowGuideUnlock", IsShowGuideUnlock ? 1 : 0);
  json.Set("TaskBeginTime", TaskBeginTime);
  json.Set("IsOpenBeginTask", IsOpenBeginTask);
  carry_.WriteBack("", json);
  return json;
}

// The gold events carry 100000 each over the 100 rounds and the stamina event 2000. Progress moves
// only through the events; nothing is claimed here.
void BeginTaskModule::FinishAllTask() {
  for (int round = 0; round < 100; ++round) {
    TaskEvents::EventOnConsumeGold.Trigger({1000});
    TaskEvents::EventOnGetGold.Trigger({1000});
    TaskEvents::EventOnWatchedVideo.Trigger();
    TaskEvents::EventOnMaxSurviveDays.Trigger({20});
    TaskEvents::EventOnConsumeDiamond.Trigger({1000});
    TaskEvents::EventOnGetDiamond.Trigger({1000});
    TaskEvents::EventOnOpenRewardBox.Trigger();
    TaskEvents::EventOnUnLockHero.Trigger();
    TaskEvents::EventOnKillBoss.Trigger();
    TaskEvents::EventOnPlayerLevelUp.Trigger();
    TaskEvents::EventOnChapterLevelUp.Trigger();
    TaskEvents::EventOnConsumeStamina.Trigger({20});
    TaskEvents::EventOnMaxHeroLevel.Trigger();
  }
}

}  // namespace GameClient
