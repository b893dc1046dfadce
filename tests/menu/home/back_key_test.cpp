// Escape (and a game pad's B) as "back" on every screen of the home page that has a back or
// close button, as the game runs them (the focus layer on): each closes on the key, one screen
// a press, and the home page itself stays.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <ostream>
#include <string>

#include "client/ui/rewards/LevelUpDialog.h"
#include "engine/platform/Input.h"
#include "framework/util/DateTimeExt.h"
#include "framework/ui/focus/FocusManager.h"
#include "menu/home/ConfirmDialog.h"
#include "menu/home/SystemUnlockDialog.h"
#include "menu/idle/OutGameDialog.h"
#include "menu/settings/GameOptionDialog.h"
#include "menu/shop/ShopModule.h"
#include "menu/shop/ui/RewardBoxDialogs.h"
#include "menu/shop/ui/ShopDialogs.h"
#include "progression/begintask/ui/BeginTaskBoard.h"
#include "progression/commonpass/ui/PassScreens.h"
#include "progression/fund/ui/GrowthFundBoard.h"
#include "progression/task/ui/TaskBoxDialogs.h"
#include "progression/task/ui/TaskScreens.h"
#include "tests/engine/support/SdlEvents.h"
#include "tests/menu/support/HomeTestFixture.h"
#include "tests/progression/ProgressionFixture.h"

namespace GameClient {
namespace {

struct BackCase {
  const char* name;
  std::function<void()> open;
};
void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

// Every home screen with a back or close button, as the game opens it.
const BackCase kScreens[] = {
    BackCase{"Settings", [] { GameOptionDialog::Show(); }},
    BackCase{"IdleRewards", [] { OutGameDialog::Show(); }},
    BackCase{"FeatureNotice", [] { SystemUnlockDialog::Show(UI::QueueEnumType::UnlockTask); }},
    BackCase{"Confirm", [] { ConfirmDialog::Show({"UI_OPTION_DELETE_TITLE", "UI_OPTION_DELETE_BODY", "UI_OPTION_DELETE_YES", "UI_COMMON_CANCEL"}, [](ConfirmDialog::Answer) {}); }},
    BackCase{"LevelUp", [] { LevelUpDialog::Show(); }},
    BackCase{"StaminaShop", [] { StaminaShopDialog::Show(); }},
    BackCase{"ResourceLack", [] { ResourceLackDialog::Show(false, false); }},
    BackCase{"DailyDetail", [] { RewardDailyDetailDialog::Show(); }},
    BackCase{"BoxLevels", [] { RewardBoxIntroDialog::Show(); }},
    BackCase{"Tasks", [] { TaskDialog::Show(); }},
    BackCase{"TaskBox", [] { TaskRewardBoxDialog::Show(); }},
    BackCase{"Newcomer", [] { BeginTaskBoard::Show(); }},
    BackCase{"PassBoard", [] { CommonPassBoard::Show(); }},
    BackCase{"PassInfo", [] { GoldPassInfoDialog::Show(); }},
    BackCase{"PassBuy", [] { CommonPassBuyGoldPassDialog::Show(); }},
    BackCase{"Fund", [] { GrowthFundBoard::Show(); }}};


class BackKeyTest : public Testing::HomeTest, public ::testing::WithParamInterface<BackCase> {
 protected:
  void AddUpperModules(Client& client) override {
    client.AddModule(client.Shop);
    Testing::AddProgressionLayer(client);
  }
  void Boot() {
    // A returning player with the pass (running for a day more) and the fund open, guides seen.
    const std::int64_t now = Framework::DateTimeExt::ToTimeStamp(Framework::DateTime::Now());
    store->files["SaveData"] =
        R"({"ModGame":{"GuideIDs":[1,9,10,11,12]},"ModFund":{"IsFundUnlocked":1,"IsShowGuideUnlock":1},)"
        R"("CommonPass":{"IsPassUnlocked":1,"IsShowGuideDetail":1,"IsShowGuideGoldPass":1,"IsShowGuidePass":1,)"
        R"("CurPassState":1,"PassLevel":2,"EndTime":)" + std::to_string(now + 86400) + "}}";
    BootHome();
    // The feature notices of a first visit, closed by their buttons.
    for (int i = 0; i < 8 && TopScreen() && TopScreen()->GetComponent<SystemUnlockDialog>(); ++i) {
      ASSERT_TRUE(UI::Testing::ScreenDriver(TopScreen()).Click("Content/BtnClose"));
      Frames(50);
    }
    ASSERT_EQ(TopScreen(), HomePage()) << TopScreen()->Name();
    Framework::FocusManager::Ins().SetEnable(true);
    Frames(4);
  }
  void TearDown() override {
    Framework::FocusManager::Ins().SetEnable(false);
    HomeTest::TearDown();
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

INSTANTIATE_TEST_SUITE_P(HomeScreens, BackKeyTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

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

}  // namespace
}  // namespace GameClient
