/*
 * Drives a Utility component's timers and its pause and quit handlers on a runtime that is stepped
 * by hand. Whether the component is made before or after Boot matters: its periodic timers run
 * nothing until the client is initialised, and neither does a pause save. Results are read from
 * counters in the callbacks, the number of save writes and the recorded analytics events.
 */
#include "client/utility/Utility.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "tests/client/core/ClientTestFixture.h"

namespace GameClient {
namespace {

using Testing::ClientTest;

class UtilityTest : public ClientTest {
 protected:
  Utility* MakeUtility() { return Engine::GameObject::Create("Utility")->AddComponent<Utility>(); }
  // Steps whole seconds of unscaled time in frames of 0.25 s.
  void Seconds(double seconds) { runtime.StepFrames(static_cast<int>(seconds * 4), 0.25); }
};

TEST_F(UtilityTest, TimersWaitForStartUpThenRunOnTheOneSecondTick) {
  Utility* utility = MakeUtility();
  int periodic = 0;
  utility->AddUpdateTimer(2.0f, [&] { ++periodic; });
  Seconds(3);
  EXPECT_EQ(periodic, 0);  // no client yet

  Boot();
  ASSERT_TRUE(Client::IsInited());
  EXPECT_EQ(periodic, 1);  // the clock is past 2 s: the first tick after start-up runs it
  Seconds(1);
  EXPECT_EQ(periodic, 1);
  // With the second before it this makes 2.5 s since the run after Boot: one 2 s interval has
  // passed, not two.
  Seconds(1.5);
  EXPECT_EQ(periodic, 2);  // then at least 2 s apart
}

TEST_F(UtilityTest, OneShotTimersDueTogetherRunEarliestFirstAndLaterOnesStay) {
  // The pin is in milliseconds and AddTimer takes seconds. Now is 1'800'000'000 s, so the timers
  // below are due now, 10 s overdue and 100 s ahead.
  Engine::Clock::ScopedPin pin(1'800'000'000'000, 0);
  Boot();
  Utility* utility = MakeUtility();
  std::vector<int> order;
  utility->AddTimer(1'800'000'000, [&] { order.push_back(2); });
  utility->AddTimer(1'799'999'990, [&] { order.push_back(1); });
  utility->AddTimer(1'800'000'100, [&] { order.push_back(3); });
  Seconds(1.5);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(utility->TimerCount(), 1u);
}

TEST_F(UtilityTest, RemovingTheOnlyCallbackDropsTheEntry) {
  Utility* utility = MakeUtility();
  const int id = utility->AddUpdateTimer(2.0f, [] {});
  utility->RemoveUpdateTimer(2.0f, id + 100);  // not there: nothing changes
  // Here the id is right but the interval is wrong; removal needs both to match.
  utility->RemoveUpdateTimer(5.0f, id);
  EXPECT_EQ(utility->UpdateTimerCount(), 1u);
  utility->RemoveUpdateTimer(2.0f, id);
  EXPECT_EQ(utility->UpdateTimerCount(), 0u);
}

TEST_F(UtilityTest, DelayNeverFiresWhileTheGameClockIsStopped) {
  Utility* utility = MakeUtility();
  int fired = 0;
  Engine::Time::SetTimeScale(0.0f);
  // The delay counts scaled time, so 5 s of unscaled frames add nothing to it.
  utility->Delay([&] { ++fired; }, 0.2f);
  Seconds(5);
  EXPECT_EQ(fired, 0);
  Engine::Time::SetTimeScale(1.0f);
  Seconds(0.5);
  EXPECT_EQ(fired, 1);
}

TEST_F(UtilityTest, PauseSavesOnlyAfterStartUp) {
  hostAnswersInit = false;  // the host never answers "init" by itself
  MakeUtility();
  Boot();
  ASSERT_FALSE(Client::IsInited());
  runtime.NotifyPause(true);
  runtime.NotifyPause(false);
  EXPECT_EQ(SaveWrites(), 0u);

  host->AnswerInit("{}");
  runtime.StepFrames(3, kFrame);
  ASSERT_TRUE(Client::IsInited());
  // Start-up may have written saves of its own, so only the difference counts.
  const std::size_t before = SaveWrites();
  runtime.NotifyPause(true);
  EXPECT_EQ(SaveWrites(), before + 1);
}

TEST_F(UtilityTest, QuitWithASavedBattleReportsItsSavedDay) {
  // The save has to be in the store before Boot, which loads it.
  store->files["SaveData"] =
      R"({"ModGame":{"CurSelectChapterID":3,"GameData":{"Day":7,"CurSelectChapterID":3}}})";
  MakeUtility();
  Boot();
  ASSERT_TRUE(Client::IsInited());
  ASSERT_TRUE(Client::Ins()->Game->SaveGameData.has_value());
  const std::size_t before = SaveWrites();
  runtime.NotifyQuit();
  EXPECT_EQ(SaveWrites(), before + 1);
  ASSERT_FALSE(analytics->events.empty());
  const std::string& sent = analytics->events.back();
  // An event is stored as its name followed by its parameters, so a match at position 0 checks the
  // name.
  EXPECT_EQ(sent.rfind("Level_Undone{", 0), 0u) << sent;
  EXPECT_NE(sent.find(R"("undone_maxlevel":7})"), std::string::npos) << sent;
}

TEST_F(UtilityTest, QuitDuringABattleReportsTheOpenBattlesDayAndNothingOnceItIsOver) {
  Utility* utility = MakeUtility();
  Boot();
  ASSERT_TRUE(Client::IsInited());
  struct OpenBattle : BattleSaveProvider {
    bool over = false;
    std::optional<Framework::JObject> BattleSave() override {
      if (over) return std::nullopt;
      Framework::JObject live;
      live.Set("Day", 9);
      return live;
    }
  } open;
  for (const bool over : {false, true}) {
    open.over = over;
    Client::Ins()->Services.battleSave = &open;
    // Set in both rounds: when the provider returns nothing, the quit must not fall back on this
    // object.
    Client::Ins()->Game->SaveGameData = Framework::JObject{};  // a stale pending object is not used
    const std::size_t before = analytics->events.size();
    utility->OnApplicationQuit();
    // The provider is a local of this test, so the slot must not keep its address.
    Client::Ins()->Services.battleSave = nullptr;
    if (over) {
      EXPECT_EQ(analytics->events.size(), before) << "a finished battle is not undone";
      continue;
    }
    ASSERT_EQ(analytics->events.size(), before + 1);
    EXPECT_NE(analytics->events.back().find(R"("undone_maxlevel":9})"), std::string::npos) << analytics->events.back();
  }
}

}  // namespace
}  // namespace GameClient
