/*
 * Counts player actions toward goals and reports when a goal is reached. An enabled checker sits
 * in the counter's list; when a task event fires, the counter first raises the stored counts and
 * then has each matching checker compare its count with its goal. Completion takes the checker off
 * the list and runs onChange, and a later Check can withdraw it. The list holds weak pointers, so
 * it does not keep checkers alive.
 */
#include "progression/task/TaskChecker.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include "client/core/TaskEvents.h"
#include "engine/core/Log.h"

namespace GameClient {

std::shared_ptr<TaskChecker> TaskChecker::Create(TaskType type, int goal, TaskStat* store,
                                                 TaskCounter* counter) {
  const bool known = TaskTypeName(type)[0] != '\0';
  if (!known) Engine::Log::Error("TaskChecker ", TaskTypeName(type), " not found!");
  // The constructor is private, which rules out make_shared. A null store is replaced here, so
  // store_ can be used without a test.
  return std::shared_ptr<TaskChecker>(
      new TaskChecker(type, goal, store ? store : &TaskStat::Null(), counter, known));
}

// The weak entry has expired by now, so Remove drops it as a dead entry, not by comparing
// pointers. The counter must outlive its enabled checkers.
TaskChecker::~TaskChecker() {
  if (enabled_ && counter_) counter_->Remove(this);
}

// The goal is part of the key, so "Victory_3" and "Victory_5" are separate counts, and a changed
// goal starts a new one.
std::string TaskChecker::Key() const {
  return std::string(TaskTypeName(type_)) + "_" + std::to_string(goal_);
}

int TaskChecker::TaskProgress() const {
  // TaskGoal gives 1 for an unknown kind, so a progress of 0 keeps Check from completing it.
  if (!known_) return 0;
  const std::int64_t count = store_->GetStat(Key());
  return static_cast<int>(std::clamp<std::int64_t>(count, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
}

std::string TaskChecker::ProgressStr() const {
  return std::to_string(std::min(TaskProgress(), TaskGoal())) + "/" + std::to_string(TaskGoal());
}

void TaskChecker::Listen(bool on) {
  if (!counter_ || !known_) return;
  if (on) counter_->Add(shared_from_this());
  else counter_->Remove(this);
}

// The flag is set before Check because SetAsCompleted reads it. Enabling a checker whose goal is
// newly found reached therefore lists it, removes it again and leaves it disabled.
void TaskChecker::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Listen(enabled);
  if (enabled) Check();
}

bool TaskChecker::Check() {
  if (TaskProgress() < TaskGoal()) {
    if (completed_) {
      // Only the completion is withdrawn. Listening does not resume here; the owner has to enable
      // the checker again, as TaskInfo::CheckState does from onChange.
      completed_ = false;
      if (onChange) onChange();
    }
  } else if (!completed_) {
    SetAsCompleted();
  }
  return completed_;
}

// Both flags change before onChange runs, because the callback may call Check or SetEnabled again
// and must find the completion already recorded.
void TaskChecker::SetAsCompleted() {
  completed_ = true;
  if (enabled_) {
    enabled_ = false;
    Listen(false);
  }
  if (onChange) onChange();
}

namespace {

struct KindEvent {
  ClientEvent* event;
  bool addsArgument;
};

// The one table behind EventOf and AddsArgument. Spending 500 gold raises its count by 500, while
// a victory counts 1. Each kind from 1 to kTaskTypeCount needs an event here, since Start and Stop
// use the pointer untested.
KindEvent KindEventOf(TaskType type) {
  switch (type) {
    case TaskType::ConsumeGold: return {&TaskEvents::EventOnConsumeGold, true};
    case TaskType::GetGold: return {&TaskEvents::EventOnGetGold, true};
    case TaskType::Victory: return {&TaskEvents::EventOnVictory, false};
    case TaskType::GetHeroPuzzle: return {&TaskEvents::EventOnGetHeroPuzzle, true};
    case TaskType::WatchedVideo: return {&TaskEvents::EventOnWatchedVideo, false};
    case TaskType::MaxSurviveDays: return {&TaskEvents::EventOnMaxSurviveDays, true};
    case TaskType::ConsumeDiamond: return {&TaskEvents::EventOnConsumeDiamond, true};
    case TaskType::GetDiamond: return {&TaskEvents::EventOnGetDiamond, true};
    case TaskType::MakeCombo: return {&TaskEvents::EventOnMakeCombo, false};
    case TaskType::MergeRewardBox: return {&TaskEvents::EventOnMergeRewardBox, false};
    case TaskType::OpenRewardBox: return {&TaskEvents::EventOnOpenRewardBox, false};
    case TaskType::MergeHero: return {&TaskEvents::EventOnMergeHero, true};
    case TaskType::KillBoss: return {&TaskEvents::EventOnKillBoss, false};
    case TaskType::HeroLevelUp: return {&TaskEvents::EventOnHeroLevelUp, false};
    case TaskType::KillEnemy: return {&TaskEvents::EventOnKillEnemy, false};
    case TaskType::PlayerLevelUp: return {&TaskEvents::EventOnPlayerLevelUp, false};
    case TaskType::ChapterLevelUp: return {&TaskEvents::EventOnChapterLevelUp, false};
    case TaskType::ConsumeStamina: return {&TaskEvents::EventOnConsumeStamina, true};
    case TaskType::MaxHeroLevel: return {&TaskEvents::EventOnMaxHeroLevel, false};
    case TaskType::UnLockHero: return {&TaskEvents::EventOnUnLockHero, false};
    case TaskType::WatchedSingleVideo: return {&TaskEvents::EventOnWatchedSingleVideo, false};
    default: return {nullptr, false};
  }
}

}  // namespace

ClientEvent* TaskCounter::EventOf(TaskType type) { return KindEventOf(type).event; }
bool TaskCounter::AddsArgument(TaskType type) { return KindEventOf(type).addsArgument; }

void TaskCounter::Start() {
  if (started_) return;
  started_ = true;
  // A set, so an event shared by several kinds would still get one listener and be handled once.
  std::set<ClientEvent*> events;
  for (int kind = 1; kind <= kTaskTypeCount; ++kind) events.insert(EventOf(static_cast<TaskType>(kind)));
  for (ClientEvent* event : events) event->Register(EventListener::Bind(this, &TaskCounter::OnEvent));
}

// The list of checkers is kept, so a later Start resumes counting for them.
void TaskCounter::Stop() {
  if (!started_) return;
  started_ = false;
  for (int kind = 1; kind <= kTaskTypeCount; ++kind) {
    EventOf(static_cast<TaskType>(kind))->Remove(EventListener::Bind(this, &TaskCounter::OnEvent));
  }
}

void TaskCounter::Add(const std::shared_ptr<TaskChecker>& checker) {
  // Removing first keeps a checker listed once however often it is added, and clears expired
  // entries on the way.
  Remove(checker.get());
  listening_.push_back(checker);
}

void TaskCounter::Remove(const TaskChecker* checker) {
  std::erase_if(listening_, [checker](const std::weak_ptr<TaskChecker>& weak) {
    auto live = weak.lock();
    return !live || live.get() == checker;
  });
}

int TaskCounter::ListeningCount() const {
  return static_cast<int>(std::count_if(listening_.begin(), listening_.end(),
                                        [](const auto& weak) { return !weak.expired(); }));
}

void TaskCounter::OnEvent(ClientEvent& evt, const EventArgs& args) {
  // The checkers listening when the event fired, each called even when an earlier one's
  // completion stopped it; counters are raised once per store and key.
  std::vector<std::shared_ptr<TaskChecker>> called;
  for (const auto& weak : listening_) {
    if (auto checker = weak.lock(); checker && EventOf(checker->Type()) == &evt) {
      called.push_back(std::move(checker));
    }
  }
  std::set<std::pair<const TaskStat*, std::string>> counted;
  for (const auto& checker : called) {
    // Two "Victory_3" checkers on one store raise the count from 0 to 1, not to 2.
    if (!counted.insert({&checker->Store(), checker->Key()}).second) continue;
    const long long step = AddsArgument(checker->Type()) ? EventArgInt(args, 0, 1) : 1;
    // Added in 64 bits and then clamped, so a count at the int maximum stays there instead of
    // wrapping.
    const std::int64_t next = checker->Store().GetStat(checker->Key()) + step;
    checker->Store().SetStat(checker->Key(), std::clamp<std::int64_t>(
        next, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  // Runs after all counts are raised, so callbacks see final values. The shared pointers in
  // `called` keep the checkers alive while completions change listening_.
  for (const auto& checker : called) checker->Check();
}

}  // namespace GameClient
