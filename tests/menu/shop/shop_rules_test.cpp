// The daily hero-card draw and prices, the refresh prices, the bundles on offer and the piece
// need a card shows, over seeded draws and small pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "menu/shop/ShopRules.h"
#include "tests/menu/support/ShopFixture.h"

namespace GameClient {
namespace {

using ShopRules::Currency;

// One row of the price table. The pieces asked for and the pieces sold are kept apart because
// PriceOf may sell fewer than were drawn.
struct PriceCase {
  int offer;
  HeroRarity rarity;
  int drawn;
  Currency currency;
  int price;
  int pieces;
};

TEST(ShopRulesTest, OfferPricesFollowTheOfferAndTheRarity) {
  // Offers 0 and 1 cost gold, offers 2 to 4 diamonds. A Common piece costs 20 gold or 1 diamond,
  // so 10 pieces make 200 gold. An UnCommon hero for gold is sold as 5 pieces for 1000 even when
  // 20 were drawn, and for diamonds at 8 each, so 5 make 40. A Rare hero is priced like a Common
  // one.
  const PriceCase cases[] = {
      {0, HeroRarity::Common, 10, Currency::Gold, 200, 10},     {1, HeroRarity::Common, 5, Currency::Gold, 100, 5},
      {1, HeroRarity::Common, 20, Currency::Gold, 400, 20},     {4, HeroRarity::Common, 20, Currency::Diamond, 20, 20},
      {2, HeroRarity::Common, 5, Currency::Diamond, 5, 5},      {1, HeroRarity::UnCommon, 20, Currency::Gold, 1000, 5},
      {3, HeroRarity::UnCommon, 5, Currency::Diamond, 40, 5},   {0, HeroRarity::Rare, 10, Currency::Gold, 200, 10},
  };
  for (const PriceCase& c : cases) {
    const ShopRules::OfferPrice price = ShopRules::PriceOf(c.offer, c.rarity, c.drawn);
    EXPECT_EQ(price.currency, c.currency) << "offer " << c.offer;
    EXPECT_EQ(price.price, c.price) << "offer " << c.offer;
    EXPECT_EQ(price.pieces, c.pieces) << "offer " << c.offer;
  }
}

// The argument is the number of refreshes already paid for. Past the third step the price stays at
// 100, and a negative count takes the first price, so no input leaves the table.
TEST(ShopRulesTest, PaidRefreshesCostThirtyFiftyThenAHundred) {
  EXPECT_EQ(ShopRules::RefreshPrice(0), 30);
  EXPECT_EQ(ShopRules::RefreshPrice(1), 50);
  EXPECT_EQ(ShopRules::RefreshPrice(2), 100);
  EXPECT_EQ(ShopRules::RefreshPrice(9), 100);
  EXPECT_EQ(ShopRules::RefreshPrice(-3), 30);
}

// Cells 0 and 1 are the gold offers and cells 2 to 4 the diamond ones. Heroes must differ within
// each group, but the same hero may turn up in both.
TEST(ShopRulesTest, SeededDrawsGiveTwoDistinctGoldHeroesAndThreeDistinctDiamondHeroes) {
  const ShopRules::HeroPools pools{{200001, 200002, 200003, 200004}, {200005, 200006}};
  // Counts cells with an UnCommon hero. Three hundred seeds with five cells make 1500 cells, so
  // one in ten is about 150; the bounds of 30 and 400 leave wide room around that. The seeds are
  // fixed, so a run gives the same count each time.
  int uncommon = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Engine::Random random(seed);
    const auto heroes = ShopRules::DrawDailyHeroes(pools, random);
    EXPECT_NE(heroes[0], heroes[1]) << "seed " << seed;
    EXPECT_EQ(std::set<int>(heroes.begin() + 2, heroes.end()).size(), 3u) << "seed " << seed;
    for (int id : heroes) {
      ASSERT_NE(id, 0) << "seed " << seed;
      uncommon += id >= 200005;
    }
  }
  // One draw in ten favours the UnCommon pool: over 1500 cells some, and far from most.
  EXPECT_GT(uncommon, 30);
  EXPECT_LT(uncommon, 400);
}

// The draw looks for heroes that differ, so it needs a way to stop when the pools hold too few.
// Cells it cannot fill stay 0, which callers have to read as no offer.
TEST(ShopRulesTest, PoolsTooSmallEndTheDrawAndLeaveTheCellsEmpty) {
  struct Case {
    const char* name;
    ShopRules::HeroPools pools;
    // Here 0 is an empty cell and -1 means any hero, for the cells where the seed decides which of
    // two heroes comes first.
    std::array<int, 5> expected;
  };
  // A single Common hero fills cell 0 and leaves cell 1 empty, then fills cell 2 again because the
  // diamond group starts its own search. Two UnCommon heroes fill both gold cells and two diamond
  // cells, so the fifth stays empty even though the Common pool was the missing one.
  const Case cases[] = {
      {"one common hero", {{200001}, {}}, {200001, 0, 200001, 0, 0}},
      {"no heroes at all", {{}, {}}, {0, 0, 0, 0, 0}},
      {"only uncommon heroes", {{}, {200005, 200006}}, {-1, -1, -1, -1, 0}},
  };
  for (const Case& c : cases) {
    Engine::Random random(7);
    const auto heroes = ShopRules::DrawDailyHeroes(c.pools, random);
    for (int i = 0; i < 5; ++i) {
      if (c.expected[i] == -1) EXPECT_NE(heroes[i], 0) << c.name << " cell " << i;
      else EXPECT_EQ(heroes[i], c.expected[i]) << c.name << " cell " << i;
    }
  }
}

// The short form starts above 1000, so 1000 itself stays plain. Nothing is rounded away: 4025
// keeps all its decimals as 4.025k, while 12000 drops its empty ones and reads 12k.
TEST(ShopRulesTest, ChapterPackCountsAboveAThousandReadInThousands) {
  EXPECT_EQ(ShopRules::CountText(300), "300");
  EXPECT_EQ(ShopRules::CountText(1000), "1000");
  EXPECT_EQ(ShopRules::CountText(1500), "1.5k");
  EXPECT_EQ(ShopRules::CountText(12000), "12k");
  EXPECT_EQ(ShopRules::CountText(4025), "4.025k");
}

class ShopRulesBootTest : public Testing::ShopFixture {};

TEST_F(ShopRulesBootTest, ACardFillsTowardsTheSummonNeedThenTheRaritysOwnLevelUpPieces) {
  BootWith();
  HeroInfo* common = Game().GetHeroInfo(200001);
  HeroInfo* uncommon = Game().GetHeroInfo(200005);
  HeroInfo* rare = Game().GetHeroInfo(200008);
  ASSERT_TRUE(common && uncommon && rare);
  // A hero not yet owned, whether unlocked or still locked, is measured against the pieces needed
  // to summon it: 5 for UnCommon, 3 for Rare.
  uncommon->State = HeroState::UnLock;
  rare->State = HeroState::Lock;
  EXPECT_EQ(ShopRules::PieceNeed(Game(), *uncommon), 5);
  EXPECT_EQ(ShopRules::PieceNeed(Game(), *rare), 3);
  uncommon->State = HeroState::CanUse;
  rare->State = HeroState::CanUse;
  common->State = HeroState::CanUse;
  // The need is read from the row of the next level, so level 3 looks at row 4 and level 5 at row
  // 6 of the rarity's table.
  uncommon->SetLevel(3);  // the first levels of each rarity's own table
  rare->SetLevel(5);
  EXPECT_EQ(ShopRules::PieceNeed(Game(), *common), Game().HeroCommonLevelUpRes.at(common->Level() + 1).Puzzle);
  EXPECT_EQ(ShopRules::PieceNeed(Game(), *uncommon), Game().HeroUnCommonLevelUpRes.at(uncommon->Level() + 1).Puzzle);
  EXPECT_EQ(ShopRules::PieceNeed(Game(), *rare), Game().HeroRareLevelUpRes.at(rare->Level() + 1).Puzzle);
  EXPECT_EQ(ShopRules::PieceNeed(Game(), *rare), 5);  // the Common table would ask 100 at level 6
  // At level 15 there is no next row to read, so the need stays that of row 15 and the lookup does
  // not run past the table.
  rare->SetLevel(15);
  EXPECT_EQ(ShopRules::PieceNeed(Game(), *rare), Game().HeroRareLevelUpRes.at(15).Puzzle);
}

TEST_F(ShopRulesBootTest, BundlesShowWhileUnlockedUnboughtAndNotRunOut) {
  BootWith();
  ShopModule& shop = Shop();
  GameModule& game = Game();
  // The arrays are indexed by bundle. There are four bought flags but three run-out flags, because
  // the last bundle has no timer.
  struct Case {
    const char* name;
    int completed;
    bool growUnlocked;
    std::array<bool, 4> bought;
    std::array<bool, 3> runOut;
    std::array<bool, 4> visible;
  };
  // Bundle 0 follows growUnlocked and bundle 2 needs two completed chapters: with one it is
  // hidden, with two it shows. Bundles 1 and 3 are there from the start. When all timers have run
  // out, bundle 3 still shows, having none.
  const Case cases[] = {
      {"a new player", 0, false, {}, {}, {false, true, false, true}},
      {"chapter 2 completed", 2, true, {}, {}, {true, true, true, true}},
      {"chapter 1 completed", 1, true, {}, {}, {true, true, false, true}},
      {"all bought", 3, true, {true, true, true, true}, {}, {false, false, false, false}},
      {"all run out", 3, true, {}, {true, true, true}, {false, false, false, true}},
  };
  for (const Case& c : cases) {
    // Each row sets all four inputs, since the shop and game objects are shared and a row would
    // otherwise inherit the one before.
    game.CompletedChapterCount = c.completed;
    game.IsGrowPackUnlocked = c.growUnlocked;
    shop.OtherBundlesWeatherBuy = c.bought;
    shop.IsCooldingFlag = c.runOut;
    for (int bundle = 0; bundle < 4; ++bundle) {
      EXPECT_EQ(ShopRules::BundleVisible(shop, game, bundle), c.visible[bundle]) << c.name << " bundle " << bundle;
    }
  }
}

// The expected value comes from BundleVisible and not from a chapter number, so moving the
// threshold in one of the two places fails here. Apart, they could show a bundle without a running
// timer or start a timer nobody sees.
TEST_F(ShopRulesBootTest, HelpBundleTwosTimerStartsUnderTheSameChapterTestThatShowsIt) {
  BootWith();
  ShopModule& shop = Shop();
  GameModule& game = Game();
  for (int completed = 0; completed <= 4; ++completed) {
    game.CompletedChapterCount = completed;
    // This flag remembers that the first timer was started already. It is cleared in each pass,
    // together with the end times, so that a nonzero end time can come from this pass alone.
    game.FirstSetUnlockHelpBUndle2 = false;
    shop.EndTimes = {};
    shop.IsCooldingFlag = {};
    ShopRules::StartUnlockTimers(shop, game, 5000);
    const bool started = shop.EndTimes[ShopModule::kHelpBundle2] != 0;
    EXPECT_EQ(started, ShopRules::BundleVisible(shop, game, ShopModule::kHelpBundle2)) << completed;
  }
  // StartDayTimers works while this flag is set and clears it itself, so the second call below
  // changes nothing: the end stays at 15800 and does not move to 9000 + 10800 = 19800.
  shop.FirstIntoGame = true;
  shop.EndTimes = {};
  ShopRules::StartDayTimers(shop, game, 5000);
  EXPECT_FALSE(shop.FirstIntoGame);
  EXPECT_EQ(shop.EndTimes[ShopModule::kHelpBundle1], 5000 + 10800);
  ShopRules::StartDayTimers(shop, game, 9000);  // once a day
  EXPECT_EQ(shop.EndTimes[ShopModule::kHelpBundle1], 5000 + 10800);
}

}  // namespace
}  // namespace GameClient
