// The victory and defeat dialogs over a real battle page: rewards granted once when they open,
// the victory box for a video taken once (a second tap or a late video grants nothing), the
// defeat's analytics on the direct path, and continue back home. Pressed through the routing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/dialogs/result/GameFailDialog.h"
#include "battle/dialogs/result/GameWinDialog.h"
#include "client/core/TaskEvents.h"
#include "client/modules/GameModule.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/focus/FocusItem.h"
#include "framework/ui/focus/FocusManager.h"
#include "tests/battle/dialogs/BattleDialogFixture.h"
#include "tests/framework/support/FocusWalk.h"

namespace Game {
namespace {

using GameClient::Client;

using ResultDialogsTest = Testing::BattleDialogTest;

TEST_F(ResultDialogsTest, AVictoryGrantsOnceAndItsBoxOnceEvenForASecondTapOrALateVideo) {
  StartBattle();
  int surviveDays = -1;
  int victories = 0;
  using GameClient::EventListener;
  // The listeners are registered before the win is raised, since the events are sent while the
  // result opens.
  GameClient::TaskEvents::EventOnMaxSurviveDays.Register(EventListener::Make(this, 1, [&](auto&, const auto& args) {
    surviveDays = static_cast<int>(GameClient::EventArgInt(args, 0, -1));
  }));
  GameClient::TaskEvents::EventOnVictory.Register(EventListener::Make(this, 2, [&](auto&, const auto&) { ++victories; }));
  const int gold = Gold();
  // The running day is not counted as survived, so day 21 gives 20 days and, in chapter 1, 60 + 20
  // x 5 = 160 gold.
  Flow().SetCurDay(21);  // the last of 20 days survived
  Flow().OnGameWin();
  GameWinDialog* dialog = GameWinDialog::Shown();
  ASSERT_NE(dialog, nullptr);
  PopIn();
  EXPECT_EQ(dialog->SurviveDays(), 20);
  EXPECT_EQ(surviveDays, 20);
  EXPECT_EQ(victories, 1);
  EXPECT_EQ(Gold(), gold + 60 + 20 * 5) << "chapter 1's victory gold, granted on opening";
  ASSERT_GE(dialog->Rewards().size(), 3u);
  EXPECT_EQ(dialog->Rewards()[0]->Num, 200);

  // Installed before the button is pressed, so that the box opening is recorded here and can be
  // compared with the rewards the dialog holds.
  GameClient::Testing::RecordingRewardBoxes boxes;
  boxes.Install();
  UI::Testing::ScreenDriver screen(dialog->gameObject());
  ASSERT_TRUE(screen.Click("Content/BtnReward"));
  ASSERT_TRUE(screen.Click("Content/BtnReward"));  // a second tap while the video plays
  // The second tap is not refused: it queues a video of its own. What keeps the grant single is
  // the handling of a finished video, so both are finished together and only one may pay the 300.
  ASSERT_EQ(videos.pending.size(), 2u);
  videos.FinishAll();
  EXPECT_EQ(Gold(), gold + 160 + 300) << "the box row's gold, once";
  ASSERT_EQ(boxes.openings.size(), 1u) << "the box opening shows the victory box";
  EXPECT_EQ(boxes.openings[0].type, GameClient::RewardBoxType::GameWin);
  EXPECT_EQ(boxes.openings[0].granted, dialog->BoxRewards());
  EXPECT_EQ(events.Count("Ad_Reward_Victory_Box_Finish"), 1);
  EXPECT_FALSE(dialog->gameObject()->Find("Content/BtnReward")->ActiveSelf());

  ASSERT_TRUE(screen.Click("Content/BtnContinue"));
  Frames(40);
  EXPECT_EQ(GameWinDialog::Shown(), nullptr);
  // Continue closes the dialog first, then the reserved-skill screen stands between a victory and
  // home; the board is gone only after that is confirmed.
  ConfirmReserve();
  EXPECT_EQ(GameBoard::Ins(), nullptr) << "continue leaves the battle";
  // 160 for the victory plus 300 for the box: neither leaving nor the reserve screen pays anything
  // more.
  EXPECT_EQ(Gold(), gold + 460);
}

TEST_F(ResultDialogsTest, AVideoFinishedAfterTheVictoryClosedGrantsNothing) {
  StartBattle();
  Flow().SetCurDay(21);
  Flow().OnGameWin();
  PopIn();
  UI::Testing::ScreenDriver screen(GameWinDialog::Shown()->gameObject());
  ASSERT_TRUE(screen.Click("Content/BtnReward"));
  ASSERT_TRUE(screen.Click("Content/BtnContinue"));
  Frames(40);
  ConfirmReserve();
  ASSERT_EQ(GameBoard::Ins(), nullptr);
  // Read only after the battle has closed, so the victory's own gold is already inside and any
  // difference must come from the late video.
  const int gold = Gold();
  videos.FinishAll();
  Frames(2);
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(events.Count("Ad_Reward_Victory_Box_Finish"), 0);
}

// A keyboard player reaches every button of both results with the arrows, and only theirs.
TEST_F(ResultDialogsTest, TheArrowsReachEveryButtonOfTheVictoryAndTheDefeat) {
  // Victory comes first because its round ends by going home, from where the next round starts a
  // battle for the defeat. The defeat is last and leaves its dialog open.
  for (const bool victory : {true, false}) {
    StartBattle();
    Framework::FocusManager::Ins().SetEnable(true);
    Flow().SetCurDay(8);
    if (victory) {
      Flow().OnGameWin();
    } else {
      Flow().OnGameFail(false);
      // The defeat dialog opens only after the castle's fall has played, while a victory's is
      // there as soon as OnGameWin returns.
      AwaitCastleFall();
    }
    PopIn();
    Engine::GameObject* dialog = victory ? GameWinDialog::Shown()->gameObject() : GameFailDialog::Shown()->gameObject();
    const Framework::Testing::FocusWalk walk = Framework::Testing::WalkFocus();
    // A walk that reached nothing would let the loop over the reached items pass without checking
    // one.
    ASSERT_FALSE(walk.reached.empty()) << victory;
    EXPECT_TRUE(walk.unreached.empty()) << victory << " never reached: " << walk.Names(walk.unreached);
    for (const Framework::FocusItem* item : walk.reached) {
      EXPECT_TRUE(item->gameObject()->IsChildOf(dialog)) << walk.Path(item->gameObject());
    }
    // Switched off before the break, so the defeat's round leaves the focus manager off too.
    Framework::FocusManager::Ins().SetEnable(false);
    if (!victory) break;
    ASSERT_TRUE(UI::Testing::ScreenDriver(dialog).Click("Content/BtnContinue"));
    Frames(40);
    ConfirmReserve();
  }
}

TEST_F(ResultDialogsTest, ADirectDefeatSendsLevelFailedOnceAndGrantsTheDaysSurvived) {
  StartBattle();
  // Set before the defeat, because the result takes the flag as it opens: 7 days x 5 gold is 35,
  // raised to 42.
  Client::Ins()->Game->IsExtraFinishReward = true;
  const int gold = Gold();
  Flow().SetCurDay(8);  // 7 days survived
  Flow().OnGameFail(false);  // no revive on this path
  AwaitCastleFall();
  GameFailDialog* dialog = GameFailDialog::Shown();
  ASSERT_NE(dialog, nullptr);
  PopIn();
  EXPECT_EQ(dialog->SurviveDays(), 7);
  EXPECT_TRUE(dialog->IsExtraReward());
  EXPECT_FALSE(Client::Ins()->Game->IsExtraFinishReward) << "taken by this result";
  EXPECT_EQ(Gold(), gold + 42) << "7 x 5 raised by a fifth";
  ASSERT_EQ(events.Count("Level_Failed"), 1);
  const auto failed = std::find_if(events.sent.begin(), events.sent.end(), [](auto& e) { return e.first == "Level_Failed"; });
  EXPECT_NE(failed->second.find("\"level_failed_id\":1"), std::string::npos) << failed->second;
  // The event carries the running day, 8, not the 7 survived days the dialog shows.
  EXPECT_NE(failed->second.find("\"failed_maxlevel\":8"), std::string::npos) << failed->second;

  UI::Testing::ScreenDriver screen(dialog->gameObject());
  ASSERT_TRUE(screen.Click("Content/BtnDetails"));
  EXPECT_TRUE(dialog->DetailsShown());
  ASSERT_TRUE(screen.Click("Content/BtnContinue"));
  Frames(40);
  // No reserve screen to confirm here: 7 days survived is below the ten from which a defeat keeps
  // a skill.
  EXPECT_EQ(GameBoard::Ins(), nullptr);
  EXPECT_EQ(Gold(), gold + 42) << "granted once";
}

// The battle's hero level-ups on the board are counted as they happen; each result dialog
// reports the count to the hero-merge tasks once and the next battle counts from 0.
TEST_F(ResultDialogsTest, EachResultReportsTheBattlesHeroLevelUpsOnce) {
  StartBattle();
  std::vector<long long> reported;
  using GameClient::EventListener;
  GameClient::TaskEvents::EventOnMergeHero.Register(EventListener::Make(this, 3, [&](auto&, const auto& args) {
    reported.push_back(GameClient::EventArgInt(args, 0, -1));
  }));
  GameClient::GameModule& game = *Client::Ins()->Game;
  for (bool victory : {true, false}) {
    SCOPED_TRACE(victory ? "victory" : "defeat");
    // Fetched anew in each round, since the victory's round ends with another battle and another
    // board.
    BoardModel& board = GameBoard::Ins()->Manager()->Blocks().Model();
    // The count may already be above 0 when the round starts, so the checks are relative to it.
    const int before = game.HeroLevelUpNum;
    // Raises the first two hero blocks by one level each. The list is asked for again each time,
    // as the level-up may change it.
    for (int merge = 0; merge < 2; ++merge) board.AddBlockLevel(board.GetAllHeroBlocks()[merge], 1);
    ASSERT_EQ(game.HeroLevelUpNum, before + 2);
    // Cleared after the level-ups, so what is left in the list was sent by the result dialog
    // alone. Comparing with a one-entry list then proves both the amount and that it came once.
    reported.clear();
    if (victory) {
      Flow().SetCurDay(21);
      Flow().OnGameWin();
    } else {
      Flow().OnGameFail(false);
      AwaitCastleFall();
    }
    PopIn();
    EXPECT_EQ(reported, (std::vector<long long>{before + 2}));
    EXPECT_EQ(game.HeroLevelUpNum, 0);
    // The two dialogs have different types, so one side is cast to the shared base to give the
    // conditional a common type.
    BattleResultDialog* dialog = victory ? static_cast<BattleResultDialog*>(GameWinDialog::Shown()) : GameFailDialog::Shown();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(UI::Testing::ScreenDriver(dialog->gameObject()).Click("Content/BtnContinue"));
    Frames(40);
    if (victory) {
      ConfirmReserve();
      ASSERT_TRUE(Testing::OpenBattlePage());
      Frames(3);
      ASSERT_NE(GameBoard::Ins(), nullptr);
    }
  }
  // The removal passes the same owner and number with an empty callback, so these two must match
  // the registration. The listener writes to a local vector and has to go before that does.
  GameClient::TaskEvents::EventOnMergeHero.Remove(EventListener::Make(this, 3, {}));
}

// Both dialogs drawn over the battle: the victory's rewards, the defeat's damage rows (kept with GAME_KEEP_SCREENSHOT=1).
TEST_F(ResultDialogsTest, BothDialogsDrawOverTheBattle) {
  StartDrawing();
  StartBattle();
  Frames(60);
  for (bool victory : {true, false}) {
    // The picture of the bare battle is taken in each round before the result opens; the dialog's
    // parts are later judged against it.
    const UI::Testing::DrawnFrame page = Drawn("battle");
    if (victory) {
      Flow().SetCurDay(21);
      Flow().OnGameWin();
    } else {
      Flow().SetCurDay(13);
      Flow().OnGameFail(false);
      AwaitCastleFall();
    }
    Frames(60);
    BattleResultDialog* dialog = victory ? static_cast<BattleResultDialog*>(GameWinDialog::Shown()) : GameFailDialog::Shown();
    ASSERT_NE(dialog, nullptr);
    UI::Testing::ScreenDriver screen(dialog->gameObject());
    if (!victory) {
      ASSERT_TRUE(screen.Click("Content/BtnDetails"));  // the defeat shows its damage rows
    }
    Frames(2);
    std::vector<std::string> parts = {"Content/TxtLevelName", "Content/BtnContinue"};
    // The damage rows hide the rewards, so each result is checked only for the block it has on
    // show.
    parts.push_back(victory ? "Content/TransReward" : "Content/TransDetails");
    ExpectDrawnOver(page, dialog->gameObject(), "Content", parts);
    ASSERT_TRUE(screen.Click("Content/BtnContinue"));
    Frames(40);
    if (victory) {  // the next battle for the defeat's picture
      ConfirmReserve();
      ASSERT_TRUE(Testing::OpenBattlePage());
      Frames(60);
      ASSERT_NE(GameBoard::Ins(), nullptr);
    }
  }
}

}  // namespace
}  // namespace Game
