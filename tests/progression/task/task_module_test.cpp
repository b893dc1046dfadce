// The task module: the day's pick, claims, the two boxes, rerolls, the midnight roll-over and
// the save object "ModTask".
#include <gtest/gtest.h>

#include <set>

#include "client/modules/GameModule.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/engine/support/ErrorLines.h"

namespace GameClient::Testing {
namespace {

using Framework::JType;

// Runs the task module through a whole client: boot with chosen data or a chosen save, act on the
// module, then read its lists, counts, marks or saved object. A restart is done by destroying the
// client and booting again from the saved text, so references into the old module must not be used
// after that. Data changes go into `setup.data` before the boot, since the lists are picked from
// the tables while the client starts.
class TaskModuleTest : public ProgressionFixture {
 protected:
  // Going through a set drops order and duplicates, so a size check on the result also proves that
  // the rows are distinct.
  static std::set<int> Ids(const std::vector<std::shared_ptr<const TaskData>>& rows) {
    std::set<int> ids;
    for (const auto& row : rows) ids.insert(row->ID);
    return ids;
  }
  // The authored data with one table's rows cut to the first `keep`.
  static std::string DataWith(const char* table, int keep) {
    // `t` and `rows` must refer into `data` and not copy it: the rows are removed from the array,
    // but `data` is what gets written out.
    Framework::JObject data = Framework::JObject::OptParse(AuthoredDataText());
    Framework::JObject t = data[table].AsObject();
    Framework::JArray rows = t["Values"].AsArray();
    while (rows.Count() > keep) rows.RemoveAt(rows.Count() - 1);
    return data.ToString();
  }
};

// The pick is random, so the rules are checked over 40 fixed seeds; the traced seed names the draw
// that broke one.
TEST_F(TaskModuleTest, FreshPickFollowsTheDaysRules) {
  BootTasks();
  TaskModule& tasks = Tasks();
  EXPECT_TRUE(tasks.IsTaskUnlocked);
  EXPECT_TRUE(tasks.IsFirstIn);
  // Six flags for five daily places and the pass place, which is index 5.
  EXPECT_EQ(tasks.DailyTaskCanResetList, std::vector<bool>(6, true));
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    Engine::Random random(seed);
    // The module keeps only a pointer to this loop's generator, so it has to be set again on every
    // pass, before ResetTask draws from it.
    tasks.random = &random;
    tasks.ResetTask();
    ASSERT_EQ(tasks.TodayDailyTaskList.size(), 5u);
    int videoAt = -1;
    for (int i = 0; i < 5; ++i) {
      if (tasks.TodayDailyTaskList[i]->Type == TaskType::WatchedSingleVideo) {
        EXPECT_EQ(videoAt, -1) << "one video task a day";
        videoAt = i;
      }
    }
    EXPECT_GE(videoAt, 0);
    EXPECT_LT(videoAt, 4) << "the video task is never the fifth";
    EXPECT_EQ(Ids(tasks.TodayDailyTaskList).size(), 5u);
    ASSERT_EQ(tasks.TodayDailyPassTaskList.size(), 1u);
    EXPECT_EQ(Ids(tasks.TodayChallengeTaskList).size(), 6u);
    EXPECT_EQ(Ids(tasks.TodayChallengePassTaskList).size(), 2u);
    EXPECT_FALSE(Ids(tasks.TodayChallengePassTaskList).count(tasks.TodayDailyPassTaskList[0]->ID))
        << "the daily pass row stays out of the challenge pass draw";
  }
  // The last generator died with the loop, and the module would otherwise keep a pointer to it.
  tasks.random = nullptr;
}

TEST_F(TaskModuleTest, TablesSmallerThanThePickStillStartAndDrawWhatExists) {
  ::Testing::ExpectErrorLines({"table DailyTask: at least 6 rows", "table PassTask: at least 3 rows"});
  // No video row and two daily tasks; one pass row for three places.
  Framework::JObject cut = Framework::JObject::OptParse(DataWith("DailyTask", 2));
  // The pass table is cut in the same object, so one boot meets both short tables.
  Framework::JArray pass = cut["PassTask"].AsObject()["Values"].AsArray();
  while (pass.Count() > 1) pass.RemoveAt(pass.Count() - 1);
  setup.data = cut.ToString();
  BootTasks("", 3);
  TaskModule& tasks = Tasks();
  EXPECT_EQ(tasks.TodayDailyTaskList.size(), 2u);
  EXPECT_EQ(tasks.TodayChallengeTaskList.size(), 6u);
  EXPECT_EQ(tasks.TodayDailyPassTaskList.size(), 1u);
  // With a single pass row, this list and the daily pass list hold the same row: keeping the two
  // apart gives way to filling them.
  EXPECT_EQ(tasks.TodayChallengePassTaskList.size(), 1u);
  // Both remaining rows are already in today's list, so there is nothing to swap in.
  EXPECT_FALSE(tasks.RerollDailyPlace(0)) << "no other daily row";
  // A saved id the tables no longer hold is skipped.
  const std::string save = R"({"ModTask":{"Daily":{"Task":[1001,99999],"PassTask":[77777]},
      "Challenge":{"Task":[2001],"PassTask":[]}}})";
  Client::Ins()->Destroy();
  BootTasks(save);
  // The unknown id is dropped and its place is not refilled: two saved ids give one task, and the
  // pass list, whose only id is unknown, stays empty.
  EXPECT_EQ(Ids(Tasks().TodayDailyTaskList), std::set<int>{1001});
  EXPECT_TRUE(Tasks().TodayDailyPassTaskList.empty());
  EXPECT_EQ(Ids(Tasks().TodayChallengeTaskList), std::set<int>{2001});
}

// Follows one task through a claim that is too early, a valid one, a repeated one, and another
// repeat after a restart from the save. Only the valid claim may pay or raise the daily count.
TEST_F(TaskModuleTest, ClaimGrantsOnceCountsTowardTheDailyBoxAndIsSaved) {
  BootTasks();
  TaskModule& tasks = Tasks();
  const TaskData row = *tasks.TodayDailyTaskList[0];  // a copy: the rows go with the client
  EXPECT_TRUE(tasks.ClaimTask(row.ID).empty()) << "not completed yet";
  EXPECT_EQ(tasks.DailyTaskCompleteCount, 0) << "a failed claim does not count";
  Complete(row);
  TaskInfo* info = tasks.GetDailyTaskInfo(row.ID);
  ASSERT_EQ(info->State(), TaskState::Completed);
  EXPECT_TRUE(tasks.DailyTaskNotifyMark.IsNotify());
  const int goldBefore = Gold();
  const RewardList granted = tasks.ClaimTask(row.ID);
  ASSERT_EQ(granted.size(), 2u);
  // Which task comes first depends on the day's pick, so the gold is compared only when its first
  // reward is gold.
  if (row.Reward1->Type == RewardType::Gold) {
    EXPECT_EQ(Gold(), goldBefore + row.Reward1->Num);
  }
  EXPECT_EQ(info->State(), TaskState::Rewarded);
  EXPECT_TRUE(tasks.ClaimTask(row.ID).empty()) << "claimed once";
  EXPECT_EQ(tasks.DailyTaskCompleteCount, 1);

  const Framework::JObject save = SaveNow();
  const Framework::JObject daily = save["ModTask"]["Daily"].AsObject();
  // Claimed tasks are stored by id, as a member named after the id with the value 1.
  EXPECT_EQ(daily["Reward"][std::to_string(row.ID)].OptInt(0), 1);
  Client::Ins()->Destroy();
  BootTasks(save.ToString());
  EXPECT_EQ(Tasks().GetDailyTaskInfo(row.ID)->State(), TaskState::Rewarded);
  EXPECT_TRUE(Tasks().ClaimTask(row.ID).empty());
  EXPECT_EQ(Tasks().DailyTaskCompleteCount, 1);
}

TEST_F(TaskModuleTest, DailyBoxAtFiveClaimsAndVideoBoxAtTenKeepTheSurplus) {
  BootTasks();
  TaskModule& tasks = Tasks();
  // A copy of the list, so the ids to claim stay fixed whatever the module does to its own list.
  const auto daily = tasks.TodayDailyTaskList;
  for (const auto& row : daily) Complete(*row);
  TaskEvents::EventOnWatchedSingleVideo.Trigger();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(tasks.ClaimTask(daily[i]->ID).size(), 2u);
  EXPECT_TRUE(tasks.OpenDailyBox().empty()) << "four claims";
  EXPECT_FALSE(tasks.TaskRewardBoxNotifyMark.IsNotify());
  EXPECT_EQ(tasks.ClaimTask(daily[4]->ID).size(), 2u);
  EXPECT_TRUE(tasks.TaskRewardBoxNotifyMark.IsNotify());
  EXPECT_FALSE(tasks.OpenDailyBox().empty());
  EXPECT_TRUE(Game().BoxRewardToShowList.empty()) << "the opening that shows the list appends it";
  EXPECT_EQ(tasks.DailyTaskCompleteCount, 0);
  EXPECT_TRUE(tasks.IsDailyTaskRewardBoxGot);
  EXPECT_FALSE(tasks.TaskRewardBoxNotifyMark.IsNotify());
  EXPECT_TRUE(tasks.OpenDailyBox().empty()) << "once a day";

  // Starts from a known count, so that 13 events give exactly 13 whatever the steps above added.
  tasks.WatchVideoTimes = 0;
  for (int i = 0; i < 13; ++i) TaskEvents::EventOnWatchedVideo.Trigger();
  EXPECT_EQ(tasks.WatchVideoTimes, 13);
  EXPECT_TRUE(tasks.VideoRewardBoxNotifyMark.IsNotify());
  EXPECT_TRUE(tasks.TaskNotifyMark.IsNotify());
  EXPECT_FALSE(tasks.OpenVideoBox().empty());
  // Opening takes 10 off the count and does not clear it: 13 becomes 3. That is too few for a
  // second box, so the next attempt returns nothing and leaves the 3.
  EXPECT_EQ(tasks.WatchVideoTimes, 3);
  EXPECT_FALSE(tasks.VideoRewardBoxNotifyMark.IsNotify());
  EXPECT_TRUE(tasks.OpenVideoBox().empty());
  EXPECT_EQ(tasks.WatchVideoTimes, 3);
}

TEST_F(TaskModuleTest, MissingBoxRowSpendsNothing) {
  ::Testing::ExpectErrorLines({"no RewardBox row of type", "table RewardBox, column Type: no box of type"});
  Framework::JObject data = Framework::JObject::OptParse(AuthoredDataText());
  Framework::JArray boxes = data["RewardBox"].AsObject()["Values"].AsArray();
  // The higher index goes first; removing row 0 before it would shift the rows, and index 1 would
  // then hit a different box.
  boxes.RemoveAt(1);  // ADS
  boxes.RemoveAt(0);  // Task
  setup.data = data.ToString();
  BootTasks();
  TaskModule& tasks = Tasks();
  // Both counts are high enough to open a box (5 of 5 claims, 12 of 10 videos), so only the
  // missing rows can stop the openings, and the counts must survive the refusal.
  tasks.DailyTaskCompleteCount = 5;
  tasks.WatchVideoTimes = 12;
  EXPECT_TRUE(tasks.OpenDailyBox().empty());
  EXPECT_TRUE(tasks.OpenVideoBox().empty());
  EXPECT_EQ(tasks.DailyTaskCompleteCount, 5);
  EXPECT_FALSE(tasks.IsDailyTaskRewardBoxGot);
  EXPECT_EQ(tasks.WatchVideoTimes, 12);
}

TEST_F(TaskModuleTest, RerollSpendsThePlaceAndTheNewTaskStartsFromTodaysCount) {
  BootTasks();
  TaskModule& tasks = Tasks();
  // Count every daily kind and goal to its goal: a task rerolled in is complete at once.
  const std::set<int> before = Ids(tasks.TodayDailyTaskList);
  for (int id = 1001; id <= 1012; ++id) {
    const TaskData* row = tasks.GetDailyTaskData(id);
    if (row && !before.count(id)) {
      // Writes the key the checkers use, kind name and goal, with the goal as its count: a kill
      // task with a goal of 100 gets "KillEnemy_100" set to 100. Rows already in today's list are
      // skipped, as only the others can be rerolled in.
      tasks.DailyStat.SetStat(std::string(TaskTypeName(row->Type)) + "_" + std::to_string(row->Goal), row->Goal);
    }
  }
  const int oldId = tasks.TodayDailyTaskList[4]->ID;
  ASSERT_TRUE(tasks.RerollDailyPlace(4));
  const int newId = tasks.TodayDailyTaskList[4]->ID;
  // The new task must differ from all five of the old list, not just from the one it replaces.
  EXPECT_FALSE(before.count(newId));
  EXPECT_EQ(tasks.GetDailyTaskInfo(oldId), nullptr);
  EXPECT_EQ(tasks.GetDailyTaskInfo(newId)->State(), TaskState::Completed);
  EXPECT_FALSE(tasks.IsCanAddCompletedTask(newId)) << "its banner is queued";
  EXPECT_FALSE(tasks.DailyTaskCanResetList[4]);
  EXPECT_FALSE(tasks.RerollDailyPlace(4)) << "once a day per place";
  // The pass place: another pass row, not one of the challenge pass rows.
  ASSERT_TRUE(tasks.RerollDailyPlace(5));
  EXPECT_FALSE(Ids(tasks.TodayChallengePassTaskList).count(tasks.TodayDailyPassTaskList[0]->ID));
  EXPECT_FALSE(tasks.RerollDailyPlace(5));
  // Places run from 0 to 5, so 6 is refused.
  EXPECT_FALSE(tasks.RerollDailyPlace(6));
}

TEST_F(TaskModuleTest, MidnightPicksNewListsAndKeepsTheVideoCount) {
  BootTasks();
  TaskModule& tasks = Tasks();
  const TaskData& row = *tasks.TodayDailyTaskList[0];
  Complete(row);
  EXPECT_FALSE(tasks.GetCompletedTask().empty());
  tasks.ClaimTask(row.ID);
  tasks.WatchVideoTimes = 13;
  // Together with the reroll of place 0 below, this leaves two spent places for midnight to give
  // back.
  tasks.DailyTaskCanResetList[1] = false;
  // The task button's dot stays on until the task screen was opened today.
  EXPECT_TRUE(tasks.TaskButtonMark.IsNotify());
  tasks.SetCheckTask(true);
  // Once the screen has been opened, the button only mirrors the general task mark, so the two are
  // compared with each other and not with a fixed value.
  EXPECT_EQ(tasks.TaskButtonMark.IsNotify(), tasks.TaskNotifyMark.IsNotify());
  tasks.RerollDailyPlace(0);
  tasks.IsDailyTaskRewardBoxGot = true;  // the day's box was opened before midnight
  // Local midnight (UTC+8) plus a few seconds; the day test runs every two seconds.
  Engine::Clock::Pin(kNoonUtcMs + 12LL * 3600 * 1000 + 5000, kZone);
  // Three seconds outlast the two-second interval, so the day test is sure to run after the clock
  // has moved.
  Seconds(3);
  EXPECT_EQ(tasks.DailyTaskCompleteCount, 0);
  EXPECT_FALSE(tasks.IsDailyTaskRewardBoxGot) << "a new day's box can be opened again";
  EXPECT_EQ(tasks.DailyTaskCanResetList, std::vector<bool>(6, true));
  EXPECT_FALSE(tasks.IsCheckTask);
  EXPECT_TRUE(tasks.TaskButtonMark.IsNotify()) << "a new day: the task screen is new again";
  // Unlike the claim count and the opened-box flag, the videos watched carry over to the new day.
  EXPECT_EQ(tasks.WatchVideoTimes, 13);
  EXPECT_TRUE(tasks.GetCompletedTask().empty()) << "yesterday's banners go with its records";
  EXPECT_TRUE(tasks.DailyStat.data().empty());
  EXPECT_EQ(tasks.TodayDailyTaskList.size(), 5u);
  EXPECT_EQ(Ids(tasks.TodayChallengeTaskList).size(), 6u);
  for (const auto& today : tasks.TodayDailyTaskList) {
    // A task drawn again after being completed yesterday must also start open, which is why the
    // day's counters have to be empty.
    EXPECT_EQ(tasks.GetDailyTaskInfo(today->ID)->State(), TaskState::Doing);
  }
}

// Compares keys by position, so a member that is added, moved or stored as another kind fails
// here. Most flags are written as numbers, while IsFirstIn is a real bool.
TEST_F(TaskModuleTest, SaveObjectKeepsItsMemberOrderAndKinds) {
  BootTasks();
  const Framework::JObject task = SaveNow()["ModTask"].AsObject();
  const std::vector<std::pair<std::string, JType>> expected = {
      {"DailyReset", JType::Array},         {"Daily", JType::Object},
      {"Challenge", JType::Object},         {"IsTaskUnlocked", JType::Number},
      {"IsShowGuideUnlock", JType::Number}, {"WatchVideo", JType::Number},
      {"DailyTaskCompleteCount", JType::Number}, {"IsDailyTaskRewardBoxGot", JType::Number},
      {"IsCheckTask", JType::Number},       {"IsFirstIn", JType::Bool}};
  // Stops the test on a size mismatch, as the loop below indexes both lists with the same `i`.
  ASSERT_EQ(task.Keys().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(task.Keys()[i], expected[i].first);
    EXPECT_EQ(task[expected[i].first].Type(), expected[i].second) << expected[i].first;
  }
  EXPECT_EQ(task["Daily"].AsObject().Keys(),
            (std::vector<std::string>{"Task", "PassTask", "Stat", "Reward", "ShowComplete"}));
}

// Damaged or partial saves must still boot. Missing reroll flags count as available, so [0,1]
// becomes false followed by five trues, and eight entries are cut to six.
TEST_F(TaskModuleTest, StoredStateReadsBackTolerantly) {
  struct Case {
    const char* name;
    const char* save;
    std::vector<bool> flags;
    // The saved Daily object decides whether stored lists are used at all: with it, a missing
    // Challenge means no challenge tasks; without it, or when it is not an object, everything is
    // picked afresh and a saved Challenge list of one gives way to six.
    std::size_t challengeTasks;
  };
  const Case cases[] = {
      {"short reroll list padded", R"({"ModTask":{"DailyReset":[0,1]}})",
       {false, true, true, true, true, true}, 6},
      {"long reroll list cut", R"({"ModTask":{"DailyReset":[0,0,0,0,0,0,0,0]}})",
       std::vector<bool>(6, false), 6},
      {"daily without challenge", R"({"ModTask":{"Daily":{"Task":[1001]}}})",
       std::vector<bool>(6, true), 0},
      {"challenge without daily: fresh pick", R"({"ModTask":{"Challenge":{"Task":[2001]}}})",
       std::vector<bool>(6, true), 6},
      {"wrong kinds", R"({"ModTask":{"DailyReset":"x","Daily":3,"WatchVideo":"many"}})",
       std::vector<bool>(6, true), 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootTasks(c.save);
    EXPECT_EQ(Tasks().DailyTaskCanResetList, c.flags);
    EXPECT_EQ(Tasks().TodayChallengeTaskList.size(), c.challengeTasks);
    // Holds for text too: "many" is no number and reads as 0.
    EXPECT_EQ(Tasks().WatchVideoTimes, 0);
    // Each case needs a client of its own, so the old one is taken down before the next save is
    // booted.
    Client::Ins()->Destroy();
    runtime.Step(kFrame);
  }
}

}  // namespace
}  // namespace GameClient::Testing
