#pragma once
// The seven-day newcomer tasks (module 16, save key "ModBeginTask"), a component of the
// client's object. From the unlock moment (the first start) seven periods of 86400 s open one
// day of tasks each (table "NewbieTask"); every task counts from the unlock on, into its own
// day's store. Claimed tasks add their score (their second reward, type 41) toward eight score
// boxes. No daily reset: the day follows from the start stamp.
//
//   BeginTaskModule& begin = *Client::Ins()->BeginTask;
//   int day = begin.GetCurrentDay();              // 1..7
//   RewardList shown = begin.ClaimTask(id);       // empty when it cannot be claimed

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "client/core/ClientEvent.h"
#include "client/core/ClientServices.h"
#include "client/core/ModuleShell.h"
#include "client/core/NotifyMark.h"
#include "client/core/SaveCarry.h"
#include "engine/scene/Component.h"
#include "progression/task/TaskInfo.h"

namespace GameClient {

class BeginTaskModule final : public Engine::Component, public ModuleShell, public HomeEntryProvider {
 public:
  static constexpr int kDays = 7;
  static constexpr int AllRewardBox = 8;
  static constexpr int LastRewardBox = 7;
  static constexpr std::int64_t TaskDuratingTime = 604800;
  static constexpr std::int64_t OneDayTime = 86400;
  static constexpr std::array<int, AllRewardBox> kBoxScores = {100, 200, 300, 400, 500, 700, 900, 1200};

  BeginTaskModule();
  ~BeginTaskModule() override;
  std::string Name() const override { return "BeginTaskModule"; }
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
  void Destroy() override;
  std::optional<Framework::JObject> ToJsonValue() override;
  // The battle tab's newcomer button, while the week is open.
  std::vector<HomeEntry> HomeEntries() override;

  // 1..7 from the start stamp (a clock set back reads as day 1); from the eighth period on
  // the window closes for good and the day stays 7.
  int GetCurrentDay();
  bool CheckNewDay();
  void RefreshMarkAndOpenTask();
  bool UnGotReward();
  int GetProgressScout() const;
  int GetLastBoxBySout() const;  // -1 below the first box
  std::int64_t EndTaskBeginTime() const;

  const std::vector<std::unique_ptr<TaskInfo>>& GetGoalDayBeginTaskInfo(int day) const;
  TaskInfo* GetTargetInfo(int id) const;
  // Completed first, then in progress, then claimed; table order within each.
  std::vector<TaskInfo*> SortTask(int day) const;

  // Claims a completed task (random hero pieces drawn into copies); empty when it cannot be.
  RewardList ClaimTask(int id);
  // Claims a reached, unclaimed box; empty otherwise.
  RewardList ClaimBox(int index);
  // Developer fill: 100 rounds of the task events, which reach every listening checker (the
  // daily and challenge tasks' too).
  static void FinishAllTask();

  int UnLockChapterLevel = 0;
  bool IsBeginTaskUnlocked = false;
  bool IsShowGuideUnlock = false;
  bool IsOpenBeginTask = true;
  std::int64_t TaskBeginTime = -1;
  int PreviousFrameDay = 1;
  int CurrentDay = 1;
  int currentClickDay = 0;
  std::vector<bool> HasGetRewardBoxList;
  std::vector<RewardList> BoxReardsList;
  NotifyMark BeginTaskNotifyMark;
  // On while a reached box waits for its claim (a child of BeginTaskNotifyMark).
  NotifyMark BoxNotifyMark;
  std::array<NotifyMark, kDays> DayNotifyMark;
  std::array<TaskStat, kDays> EveryDayStatValue;
  TaskCounter Counter;

  inline static ClientEvent OnRefreshProgress;
  inline static ClientEvent EventOnRefreshTaskList;

 private:
  void ReadTable(Framework::JsonLiteDB& db);
  void Load(const Framework::JObject& saveRoot);
  void CheckUnlock();
  void ClearRecords();
  void RefreshBoxMark();

  std::map<int, std::vector<std::shared_ptr<const BeginTaskData>>> EveryDayTaskData;
  std::map<int, std::vector<std::unique_ptr<TaskInfo>>> EveryDayTaskInfo;
  SaveCarry carry_;  // members, days and task ids this build does not know, as stored
};

}  // namespace GameClient
