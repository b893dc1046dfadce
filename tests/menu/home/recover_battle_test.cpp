// A battle left unfinished and picked up again on the next launch, on the real home and battle
// pages, pressed through the input routing: the pause writes the battle into the save, the
// next launch's home page offers it in the recover dialog, resuming replays it where it stood,
// and declining drops it with the extra-reward flag and lets the home popups run.
#include <gtest/gtest.h>

#include "battle/page/GameBoard.h"
#include "battle/page/GameManager.h"
#include "battle/dialogs/pause/GamePauseDialog.h"
#include "battle/dialogs/recover/GameRecoverDialog.h"
#include "client/ui/rewards/LevelUpDialog.h"
#include "framework/ui/dialog/UIQueue.h"
#include "tests/menu/support/HomeTestFixture.h"

namespace GameClient {
namespace {

class RecoverBattleTest : public Testing::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    Game::GameBoard::Register();
    UI::UIPrefabs::Unregister(BattleStart::kBattleScreen);  // the real battle page, not the home tests' stand-in
  }
  // The game is closed and started again on the same save.
  void Relaunch() {
    Client::Ins()->Destroy();
    runtime.GetWorld().Clear();
    runtime.Step(kFrame);
    BootHome();
  }
  Game::BattleFlow& Flow() { return Game::GameBoard::Ins()->Manager()->Flow(); }
  // A battle of chapter 1 paused on day 4 with 700 hit points, then the game closed.
  void PauseABattleAndQuit() {
    SaveReturningPlayer(false);
    BootHome();
    ASSERT_TRUE(Home().Click("Main/MainView/BtnStart"));
    runtime.StepFrames(60, kFrame);
    ASSERT_NE(Game::GameBoard::Ins(), nullptr);
    Flow().SetCurDay(4);
    Flow().SubHp(300);
    UI::Testing::ScreenDriver battle(Game::GameBoard::Ins()->gameObject());
    ASSERT_TRUE(battle.Click("Battle/BtnPause"));
    runtime.StepFrames(40, kFrame);
    ASSERT_NE(Game::GamePauseDialog::Shown(), nullptr);
    Relaunch();
  }
  UI::Testing::ScreenDriver Offer() {
    EXPECT_NE(Game::GameRecoverDialog::Shown(), nullptr) << "the home page offers the saved battle";
    return UI::Testing::ScreenDriver(Game::GameRecoverDialog::Shown() ? Game::GameRecoverDialog::Shown()->gameObject()
                                                                     : nullptr);
  }
};

TEST_F(RecoverBattleTest, APausedBattleIsResumedOnTheNextLaunchWhereItStood) {
  PauseABattleAndQuit();
  ASSERT_TRUE(Game().SaveGameData.has_value());
  EXPECT_EQ(Game::GameBoard::Ins(), nullptr) << "nothing opens before the player answers";
  const int stamina = Player().GetStamina();
  ASSERT_TRUE(Offer().Click("Content/BtnOk"));
  runtime.StepFrames(3, kFrame);
  EXPECT_EQ(Game::GameRecoverDialog::Shown(), nullptr);
  ASSERT_NE(Game::GameBoard::Ins(), nullptr);
  ASSERT_NE(Game::GameBoard::Ins()->Manager(), nullptr);
  EXPECT_TRUE(Game::GameBoard::Ins()->Manager()->Resumed());
  EXPECT_EQ(Flow().CurDay(), 4);
  EXPECT_EQ(Flow().Hp(), 700);
  EXPECT_EQ(Player().GetStamina(), stamina) << "a resumed battle was paid for when it began";
  EXPECT_FALSE(Game().SaveGameData.has_value()) << "the battle page consumed the save";
}

TEST_F(RecoverBattleTest, DecliningDropsTheBattleAndTheExtraRewardAndRunsTheHomePopups) {
  PauseABattleAndQuit();
  Game().IsExtraFinishReward = true;  // the home page's video, watched before the battle
  Player().IsLevelUp = true;          // a popup waiting for the home page
  ASSERT_TRUE(Offer().Click("Content/BtnClose"));
  runtime.StepFrames(40, kFrame);
  EXPECT_EQ(Game::GameRecoverDialog::Shown(), nullptr);
  EXPECT_EQ(Game::GameBoard::Ins(), nullptr);
  EXPECT_FALSE(Game().SaveGameData.has_value());
  EXPECT_FALSE(Game().IsExtraFinishReward);
  const Framework::JToken saved = Framework::JToken::Parse(store->files["SaveData"])["ModGame"];
  EXPECT_FALSE(saved["GameData"].IsObject()) << "the save no longer holds it";
  EXPECT_FALSE(Player().IsLevelUp) << "the start-up popups ran";
  runtime.StepFrames(30, kFrame);
  Engine::GameObject* popup = TopScreen();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->GetComponent<LevelUpDialog>(), nullptr);
  ASSERT_TRUE(UI::Testing::ScreenDriver(popup).Click("Content/BtnClose"));
  runtime.StepFrames(40, kFrame);
  EXPECT_FALSE(UI::UIQueue::Ins().IsProcessing) << "the queue moved on and is idle";
}

}  // namespace
}  // namespace GameClient
