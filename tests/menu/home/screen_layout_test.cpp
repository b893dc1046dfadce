// Every screen of the home page in each language, as a returning player opens it: the three
// tabs and every dialog and page with a back or close button. On each, every shown text fits
// its box (no line taller or wider than it, no word cut) and no element drawn later covers a
// text. Each screen is photographed (kept with GAME_KEEP_SCREENSHOT=1).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "framework/localization/LanguageEnum.h"
#include "framework/localization/Localization.h"
#include "menu/settings/LanguageSwitch.h"
#include "menu/home/MainBoard.h"
#include "menu/shop/ShopModule.h"
#include "tests/engine/support/ScreenLayout.h"
#include "tests/engine/support/Screenshot.h"
#include "tests/menu/support/HomeScreenCases.h"
#include "tests/menu/support/HomeTestFixture.h"

namespace Framework {
// The language's name in the cases' descriptions.
static void PrintTo(LanguageEnum lang, std::ostream* out) { *out << LanguageName(lang); }
}  // namespace Framework

namespace GameClient {
namespace {

using Framework::LanguageEnum;
using Testing::HomeScreenCase;

// The home page's tabs: the page itself is the screen.
const HomeScreenCase kTabs[] = {
    HomeScreenCase{"BattleTab", [] { MainBoard::Ins()->OnClickBtnBattle(); }},
    HomeScreenCase{"HeroTab", [] { MainBoard::Ins()->OnClickBtnHero(); }},
    HomeScreenCase{"ShopTab", [] { MainBoard::Ins()->OnClickBtnShop(); }},
};

std::vector<HomeScreenCase> EveryScreen() {
  std::vector<HomeScreenCase> all(std::begin(kTabs), std::end(kTabs));
  all.insert(all.end(), std::begin(Testing::kHomeScreens), std::end(Testing::kHomeScreens));
  return all;
}

using LayoutCase = std::tuple<HomeScreenCase, LanguageEnum>;

class ScreenLayoutTest : public Testing::EveryHomeScreenTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ScreenLayoutTest, EveryTextFitsItsBoxAndNothingCoversIt) {
  ASSERT_TRUE(StartApp());
  ASSERT_NO_FATAL_FAILURE(BootReturningPlayer());
  LanguageSwitch::Apply(std::get<1>(GetParam()));  // as the settings switch it
  Frames(2);
  const HomeScreenCase& screen = std::get<0>(GetParam());
  screen.open();
  Frames(60);  // popped in and settled
  Engine::GameObject* shown = TopScreen();
  ASSERT_NE(shown, nullptr) << screen.name;
  EXPECT_EQ(UI::Testing::MisfitsUnder(shown), "");
  EXPECT_EQ(UI::Testing::TextsCovered(shown), "");
  const std::string picture =
      std::string("layout_") + screen.name + "_" + Framework::LanguageName(std::get<1>(GetParam()));
  EXPECT_TRUE(UI::Testing::ShootAndCheck(*app, picture)) << picture << " is blank";
}

INSTANTIATE_TEST_SUITE_P(
    HomeScreens, ScreenLayoutTest,
    ::testing::Combine(::testing::ValuesIn(EveryScreen()),
                       ::testing::Values(LanguageEnum::en, LanguageEnum::zh, LanguageEnum::zht)),
    [](const ::testing::TestParamInfo<LayoutCase>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + Framework::LanguageName(std::get<1>(info.param));
    });

}  // namespace
}  // namespace GameClient
