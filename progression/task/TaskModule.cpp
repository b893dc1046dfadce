/*
 * Runs the daily and challenge tasks: it draws the lists, keeps one record for each drawn task id,
 * and pays out claims and two reward boxes. Init reads the tables before it loads the save,
 * because saved ids are resolved to table rows, and IsInitOver stays false until that is done.
 * Records of one tab share that tab's counter store and red dot. The commands change the state
 * first, then refresh the box marks where a count moved, and end in Save.
 */
#include "progression/task/TaskModule.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/rows/RowCells.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/tabledb/JsonLiteDB.h"
#include "progression/commonpass/CommonPassModule.h"

namespace GameClient {

// The record keeps pointers into the module, so the module must outlive it. Both tabs share one
// Counter; only the store and the red dot differ. The pass flag is set after the base constructor
// has run, so that constructor cannot depend on it.
ListTaskInfo::ListTaskInfo(TaskModule& module, bool daily, std::shared_ptr<const TaskData> data,
                           bool pass)
    : TaskInfo(std::move(data), daily ? &module.DailyStat : &module.ChallengeStat,
               &module.Counter,
               daily ? &module.DailyTaskNotifyMark : &module.ChallengeTaskNotifyMark),
      module_(module) {
  IsPassTask = pass;
}

// Reads the pass module on each call and caches nothing, so an unlock takes effect at the next
// query. A missing pass module counts as locked.
bool ListTaskInfo::PassLocked() const {
  CommonPassModule* pass = Client::Need<CommonPassModule>();
  return !(pass && pass->IsGoldPassUnlocked);
}

void ListTaskInfo::OnCompletedState() {
  // Completions found while the save is loading raise no banner, and the flag lets each record
  // announce itself only once.
  if (!module_.IsInitOver || IsNeedShowComplete) return;
  IsNeedShowComplete = true;
  // The queue holds ids, not records. If the id is already waiting, the flag stays set but no
  // second banner is announced.
  if (!module_.IsCanAddCompletedTask(ID())) return;
  module_.AddCompletedTask(ID());
  module_.AnnounceCompleted(ID());
}

// Each SetStat on these stores ends in Save. Clear and Assign do not run the callback, so code
// that clears a store must save by itself.
TaskModule::TaskModule()
    : ModuleShell("ModTask"), DailyStat([] { Save(); }), ChallengeStat([] { Save(); }) {}

// Disables the records while the stores, marks and counter they point to still exist. After
// Destroy the maps are already empty and this does nothing.
TaskModule::~TaskModule() { ClearRecords(); }

void TaskModule::Save() {
  if (Client* client = Client::Ins()) client->Save();
}

// A pinned source wins, then the game module's own, and the shared one serves when there is no
// game module.
Engine::Random& TaskModule::Rng() const {
  if (random) return *random;
  GameModule* game = Client::Need<GameModule>();
  return game ? game->Random() : Engine::Random::Shared();
}

void TaskModule::Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
                      std::function<void()> cb) {
  KeepSave(json);
  DailyTaskNotifyMark.SetParentNotify(&TaskNotifyMark);
  ChallengeTaskNotifyMark.SetParentNotify(&TaskNotifyMark);
  VideoRewardBoxNotifyMark.SetParentNotify(&DailyTaskNotifyMark);
  VideoRewardBoxNotifyMark.SetParentNotify(&TaskNotifyMark);
  TaskRewardBoxNotifyMark.SetParentNotify(&DailyTaskNotifyMark);
  TaskRewardBoxNotifyMark.SetParentNotify(&TaskNotifyMark);
  TaskNotifyMark.SetParentNotify(&TaskButtonMark);
  TaskUncheckedMark.SetParentNotify(&TaskButtonMark);
  // Pushes the current flag into its mark; Load does so again with the saved value.
  SetCheckTask(IsCheckTask);
  // Must come before Load, which can only turn saved ids into rows through the id maps filled
  // here.
  ReadTables(db);
  Counter.Start();
  EventOnWatchedVideo.Register(EventListener::Bind(this, &TaskModule::OnWatchedVideo));
  GameModule::EventOnTomorrow.Register(EventListener::Bind(this, &TaskModule::OnTomorrow));
  Load(json);
  // Must follow Load, which overwrites IsTaskUnlocked with the saved value; a chapter reached
  // since then is picked up here.
  CheckUnlock();
  RefreshBoxMarks();
  // Set only now, so that records completed during loading stay silent in OnCompletedState.
  IsInitOver = true;
  if (cb) cb();
}

// Listeners go first, with the same bindings Init registered, so no event can redraw lists that
// are being emptied. The records are dropped while the counter and stores are still in use, and
// those are stopped and cleared afterwards.
void TaskModule::Destroy() {
  EventOnWatchedVideo.Remove(EventListener::Bind(this, &TaskModule::OnWatchedVideo));
  GameModule::EventOnTomorrow.Remove(EventListener::Bind(this, &TaskModule::OnTomorrow));
  ClearRecords();
  Counter.Stop();
  TodayDailyTaskList.clear();
  TodayDailyPassTaskList.clear();
  TodayChallengeTaskList.clear();
  TodayChallengePassTaskList.clear();
  DailyStat.Clear();
  ChallengeStat.Clear();
}

void TaskModule::ReadTables(Framework::JsonLiteDB& db) {
  // Fills two views of one table that share the same row objects: the vector feeds the draws, the
  // map serves lookups by id. Both are emptied first, so a missing table leaves them empty instead
  // of stale.
  auto read = [&db](const char* name, Rows& rows, std::map<int, std::shared_ptr<const TaskData>>& byId) {
    rows.clear();
    byId.clear();
    const Framework::JsonLiteDB::Table* table = db[name];
    if (!table) {
      Engine::Log::Warning("[任务]table ", name, " is missing from Data");
      return;
    }
    auto reader = table->GetReader();
    while (reader.Read()) {
      RowCells cells(reader, name);
      auto row = std::make_shared<const TaskData>(cells);
      // emplace refuses an id it already holds, so the map keeps the first row and the repeat is
      // reported.
      if (!byId.emplace(row->ID, row).second) cells.Fail("ID", "repeats task " + std::to_string(row->ID));
      rows.push_back(row);
    }
  };
  read("DailyTask", dailyRows_, dailyById_);
  read("ChallengeTask", challengeRows_, challengeById_);
  read("PassTask", passRows_, passById_);
}

namespace {

// The return type follows the map's smart pointer, so one function serves both shared rows and
// uniquely owned records. The result is a borrowed pointer, null when the id is absent.
template <typename Map>
auto Find(const Map& map, int id) -> decltype(map.begin()->second.get()) {
  auto it = map.find(id);
  return it == map.end() ? nullptr : it->second.get();
}

using Rows = std::vector<std::shared_ptr<const TaskData>>;

// Compares ids, not pointers.
bool Holds(const Rows& rows, const TaskData* row) {
  return std::any_of(rows.begin(), rows.end(), [row](const auto& r) { return r->ID == row->ID; });
}

// Up to `count` rows of `candidates` without repetition, in the order drawn.
Rows Draw(Rows candidates, std::size_t count, Engine::Random& rng) {
  Rows drawn;
  // Stops when the pool runs dry: asking for 5 out of 3 rows returns 3, so callers must not count
  // on a full list.
  while (drawn.size() < count && !candidates.empty()) {
    const int index = rng.RangeExclusive(0, static_cast<int>(candidates.size()));
    drawn.push_back(candidates[index]);
    // The pool was passed by value, so removing the drawn row prevents a repeat without touching
    // the caller's list.
    candidates.erase(candidates.begin() + index);
  }
  return drawn;
}

}  // namespace

const TaskData* TaskModule::GetDailyTaskData(int id) const { return Find(dailyById_, id); }
const TaskData* TaskModule::GetChallengeTaskData(int id) const { return Find(challengeById_, id); }
const TaskData* TaskModule::GetPassTaskData(int id) const { return Find(passById_, id); }
// The record belongs to the map. A reroll of its place or a ResetTask destroys it, so don't hold
// the pointer across those calls.
TaskInfo* TaskModule::GetDailyTaskInfo(int id) const { return Find(DailyTaskInfoList, id); }
TaskInfo* TaskModule::GetChallengeTaskInfo(int id) const { return Find(ChallengeTaskInfoList, id); }

std::optional<TaskItemType> TaskModule::GetTaskItemTypeByID(int id) const {
  // The order decides when an id stands in more than one list: one in both the daily and the daily
  // pass list is reported as Daily.
  const std::pair<const Rows*, TaskItemType> lists[] = {
      {&TodayDailyTaskList, TaskItemType::Daily},
      {&TodayDailyPassTaskList, TaskItemType::DailyPass},
      {&TodayChallengeTaskList, TaskItemType::Challenge},
      {&TodayChallengePassTaskList, TaskItemType::ChallengePass}};
  for (const auto& [rows, type] : lists) {
    for (const auto& row : *rows) {
      if (row->ID == id) return type;
    }
  }
  Engine::Log::Error("任务ID：", id, "数据不存在");
  return std::nullopt;
}

// The daily map is asked first, so an id present on both tabs resolves to the daily record, and
// ClaimTask then claims that one.
TaskInfo* TaskModule::TodayTaskInfo(int id) const {
  if (TaskInfo* info = GetDailyTaskInfo(id)) return info;
  return GetChallengeTaskInfo(id);
}

// Goes through the record rather than a table, so it also answers for pass tasks, whose rows are
// in neither the daily nor the challenge table.
const TaskData* TaskModule::TodayTaskData(int id) const {
  TaskInfo* info = TodayTaskInfo(id);
  return info ? &info->Data() : nullptr;
}

// Only ever unlocks; a lower chapter later does not lock the tasks again. Without a game module
// the chapter counts as 0, which still unlocks while UnLockChapterLevel has its default of 0.
void TaskModule::CheckUnlock() {
  if (IsTaskUnlocked) return;
  GameModule* game = Client::Need<GameModule>();
  const int reached = game ? game->CurMaxChapterID() : 0;
  if (reached >= UnLockChapterLevel) IsTaskUnlocked = true;
}

void TaskModule::ClearRecords() {
  for (Records* records : {&DailyTaskInfoList, &ChallengeTaskInfoList}) {
    for (auto& [id, info] : *records) {
      info->IsNeedShowComplete = false;
      // Disabled before the map frees it, so no record is destroyed while enabled.
      info->Disable();
    }
    records->clear();
  }
}

void TaskModule::MakeRecords(const Rows& rows, bool daily, bool pass) {
  Records& records = daily ? DailyTaskInfoList : ChallengeTaskInfoList;
  for (const auto& row : rows) {
    // Replaces a record already stored under the id, so the later call wins if a normal and a pass
    // row share one. New records are not enabled yet; the caller does that once the stores are
    // ready.
    records[row->ID] = std::make_unique<ListTaskInfo>(*this, daily, row, pass);
  }
}

void TaskModule::EnableAll() {
  for (auto& [id, info] : DailyTaskInfoList) info->Enable();
  for (auto& [id, info] : ChallengeTaskInfoList) info->Enable();
}

void TaskModule::ResetTask() {
  // Forgets what was carried over from the save for the old lists, such as "Daily.Task"; the empty
  // part stands for the list object itself. Otherwise SaveList would write the old day's unknown
  // ids into the new day.
  for (const char* list : {"Daily", "Challenge"}) {
    for (const char* part : {".Task", ".PassTask", ".Reward", ".ShowComplete", ""}) {
      carry_.Drop(std::string(list) + part);
    }
  }
  DailyStat.Clear();
  ChallengeStat.Clear();
  TodayDailyTaskList.clear();
  TodayDailyPassTaskList.clear();
  TodayChallengeTaskList.clear();
  TodayChallengePassTaskList.clear();
  ClearRecords();
  // Yesterday's banners name records that are gone.
  CompletedTaskIDList.clear();

  Engine::Random& rng = Rng();
  Rows video, others;
  for (const auto& row : dailyRows_) {
    (row->Type == TaskType::WatchedSingleVideo ? video : others).push_back(row);
  }
  // With a video row available, four other tasks are drawn and the video task makes five; without
  // one, all five come from the others.
  TodayDailyTaskList = Draw(others, kDailyCount - (video.empty() ? 0 : 1), rng);
  if (!video.empty()) {
    const Rows one = Draw(video, 1, rng);
    // Never the fifth task: among the first four places (or wherever the short list ends).
    const int places = std::min<int>(kDailyCount - 1, static_cast<int>(TodayDailyTaskList.size()) + 1);
    // Four other tasks give min(4, 5) = 4 places, so the index is 0 to 3 and a task always
    // follows. Two others give min(4, 3) = 3, and index 2 puts the video task at the end.
    const int at = rng.RangeExclusive(0, places);
    TodayDailyTaskList.insert(TodayDailyTaskList.begin() + at, one.front());
  }
  TodayDailyPassTaskList = Draw(passRows_, 1, rng);
  TodayChallengeTaskList = Draw(challengeRows_, kChallengeCount, rng);
  // The daily pass row stays out of the challenge pass draw when the table has rows enough,
  // so one id names one record.
  Rows challengePass;
  for (const auto& row : passRows_) {
    if (!Holds(TodayDailyPassTaskList, row.get())) challengePass.push_back(row);
  }
  // With two pass rows in the table, one is left after the daily pass draw. That is less than two,
  // so both rows are used and the daily pass row appears on both tabs.
  if (challengePass.size() < kChallengePassCount) challengePass = passRows_;
  TodayChallengePassTaskList = Draw(challengePass, kChallengePassCount, rng);

  MakeRecords(TodayDailyTaskList, true, false);
  MakeRecords(TodayDailyPassTaskList, true, true);
  MakeRecords(TodayChallengeTaskList, false, false);
  MakeRecords(TodayChallengePassTaskList, false, true);
  EnableAll();
  // Clearing the stores did not trigger their callback, so the new day is saved here, once, when
  // lists and records are complete.
  Save();
}

// The mark is the inverse of the flag: it lights while the task screen has not been opened.
void TaskModule::SetCheckTask(bool checked) {
  IsCheckTask = checked;
  TaskUncheckedMark.ChangeNotify(!checked);
}

void TaskModule::OnNewDay() {
  // The day's fields are reset before ResetTask, because the Save at its end must already contain
  // them.
  DailyTaskCompleteCount = 0;
  IsDailyTaskRewardBoxGot = false;
  DailyTaskCanResetList.assign(kResetFlags, true);
  SetCheckTask(false);
  ResetTask();
  RefreshBoxMarks();
}

void TaskModule::OnTomorrow(ClientEvent&, const EventArgs&) { OnNewDay(); }

void TaskModule::OnWatchedVideo(ClientEvent&, const EventArgs&) {
  WatchVideoTimes += 1;
  RefreshBoxMarks();
  Save();
}

bool TaskModule::RerollDailyPlace(int place) {
  if (place < 0 || place >= static_cast<int>(DailyTaskCanResetList.size()) ||
      !DailyTaskCanResetList[place]) {
    return false;
  }
  // Places run through the daily tasks and then the pass task. With five daily tasks, place 5
  // becomes index 0 of the pass list.
  const bool pass = place >= static_cast<int>(TodayDailyTaskList.size());
  Rows& list = pass ? TodayDailyPassTaskList : TodayDailyTaskList;
  const int index = pass ? place - static_cast<int>(TodayDailyTaskList.size()) : place;
  if (index < 0 || index >= static_cast<int>(list.size())) return false;
  Rows candidates;
  for (const auto& row : pass ? passRows_ : dailyRows_) {
    // The list still holds the task being replaced, so it cannot be drawn again. A pass task must
    // also differ from today's challenge pass tasks.
    if (!Holds(list, row.get()) && !(pass && Holds(TodayChallengePassTaskList, row.get()))) {
      candidates.push_back(row);
    }
  }
  if (candidates.empty()) return false;
  // Spent only now that a replacement is certain; the earlier exits leave the flag untouched.
  DailyTaskCanResetList[place] = false;
  const auto next = Draw(candidates, 1, Rng()).front();
  // Read before the slot is overwritten, since the old record and its queued banner are found by
  // this id.
  const int oldId = list[index]->ID;
  list[index] = next;
  if (auto it = DailyTaskInfoList.find(oldId); it != DailyTaskInfoList.end()) {
    it->second->Disable();
    DailyTaskInfoList.erase(it);
  }
  std::erase(CompletedTaskIDList, oldId);
  // DailyStat is not cleared, so a new task whose kind and goal match an existing counter reads
  // that count.
  auto info = std::make_unique<ListTaskInfo>(*this, true, next, pass);
  ListTaskInfo* record = info.get();
  DailyTaskInfoList[next->ID] = std::move(info);
  record->Enable();
  Save();
  return true;
}

RewardList TaskModule::ClaimTask(int id) {
  const bool daily = GetDailyTaskInfo(id) != nullptr;
  TaskInfo* info = TodayTaskInfo(id);
  // Leaves before anything is counted or saved, so a second claim of a rewarded task cannot
  // advance the daily box.
  if (!info || !info->CanGetReward()) return {};
  RewardList granted = info->GetReward();
  if (daily) DailyTaskCompleteCount += 1;
  RefreshBoxMarks();
  Save();
  return granted;
}

namespace {

RewardList OpenBox(RewardBoxType type) {
  Client* client = Client::Ins();
  if (!client || !client->Game) return {};
  const RewardBoxData* row = client->Game->GetRewardBoxDataByType(type);
  if (!row) return {};
  return GrantRewards(row->Reward);
}

// Asked before a box is paid for, so that a missing row costs the player nothing.
bool HasBox(RewardBoxType type) {
  GameModule* game = Client::Need<GameModule>();
  return game && game->GetRewardBoxDataByType(type);
}

}  // namespace

RewardList TaskModule::OpenDailyBox() {
  if (IsDailyTaskRewardBoxGot || DailyTaskCompleteCount < kDailyBoxClaims) return {};
  if (!HasBox(RewardBoxType::Task)) {
    Engine::Log::Error("[任务]no RewardBox row of type Task");
    return {};
  }
  // Count and flag are spent before the grant, so a call made from within it finds the box closed.
  // Later claims count from 0, but the box stays shut until OnNewDay clears the flag.
  DailyTaskCompleteCount = 0;
  IsDailyTaskRewardBoxGot = true;
  RefreshBoxMarks();
  RewardList granted = OpenBox(RewardBoxType::Task);
  Save();
  return granted;
}

RewardList TaskModule::OpenVideoBox() {
  if (WatchVideoTimes < kVideoBoxVideos) return {};
  if (!HasBox(RewardBoxType::ADS)) {
    Engine::Log::Error("[任务]no RewardBox row of type ADS");
    return {};
  }
  WatchVideoTimes -= kVideoBoxVideos;  // videos past ten count toward the next box
  // With 23 videos watched, 13 remain after opening, so the mark stays lit and a second box can be
  // opened at once, leaving 3.
  RefreshBoxMarks();
  RewardList granted = OpenBox(RewardBoxType::ADS);
  Save();
  return granted;
}

// Both marks are worked out afresh from the counts and the flag, so this must be called after any
// change to them.
void TaskModule::RefreshBoxMarks() {
  VideoRewardBoxNotifyMark.ChangeNotify(WatchVideoTimes >= kVideoBoxVideos);
  TaskRewardBoxNotifyMark.ChangeNotify(!IsDailyTaskRewardBoxGot &&
                                       DailyTaskCompleteCount >= kDailyBoxClaims);
}

void TaskModule::EnablePassTask() {
  for (Records* records : {&DailyTaskInfoList, &ChallengeTaskInfoList}) {
    for (auto& [id, info] : *records) {
      if (info->IsPassTask) info->Enable();
    }
  }
}

// AddCompletedTask does not check for duplicates itself, so callers ask here first.
bool TaskModule::IsCanAddCompletedTask(int id) const {
  return std::find(CompletedTaskIDList.begin(), CompletedTaskIDList.end(), id) ==
         CompletedTaskIDList.end();
}

void TaskModule::AddCompletedTask(int id) { CompletedTaskIDList.push_back(id); }

// Hands out the live queue, not a copy; changes made through the reference change what is waiting.
std::vector<int>& TaskModule::GetCompletedTask() {
  std::sort(CompletedTaskIDList.begin(), CompletedTaskIDList.end());
  return CompletedTaskIDList;
}

void TaskModule::RemoveDisplayedCompletedTask() {
  // Drops the front entry, so it pairs with GetCompletedTask: a queue of 7, 3 is sorted to 3, 7
  // and 3 is removed. Ids added meanwhile go to the back and leave the front alone.
  if (!CompletedTaskIDList.empty()) CompletedTaskIDList.erase(CompletedTaskIDList.begin());
}

}  // namespace GameClient
