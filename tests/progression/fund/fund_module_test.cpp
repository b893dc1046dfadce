// The growth fund module: rows by player level, checked claims, the summary by type.
#include <gtest/gtest.h>

#include "progression/fund/FundModule.h"
#include "tests/progression/ProgressionFixture.h"

namespace GameClient {
namespace {

// Checks the growth fund's rules without its screens: when it opens, which rows pay, how claims
// add up and what the save keeps. Each test boots with BootTasks first. Where exact numbers
// matter, UseRows then swaps the loaded table for three small rows, and only after that are
// levels, tracks and claims set.
class FundTest : public Testing::ProgressionFixture {
 protected:
  FundModule& Fund() { return *Client::Ins()->Fund; }
  // Rows at player levels 1, 5 and 10 (ids 1..3): 100 gold free, 10 / 20 diamonds paid, and a
  // third-track reward of the kind given.
  void UseRows(RewardType third = RewardType::Diamond) {
    Fund().AllRewardData.Clear();
    int id = 0;
    for (int level : {1, 5, 10}) {
      ++id;
      Fund().AllRewardData.Add(id, std::make_shared<FundData>(
                                       id, level, std::make_shared<Reward>(RewardType::Gold, 100),
                                       std::make_shared<Reward>(RewardType::Diamond, 10),
                                       std::make_shared<Reward>(third, 20)));
    }
    // Builds the row states anew for the replaced table from empty saved data, so claims made
    // earlier are gone.
    Fund().InitForGame({});
  }
  void SetLevel(int level) { Player().PlayerLevel = level; }
};

TEST_F(FundTest, ANewPlayerOwnsNothingAndTheFundOpensWithTheSecondChapter) {
  BootTasks();
  EXPECT_FALSE(Fund().IsFundUnlocked);
  EXPECT_FALSE(Fund().UnLockFundSmall || Fund().UnLockFund);
  EXPECT_EQ(Fund().AllRewardDataInfo.Count(), Fund().AllRewardData.Count());
  EXPECT_GT(Fund().GetDiamondRewardNum(), 0);
  Game().CompletedChapterCount = 1;
  // Setting the count alone tells the module nothing; the event makes it look at the chapter
  // again.
  GameModule::EventOnUpdateMaxChapter.Trigger();
  EXPECT_TRUE(Fund().IsFundUnlocked);
  // The first row needs level 2: the red dot comes with the level.
  EXPECT_FALSE(Fund().FundNotifyMark.IsNotify());
  Player().PlayerLevel = 2;
  TaskEvents::EventOnPlayerLevelUp.Trigger();
  EXPECT_TRUE(Fund().FundNotifyMark.IsNotify());
}

TEST_F(FundTest, AClaimNeedsTheLevelTheTrackAndNoEarlierClaim) {
  BootTasks();
  UseRows();
  // Level 5 reaches rows 1 and 2 (levels 1 and 5) but not row 3 (level 10).
  SetLevel(5);
  struct Case {
    int id, track;
    bool paid;
    const char* why;
  };
  // The order counts: the cases share one fund, and the fourth is refused because the third has
  // claimed.
  const Case cases[] = {
      {3, 1, false, "row 3 needs level 10"},
      {1, 2, false, "the small fund is not owned"},
      {1, 1, true, "reached, free"},
      {1, 1, false, "claimed already"},
      {9, 1, false, "no such row"},
      {1, 4, false, "no such track"},
  };
  for (const Case& c : cases) {
    const int gold = Bag().AcquireItemInfo(ItemType::Gold)->Amount;
    RewardPtr paid = Fund().Claim(c.id, c.track);
    EXPECT_EQ(paid != nullptr, c.paid) << c.why;
    EXPECT_EQ(Bag().AcquireItemInfo(ItemType::Gold)->Amount, gold + (c.paid ? 100 : 0)) << c.why;
  }
  // Opens the small fund's track, so the claim refused in the second case now pays.
  Fund().UnlockTrack(true);
  EXPECT_NE(Fund().Claim(1, 2), nullptr);
}

TEST_F(FundTest, ClaimAllPaysReachedOwnedTracksAndSumsEachTypeOnce) {
  BootTasks();
  UseRows(RewardType::KeyBronze);
  SetLevel(5);
  Fund().UnlockTrack(true);
  // Rows 1 and 2 on two owned tracks: 2 x 100 gold and 2 x 10 diamonds, one line for each type.
  RewardList summary = Fund().GetAllReward();
  ASSERT_EQ(summary.size(), 2u);
  EXPECT_EQ(summary[0]->Type, RewardType::Gold);
  EXPECT_EQ(summary[0]->Num, 200);
  EXPECT_EQ(summary[1]->Type, RewardType::Diamond);
  EXPECT_EQ(summary[1]->Num, 20);
  EXPECT_FALSE(Fund().CanGet());
  EXPECT_FALSE(Fund().GetLevelInfo(3)->IsGet(1));

  // The full fund bought later: its track of both reached rows, with its own line.
  Fund().UnlockTrack(false);
  EXPECT_TRUE(Fund().CanGet());
  summary = Fund().GetAllReward();
  // Only the third track is left to pay, 2 x 20 = 40 keys; the claimed tracks add no line.
  ASSERT_EQ(summary.size(), 1u);
  EXPECT_EQ(summary[0]->Type, RewardType::KeyBronze);
  EXPECT_EQ(summary[0]->Num, 40);
}

TEST_F(FundTest, PositionsOfTheBoardFollowLevelsAndClaims) {
  BootTasks();
  UseRows();
  struct Case {
    int level;
    // Flags by row from id 1, in track order; rows not listed stay unclaimed.
    std::vector<std::array<bool, 3>> claims;
    // The highest reached row's level (the first row's when none is reached), the number of
    // reached rows, and the zero-based row to show first, -1 when none is reached.
    int maxLevel, reached, first;
  };
  const Case cases[] = {
      {0, {}, 1, 0, -1},
      {7, {{true, false, false}}, 5, 2, 1},  // row 1 claimed on its only owned track
      {7, {}, 5, 2, 0},
      {7, {{true, false, false}, {true, false, false}}, 5, 2, 1},  // all claimed: the last reached
      {12, {}, 10, 3, 0},
  };
  for (const Case& c : cases) {
    // Rebuilt for each case, so flags set by the case before do not carry over.
    UseRows();
    SetLevel(c.level);
    int id = 0;
    for (const auto& flags : c.claims) {
      FundInfo* info = Fund().GetLevelInfo(++id);
      info->Is1Get = flags[0];
      info->Is2Get = flags[1];
      info->Is3Get = flags[2];
    }
    EXPECT_EQ(Fund().GetMaxLevel(false), c.maxLevel) << "level " << c.level;
    // With true the player's level does not matter: the answer is the table's last level.
    EXPECT_EQ(Fund().GetMaxLevel(true), 10);
    EXPECT_EQ(Fund().GetMaxLevelIndex(), c.reached) << "level " << c.level;
    EXPECT_EQ(Fund().GetFirstLevelIndex(), c.first) << "level " << c.level;
  }
}

TEST_F(FundTest, TheSaveKeepsRowsWithAClaimAndWhatNamesNoRowAsStored) {
  // Row 2 lacks its third flag, 99 and x name no row, and row 3 holds a number instead of a list.
  BootTasks(R"({"ModFund": {"fundInfo": {"2": [0, 1], "99": [1, 1, 1], "x": [1], "3": 7},
               "IsFundUnlocked": 1, "UnLockFundSmall": true}})");
  EXPECT_TRUE(Fund().GetLevelInfo(2)->Is2Get);
  EXPECT_FALSE(Fund().GetLevelInfo(2)->Is3Get);
  EXPECT_TRUE(Fund().IsFundUnlocked);
  EXPECT_TRUE(Fund().UnLockFundSmall);
  EXPECT_FALSE(Fund().UnLockFund);
  // The missing flag is written as 0, the unknown names return unchanged, and row 3 is left out
  // because it has no claim.
  EXPECT_EQ(SaveNow()["ModFund"].ToString(),
            R"({"fundInfo":{"2":[0,1,0],"99":[1,1,1],"x":[1]},"IsFundUnlocked":1,"IsShowGuideUnlock":0,)"
            R"("UnLockFundSmall":true,"UnLockFund":false})");
}

}  // namespace
}  // namespace GameClient
