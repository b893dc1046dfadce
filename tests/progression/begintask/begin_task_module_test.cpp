// The newcomer tasks: the day from the start stamp, claims and their score, the score boxes in
// order, and a save read back tolerantly.
#include <gtest/gtest.h>

#include "client/core/SUtility.h"
#include "tests/progression/ProgressionFixture.h"

namespace GameClient::Testing {
namespace {

// Runs the newcomer tasks on a real booted client while the clock stays pinned, so a day or the
// end of the week is reached by re-pinning rather than waiting. A test boots through BootTasks,
// moves time relative to the module's own start stamp or completes tasks through the fixture, then
// reads the result from the module and from a fresh save. Where a test restarts, it tears the
// client down, steps one frame and boots again, so the module has to be fetched anew through
// Begin().
class BeginTaskModuleTest : public ProgressionFixture {
 protected:
  BeginTaskModule& Begin() { return *Client::Ins()->BeginTask; }
  // Moves the pinned clock to `seconds` after the start stamp.
  void At(std::int64_t seconds) {
    // The start stamp is in seconds and the clock takes milliseconds. The stamp is read at the
    // call, so the client must be booted first.
    Engine::Clock::Pin((Begin().TaskBeginTime + seconds) * 1000, kZone);
  }
};

TEST_F(BeginTaskModuleTest, FirstStartUnlocksAndTheDayFollowsTheStartStamp) {
  BootTasks();
  BeginTaskModule& begin = Begin();
  EXPECT_TRUE(begin.IsBeginTaskUnlocked);
  EXPECT_EQ(begin.TaskBeginTime, SUtility::Stamp_NowDateTime());
  EXPECT_EQ(begin.HasGetRewardBoxList, std::vector<bool>(8, false));
  const Framework::JObject save = SaveNow()["ModBeginTask"].AsObject();
  EXPECT_EQ(save.Keys(), (std::vector<std::string>{"BeginStat", "BeginReward", "HasGetRewardBoxList",
                                                   "IsBeginTaskUnlocked", "IsShowGuideUnlock",
                                                   "TaskBeginTime", "IsOpenBeginTask"}));
  EXPECT_EQ(save["IsOpenBeginTask"].Type(), Framework::JType::Bool);
  EXPECT_EQ(save["IsBeginTaskUnlocked"].Type(), Framework::JType::Number);
  // The cases share one module and their order matters: 604800 (7 * 86400) closes the week, so
  // going back to 86400 afterwards gives day 2 again but stays closed. A clock before the start
  // stamp counts as day 1.
  const struct {
    std::int64_t after;
    int day;
    bool open;
  } cases[] = {{0, 1, true},          {86399, 1, true},       {86400, 2, true},
               {6 * 86400, 7, true},  {604799, 7, true},      {-200000, 1, true},
               {604800, 7, false},    {86400, 2, false}};  // closed for good
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    At(c.after);
    EXPECT_EQ(begin.GetCurrentDay(), c.day);
    EXPECT_GE(begin.CurrentDay, 1);
    EXPECT_EQ(begin.IsOpenBeginTask, c.open);
  }
}

// The developer fill fires the task events a hundred rounds: the week's tasks those events
// count are completed, none is claimed.
TEST_F(BeginTaskModuleTest, TheDeveloperFillCompletesTheTasksItsEventsCount) {
  BootTasks();
  BeginTaskModule& begin = Begin();
  BeginTaskModule::FinishAllTask();
  int completed = 0;
  for (int day = 1; day <= 7; ++day) {
    // The comparison adds 1 or 0; a claimed task would be Rewarded and so not counted.
    for (const auto& info : begin.GetGoalDayBeginTaskInfo(day)) completed += info->State() == TaskState::Completed;
  }
  EXPECT_GE(completed, 7);
  EXPECT_EQ(begin.GetProgressScout(), 0) << "completed, not claimed";
}

TEST_F(BeginTaskModuleTest, ClaimsAddTheirScoreAndBoxesOpenInOrder) {
  BootTasks();
  BeginTaskModule& begin = Begin();
  // A day-2 task counts from the first day on, but scores only once its day is open.
  const auto& day1 = begin.GetGoalDayBeginTaskInfo(1);
  ASSERT_FALSE(day1.empty());
  EXPECT_TRUE(begin.ClaimBox(0).empty()) << "score 0";
  for (const auto& info : day1) Complete(info->Data());
  for (const auto& info : begin.GetGoalDayBeginTaskInfo(2)) Complete(info->Data());
  EXPECT_TRUE(begin.UnGotReward());
  EXPECT_EQ(begin.SortTask(1).front()->State(), TaskState::Completed);
  int score = 0;
  for (const auto& info : day1) {
    // A claim returns both rewards of the row; the second one's Num is the score it adds.
    EXPECT_EQ(begin.ClaimTask(info->ID()).size(), 2u);
    EXPECT_TRUE(begin.ClaimTask(info->ID()).empty()) << "once";
    score += info->Data().Reward2->Num;
  }
  EXPECT_EQ(begin.GetProgressScout(), score);
  EXPECT_EQ(begin.SortTask(1).back()->State(), TaskState::Rewarded);
  // Assumes the day-1 rows score enough for box 0, which is claimed below; from 200 points on, box
  // 1 is the last one reached.
  EXPECT_EQ(begin.GetLastBoxBySout(), score >= 200 ? 1 : 0);
  EXPECT_TRUE(begin.ClaimBox(7).empty()) << "not reached";
  EXPECT_FALSE(begin.ClaimBox(0).empty());
  EXPECT_TRUE(begin.ClaimBox(0).empty()) << "once";
  EXPECT_TRUE(begin.HasGetRewardBoxList[0]);

  const Framework::JObject save = SaveNow();
  // Copied out before Destroy, because day1 and begin refer to the module being torn down.
  const int claimedId = day1.front()->ID();
  Client::Ins()->Destroy();
  runtime.Step(kFrame);
  BootTasks(save.ToString());
  EXPECT_EQ(Begin().GetTargetInfo(claimedId)->State(), TaskState::Rewarded);
  EXPECT_TRUE(Begin().HasGetRewardBoxList[0]);
  EXPECT_EQ(Begin().GetProgressScout(), score);
}

TEST_F(BeginTaskModuleTest, MalformedSaveReadsTolerantly) {
  // The first save has a wrong type at several depths and a box list of one entry; the second has
  // an array in place of the module's object.
  const char* saves[] = {
      R"({"ModBeginTask":{"BeginStat":{"x":{},"2":5,"3":{"Victory_1":"a"}},"BeginReward":{"9":{"1":1},"1":3},
          "HasGetRewardBoxList":[true],"TaskBeginTime":"soon","IsOpenBeginTask":1}})",
      R"({"ModBeginTask":[1,2]})",
  };
  for (const char* save : saves) {
    SCOPED_TRACE(save);
    BootTasks(save);
    ASSERT_EQ(Begin().HasGetRewardBoxList.size(), 8u) << "padded to eight boxes";
    EXPECT_GE(Begin().TaskBeginTime, 0) << "a start stamp that is no number restarts the window";
    EXPECT_GE(Begin().GetCurrentDay(), 1);
    Client::Ins()->Destroy();
    runtime.Step(kFrame);
  }
}

}  // namespace
}  // namespace GameClient::Testing
