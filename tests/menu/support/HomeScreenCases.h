#pragma once
// Every screen of the home page with a back or close button, as the game opens it, and the save
// of a returning player who sees them all (the pass running for a day more, the fund open, the
// guides seen). The key tests and the layout tests walk the same list.
//
//   class MyTest : public EveryHomeScreenTest {};   // BootReturningPlayer(), then
//   for (const HomeScreenCase& screen : kHomeScreens) screen.open();

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/ui/rewards/LevelUpDialog.h"
#include "client/ui/rewards/RewardBoxShowDialog.h"
#include "framework/util/DateTimeExt.h"
#include "menu/hero/HeroLevelUpDialog.h"
#include "menu/hero/HeroPopups.h"
#include "menu/home/MainBoard.h"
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
#include "tests/menu/support/HomeTestFixture.h"
#include "tests/progression/ProgressionFixture.h"

namespace GameClient::Testing {

struct HomeScreenCase {
  const char* name;
  std::function<void()> open;
};
inline void PrintTo(const HomeScreenCase& c, std::ostream* os) { *os << c.name; }

inline const HomeScreenCase kHomeScreens[] = {
    HomeScreenCase{"Settings", [] { GameOptionDialog::Show(); }},
    HomeScreenCase{"IdleRewards", [] { OutGameDialog::Show(); }},
    HomeScreenCase{"FeatureNotice", [] { SystemUnlockDialog::Show(UI::QueueEnumType::UnlockTask); }},
    HomeScreenCase{"Confirm", [] { ConfirmDialog::Show({"UI_OPTION_DELETE_TITLE", "UI_OPTION_DELETE_BODY", "UI_OPTION_DELETE_YES", "UI_COMMON_CANCEL"}, [](ConfirmDialog::Answer) {}); }},
    HomeScreenCase{"LevelUp", [] { LevelUpDialog::Show(); }},
    HomeScreenCase{"StaminaShop", [] { StaminaShopDialog::Show(); }},
    HomeScreenCase{"ResourceLack", [] { ResourceLackDialog::Show(false, false); }},
    HomeScreenCase{"DailyDetail", [] { RewardDailyDetailDialog::Show(); }},
    HomeScreenCase{"BoxLevels", [] { RewardBoxIntroDialog::Show(); }},
    HomeScreenCase{"Tasks", [] { TaskDialog::Show(); }},
    HomeScreenCase{"TaskBox", [] { TaskRewardBoxDialog::Show(); }},
    HomeScreenCase{"Newcomer", [] { BeginTaskBoard::Show(); }},
    HomeScreenCase{"PassBoard", [] { CommonPassBoard::Show(); }},
    HomeScreenCase{"PassInfo", [] { GoldPassInfoDialog::Show(); }},
    HomeScreenCase{"PassBuy", [] { CommonPassBuyGoldPassDialog::Show(); }},
    HomeScreenCase{"Fund", [] { GrowthFundBoard::Show(); }},
    HomeScreenCase{"PassLevel", [] { CommonPassUnLockLevelDialog::Show(); }},
    HomeScreenCase{"PassGetAll", [] { CommonPassGetAllRewardDialog::Show(); }},
    HomeScreenCase{"PassActivated", [] { GoldPassActivatedDialog::Show(); }},
    HomeScreenCase{"PassBox", [] { RewardBoxShowDialog::Show(nullptr, RewardBoxType::CommonPassSpecific); }},
    HomeScreenCase{"VideoBoxTip", [] { VideoRewardBoxTipDialog::Show(); }},
    HomeScreenCase{"TaskPrompt", [] { TaskPromptDialog::Show(); }},
    HomeScreenCase{"GoldPack", [] { ShopGoldBuyDialog::Show(0); }},
    HomeScreenCase{"HeroCardOffer", [] { HeroCardBuyDialog::Show(0); }},
    HomeScreenCase{"ShopHeroDetail", [] { ShopHeroCardInfoDialog::Show(*Client::Ins()->Game->GetHeroData(200001), false); }},
    HomeScreenCase{"QRCode", [] { QRCodeDialog::Show("https://accounts.example.org/center"); }},
    HomeScreenCase{"HeroPool", [] { HeroCommonCardDialog::Show(RewardType::HeroPuzzleRandomC); }},
    HomeScreenCase{"BoxBuy", [] { RewardBoxBuyDialog::Show(0); }},
    HomeScreenCase{"BoxLevelUp", [] { RewardBoxUpDialog::Show({}); }},
    HomeScreenCase{"HeroLevelUp", [] { HeroLevelUpDialog::Show(200001); }},
    HomeScreenCase{"HeroSummon", [] { HeroSummonDialog::Show(Client::Ins()->Game->GetHeroData(200002)); }},
    HomeScreenCase{"HeroUnlock", [] { HeroUnlockDialog::Show({Client::Ins()->Game->GetHeroData(200002)}, {}); }}};

// A returning player with the pass (running for a day more from now) and the fund open.
inline std::string ReturningPlayerWithEveryScreen() {
  const std::int64_t now = Framework::DateTimeExt::ToTimeStamp(Framework::DateTime::Now());
  return R"({"ModGame":{"GuideIDs":[1,9,10,11,12]},"ModFund":{"IsFundUnlocked":1,"IsShowGuideUnlock":1},)"
         R"("CommonPass":{"IsPassUnlocked":1,"IsShowGuideDetail":1,"IsShowGuideGoldPass":1,"IsShowGuidePass":1,)"
         R"("CurPassState":1,"PassLevel":2,"EndTime":)" + std::to_string(now + 86400) + "}}";
}

// The home page composed with the shop and the progression layer, for tests that walk every
// screen: BootReturningPlayer opens it for that player with the first visit's notices closed.
class EveryHomeScreenTest : public HomeTest {
 protected:
  void AddUpperModules(Client& client) override {
    client.AddModule(client.Shop);
    AddProgressionLayer(client);
  }
  void BootReturningPlayer() {
    store->files["SaveData"] = ReturningPlayerWithEveryScreen();
    BootHome();
    for (int i = 0; i < 8 && TopScreen() && TopScreen()->GetComponent<SystemUnlockDialog>(); ++i) {
      ASSERT_TRUE(UI::Testing::ScreenDriver(TopScreen()).Click("Content/BtnClose"));
      Frames(50);
    }
    ASSERT_EQ(TopScreen(), MainBoard::Ins()->gameObject()) << TopScreen()->Name();
  }
};

}  // namespace GameClient::Testing
