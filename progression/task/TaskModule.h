#pragma once
// Daily and challenge tasks (module 15, save key "ModTask"), a component of the client's
// object. Each local day it draws five daily tasks (one of them the daily video task, never
// the last), a daily pass task, six challenge tasks and two challenge pass tasks from the
// tables "DailyTask", "ChallengeTask" and "PassTask"; counts them from the task events
// (client/core/TaskEvents.h, also reachable as TaskModule::EventOnGetGold); keeps the six
// reroll flags, the daily box (5 daily claims) and the video box (10 watched videos), the
// red-dot marks of the task button, its tabs and boxes, and the queue of completed tasks
// waiting for their banner.
//
//   TaskModule& tasks = *Client::Ins()->Task;
//   RewardList shown = tasks.ClaimTask(id);        // empty when it cannot be claimed
//   RewardList box = tasks.OpenDailyBox();         // after 5 daily claims

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "client/core/ClientEvent.h"
#include "client/core/ClientServices.h"
#include "client/core/ModuleShell.h"
#include "client/core/NotifyMark.h"
#include "client/core/SaveCarry.h"
#include "client/core/TaskEvents.h"
#include "engine/scene/Component.h"
#include "progression/task/TaskInfo.h"

namespace Engine {
class Random;
}

namespace GameClient {

// The four lists of a day, in the task dialog's order.
enum class TaskItemType : int { Daily = 0, DailyPass = 1, Challenge = 2, ChallengePass = 3 };

class TaskModule;

// A record of one of the day's lists: its store, its tab's red dot and its banner.
class ListTaskInfo final : public TaskInfo {
 public:
  ListTaskInfo(TaskModule& module, bool daily, std::shared_ptr<const TaskData> data, bool pass);

 protected:
  bool PassLocked() const override;
  void OnCompletedState() override;

 private:
  TaskModule& module_;
};

class TaskModule final : public Engine::Component,
                         public ModuleShell,
                         public TaskEvents,
                         public HomeEntryProvider,
                         public TaskBannerService {
 public:
  static constexpr int kDailyCount = 5;
  static constexpr int kChallengeCount = 6;
  static constexpr int kChallengePassCount = 2;
  static constexpr int kResetFlags = 6;
  static constexpr int kDailyBoxClaims = 5;
  static constexpr int kVideoBoxVideos = 10;

  TaskModule();
  ~TaskModule() override;
  std::string Name() const override { return "TaskModule"; }
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
  void Destroy() override;
  std::optional<Framework::JObject> ToJsonValue() override;

  // ---- tables and today's lists
  const TaskData* GetDailyTaskData(int id) const;
  const TaskData* GetChallengeTaskData(int id) const;
  const TaskData* GetPassTaskData(int id) const;
  TaskInfo* GetDailyTaskInfo(int id) const;
  TaskInfo* GetChallengeTaskInfo(int id) const;
  // The first of today's four lists holding the id; nullopt (logged) for none.
  std::optional<TaskItemType> GetTaskItemTypeByID(int id) const;
  // The row shown for an id of today's lists, or null.
  const TaskData* TodayTaskData(int id) const;
  TaskInfo* TodayTaskInfo(int id) const;

  std::vector<std::shared_ptr<const TaskData>> TodayDailyTaskList;
  std::vector<std::shared_ptr<const TaskData>> TodayDailyPassTaskList;
  std::vector<std::shared_ptr<const TaskData>> TodayChallengeTaskList;
  std::vector<std::shared_ptr<const TaskData>> TodayChallengePassTaskList;

  // ---- commands
  void CheckUnlock();
  // Draws the day's lists afresh; the counters, the completion queue and the records go.
  void ResetTask();
  // The daily roll-over: counters and box flags of the day, reroll flags, a fresh pick.
  void OnNewDay();
  // Swaps the task at `place` of the daily tab (0..4 the daily tasks, 5 the pass task) for
  // another of its table not in today's list, spending the place's reroll flag. False (and
  // nothing changes) when the flag is spent or no other row exists.
  bool RerollDailyPlace(int place);
  // Claims a task of today's lists; a daily or daily pass claim counts toward the daily box.
  RewardList ClaimTask(int id);
  // The boxes: granted, the list to show in the box opening returned; empty (nothing spent)
  // while the box is not ready or its RewardBox row is missing.
  RewardList OpenDailyBox();
  RewardList OpenVideoBox();
  void EnablePassTask();

  // ---- the home page's way in (ui/TaskEntrance.cpp)
  std::vector<HomeEntry> HomeEntries() override;
  // The first show seeds the counts the home board reports at a first start; every show plays
  // the banners waiting since a battle.
  void OnHomeShown() override;
  // The banners of every queued task (the battle's result dialogs ask).
  void ShowCompletedTasks() override;

  // ---- completed tasks waiting for their banner
  bool IsCanAddCompletedTask(int id) const;
  void AddCompletedTask(int id);
  std::vector<int>& GetCompletedTask();  // sorted ascending in place
  void RemoveDisplayedCompletedTask();
  void ResetCompletedTask() { CompletedTaskIDList.clear(); }
  // A task queued for its banner after start-up: 1 s later outside a battle, the banner
  // plays; during a battle it waits for the battle's end or the home page.
  void AnnounceCompleted(int id);

  // ---- state (saved unless noted)
  int UnLockChapterLevel = 0;
  bool IsFirstIn = true;
  bool IsTaskUnlocked = false;
  bool IsShowGuideUnlock = false;
  std::vector<bool> DailyTaskCanResetList;
  int WatchVideoTimes = 0;  // rewarded videos toward the video box; kept at midnight
  int DailyTaskCompleteCount = 0;
  bool IsDailyTaskRewardBoxGot = false;
  bool IsCheckTask = false;
  bool IsInitOver = false;  // not saved
  std::vector<int> CompletedTaskIDList;

  NotifyMark TaskNotifyMark, DailyTaskNotifyMark, ChallengeTaskNotifyMark,
      VideoRewardBoxNotifyMark, TaskRewardBoxNotifyMark;
  // The task button's dot: something to claim, or the task screen not yet opened today.
  NotifyMark TaskButtonMark, TaskUncheckedMark;
  void SetCheckTask(bool checked);
  TaskStat DailyStat, ChallengeStat;
  TaskCounter Counter;
  // Tests pin the draws; null: the game module's random source.
  Engine::Random* random = nullptr;

  // screens
  inline static ClientEvent EventOnRefreshDailyTaskList;
  inline static ClientEvent EventOnRefreshChallengeTaskList;

 private:
  friend class ListTaskInfo;
  using Rows = std::vector<std::shared_ptr<const TaskData>>;
  using Records = std::map<int, std::unique_ptr<ListTaskInfo>>;

  void ReadTables(Framework::JsonLiteDB& db);
  void Load(const Framework::JObject& saveRoot);
  bool LoadList(const Framework::JObject& list, bool daily);
  Framework::JObject SaveList(bool daily) const;
  void MakeRecords(const Rows& rows, bool daily, bool pass);
  void EnableAll();
  void ClearRecords();
  void RefreshBoxMarks();
  void OnWatchedVideo(ClientEvent& evt, const EventArgs& args);
  void OnTomorrow(ClientEvent& evt, const EventArgs& args);
  Engine::Random& Rng() const;
  static void Save();

  Rows dailyRows_, challengeRows_, passRows_;
  std::map<int, std::shared_ptr<const TaskData>> dailyById_, challengeById_, passById_;
  Records DailyTaskInfoList, ChallengeTaskInfoList;
  // What the save holds that this build does not know (members, task ids no row has); the
  // ids of a day's lists go with the day.
  SaveCarry carry_;
};

}  // namespace GameClient
