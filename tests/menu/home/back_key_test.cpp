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
    BackCase{"Fund", [] { GrowthFundBoard::Show(); }},
    BackCase{"PassLevel", [] { CommonPassUnLockLevelDialog::Show(); }},
    BackCase{"PassGetAll", [] { CommonPassGetAllRewardDialog::Show(); }},
    BackCase{"PassActivated", [] { GoldPassActivatedDialog::Show(); }},
    BackCase{"PassBox", [] { RewardBoxShowDialog::Show(nullptr, RewardBoxType::CommonPassSpecific); }},
    BackCase{"VideoBoxTip", [] { VideoRewardBoxTipDialog::Show(); }},
    BackCase{"TaskPrompt", [] { TaskPromptDialog::Show(); }},
    BackCase{"GoldPack", [] { ShopGoldBuyDialog::Show(0); }},
    BackCase{"HeroCardOffer", [] { HeroCardBuyDialog::Show(0); }},
    BackCase{"ShopHeroDetail", [] { ShopHeroCardInfoDialog::Show(*Client::Ins()->Game->GetHeroData(200001), false); }},
    BackCase{"QRCode", [] { QRCodeDialog::Show("https://accounts.example.org/center"); }},
    BackCase{"HeroPool", [] { HeroCommonCardDialog::Show(RewardType::HeroPuzzleRandomC); }},
    BackCase{"BoxBuy", [] { RewardBoxBuyDialog::Show(0); }},
    BackCase{"BoxLevelUp", [] { RewardBoxUpDialog::Show({}); }},
    BackCase{"HeroLevelUp", [] { HeroLevelUpDialog::Show(200001); }},
    BackCase{"HeroSummon", [] { HeroSummonDialog::Show(Client::Ins()->Game->GetHeroData(200002)); }},
    BackCase{"HeroUnlock", [] { HeroUnlockDialog::Show({Client::Ins()->Game->GetHeroData(200002)}, {}); }}};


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
