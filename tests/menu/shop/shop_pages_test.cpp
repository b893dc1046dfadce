// The box level browser and the hero-pool dialog: what they list and how their arrows step.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/shop/ui/RewardBoxDialogs.h"
#include "menu/shop/ui/ShopDialogs.h"
#include "tests/menu/support/ShopScreensFixture.h"

namespace GameClient::Testing {
namespace {

// Reads the browser through the live objects it draws, found by name, so the tests check what the
// player sees and not the dialog's inner state. Renaming one of these objects breaks the helpers.
class ShopPagesTest : public ShopScreensFixture {
 protected:
  std::string LevelText(RewardBoxIntroDialog* dialog) {
    return UI::Testing::ScreenDriver(dialog->gameObject()).Find("CurrentLevel")->GetComponent<UI::Text>()->text;
  }
  // Yellow marks the player's own level while others are browsed. The three channels have to match
  // exactly; alpha is not compared.
  bool Yellow(RewardBoxIntroDialog* dialog) {
    const auto color = UI::Testing::ScreenDriver(dialog->gameObject()).Find("CurrentLevel")->GetComponent<UI::Text>()->color;
    return color.r == 255 && color.g == 235 && color.b == 4;
  }
  bool Enabled(RewardBoxIntroDialog* dialog, const char* arrow) {
    return UI::Testing::ScreenDriver(dialog->gameObject()).Find(arrow)->GetComponent<UI::Button>()->IsInteractable();
  }
};

TEST_F(ShopPagesTest, TheLevelBrowserOpensAtThePlayersLevelAndStepsBothWays) {
  BootShop(BagSave(0, 0));
  RewardBoxIntroDialog* browser = RewardBoxIntroDialog::Show();
  ASSERT_NE(browser, nullptr);
  // CurrentBoxLevel counts from 0 and the label from 1, so 0 reads as 1 here and 9 reads as 10
  // below. The prefix is compared with its letter case: stepping right writes "Lv.2", stepping
  // back from level 3 writes "LV.2".
  EXPECT_EQ(LevelText(browser), "LV.1");
  EXPECT_TRUE(Yellow(browser));
  EXPECT_FALSE(Enabled(browser, "BtnLeft"));
  EXPECT_FALSE(UI::Testing::ScreenDriver(browser->gameObject()).Find("Row0")->ActiveSelf()) << "level 1 shows its own face";
  browser->OnBtnRightClick();
  EXPECT_EQ(LevelText(browser), "Lv.2");
  EXPECT_FALSE(Yellow(browser));
  EXPECT_EQ(UI::Testing::ScreenDriver(browser->gameObject()).Find("Content/Row0/Num0/Txt")->GetComponent<UI::Text>()->text, "+2");
  browser->OnBtnRightClick();
  browser->OnBtnLeftClick();
  EXPECT_EQ(LevelText(browser), "LV.2");
  browser->Close();
  // Gives the first browser time to go away before the next one is shown.
  Frames(40);
  // The level is changed while no browser is open, because the browser picks its starting page
  // when it is shown.
  Client::Ins()->Shop->CurrentBoxLevel = 9;
  browser = RewardBoxIntroDialog::Show();
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(LevelText(browser), "Lv.10");
  EXPECT_TRUE(Yellow(browser));
  EXPECT_FALSE(Enabled(browser, "BtnRight"));
}

TEST_F(ShopPagesTest, TheMixedPoolListsTheUnCommonHeroesBeforeTheCommonOnes) {
  BootShop(BagSave(0, 0));
  // The unlocked state is what brings this hero into the pool. It is then the one UnCommon hero
  // listed, which lets the checks below name the exact list.
  Game().GetHeroInfo(200005)->State = HeroState::UnLock;
  const std::vector<int> mixed = HeroCommonCardDialog::ListedHeroes(RewardType::HeroPuzzleRandomCU);
  // At least two entries are needed, or the mixed list could hold the UnCommon hero alone and its
  // order would prove nothing.
  ASSERT_GE(mixed.size(), 2u);
  EXPECT_EQ(mixed.front(), 200005);
  EXPECT_EQ(HeroCommonCardDialog::ListedHeroes(RewardType::HeroPuzzleRandomU), std::vector<int>{200005});
  // A pool without an unlocked hero gives an empty list, and so does a reward type that is no hero
  // pool at all.
  EXPECT_TRUE(HeroCommonCardDialog::ListedHeroes(RewardType::HeroPuzzleRandomR).empty());
  EXPECT_TRUE(HeroCommonCardDialog::ListedHeroes(RewardType::Gold).empty());
  HeroCommonCardDialog* dialog = HeroCommonCardDialog::Show(RewardType::HeroPuzzleRandomCU);
  ASSERT_NE(dialog, nullptr);
  EXPECT_NE(UI::Testing::ScreenDriver(dialog->gameObject()).Find("Hero200005"), nullptr);
}

}  // namespace
}  // namespace GameClient::Testing
