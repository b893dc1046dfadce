// Task checkers and progress stores: every kind counted from its own event, once per store and
// counter key however many checkers share that counter.
#include <gtest/gtest.h>

#include "tests/progression/ProgressionFixture.h"
#include "tests/engine/support/ErrorLines.h"

namespace GameClient::Testing {
namespace {

// Drives task checkers through hand-triggered events and reads the result back from the stores.
// Each test boots the tasks, starts its own TaskCounter, creates checkers with a kind, a goal, a
// store and that counter, and enables them before an event is triggered. Checkers with the same
// kind, goal and store meet at one entry, keyed by kind name and goal as in "KillEnemy_2", so
// progress belongs to the store entry and not to the checker.
class TaskCheckerTest : public ProgressionFixture {};

// One expected row: the store key for a goal of 5, and whether the event's argument is added to
// the count (true) or each event counts as 1 whatever it carries (false).
struct Kind {
  TaskType type;
  const char* key;
  bool addsArgument;
};

const Kind kKinds[] = {
    {TaskType::ConsumeGold, "ConsumeGold_5", true},     {TaskType::GetGold, "GetGold_5", true},
    {TaskType::Victory, "Victory_5", false},            {TaskType::GetHeroPuzzle, "GetHeroPuzzle_5", true},
    {TaskType::WatchedVideo, "WatchedVideo_5", false},  {TaskType::MaxSurviveDays, "MaxSurviveDays_5", true},
    {TaskType::ConsumeDiamond, "ConsumeDiamond_5", true}, {TaskType::GetDiamond, "GetDiamond_5", true},
    {TaskType::MakeCombo, "MakeCombo_5", false},        {TaskType::MergeRewardBox, "MergeRewardBox_5", false},
    {TaskType::OpenRewardBox, "OpenRewardBox_5", false}, {TaskType::MergeHero, "MergeHero_5", true},
    {TaskType::KillBoss, "KillBoss_5", false},          {TaskType::HeroLevelUp, "HeroLevelUp_5", false},
    {TaskType::KillEnemy, "KillEnemy_5", false},        {TaskType::PlayerLevelUp, "PlayerLevelUp_5", false},
    {TaskType::ChapterLevelUp, "ChapterLevelUp_5", false}, {TaskType::ConsumeStamina, "ConsumeStamina_5", true},
    {TaskType::MaxHeroLevel, "MaxHeroLevel_5", false},  {TaskType::UnLockHero, "UnLockHero_5", false},
    {TaskType::WatchedSingleVideo, "WatchedSingleVideo_5", false},
};

TEST_F(TaskCheckerTest, EachKindCountsItsOwnEventOncePerStoreAndKey) {
  BootTasks();
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.key);
    TaskCounter counter;
    counter.Start();
    TaskStat list, other;
    // Two tasks of one list share a counter; a third list counts on its own.
    auto first = TaskChecker::Create(kind.type, 5, &list, &counter);
    auto second = TaskChecker::Create(kind.type, 5, &list, &counter);
    auto elsewhere = TaskChecker::Create(kind.type, 5, &other, &counter);
    for (auto* c : {&first, &second, &elsewhere}) (*c)->SetEnabled(true);
    EXPECT_EQ(first->Key(), kind.key);

    // Three expected checkers hear this, two of them on one store. ConsumeGold must go from 0 to 3
    // and Victory from 0 to 1; a count of 6 or 2 in `list` would mean that the shared entry was
    // advanced once per checker.
    TaskCounter::EventOf(kind.type)->Trigger({3});
    const int step = kind.addsArgument ? 3 : 1;
    EXPECT_EQ(list.GetStat(kind.key), step);
    EXPECT_EQ(other.GetStat(kind.key), step);
    EXPECT_EQ(second->TaskProgress(), step);
    // Without an argument every kind counts 1.
    TaskCounter::EventOf(kind.type)->Trigger();
    EXPECT_EQ(list.GetStat(kind.key), step + 1);
    // Another kind's event leaves the counter alone.
    TaskType otherKind = kind.type == TaskType::Victory ? TaskType::KillBoss : TaskType::Victory;
    TaskCounter::EventOf(otherKind)->Trigger({3});
    EXPECT_EQ(list.GetStat(kind.key), step + 1);
    counter.Stop();
  }
}

// With a goal of 2, the first kill leaves both tasks open and the second closes both. Only one
// notice is expected over the two kills, and no listener may remain once nothing is left to count.
TEST_F(TaskCheckerTest, SharedCounterCompletesBothTasksAndStopsTheirListening) {
  BootTasks();
  TaskCounter counter;
  counter.Start();
  TaskStat list;
  int notices = 0;
  auto a = TaskChecker::Create(TaskType::KillEnemy, 2, &list, &counter);
  auto b = TaskChecker::Create(TaskType::KillEnemy, 2, &list, &counter);
  a->onChange = [&] { ++notices; };
  a->SetEnabled(true);
  b->SetEnabled(true);
  TaskEvents::EventOnKillEnemy.Trigger();
  EXPECT_FALSE(a->Completed());
  TaskEvents::EventOnKillEnemy.Trigger();
  EXPECT_TRUE(a->Completed());
  EXPECT_TRUE(b->Completed());
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(counter.ListeningCount(), 0);
  EXPECT_EQ(a->ProgressStr(), "2/2");
  // A checker made later for the same counter starts from it, past its goal shown as the goal.
  list.SetStat("KillEnemy_2", 9);
  auto late = TaskChecker::Create(TaskType::KillEnemy, 2, &list, &counter);
  late->SetEnabled(true);
  EXPECT_TRUE(late->Completed());
  EXPECT_EQ(late->ProgressStr(), "2/2");
}

TEST_F(TaskCheckerTest, UnknownKindAndNullStoreNeverProgress) {
  ::Testing::ExpectErrorLines({"TaskChecker  not found!"});
  BootTasks();
  TaskCounter counter;
  counter.Start();
  // 99 lies outside the kinds in the table above, so creation must still hand back an object that
  // can be enabled and checked, with an error line in the log.
  auto unknown = TaskChecker::Create(static_cast<TaskType>(99), 1, nullptr, &counter);
  unknown->SetEnabled(true);
  EXPECT_FALSE(unknown->Check());
  EXPECT_TRUE(log.Contains("TaskChecker  not found!"));
  // The goal is 1, so a single victory would complete this task if it had a store; without one its
  // progress stays at 0.
  auto storeless = TaskChecker::Create(TaskType::Victory, 1, nullptr, &counter);
  storeless->SetEnabled(true);
  TaskEvents::EventOnVictory.Trigger();
  EXPECT_EQ(storeless->TaskProgress(), 0);
  EXPECT_FALSE(storeless->Completed());
}

}  // namespace
}  // namespace GameClient::Testing
