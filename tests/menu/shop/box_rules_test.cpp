// The shop's reward boxes: payment, the box level rules, the first Rare piece, the increases
// the level pages list, and one opening end to end on the modules.
#include <gtest/gtest.h>

#include "client/modules/BagModule.h"
#include "menu/shop/BoxRules.h"
#include "tests/menu/support/ShopFixture.h"

namespace GameClient {
namespace {

using BoxRules::Payment;

// The second and third values are what the player holds. The prices of 30, 400 and 1000 diamonds
// are each tested exactly and one short. Box 3 does not exist: it is refused even with five keys.
TEST(BoxRulesTest, AKeyPaysFirstThenDiamondsElseTheBoxIsShort) {
  struct Case {
    int box, keys, diamonds;
    Payment paid;
  };
  const Case cases[] = {{0, 1, 0, Payment::Key},       {0, 0, 30, Payment::Diamonds}, {0, 0, 29, Payment::Short},
                        {1, 0, 399, Payment::Short},   {1, 0, 400, Payment::Diamonds}, {1, 2, 9999, Payment::Key},
                        {2, 0, 1000, Payment::Diamonds}, {2, 0, 999, Payment::Short},  {3, 5, 9999, Payment::Short}};
  for (const Case& c : cases) {
    EXPECT_EQ(BoxRules::PaymentFor(c.box, c.keys, c.diamonds), c.paid) << c.box << " " << c.keys << " " << c.diamonds;
  }
}

// Levels are indexes from 0, so index 9 is level 10. The experience is what has been gathered
// since the last level, not a running total.
TEST(BoxRulesTest, ExperienceRaisesLevelsUsesTheirPointsAndStopsAtTheTop) {
  struct Case {
    const char* name;
    int level, ex, gained;
    int wantLevel, wantEx;
    bool up;
  };
  // A level's threshold is taken off when it is passed: 40 + 30 = 70, less 50, leaves 20. The gain
  // of 1000 passes 50 and 350 in one call and leaves 600. At the top the value is held at 76550:
  // 76000 + 1000 would be 77000. Reaching or staying at the top does not set up.
  const Case cases[] = {
      {"small box at level 1", 0, 0, 30, 0, 30, false},
      {"40 + 30 reaches level 2", 0, 40, 30, 1, 20, true},
      {"a big box climbs two levels at once", 0, 0, 1000, 2, 600, true},
      {"level 9 to 10 without a notice", 8, 76000, 1000, 9, 76550, false},
      {"level 10 keeps 76550", 9, 76550, 1000, 9, 76550, false},
      {"level 8 to 9 uses its points", 7, 38000, 400, 8, 250, true},
  };
  for (const Case& c : cases) {
    const BoxRules::Level next = BoxRules::AddExperience(c.level, c.ex, c.gained);
    EXPECT_EQ(next.level, c.wantLevel) << c.name;
    EXPECT_EQ(next.ex, c.wantEx) << c.name;
    EXPECT_EQ(next.up, c.up) << c.name;
  }
}

// The last value is a level index, so 4 is level five. The middle one is true when the player has
// no Rare hero. A first value of 0 gives no plan, whatever the level.
TEST(BoxRulesTest, TheFirstRarePieceComesOnlyWithoutRareHeroesFromLevelFive) {
  EXPECT_EQ(BoxRules::RarePlanFor(10, true, 4), BoxRules::RarePlan::FirstRare);
  EXPECT_EQ(BoxRules::RarePlanFor(8, true, 3), BoxRules::RarePlan::None);
  EXPECT_EQ(BoxRules::RarePlanFor(8, false, 3), BoxRules::RarePlan::Pool);
  EXPECT_EQ(BoxRules::RarePlanFor(0, true, 9), BoxRules::RarePlan::None);
}

// LevelIncreases counts levels from 1, unlike the indexes above. An empty slot and a 0 mean
// different things: 0 is no increase yet, empty is a line to hide. An empty optional never equals
// 0, so the two cannot be confused here.
TEST(BoxRulesTest, LevelPagesListTheIncreasesOverLevelOneAndHideTheEmptyOnes) {
  const auto one = BoxRules::LevelIncreases(1);
  EXPECT_EQ(one[0], 0);
  EXPECT_FALSE(one[1].has_value());  // the small box has no UnCommon pieces at level 1
  EXPECT_FALSE(one[3].has_value());
  EXPECT_EQ(one[5], 0);
  const auto three = BoxRules::LevelIncreases(3);
  EXPECT_EQ(three[0], 4);
  EXPECT_EQ(three[1], 1);
  EXPECT_EQ(three[2], 24);
  EXPECT_FALSE(three[3].has_value());
  EXPECT_EQ(three[4], 35);
  EXPECT_EQ(three[5], 4);
  const auto ten = BoxRules::LevelIncreases(10);
  EXPECT_EQ(ten[3], 6);
  EXPECT_EQ(ten[5], 18);
}

class BoxOpenTest : public Testing::ShopFixture {
 protected:
  // Adds up hero pieces and counts other rewards, such as gold, as 0.
  int PiecesOf(const RewardList& list) {
    int total = 0;
    for (const RewardPtr& reward : list) total += reward->Type == RewardType::HeroPuzzle ? reward->Num : 0;
    return total;
  }
};

TEST_F(BoxOpenTest, ASmallBoxPaidWithAKeyGivesTwelveCommonPiecesAndThirtyExperience) {
  BootWith("{" + BagSave(0, 100, 2) + "}");
  // Counted after the boot, so the writes made while starting do not matter. The whole opening,
  // with payment, experience and rewards, has to end in one write.
  const std::size_t writes = SaveWrites();
  const BoxRules::Opening opened = BoxRules::Open(Shop(), Game(), Bag(), 0);
  EXPECT_EQ(opened.paid, Payment::Key);
  EXPECT_EQ(Amount(ItemType::KeyBronze), 1);
  EXPECT_EQ(Amount(ItemType::Diamond), 100);
  EXPECT_EQ(Shop().CurrentBoxLevelEX, 30);
  EXPECT_EQ(PiecesOf(opened.rewards), 12);
  EXPECT_EQ(SaveWrites(), writes + 1);
}

TEST_F(BoxOpenTest, TooFewDiamondsChangeNothing) {
  // One diamond below the price of box 1. A refusal must leave the bag, the experience and the
  // save file as they were.
  BootWith("{" + BagSave(0, 399) + "}");
  const std::size_t writes = SaveWrites();
  const BoxRules::Opening opened = BoxRules::Open(Shop(), Game(), Bag(), 1);
  EXPECT_EQ(opened.paid, Payment::Short);
  EXPECT_TRUE(opened.rewards.empty());
  EXPECT_EQ(Amount(ItemType::Diamond), 399);
  EXPECT_EQ(Shop().CurrentBoxLevelEX, 0);
  EXPECT_EQ(SaveWrites(), writes);
}

TEST_F(BoxOpenTest, AMiddleBoxBoughtWithDiamondsGivesItsGoldOnceAsTheLastEntry) {
  BootWith("{" + BagSave(0, 400) + "}");
  const BoxRules::Opening opened = BoxRules::Open(Shop(), Game(), Bag(), 1);
  ASSERT_EQ(opened.paid, Payment::Diamonds);
  EXPECT_EQ(Amount(ItemType::Diamond), 0);
  // The bag started with no gold, so 1000 shows that the amount in the list was paid once and not
  // a second time.
  EXPECT_EQ(Amount(ItemType::Gold), 1000);
  ASSERT_FALSE(opened.rewards.empty());
  EXPECT_EQ(opened.rewards.back()->Type, RewardType::Gold);
  EXPECT_EQ(opened.rewards.back()->Num, 1000);
  EXPECT_EQ(PiecesOf(opened.rewards), 180);  // no UnCommon hero yet: the Common pieces only
  EXPECT_EQ(Shop().CurrentBoxLevel, 2);  // 400 covers the thresholds of 50 and 350
  EXPECT_EQ(Shop().CurrentBoxLevelEX, 0);
  EXPECT_TRUE(Shop().BoxIsUp);
}

TEST_F(BoxOpenTest, WithoutRareHeroesABigBoxAtLevelFiveGivesThePieceOfTheFirstRareHero) {
  // Index 3 is level four and index 4 is level five, so the two runs stand on either side of the
  // rule.
  for (int level : {3, 4}) {
    BootWith("{" + BagSave(0, 1000) + ",\"ModShop\":{\"CurrentBoxLevel\":" + std::to_string(level) + "}}");
    ASSERT_TRUE(Game().RareHeroPool().empty());
    // The count is compared before and after, so the test does not depend on how many pieces the
    // hero starts with.
    const int before = Game().GetHeroInfo(BoxRules::kFirstRareHero)->PuzzleCount();
    const BoxRules::Opening opened = BoxRules::Open(Shop(), Game(), Bag(), 2);
    const int after = Game().GetHeroInfo(BoxRules::kFirstRareHero)->PuzzleCount();
    EXPECT_EQ(after - before, level == 4 ? 1 : 0) << "level index " << level;
    EXPECT_EQ(Shop().HasNewHero, level == 4);
    EXPECT_EQ(opened.firstRare, level == 4);
    // The client is destroyed and a frame is run so that the next round can boot from its own
    // save.
    Client::Ins()->Destroy();
    runtime.Step(kFrame);
  }
}

// Without a menu stack (a run without screens) the box opening cannot show: the list it was
// handed does not wait for the next opening, and the caller's callback still runs once.
TEST_F(BoxOpenTest, AnOpeningWithoutScreensKeepsNoListAndCallsBackOnce) {
  BootWith("{" + BagSave(0, 0, 1) + "}");
  const BoxRules::Opening opened = BoxRules::Open(Shop(), Game(), Bag(), 0);
  ASSERT_FALSE(opened.rewards.empty());
  int calls = 0;
  // The count is checked right after the call with no frame in between, so the callback has to run
  // before OpenRewardBox returns.
  Client::Ins()->Services.rewardBoxes->OpenRewardBox(RewardBoxType::ShopSmall, opened.rewards, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Game().BoxRewardToShowList.empty());
}

}  // namespace
}  // namespace GameClient
