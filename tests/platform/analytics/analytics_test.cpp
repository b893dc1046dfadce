/*
 * Sends catalogue events and reads back what the host received, then boots the client from
 * prepared saves and moves the clock to check the daily counters. Trigger turns its arguments into
 * a host map, and the fixture finds the newest such call in the recording host. The counters are
 * kept per day with the newest first: when the day changes, today's value moves to the front of
 * its history, skipped days are filled with zeros and today starts again from zero. One test uses
 * the desktop host instead and reads its log file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "client/core/SUtility.h"
#include "platform/analytics/StatEvent.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/engine/support/ErrorLines.h"

namespace GameClient {
namespace {

using Framework::JObject;
using Testing::PlatformFixture;

class AnalyticsTest : public PlatformFixture {
 protected:
  AnalytcsModule& Analytics() { return *Client::Ins()->Analytcs; }
  // The parameters of the last "reportEvent" the host received.
  const HostMap& LastParameters() {
    // Walks the calls from the newest back, so events sent during the boot do not get in the way.
    // The host records the event's name as argument 1 and its parameters as argument 2. The result
    // refers into the recorded call, so read it before sending another event.
    for (auto it = host->calls.rbegin(); it != host->calls.rend(); ++it) {
      if (it->method == "rec_reportEvent") return std::get<HostMap>(it->args[2]);
    }
    // Static, because a reference to it is returned when no event was sent.
    static const HostMap kNone;
    return kNone;
  }
  std::string LastEventName() {
    for (auto it = host->calls.rbegin(); it != host->calls.rend(); ++it) {
      if (it->method == "rec_reportEvent") return std::get<std::string>(it->args[1]);
    }
    return {};
  }
  std::int32_t Today() { return SUtility::Stamp_NowDateDay(); }
};

TEST(StatEventCatalogue, EveryEventInCatalogueOrderWithItsMemberName) {
  const auto& all = StatEvent::All();
  ASSERT_EQ(all.size(), 218u);
  std::set<std::string> names;
  for (const StatEvent* event : all) names.insert(event->Id());
  // One less than the number of events, because AdIsPlay and Ad_Is_Play share an id, as the last
  // check shows.
  EXPECT_EQ(names.size(), 217u);
  EXPECT_EQ(all.front()->Id(), "Level_Start_soeasy");
  EXPECT_EQ(all.back()->Id(), "Growth_Fund_Finish");
  // A C++ name cannot begin with a digit or contain a hyphen, so for such events the id differs
  // from the member's name.
  EXPECT_EQ(StatEvent::Diamonds_300_Buy_Click.Id(), "300_Diamonds_Buy_Click");
  EXPECT_EQ(StatEvent::Coins_1000_Buy_Click.Id(), "1000_Coins_Buy_Click");
  EXPECT_EQ(StatEvent::Chapter_Box_1_10_Unclock.Id(), "Chapter_Box_1-10_Unclock");
  EXPECT_EQ(StatEvent::AdIsPlay.Id(), StatEvent::Ad_Is_Play.Id());
}

TEST_F(AnalyticsTest, ParametersReachTheHostWithTheirValueKinds) {
  ::Testing::ExpectErrorLines({"Param should be pair!"});
  BootWith();
  StatEvent::Ad_Reward_Any_Click.Trigger("local", "ShopView");
  EXPECT_EQ(LastEventName(), "Ad_Reward_Any_Click");
  ASSERT_EQ(LastParameters().entries.size(), 1u);
  EXPECT_EQ(std::get<std::string>(LastParameters().entries[0].second), "ShopView");

  // Arguments are read as key and value in turn. The last key here has no value, so it is logged
  // and left out while the pair before it is still sent.
  StatEvent::Level_Success.Trigger("a", 1, "b");
  EXPECT_TRUE(log.Contains("Param should be pair!"));
  ASSERT_EQ(LastParameters().entries.size(), 1u);
  EXPECT_EQ(std::get<std::int32_t>(LastParameters().entries[0].second), 1);

  JObject values;
  values.Set("flag", true);
  // A 64-bit number reaches the host as a double, unlike the plain int above, which stays a 32-bit
  // integer. Booleans, nulls and arrays become text.
  values.Set("long", std::int64_t{5});
  values.Set("half", 0.5);
  values.Set("none", Framework::JToken::Null());
  values.Set("list", Framework::JArray{1, 2});
  StatEvent::Hero_Unclock.Trigger(values);
  const auto& entries = LastParameters().entries;
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(std::get<std::string>(entries[0].second), "True");
  EXPECT_EQ(std::get<double>(entries[1].second), 5.0);
  EXPECT_EQ(std::get<double>(entries[2].second), 0.5);
  EXPECT_EQ(std::get<std::string>(entries[3].second), "");
  EXPECT_EQ(std::get<std::string>(entries[4].second), "[1,2]");

  StatEvent::Ad_Reward_Any_Finish.Trigger();
  EXPECT_EQ(LastEventName(), "Ad_Reward_Any_Finish");
  EXPECT_TRUE(LastParameters().entries.empty());
}

TEST_F(AnalyticsTest, AnalyticsNeverThrowsIntoTheSender) {
  ::Testing::ExpectErrorLines({"given twice", "NativeFunc reportEvent not found"});
  BootWith();
  // Counted after the boot, which may send events of its own.
  const std::size_t sent = host->CountCalls("reportEvent");
  // The whole event is dropped, not just the second value, so the count stays the same.
  EXPECT_NO_THROW(StatEvent::Level_Failed.Trigger("k", 1, "k", 2));  // repeated key: dropped
  EXPECT_EQ(host->CountCalls("reportEvent"), sent);
  EXPECT_TRUE(log.Contains("given twice"));

  host->Withdraw("reportEvent");
  EXPECT_NO_THROW(StatEvent::Level_Start.Trigger());
  EXPECT_EQ(host->CountCalls("reportEvent"), sent);
  EXPECT_TRUE(log.Contains("NativeFunc reportEvent not found"));
}

TEST_F(AnalyticsTest, SaveObjectKeepsItsMemberOrderAndTheNewestThreeDays) {
  const std::int32_t today = SUtility::Stamp_NowDateDay();
  const std::string save = R"({"ModAnalytcs":{"LastSaveDay":)" + std::to_string(today - 3) +
                           R"(,"PlayTime":[10,20,30],"Today_PlayTime":40}})";
  BootWith(save);
  // The save is three days old. Its 40 moves in front of 10, 20, 30, and the two days without play
  // between then and today each add a zero before it.
  EXPECT_EQ(Analytics().everyDay_PlayTime, (std::deque<std::int32_t>{0, 0, 40, 10, 20, 30}));
  EXPECT_EQ(Analytics().today_PlayTime, 0);
  EXPECT_EQ(Analytics().lastSaveDay, today);
  const JObject written = SaveNow()["ModAnalytcs"].OptObject();
  EXPECT_EQ(written.Keys(), (std::vector<std::string>{"LastSaveDay", "PlayTime", "Today_PlayTime",
                                                      "ClearSpeed", "Today_GameUseTime",
                                                      "Today_ClearModelNum", "PropTimes",
                                                      "Today_PropTimes"}));
  // All six days are still in memory, but the save keeps the first three, which are the newest.
  EXPECT_EQ(written["PlayTime"].ToString(), "[0,0,40]");
}

TEST_F(AnalyticsTest, FirstStartRollsNothingAndADamagedDayBackFillsAtMostThreeDays) {
  BootWith();
  EXPECT_EQ(Analytics().lastSaveDay, Today());
  EXPECT_EQ(Analytics().everyDay_PlayTime, (std::deque<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(Analytics().everyDay_ClearSpeed.size(), 3u);
  // The old client has to be gone, with a frame stepped, before the second one boots from the
  // damaged save.
  Client::Ins()->Destroy();
  runtime.Step(kFrame);

  BootWith(R"({"ModAnalytcs":{"LastSaveDay":-2000000000,"PlayTime":[7],"Today_PlayTime":9,
               "ClearSpeed":["x"],"Today_GameUseTime":30,"Today_ClearModelNum":3}})");
  // The saved day lies ages back, yet no more than three zeros are added in front of the 9 that
  // was saved as that day's time.
  EXPECT_EQ(Analytics().everyDay_PlayTime, (std::deque<std::int32_t>{0, 0, 0, 9, 7}));
  // The saved day's speed is its time over its cleared models, 30 / 3 = 10. The entry "x" is not a
  // number and is read as 0.
  EXPECT_EQ(Analytics().everyDay_ClearSpeed, (std::deque<float>{0, 0, 0, 10, 0}));
  EXPECT_EQ(Analytics().lastSaveDay, Today());
}

TEST_F(AnalyticsTest, PlayTimeSplitsAtMidnightAndWinsAverageTheirTime) {
  BootWith();
  Engine::Clock::Advance(100 * 1000);
  Analytics().OnGameWin(60, 2, false);
  Analytics().OnUseProp(false);
  // The counter takes the 100 seconds on the clock, not the 60 passed with the win.
  EXPECT_EQ(Analytics().today_PlayTime, 100);
  EXPECT_EQ(Analytics().today_PropTimes, 1);
  // From 12:01:40 to 01:01:40 the next day: 12 hours before midnight in all, 3700 s after.
  Engine::Clock::Advance(13 * 3600 * 1000LL);
  Analytics().OnExitGame(false);
  // The 13 hours are 46800 s. Of these, 43100 complete yesterday's 12 hours, after the 100 already
  // counted, and the remaining 3700 belong to the new day.
  EXPECT_EQ(Analytics().today_PlayTime, 3700);
  EXPECT_EQ(Analytics().everyDay_PlayTime.front(), 12 * 3600);
  // The win's 60 seconds over 2 models give 30 for yesterday.
  EXPECT_EQ(Analytics().everyDay_ClearSpeed.front(), 30.0f);
  EXPECT_EQ(Analytics().everyDay_PropTimes.front(), 1);
}

TEST_F(AnalyticsTest, BackendConfigurationNamesTheDeviceAndTheVersions) {
  BootWith();
  EXPECT_EQ(Analytics().AccountId(), Client::Ins()->Native->GetDeviceID());
  EXPECT_EQ(Framework::PeltoCenter::Ins().CurUid(), Client::Ins()->Native->GetDeviceID());
  EXPECT_EQ(Analytics().Config.UDID(), Client::Ins()->Native->GetDeviceID());
  const std::string version = Analytics().Config.PkgVersion();
  // Searching backwards from position 0 can match only at the start, so this checks that the
  // version begins with the version code and a dot.
  EXPECT_EQ(version.rfind(std::to_string(Client::Ins()->Config.VersionCode) + ".", 0), 0u);
}

TEST_F(AnalyticsTest, TheDesktopHostLogsEveryEventWithItsValueKinds) {
  // An earlier log is deleted first, so that the line found below comes from this run.
  std::filesystem::remove(DesktopHost::AnalyticsLogPath());
  UseDesktopHost(HostAnswerMode::Confirm);
  BootDesktop();
  StatEvent::Level_Failed.Trigger("level_failed_id", 3, "failed_maxlevel", "1-7");
  std::ifstream in(DesktopHost::AnalyticsLogPath());
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find(
                R"(event "Level_Failed" platform "" {"level_failed_id": int 3, "failed_maxlevel": string "1-7"})"),
            std::string::npos)
      << text.str();
}

}  // namespace
}  // namespace GameClient
