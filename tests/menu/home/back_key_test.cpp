// The keyboard and game pad on every screen of the home page that has a back or close button,
// as the game runs them (the focus layer on): Escape (or the pad's B) closes each, the home page
// itself stays, and the arrows reach every button of each with Enter pressing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "client/modules/GameModule.h"
#include "client/ui/rewards/LevelUpDialog.h"
#include "client/ui/rewards/RewardBoxShowDialog.h"
#include "engine/platform/Input.h"
#include "framework/ui/focus/FocusKeyItems.h"
#include "framework/ui/focus/FocusManager.h"
#include "framework/util/DateTimeExt.h"
#include "menu/hero/HeroLevelUpDialog.h"
#include "menu/hero/HeroPopups.h"
#include "menu/home/ConfirmDialog.h"
#include "menu/home/SystemUnlockDialog.h"
#include "menu/idle/OutGameDialog.h"
#include "menu/settings/GameOptionDialog.h"
#include "menu/shop/ShopModule.h"
#include "menu/shop/ui/RewardBoxDialogs.h"
#include "menu/shop/ui/ShopDialogs.h"
#include "menu/shop/ui/ShopHeroCardInfoDialog.h"
#include "platform/screens/QRCodeDialog.h"
#include "progression/begintask/ui/BeginTaskBoard.h"
#include "progression/commonpass/ui/PassScreens.h"
#include "progression/fund/ui/GrowthFundBoard.h"
#include "progression/task/ui/TaskBoxDialogs.h"
#include "progression/task/ui/TaskScreens.h"
#include "tests/engine/support/Screenshot.h"
#include "tests/engine/support/SdlEvents.h"
#include "tests/framework/support/FocusWalk.h"
#include "tests/menu/support/HomeScreenCases.h"
#include "tests/menu/support/HomeTestFixture.h"
#include "tests/progression/ProgressionFixture.h"

namespace GameClient {
namespace {

using Testing::HomeScreenCase;
using Testing::kHomeScreens;

class BackKeyTest : public Testing::EveryHomeScreenTest, public ::testing::WithParamInterface<HomeScreenCase> {
 protected:
  void Boot() {
    ASSERT_NO_FATAL_FAILURE(BootReturningPlayer());
    Framework::FocusManager::Ins().SetEnable(true);
    Frames(4);
  }
  void TearDown() override {
    Framework::FocusManager::Ins().SetEnable(false);
    EveryHomeScreenTest::TearDown();
  }
  void Escape() { UI::Testing::TapKey(SDL_SCANCODE_ESCAPE, [&] { Frames(1); }); }
  void PadB() {
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    Engine::Input::HandleEvent(event);
    Frames(1);
    event.type = SDL_CONTROLLERBUTTONUP;
    Engine::Input::HandleEvent(event);
    Frames(1);
  }
  Engine::GameObject* HomePage() { return MainBoard::Ins()->gameObject(); }
};

TEST_P(BackKeyTest, EscapeClosesTheScreenAndLeavesTheHomePage) {
  Boot();
  GetParam().open();
  Frames(40);  // shown, its buttons registered with the focus
  Engine::GameObject* shown = TopScreen();
  ASSERT_NE(shown, HomePage()) << GetParam().name << " did not open";
  const std::string name = shown->Name();
  ASSERT_NE(Framework::FocusManager::Ins().CancelTarget(), nullptr) << name << " has no back or close button for the key";
  Escape();
  Frames(40);  // the pop-out
  EXPECT_EQ(TopScreen(), HomePage()) << name << " is still open: " << (TopScreen() ? TopScreen()->Name() : "none");
  // The home page has no back: the key leaves it.
  Escape();
  Frames(10);
  EXPECT_EQ(TopScreen(), HomePage());
}

// The arrows reach every button of the screen from its first focus, and Enter on its close
// button closes it.
TEST_P(BackKeyTest, TheArrowsReachEveryButtonAndEnterPressesTheClose) {
  Boot();
  GetParam().open();
  Frames(40);
  Engine::GameObject* shown = TopScreen();
  ASSERT_NE(shown, HomePage()) << GetParam().name << " did not open";
  const std::string name = shown->Name();
  const Framework::Testing::FocusWalk walk = Framework::Testing::WalkFocus();
  ASSERT_FALSE(walk.reached.empty()) << shown->Name() << " took no focus";
  EXPECT_TRUE(walk.unreached.empty()) << shown->Name() << ": never reached: " << walk.Names(walk.unreached);
  Framework::FocusCancelItem* close = Framework::FocusManager::Ins().CancelTarget();
  ASSERT_NE(close, nullptr);
  Framework::FocusManager::Ins().Focus(close->gameObject());
  ASSERT_EQ(Framework::FocusManager::Ins().CurrentFocusItem(), close->gameObject());
  UI::Testing::TapKey(SDL_SCANCODE_RETURN, [&] { Frames(1); });
  Frames(40);
  EXPECT_EQ(TopScreen(), HomePage()) << name << " is still open";
}

INSTANTIATE_TEST_SUITE_P(HomeScreens, BackKeyTest, ::testing::ValuesIn(kHomeScreens),
                         [](const ::testing::TestParamInfo<HomeScreenCase>& info) { return std::string(info.param.name); });

// A dialog over a page closes first, then the page; the pad's B is the same key.
TEST_F(BackKeyTest, OneKeyClosesOneScreenTopFirstAndThePadsBIsTheSameKey) {
  Boot();
  CommonPassBoard::Show();
  Frames(40);
  GoldPassInfoDialog::Show();
  Frames(40);
  ASSERT_NE(TopScreen()->GetComponent<GoldPassInfoDialog>(), nullptr);
  PadB();
  Frames(40);
  EXPECT_NE(CommonPassBoard::Ins(), nullptr) << "the board under the dialog stays";
  EXPECT_EQ(TopScreen()->GetComponent<GoldPassInfoDialog>(), nullptr);
  Escape();
  Frames(40);
  EXPECT_EQ(CommonPassBoard::Ins(), nullptr);
  EXPECT_EQ(TopScreen(), HomePage());
}

// The tabs of the home page: every button and hero card is reached; a hero card takes Enter as a
// tap (its buttons show), its info button opens the hero's details, and Escape closes them.
TEST_F(BackKeyTest, TheArrowsReachEveryButtonAndHeroCardOfEachTab) {
  ASSERT_TRUE(StartApp());
  Boot();
  for (const char* tab : {"BottomMenu/BtnHero", "BottomMenu/BtnShop", "BottomMenu/BtnBattle"}) {
    ASSERT_TRUE(Home().Click(tab)) << tab;
    Frames(10);
    const Framework::Testing::FocusWalk walk = Framework::Testing::WalkFocus();
    ASSERT_FALSE(walk.reached.empty()) << tab;
    EXPECT_TRUE(walk.unreached.empty()) << tab << ": never reached: " << walk.Names(walk.unreached);
  }
  ASSERT_TRUE(Home().Click("BottomMenu/BtnHero"));
  Frames(10);
  Engine::GameObject* card = Home().Find("Main/HeroView/BattleSlots/Slot0/HeroCard");
  ASSERT_NE(card, nullptr);
  std::vector<Engine::GameObject*> reached;
  for (Framework::FocusItem* item : Framework::Testing::WalkFocus().reached) reached.push_back(item->gameObject());
  ASSERT_NE(std::find(reached.begin(), reached.end(), card), reached.end()) << "a hero card takes the focus";
  Framework::FocusManager::Ins().Focus(card);
  UI::Testing::TapKey(SDL_SCANCODE_RETURN, [&] { Frames(1); });
  Frames(10);
  Engine::GameObject* info = Home().Find("Main/HeroView/BattleSlots/Slot0/HeroCard/Buttons/ObjInfo");
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->ActiveInHierarchy()) << "Enter on a card shows its buttons";
  for (int i = 0; i < 4 && Framework::FocusManager::Ins().CurrentFocusItem() != info; ++i) {
    UI::Testing::TapKey(SDL_SCANCODE_DOWN, [&] { Frames(1); });
  }
  ASSERT_EQ(Framework::FocusManager::Ins().CurrentFocusItem(), info) << "the card's buttons lie below it";
  Frames(20);  // the frame glides onto the button
  EXPECT_TRUE(UI::Testing::ShootAndCheck(*app, "focus_hero_card_button"));
  UI::Testing::TapKey(SDL_SCANCODE_RETURN, [&] { Frames(1); });
  Frames(40);
  ASSERT_NE(TopScreen(), HomePage()) << "the hero's details";
  Escape();
  Frames(40);
  EXPECT_EQ(TopScreen(), HomePage());
}

}  // namespace
}  // namespace GameClient
