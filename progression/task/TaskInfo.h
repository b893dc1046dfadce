#pragma once
// A task record: a table row plus the player's state of it (Doing, Completed, Rewarded), its
// checker and its red dot. The daily and challenge records also queue the completion banner;
// the newcomer records (BeginTaskInfo) share everything else.
//
//   auto info = std::make_shared<TaskInfo>(row, &store, &counter, &listMark);
//   info->Enable();                                 // counts from now on
//   if (info->CanGetReward()) shown = info->GetReward();

#include <memory>
#include <string>

#include "client/core/NotifyMark.h"
#include "client/rows/TaskData.h"
#include "progression/task/TaskChecker.h"

namespace GameClient {

enum class TaskState : int { Locked = 0, Doing = 1, Completed = 2, Rewarded = 3, Fail = 4 };

class TaskInfo {
 public:
  TaskInfo(std::shared_ptr<const TaskData> data, TaskStat* store, TaskCounter* counter,
           NotifyMark* parentMark);
  virtual ~TaskInfo();
  TaskInfo(const TaskInfo&) = delete;
  TaskInfo& operator=(const TaskInfo&) = delete;

  const TaskData& Data() const { return *data_; }
  int ID() const { return data_->ID; }
  TaskState State() const { return state_; }
  bool Enabled() const { return enabled_; }
  TaskChecker& Checker() const { return *checker_; }
  NotifyMark& Mark() { return mark_; }

  int Progress() const { return checker_->TaskProgress(); }
  int Goal() const { return checker_->TaskGoal(); }
  std::string ProgressStr() const { return checker_->ProgressStr(); }
  // 0..1; a goal of 0 or less is full.
  float ProgressFill() const;

  void Enable();
  void Disable();
  void CheckState();
  // A record not yet enabled only stores the state; its first Enable applies it.
  void SetState(TaskState state);
  bool CanGetReward();
  // Claims a completed task: Rewarded, both rewards resolved (random hero pieces drawn into
  // copies, the row untouched) and granted. Returns what was granted, empty when the task
  // could not be claimed.
  RewardList GetReward();

  bool IsPassTask = false;
  bool IsNeedShowComplete = false;

 protected:
  // A pass task counts only while the gold pass is unlocked.
  virtual bool PassLocked() const { return false; }
  // After CheckState left the record Completed (the banner of the daily and challenge lists).
  virtual void OnCompletedState() {}

 private:
  NotifyMark mark_;
  std::shared_ptr<const TaskData> data_;
  TaskState state_ = TaskState::Doing;
  std::shared_ptr<TaskChecker> checker_;
  NotifyMark* parentMark_;
  bool parented_ = false;
  bool enabled_ = false;
};

}  // namespace GameClient
