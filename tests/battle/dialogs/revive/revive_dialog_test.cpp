// The revive offer over a real battle page, pressed through the routing: diamonds revive with
// full hit points once per battle, giving up loses once (one Level_Failed, the days counted
// once, the defeat's rewards), the countdown runs on the unscaled clock and waits while a video
// is outstanding, and a video answered after the dialog closed revives nothing.
#include "battle/dialogs/result/GameFailDialog.h"
#include "battle/dialogs/revive/ReviveDialog.h"
#include "client/core/TaskEvents.h"
#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "tests/battle/dialogs/BattleDialogFixture.h"

namespace Game {
namespace {

using GameClient::Client;

class ReviveDialogTest : public Testing::BattleDialogTest {
 protected:
  GameClient::BagItemInfo& Diamonds() { return *Client::Ins()->Bag->AcquireItemInfo(GameClient::ItemType::Diamond); }
  // The castle falls on day `day` with the revive still unused.
  ReviveDialog* Fall(int day) {
    Flow().SetCurDay(day);
    Flow().SubHp(Flow().Hp());
    if (Flow().Outcome() != BattleOutcome::ReviveOffered) Flow().OnGameFail(true);
    Frames(40);  // the pop-in
    return ReviveDialog::Shown();
  }
  UI::Testing::ScreenDriver Screen() { return UI::Testing::ScreenDriver(ReviveDialog::Shown()->gameObject()); }
};

TEST_F(ReviveDialogTest, DiamondsReviveWithFullHitPointsAndASecondFallLosesForGood) {
  StartBattle();
  Diamonds().SetAmount(45);
  Engine::Log::Capture log;
  ASSERT_NE(Fall(6), nullptr);
  EXPECT_EQ(Flow().Outcome(), BattleOutcome::ReviveOffered);
  EXPECT_FALSE(ReviveDialog::Shown()->gameObject()->Find("Content/BtnClose")->ActiveSelf()) << "no give-up at first";
  ASSERT_TRUE(Screen().Click("Content/BtnBuy"));
  Frames(40);
  EXPECT_EQ(log.Count("day 6 over"), 0) << "day 6 is fought again after the revive: " << log.Text();
  EXPECT_EQ(ReviveDialog::Shown(), nullptr);
  EXPECT_EQ(Diamonds().Amount, 15);
  EXPECT_EQ(Flow().Outcome(), BattleOutcome::None);
  EXPECT_EQ(Flow().Hp(), Flow().MaxHp());
  EXPECT_EQ(Flow().Phase(), BattlePhase::Step);

  // The revive was used: the next fall goes straight to the defeat dialog.
  Flow().SubHp(Flow().Hp());
  if (Flow().Outcome() == BattleOutcome::None) Flow().OnGameFail(true);
  AwaitCastleFall();
  EXPECT_EQ(ReviveDialog::Shown(), nullptr);
  EXPECT_NE(GameFailDialog::Shown(), nullptr);
  EXPECT_EQ(Flow().Outcome(), BattleOutcome::Lost);
  EXPECT_EQ(events.Count("Level_Failed"), 1);
}

// The price is 30: exactly 30 is enough and leaves none.
TEST_F(ReviveDialogTest, ExactlyThePriceInDiamondsRevives) {
  StartBattle();
  Diamonds().SetAmount(30);
  ASSERT_NE(Fall(3), nullptr);
  ASSERT_TRUE(Screen().Click("Content/BtnBuy"));
  Frames(40);
  EXPECT_EQ(Diamonds().Amount, 0);
  EXPECT_EQ(ReviveDialog::Shown(), nullptr);
  EXPECT_EQ(Flow().Outcome(), BattleOutcome::None);
}

TEST_F(ReviveDialogTest, TooFewDiamondsChangeNothing) {
  StartBattle();
  Diamonds().SetAmount(29);
  ASSERT_NE(Fall(3), nullptr);
  ASSERT_TRUE(Screen().Click("Content/BtnBuy"));
  Frames(2);
  EXPECT_EQ(Diamonds().Amount, 29);
  EXPECT_NE(ReviveDialog::Shown(), nullptr);
  EXPECT_EQ(Flow().Outcome(), BattleOutcome::ReviveOffered);
}

TEST_F(ReviveDialogTest, GivingUpLosesOnceWithTheDefeatRewards) {
  StartBattle();
  int dayEvents = 0;
  GameClient::TaskEvents::EventOnMaxSurviveDays.Register(
      GameClient::EventListener::Make(this, 1, [&](auto&, const auto&) { ++dayEvents; }));
  const int gold = Client::Ins()->Bag->AcquireItemInfo(GameClient::ItemType::Gold)->Amount;
  ASSERT_NE(Fall(8), nullptr);  // 7 days survived
  Frames(200);                  // past the third second: the give-up button shows
  ASSERT_TRUE(Screen().Click("Content/BtnClose"));
  AwaitCastleFall();
  EXPECT_EQ(ReviveDialog::Shown(), nullptr);
  ASSERT_NE(GameFailDialog::Shown(), nullptr);
  EXPECT_EQ(Flow().Outcome(), BattleOutcome::Lost);
  EXPECT_EQ(events.Count("Level_Failed"), 1);
  EXPECT_EQ(dayEvents, 1) << "the days survived count once";
  EXPECT_EQ(Client::Ins()->Bag->AcquireItemInfo(GameClient::ItemType::Gold)->Amount, gold + 7 * 5);
}

TEST_F(ReviveDialogTest, TheCountdownRunsWhileTheBattleIsPausedAndWaitsForAVideo) {
  StartBattle();
  ASSERT_NE(Fall(4), nullptr);
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
  Frames(60 * 4);
  EXPECT_EQ(ReviveDialog::Shown()->ShownNumber(), 6) << "four unscaled seconds went by";
  ASSERT_TRUE(Screen().Click("Content/BtnFree"));
  ASSERT_EQ(videos.pending.size(), 1u);
  Frames(60 * 12);  // longer than the whole countdown
  ASSERT_NE(ReviveDialog::Shown(), nullptr) << "the countdown waits for the video";
  EXPECT_EQ(Flow().Outcome(), BattleOutcome::ReviveOffered);
  EXPECT_EQ(ReviveDialog::Shown()->ShownNumber(), 6);
  Screen().Click("Content/BtnClose");  // greyed while the video plays
  Frames(2);
  ASSERT_NE(ReviveDialog::Shown(), nullptr) << "the buttons wait too";
  EXPECT_EQ(Flow().Outcome(), BattleOutcome::ReviveOffered);

  videos.FinishAll(false);  // abandoned: the countdown goes on and runs out
  Frames(60 * 7);
  EXPECT_EQ(ReviveDialog::Shown(), nullptr);
  EXPECT_EQ(Flow().Outcome(), BattleOutcome::Lost);
  AwaitCastleFall();
  EXPECT_EQ(events.Count("Level_Failed"), 1);
}

TEST_F(ReviveDialogTest, AVideoAnsweredAfterTheDialogClosedRevivesNothing) {
  StartBattle();
  ASSERT_NE(Fall(4), nullptr);
  ASSERT_TRUE(Screen().Click("Content/BtnFree"));
  ReviveDialog::Shown()->Close();  // taken away while the video plays (the page leaving)
  Frames(40);
  ASSERT_EQ(ReviveDialog::Shown(), nullptr);
  videos.FinishAll();
  Frames(2);
  EXPECT_EQ(Flow().Outcome(), BattleOutcome::ReviveOffered) << "no revive from a closed dialog";
  EXPECT_EQ(Flow().Hp(), 0);
  EXPECT_EQ(events.Count("Ad_Reward_Relive_Finish"), 0);
}

TEST_F(ReviveDialogTest, AWatchedVideoRevivesWithHalfTheHitPoints) {
  StartBattle();
  ASSERT_NE(Fall(4), nullptr);
  ASSERT_TRUE(Screen().Click("Content/BtnFree"));
  videos.FinishAll();
  Frames(40);
  EXPECT_EQ(ReviveDialog::Shown(), nullptr);
  EXPECT_EQ(Flow().Outcome(), BattleOutcome::None);
  EXPECT_EQ(Flow().Hp(), Flow().MaxHp() / 2);
  EXPECT_EQ(events.Count("Ad_Reward_Relive_Finish"), 1);
}

// The dialog drawn over the battle, five seconds left (kept with GAME_KEEP_SCREENSHOT=1).
TEST_F(ReviveDialogTest, TheDialogDrawsOverTheBattle) {
  StartDrawing();
  StartBattle();
  Frames(60);
  const UI::Testing::DrawnFrame page = Drawn("battle");
  ASSERT_NE(Fall(5), nullptr);
  Frames(60 * 5 - 40);  // the countdown's give-up button shows
  ExpectDrawnOver(page, ReviveDialog::Shown()->gameObject(), "Content",
                  {"Content/BtnBuy", "Content/BtnFree", "Content/BtnClose", "Content/ImgRing"});
}

}  // namespace
}  // namespace Game
