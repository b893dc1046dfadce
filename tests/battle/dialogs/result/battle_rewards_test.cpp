// The rewards of a finished battle: exact amounts per chapter, days and extra-reward flag, the
// single-precision raise, the piece spreads and the flag taken by the first result only.
#include <algorithm>

#include "battle/dialogs/result/BattleRewards.h"
#include "tests/client/modules/GameClientFixture.h"

namespace Game {
namespace {

using GameClient::RewardHero;
using GameClient::RewardList;
using GameClient::RewardType;

// Boxer, Bomb Man and Murloc usable (UnCommon).
const char* kUnCommonHeroes = R"({"ModGame": {"HeroInfo": {
    "200005": {"State": 2, "Puzzle": 0, "Level": 3},
    "200006": {"State": 2, "Puzzle": 0, "Level": 3},
    "200007": {"State": 1, "Puzzle": 2, "Level": 3}}}})";

// What one reward list adds up to: the single rows keep their amount, while hero pieces are summed
// by rarity. The -1 start tells a missing row from a row of zero. A chapter 1 defeat on day 0 has
// a gold row of 0 but no pass row, so it reads 0 and -1.
struct Sums {
  int exp = -1, gold = -1, pass = -1;  // -1: no such reward in the list
  int uncommon = 0, common = 0;
};

class BattleRewardsTest : public GameClient::Testing::GameClientFixture {
 protected:
  // Adds up the list and checks its order on the way. The reward names only a hero id, so rarity
  // comes from looking that id up in the booted save's UnCommon pool; a hero outside it counts as
  // common.
  Sums Sum(const RewardList& list) {
    Sums sums;
    const auto uncommon = Game().UnCommonHeroPool();
    int lastPieces = 1 << 30;
    GameClient::HeroRarity lastRarity = GameClient::HeroRarity::None;
    for (const auto& reward : list) {
      switch (reward->Type) {
        case RewardType::Exp: sums.exp = reward->Num; break;
        case RewardType::Gold: sums.gold = reward->Num; break;
        case RewardType::PassPoint: sums.pass = reward->Num; break;
        case RewardType::HeroPuzzle: {
          const auto& hero = static_cast<const RewardHero&>(*reward);
          const bool isUnCommon = std::any_of(uncommon.begin(), uncommon.end(), [&](auto* h) { return h->ID == hero.HeroID; });
          const auto rarity = isUnCommon ? GameClient::HeroRarity::UnCommon : GameClient::HeroRarity::Common;
          // The most-first order holds within one rarity, so a change of rarity lifts the limit
          // again. Otherwise 1 uncommon piece followed by a larger common share would fail.
          if (rarity != lastRarity) lastPieces = 1 << 30;
          EXPECT_LE(hero.Num, lastPieces) << "pieces of one rarity are listed most first";
          lastPieces = hero.Num;
          lastRarity = rarity;
          (isUnCommon ? sums.uncommon : sums.common) += hero.Num;
          break;
        }
        default: ADD_FAILURE() << "unexpected reward type " << static_cast<int>(reward->Type);
      }
    }
    return sums;
  }
};

TEST_F(BattleRewardsTest, VictoryAndDefeatGiveTheExactAmounts) {
  BootWith(kUnCommonHeroes);
  struct Case {
    const char* name;
    bool victory;
    int chapter, days;
    bool extra;
    Sums want;
  };
  // The wanted victory gold follows 60 x chapter + days x (3 + 2 x chapter): chapter 7 over 30
  // days is 420 + 510 = 930, and the extra flag raises it to 1116. Experience is 10 a day and
  // stays unraised, as both chapter 3 defeats show with 70.
  const Case cases[] = {
      {"win ch7 30 days extra", true, 7, 30, true, {300, 1116, 540, 1, 24}},
      {"win ch1 10 days", true, 1, 10, false, {100, 110, -1, 0, 22}},
      {"win ch2 10 days (the first with pass points)", true, 2, 10, false, {100, 190, 150, 0, 24}},
      {"win ch5 20 days", true, 5, 20, false, {200, 560, 300, 1, 20}},
      {"loss ch3 7 days", false, 3, 7, false, {70, 63, 35, 0, 0}},
      {"loss ch3 7 days extra", false, 3, 7, true, {70, 75, 42, 0, 0}},
      {"loss ch1 0 days", false, 1, 0, false, {0, 0, -1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RewardList list = c.victory ? BattleRewards::Victory(Game(), c.chapter, c.days, c.extra)
                                      : BattleRewards::Defeat(c.chapter, c.days, c.extra);
    // The two rows are read by index below, so a shorter list has to stop the case here.
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0]->Type, RewardType::Exp) << "experience first, then gold";
    EXPECT_EQ(list[1]->Type, RewardType::Gold);
    const Sums got = Sum(list);
    EXPECT_EQ(got.exp, c.want.exp);
    EXPECT_EQ(got.gold, c.want.gold);
    EXPECT_EQ(got.pass, c.want.pass);
    EXPECT_EQ(got.uncommon, c.want.uncommon);
    EXPECT_EQ(got.common, c.want.common);
  }
}

TEST_F(BattleRewardsTest, WithoutAnUnCommonHeroOnlyCommonPiecesAreGiven) {
  BootWith();
  ASSERT_TRUE(Game().UnCommonHeroPool().empty());
  const Sums got = Sum(BattleRewards::Victory(Game(), 10, 20, false));
  EXPECT_EQ(got.uncommon, 0);
  // The pieces an uncommon hero could have taken are not lost: the whole 20 go to common heroes.
  EXPECT_EQ(got.common, 20);
  EXPECT_EQ(got.gold, 600 + 20 * 23);
}

TEST(BattleRewardsRaise, EveryMultipleOfFiveIsRaisedExactlyByAFifth) {
  // A double product would give 1115 for 930 (and many more like it).
  for (int value = 0; value <= 200000; value += 5) {
    // Dividing first is exact only for multiples of five, which is why the loop steps by 5.
    ASSERT_EQ(BattleRewards::Raise(value), value / 5 * 6) << value;
  }
  // Other values drop the fraction: 63 x 1.2 is 75.6 and gives 75, 1 x 1.2 gives 1.
  EXPECT_EQ(BattleRewards::Raise(63), 75);
  EXPECT_EQ(BattleRewards::Raise(1), 1);
}

TEST_F(BattleRewardsTest, TheExtraFlagIsTakenByTheFirstResultOnly) {
  BootWith();
  Game().IsExtraFinishReward = true;
  EXPECT_TRUE(BattleRewards::TakeExtraFlag(Game()));
  EXPECT_FALSE(Game().IsExtraFinishReward);
  EXPECT_FALSE(BattleRewards::TakeExtraFlag(Game()));
}

}  // namespace
}  // namespace Game
