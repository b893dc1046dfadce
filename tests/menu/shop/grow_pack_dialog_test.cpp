// The growth bundle outside the shop: its countdown, closing when the time runs out, and a
// purchase through the stand-in store that grants the goods and the pieces once.
#include <gtest/gtest.h>

#include "client/core/SUtility.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "menu/shop/ui/GrowPackDialog.h"
#include "menu/shop/ui/ShopPromotionPage.h"
#include "tests/menu/support/ShopScreensFixture.h"

namespace GameClient::Testing {
namespace {

// Runs the growth bundle's dialog against a booted shop, from opening through countdown or
// purchase to the reward popup. Offer writes the unlock flags and the end time straight into the
// client's modules, so it is called after BootShop; Show and IsOnOffer then judge by that state.
// The last test skips the dialog and calls GrantBundle itself, to see what the shop adds for
// another bundle.
class GrowPackDialogTest : public ShopScreensFixture {
 protected:
  // The bundle unlocked with `left` seconds on its timer.
  void Offer(std::int64_t left) {
    Game().IsGrowPackUnlocked = true;
    Game().FirstSetUnlockGrowthBundle = true;  // its first timer ran already
    Client::Ins()->Shop->EndTimes[ShopModule::kGrowBundle] = SUtility::Stamp_NowDateTime() + left;
  }
};

TEST_F(GrowPackDialogTest, ItCountsDownAndClosesWhenTheTimeRunsOut) {
  ASSERT_TRUE(StartApp());
  BootShop(BagSave(0, 0));
  EXPECT_EQ(GrowPackDialog::Show(), nullptr) << "not unlocked yet";
  // 3725 seconds are 1 * 3600 + 2 * 60 + 5, which the label shows as 01:02:05. The match is exact
  // to the second, so the label is read after only two frames.
  Offer(3725);
  GrowPackDialog* dialog = GrowPackDialog::Show();
  ASSERT_NE(dialog, nullptr);
  Frames(2);
  EXPECT_EQ(UI::Testing::ScreenDriver(dialog->gameObject()).Find("TxtTime")->GetComponent<UI::Text>()->text, "01:02:05");
  Frames(40);
  Screenshot("grow_pack");
  // Moving the end time to now ends the offer without a wait of an hour. Nothing here closes the
  // dialog: it has to notice the change by itself within the 90 frames.
  Client::Ins()->Shop->EndTimes[ShopModule::kGrowBundle] = SUtility::Stamp_NowDateTime();
  Frames(90);
  EXPECT_EQ(Top<GrowPackDialog>(), nullptr);
  EXPECT_FALSE(GrowPackDialog::IsOnOffer()) << "the battle tab's entry goes too";
}

TEST_F(GrowPackDialogTest, BuyingGrantsTheGoodsAndEightPiecesOnceAndTheShopsBundleGoesToo) {
  UseDesktopHost(HostAnswerMode::Confirm);
  BootShop(BagSave(0, 0));
  // The store's product list may still be empty right after booting, so the test waits for it
  // before it opens the dialog and buys.
  ASSERT_TRUE(WaitFor([] { return Client::Ins()->IAP && !Client::Ins()->IAP->Products.empty(); }));
  Offer(21600);
  GrowPackDialog* dialog = GrowPackDialog::Show();
  ASSERT_NE(dialog, nullptr);
  Frames(30);
  // What it holds, as cells: 100 diamonds, 5000 gold and the hero's 8 pieces.
  Engine::GameObject* goods = UI::Testing::ScreenDriver(dialog->gameObject()).Find("Content/Goods");
  ASSERT_EQ(goods->ChildCount(), 3);
  const char* counts[] = {"x100", "x5k", "x8"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(goods->GetChild(i)->Find("TxtNum")->GetComponent<UI::Text>()->text, counts[i]) << i;
  // The piece count and the number of writes are compared as differences, so they are read before
  // the click. The bag starts empty, so diamonds and gold can be compared as plain amounts.
  const int pieces = Game().GetHeroInfo(GrowPackDialog::kHero)->PuzzleCount();
  const std::size_t writes = SaveWrites();
  ASSERT_TRUE(UI::Testing::ScreenDriver(dialog->gameObject()).Click("BtnBuy"));
  Frames(30);
  EXPECT_EQ(Amount(ItemType::Diamond), 100);
  EXPECT_EQ(Amount(ItemType::Gold), 5000);
  EXPECT_EQ(Game().GetHeroInfo(GrowPackDialog::kHero)->PuzzleCount(), pieces + 8);
  // Goods and pieces reach the save in a single write, so no save holds one without the other.
  EXPECT_EQ(SaveWrites(), writes + 1);
  EXPECT_FALSE(GrowPackDialog::IsOnOffer());
  auto* popup = Top<RewardGetDialog>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Rewards().size(), 3u);
}

TEST_F(GrowPackDialogTest, HelpBundleTwoWithoutUnCommonHeroesGivesOnlyTheCommonPieces) {
  BootShop(BagSave(0, 0));
  // With this pool empty the uncommon part is left out of the list, not granted as an empty
  // reward; the bundle still counts as bought and starts its cooldown.
  ASSERT_TRUE(Game().UnCommonHeroPool().empty());
  const RewardList granted = ShopPromotionPage::GrantBundle(ShopModule::kHelpBundle2);
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_EQ(granted[0]->Type, RewardType::HeroPuzzle);
  EXPECT_EQ(granted[0]->Num, 10);
  EXPECT_TRUE(Client::Ins()->Shop->OtherBundlesWeatherBuy[ShopModule::kHelpBundle2]);
  EXPECT_TRUE(Client::Ins()->Shop->IsCooldingFlag[ShopModule::kHelpBundle2]);
}

}  // namespace
}  // namespace GameClient::Testing
