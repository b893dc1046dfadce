// What the shop's buttons do to the modules: each checks its own daily limits and prices, spends
// before it grants, and reaches the save file in one write; a refused claim changes nothing.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "menu/shop/ShopActions.h"
#include "tests/menu/support/ShopFixture.h"

namespace GameClient {
namespace {

using ShopActions::Status;

// Calls the ShopActions functions directly and compares their status with the bag, the modules'
// counters and the number of save writes. BagSave takes gold first and diamonds second. A refusal
// says why: Short for too little money, Spent for a used-up daily count, Sold for an offer already
// bought and NoOffer for an index not on sale. Several tests first try with one diamond too few,
// then fill the bag and buy.
class ShopActionsTest : public Testing::ShopFixture {};

TEST_F(ShopActionsTest, StaminaSellsThreeTimesADayForThirtyDiamondsEach) {
  BootWith("{" + BagSave(0, 29) + "}");
  EXPECT_EQ(ShopActions::BuyStamina().status, Status::Short);
  // The refused attempt, one diamond below the price of 30, must not use up one of the day's three
  // purchases.
  EXPECT_EQ(Player().BuyStaminaLeftTimes, 3);
  Bag().AcquireItemInfo(ItemType::Diamond)->SetAmount(1000);
  const int stamina = Player().GetStamina();
  for (int i = 0; i < 3; ++i) {
    const std::size_t writes = SaveWrites();
    const ShopActions::Result bought = ShopActions::BuyStamina();
    ASSERT_TRUE(bought.ok()) << i;
    EXPECT_EQ(SaveWrites(), writes + 1);
    ASSERT_EQ(bought.rewards.size(), 1u);
    EXPECT_EQ(bought.rewards[0]->Type, RewardType::Stamina);
  }
  // Three purchases add 15 stamina each, 45 in all, and take 3 * 30 diamonds from the 1000, which
  // leaves 910.
  EXPECT_EQ(Player().GetStamina(), stamina + 45);
  EXPECT_EQ(Amount(ItemType::Diamond), 910);
  EXPECT_EQ(ShopActions::BuyStamina().status, Status::Spent);  // checked here, not by the button's look
  EXPECT_EQ(Amount(ItemType::Diamond), 910);
  // Triggers the day change by hand; the count that had just run out allows a purchase again.
  GameModule::EventOnTomorrow.Trigger();
  EXPECT_TRUE(ShopActions::BuyStamina().ok());
}

TEST_F(ShopActionsTest, FreeClaimsEndWithTheirDailyCounts) {
  BootWith("{" + BagSave(0, 0) + "}");
  struct Claim {
    const char* name;
    ShopActions::Result (*claim)();
    int times;
  };
  const Claim claims[] = {{"stamina", &ShopActions::ClaimFreeStamina, 5},
                          {"diamonds", &ShopActions::ClaimFreeDiamonds, 5},
                          {"gold", &ShopActions::ClaimFreeGold, 3}};
  for (const Claim& c : claims) {
    for (int i = 0; i < c.times; ++i) EXPECT_TRUE(c.claim().ok()) << c.name << " " << i;
    EXPECT_EQ(c.claim().status, Status::Spent) << c.name;
  }
  // The bag started empty, so these are the sums of five diamond claims and three gold claims. The
  // refused extra claims added nothing.
  EXPECT_EQ(Amount(ItemType::Diamond), 30);
  EXPECT_EQ(Amount(ItemType::Gold), 750);
}

TEST_F(ShopActionsTest, AGoldPackSpendsItsDiamondsBeforeItAddsTheGold) {
  BootWith("{" + BagSave(0, 499) + "}");
  EXPECT_EQ(ShopActions::BuyGoldPack(1).status, Status::Short);
  EXPECT_EQ(Amount(ItemType::Gold), 0);
  Bag().AcquireItemInfo(ItemType::Diamond)->SetAmount(500);
  std::vector<std::string> order;
  // The listeners note the moment of the spend and of the grant, so the list shows their real
  // order. They are registered after the bag is filled, so only the purchase itself is recorded.
  TaskEvents::EventOnConsumeDiamond.Register(EventListener::Make(this, 1, [&](ClientEvent&, const EventArgs&) { order.push_back("spend"); }));
  TaskEvents::EventOnGetGold.Register(EventListener::Make(this, 2, [&](ClientEvent&, const EventArgs&) { order.push_back("grant"); }));
  const std::size_t writes = SaveWrites();
  const ShopActions::Result bought = ShopActions::BuyGoldPack(1);
  ASSERT_TRUE(bought.ok());
  EXPECT_EQ(order, (std::vector<std::string>{"spend", "grant"}));
  EXPECT_EQ(Amount(ItemType::Gold), 25000);
  EXPECT_EQ(Amount(ItemType::Diamond), 0);
  EXPECT_EQ(SaveWrites(), writes + 1);
  // The purse is empty by now, yet the answer is NoOffer and not Short: the index is judged before
  // the price.
  EXPECT_EQ(ShopActions::BuyGoldPack(2).status, Status::NoOffer);
}

TEST_F(ShopActionsTest, AnOfferSellsOnceAtItsPriceAndAShortPurseChangesNothing) {
  BootWith("{" + BagSave(100, 100) + "}");
  // A fixed seed makes the draw the same on each run. Price and pieces are still read from the
  // module, so the checks do not depend on which hero came up.
  Engine::Random random(3);
  ShopActions::RedrawDailyOffers(random);
  ShopModule& shop = Shop();
  const int offer = 2;  // a diamond offer
  const int hero = shop.DetailHeroIdList[offer];
  ASSERT_NE(hero, 0);
  const int price = shop.RefreshCostByCard[offer];
  const int pieces = shop.RefreshNumByCard[offer];
  const int before = Game().GetHeroInfo(hero)->PuzzleCount();
  const ShopActions::Result bought = ShopActions::BuyOffer(offer);
  ASSERT_TRUE(bought.ok());
  EXPECT_EQ(Amount(ItemType::Diamond), 100 - price);
  EXPECT_EQ(Game().GetHeroInfo(hero)->PuzzleCount(), before + pieces);
  // The bought flags are shifted by one against the offer lists: offer 2 sets flag 3, and offer 0
  // would set flag 1.
  EXPECT_TRUE(shop.DetailBuyCardFlag[offer + 1]);
  EXPECT_EQ(ShopActions::BuyOffer(offer).status, Status::Sold);
  EXPECT_EQ(Amount(ItemType::Diamond), 100 - price);
  Bag().AcquireItemInfo(ItemType::Gold)->SetAmount(0);
  const ShopActions::Result short_ = ShopActions::BuyOffer(0);
  EXPECT_EQ(short_.status, Status::Short);
  // Offer 0 is paid in gold, so the result must not report diamonds as what is lacking.
  EXPECT_FALSE(short_.lackDiamonds);
  EXPECT_FALSE(shop.DetailBuyCardFlag[1]);
}

TEST_F(ShopActionsTest, PaidRefreshesRiseInPriceRedrawAndReopenEveryCell) {
  BootWith("{" + BagSave(0, 29) + "}");
  Engine::Random random(5);
  EXPECT_EQ(ShopActions::RefreshByDiamonds(random).status, Status::Short);
  Bag().AcquireItemInfo(ItemType::Diamond)->SetAmount(500);
  Shop().DetailBuyCardFlag.fill(true);
  // The price rises from 30 to 50 to 100 and then stays. The first one still costs 30, so the
  // refused attempt before did not move it on. The four take 280 of the 500 diamonds.
  for (int expected : {30, 50, 100, 100}) {
    const int before = Amount(ItemType::Diamond);
    ASSERT_TRUE(ShopActions::RefreshByDiamonds(random).ok());
    EXPECT_EQ(before - Amount(ItemType::Diamond), expected);
  }
  for (bool sold : Shop().DetailBuyCardFlag) EXPECT_FALSE(sold);
  // The video refresh has its own count of one, which the four paid refreshes did not use up.
  EXPECT_TRUE(ShopActions::RefreshByVideo(random).ok());
  EXPECT_EQ(ShopActions::RefreshByVideo(random).status, Status::Spent);
}

TEST_F(ShopActionsTest, ThePopupOfAPurchaseListsWhatItsGoodsGrant) {
  BootWith("{" + BagSave(0, 0) + "}");
  const Framework::JArray goods = *Framework::JArray::Parse("[[1000,300],[1001,1500],[3001,2],[9999,1]]");
  int granted = 0;
  const RewardList shown = ShopActions::CompletePurchase(goods, [&] {
    ++granted;
    return RewardList{std::make_shared<RewardHero>(RewardType::HeroPuzzle, 8, 200008)};
  });
  EXPECT_EQ(granted, 1);
  // The unknown id 9999 is dropped without a reward. The other three goods come first and the
  // callback's hero pieces last, which makes four.
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0]->Type, RewardType::Diamond);
  EXPECT_EQ(shown[1]->Num, 1500);
  EXPECT_EQ(shown[2]->Type, RewardType::KeyGold);
  EXPECT_EQ(shown[3]->Type, RewardType::HeroPuzzle);
  EXPECT_EQ(Amount(ItemType::Diamond), 300);
  EXPECT_EQ(Amount(ItemType::KeyGold), 2);
  // With no goods, or an empty array, nothing is shown and the callback is not run, so the counter
  // stays at 1.
  EXPECT_TRUE(ShopActions::CompletePurchase(std::nullopt, [&] { ++granted; return RewardList{}; }).empty());
  EXPECT_TRUE(ShopActions::CompletePurchase(Framework::JArray(), [&] { ++granted; return RewardList{}; }).empty());
  EXPECT_EQ(granted, 1);
}

}  // namespace
}  // namespace GameClient
