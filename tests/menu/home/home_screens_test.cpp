// The home page drawn headless, as the game composes it (the shop, task and newcomer modules
// in their slots): the battle tab with its side buttons, and each popup of the home page that
// holds still. Each picture must be a drawn screen (GAME_KEEP_SCREENSHOT=1 keeps them).
#include <gtest/gtest.h>

#include "menu/home/HomeGuide.h"
#include "menu/home/MainView.h"
#include "menu/home/SystemUnlockDialog.h"
#include "menu/shop/ShopModule.h"
#include "progression/begintask/BeginTaskModule.h"
#include "progression/begintask/ui/BeginTaskBoard.h"
#include "progression/task/TaskModule.h"
#include "tests/engine/support/Screenshot.h"
#include "tests/menu/support/HomeTestFixture.h"

namespace GameClient {
namespace {

class HomeScreensTest : public Testing::HomeTest {
 protected:
  void AddUpperModules(Client& client) override {
    client.AddModule(client.Shop);
    client.AddModule(std::make_unique<Testing::StandInModule>("CommonPassModule", "CommonPass"));
    client.AddModule(client.Task);
    client.AddModule(client.BeginTask);
    client.AddModule(std::make_unique<Testing::StandInModule>("FundModule", "ModFund"));
    client.Services.homeEntries.Add(client.Task);
    client.Services.homeEntries.Add(client.BeginTask);
    client.Services.taskBanner = client.Task;
  }
  // Closes the feature notices by their buttons until a guide step shows; `shot` names a
  // picture of the first.
  void CloseNotices(const char* shot = nullptr) {
    for (int i = 0; i < 6 && !HomeGuide::Shown(); ++i) {
      Engine::GameObject* top = TopScreen();
      ASSERT_NE(top, nullptr);
      ASSERT_NE(top->GetComponent<SystemUnlockDialog>(), nullptr) << top->Name();
      if (i == 0 && shot) Shoot(shot);
      ASSERT_TRUE(UI::Testing::ScreenDriver(top).Click("Content/BtnClose"));
      Frames(50);
    }
  }
  void Shoot(const char* name) { EXPECT_TRUE(UI::Testing::ShootAndCheck(*app, name)) << name << " is blank"; }
};

TEST_F(HomeScreensTest, TheBattleTabWithItsSideButtons) {
  ASSERT_TRUE(StartApp());
  SaveReturningPlayer(false);
  BootHome();
  Client::Ins()->Task->IsTaskUnlocked = true;
  Client::Ins()->Task->IsShowGuideUnlock = true;  // its notice was seen
  MainView::Ins()->RefreshUI();
  Frames(2);
  // The first visit's notices, closed by their buttons: the page shows plainly.
  for (int i = 0; i < 6 && TopScreen() && TopScreen()->GetComponent<SystemUnlockDialog>(); ++i) {
    ASSERT_TRUE(UI::Testing::ScreenDriver(TopScreen()).Click("Content/BtnClose"));
    Frames(50);
  }
  ASSERT_NE(MainView::Ins()->Side().Button("BtnTask"), nullptr);
  ASSERT_NE(MainView::Ins()->Side().Button("BtnBeginTask"), nullptr);
  ASSERT_NE(TopScreen(), nullptr);
  ASSERT_EQ(TopScreen(), MainBoard::Ins()->gameObject()) << "over the page: " << TopScreen()->Name();
  Shoot("home_battle_tab");
}

TEST_F(HomeScreensTest, TheFeatureNoticeAndTheGuideStep) {
  ASSERT_TRUE(StartApp());
  store->files["SaveData"] = R"({"ModGame":{"GuideIDs":[1,9,10,12]}})";
  BootHome();
  Client::Ins()->Game->IsGrowPackUnlocked = true;
  MainBoard::Ins()->AutoShowDialog();
  Frames(40);
  // The notices come before the guide; the first is photographed.
  CloseNotices("home_feature_notice");
  ASSERT_NE(HomeGuide::Shown(), nullptr) << "step 11 on the hero tab";
  EXPECT_EQ(HomeGuide::Shown()->Step(), 11);
  Frames(2);
  Shoot("home_guide_step");
}

// Step 10 points at the newcomer button; pressing it opens the newcomer board and ends the step.
TEST_F(HomeScreensTest, TheNewcomerGuideStepPointsAtTheNewcomerButton) {
  store->files["SaveData"] = R"({"ModGame":{"GuideIDs":[1,9,11,12]}})";
  BootHome();
  Client::Ins()->BeginTask->IsShowGuideUnlock = true;  // its notice was seen
  MainBoard::Ins()->AutoShowDialog();
  Frames(40);
  CloseNotices();
  ASSERT_NE(HomeGuide::Shown(), nullptr);
  EXPECT_EQ(HomeGuide::Shown()->Step(), 10);
  Engine::GameObject* button = MainView::Ins()->Side().Button("BtnBeginTask");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(UI::Testing::ScreenDriver::Click(button));
  Frames(10);
  EXPECT_NE(BeginTaskBoard::Ins(), nullptr);
  EXPECT_TRUE(Client::Ins()->Game->CheckGuide(10));
}

}  // namespace
}  // namespace GameClient
