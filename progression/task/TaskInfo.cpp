/*
 * Turns the checker's answer into a task record's state, red dot and reward. Enable ties the
 * checker's onChange to CheckState, which moves the record between Doing and Completed. GetReward
 * takes it on to Rewarded, where CheckState switches the checker off, and Disable undoes the tie.
 */
#include "progression/task/TaskInfo.h"

#include <algorithm>

namespace GameClient {

// The checker is made from data_, not from the moved parameter, so data_ must stay declared before
// checker_.
TaskInfo::TaskInfo(std::shared_ptr<const TaskData> data, TaskStat* store, TaskCounter* counter,
                   NotifyMark* parentMark)
    : data_(std::move(data)),
      checker_(TaskChecker::Create(data_->Type, data_->Goal, store, counter)),
      parentMark_(parentMark) {}

// The callback captures this record, and a running event may still hold the checker, so it is
// cleared before anything else touches the checker.
TaskInfo::~TaskInfo() {
  Disable();
  checker_->onChange = nullptr;
  checker_->SetEnabled(false);
  mark_.Reset();
}

float TaskInfo::ProgressFill() const {
  if (Goal() <= 0) return 1.0f;
  return std::clamp(static_cast<float>(Progress()) / static_cast<float>(Goal()), 0.0f, 1.0f);
}

void TaskInfo::Enable() {
  if (!parented_ && parentMark_) {
    mark_.SetParentNotify(parentMark_);
    parented_ = true;
  }
  if (enabled_ || (IsPassTask && PassLocked())) return;
  enabled_ = true;
  checker_->onChange = [this] { CheckState(); };
  CheckState();
}

void TaskInfo::Disable() {
  if (!enabled_) return;
  enabled_ = false;
  checker_->onChange = nullptr;
  state_ = TaskState::Locked;
  checker_->SetEnabled(false);
  mark_.Reset();
  parented_ = false;
}

void TaskInfo::CheckState() {
  if (!enabled_) return;
  if (state_ == TaskState::Fail || state_ == TaskState::Rewarded) {
    mark_.ChangeNotify(false);
    checker_->SetEnabled(false);
    // A record set to Rewarded while its count is below the goal still gets a completed checker.
    if (state_ == TaskState::Rewarded && !checker_->Completed()) checker_->SetAsCompleted();
    return;
  }
  const TaskState before = state_;
  const bool done = checker_->Check();
  if (!enabled_) return;  // the completion notice disabled the record
  state_ = done ? TaskState::Completed : TaskState::Doing;
  mark_.ChangeNotify(done);
  checker_->SetEnabled(state_ == TaskState::Doing);
  // Announced once per completion, not at every later state test.
  if (state_ == TaskState::Completed && before != TaskState::Completed) OnCompletedState();
}

void TaskInfo::SetState(TaskState state) {
  if (state == state_) return;
  state_ = state;
  CheckState();
}

bool TaskInfo::CanGetReward() {
  checker_->Check();
  return state_ == TaskState::Completed;
}

RewardList TaskInfo::GetReward() {
  checker_->Check();
  if (state_ != TaskState::Completed) return {};
  // The state changes before the grant, so a repeated claim made during it returns empty.
  SetState(TaskState::Rewarded);
  return GrantRewards({data_->Reward1, data_->Reward2});
}

}  // namespace GameClient
