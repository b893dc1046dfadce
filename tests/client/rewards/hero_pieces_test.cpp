// Hero pools and random hero pieces with seeded draws, and the battle skill lists.
#include <set>

#include "engine/core/Random.h"
#include "tests/client/modules/GameClientFixture.h"
#include "tests/engine/support/ErrorLines.h"

namespace GameClient {
namespace {

// Boxer, Bomb Man and Murloc usable (UnCommon); no Rare hero unlocked.
const char* kThreeUnCommon = R"({"ModGame": {"HeroInfo": {
    "200005": {"State": 2, "Puzzle": 0, "Level": 3},
    "200006": {"State": 2, "Puzzle": 0, "Level": 3},
    "200007": {"State": 1, "Puzzle": 2, "Level": 3}}}})";

// Gives the seeded tests one shared check, so that a draw is judged by rules that hold for
// whichever heroes the seed picks, not by an exact result.
class HeroPiecesTest : public Testing::GameClientFixture {
 protected:
  static int Sum(const HeroPieceMap& pieces) {
    int sum = 0;
    for (const auto& [hero, count] : pieces) sum += count;
    return sum;
  }
  // A well-formed list hands out exactly `total` pieces to at most `maxHeroes` different heroes of
  // the pool, with no zero or negative share. Heroes are compared by pointer, so `pool` has to
  // come from the same booted client as `pieces`. The seed is only printed, to let a failing draw
  // be repeated.
  static void ExpectWellFormed(const HeroPieceMap& pieces, int total, std::size_t maxHeroes,
                               const std::vector<const HeroData*>& pool, std::uint64_t seed) {
    EXPECT_EQ(Sum(pieces), total) << "seed " << seed;
    EXPECT_LE(static_cast<std::size_t>(pieces.Count()), maxHeroes) << "seed " << seed;
    std::set<const HeroData*> seen;
    for (const auto& [hero, count] : pieces) {
      EXPECT_GT(count, 0) << "seed " << seed << " hero " << hero->ID;
      EXPECT_NE(std::find(pool.begin(), pool.end(), hero), pool.end()) << "seed " << seed;
      EXPECT_TRUE(seen.insert(hero).second) << "hero listed twice, seed " << seed;
    }
  }
};

// Totals run from 1 (seed 120) to 120 (seed 119), so lists with fewer pieces than the pool's four
// heroes are covered too.
TEST_F(HeroPiecesTest, RandomListsAreWholeAndPositiveForManySeeds) {
  BootWith(kThreeUnCommon);
  const std::vector<const HeroData*> common = Game().CommonHeroPool();
  ASSERT_EQ(common.size(), 4u);
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Engine::Random random(seed);
    // The game keeps a pointer to a generator that lives for one pass of the loop. Each pass
    // installs its own before drawing, and the nullptr after the loop removes the pointer to the
    // last one.
    Game().SetRandom(&random);
    const int total = 1 + static_cast<int>(seed % 120);
    ExpectWellFormed(Game().GetRandomHeroPuzzleList(HeroRarity::Common, total), total, 4, common,
                     seed);
  }
  Game().SetRandom(nullptr);
}

// Totals of 1 and 2 are smaller than the pool of three, so some heroes must be left out instead of
// listed with 0. Totals such as 7, 40 and 41 do not divide by three, and the remainder must still
// be handed out for the sum to match.
TEST_F(HeroPiecesTest, AverageListsNeverGiveANegativeOrEmptyShare) {
  BootWith(kThreeUnCommon);
  const std::vector<const HeroData*> uncommon = Game().UnCommonHeroPool();
  ASSERT_EQ(uncommon.size(), 3u);
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Engine::Random random(seed);
    Game().SetRandom(&random);
    for (int total : {1, 2, 3, 7, 12, 40, 41}) {
      ExpectWellFormed(Game().GetAverageHeroPuzzleList(HeroRarity::UnCommon, total), total, 3,
                       uncommon, seed);
    }
    // Common below 40 pieces goes to at most seven drawn heroes; from 40 over the whole pool.
    ExpectWellFormed(Game().GetAverageHeroPuzzleList(HeroRarity::Common, 39), 39, 7,
                     Game().CommonHeroPool(), seed);
    ExpectWellFormed(Game().GetAverageHeroPuzzleList(HeroRarity::Common, 40), 40, 4,
                     Game().CommonHeroPool(), seed);
  }
  Game().SetRandom(nullptr);
}

// Asking for a list from an empty pool yields an empty list, while a single random reward always
// has to name a hero and so falls back to a Common one. The two calls differ here, and callers of
// the list must cope with a count of 0.
TEST_F(HeroPiecesTest, EmptyPoolsGiveNothingAndRandomTypesFallBackToCommon) {
  BootWith();  // no UnCommon or Rare hero unlocked
  EXPECT_TRUE(Game().UnCommonHeroPool().empty());
  EXPECT_EQ(Game().GetRandomHeroPuzzleList(HeroRarity::Rare, 10).Count(), 0);
  EXPECT_EQ(Game().GetAverageHeroPuzzleList(HeroRarity::UnCommon, 50).Count(), 0);
  const std::vector<const HeroData*> common = Game().CommonHeroPool();
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    Engine::Random random(seed);
    Game().SetRandom(&random);
    for (RewardType type : {RewardType::HeroPuzzleRandomU, RewardType::HeroPuzzleRandomR,
                            RewardType::HeroPuzzleRandomCU, RewardType::HeroPuzzleRandomC}) {
      const HeroData* hero = Game().GetRandomHeroPuzzleReward(type);
      ASSERT_NE(hero, nullptr);
      EXPECT_EQ(hero->rarity, HeroRarity::Common);
    }
  }
  Game().SetRandom(nullptr);
}

// Being unlocked is not enough to enter a pool: while the hero is in UnlockHeroList the Rare pool
// stays empty. Clearing that list alone brings the hero in, with no further change to its state.
TEST_F(HeroPiecesTest, HeroesWaitingForTheirUnlockPopupGetNoRandomPieces) {
  BootWith(kThreeUnCommon);
  Game().GetHeroInfo(200008)->SetPuzzleCount(1);  // unlocks the Bat Lord, who now waits
  EXPECT_EQ(Game().GetHeroInfo(200008)->State, HeroState::UnLock);
  EXPECT_TRUE(Game().RareHeroPool().empty());
  Game().UnlockHeroList.clear();  // the home board showed the popup
  EXPECT_EQ(Game().RareHeroPool().size(), 1u);
}

TEST_F(HeroPiecesTest, BattleSkillListsFollowTheHeroesAndTheirLevels) {
  BootWith(R"({"ModGame": {"HeroInfo": {"200001": {"State": 3, "Level": 9},
                                       "200002": {"State": 3, "Level": 1}}}})");
  // The skills come back in the order of this list, which is why the second hero's only skill is
  // found at index 5, after the first hero's five.
  const std::vector<int> heroes = {200001, 200002};
  const SkillList hero = Game().GetSkillByPool(PoolType::Hero, &heroes);
  ASSERT_EQ(hero.size(), 6u);  // five of the Archer's (level 9), one of the Bull Warrior's
  EXPECT_EQ(hero[0]->SkillID, 100001);
  EXPECT_EQ(hero[4]->SkillID, 100005);
  EXPECT_EQ(hero[5]->SkillID, 100008);
  const SkillList common = Game().GetSkillByPool(PoolType::Common, &heroes);
  for (const auto& skill : common) {
    // The type test must come before the cast, because the pool also holds plain skills that are
    // not HeroSkillData.
    if (IsHeroSkillType(skill->SkillType)) {
      // Hero skills in the Common pool are limited to the heroes passed in; plain skills carry no
      // owner and are not checked.
      const int owner = static_cast<const HeroSkillData&>(*skill).HeroID();
      EXPECT_TRUE(owner == 200001 || owner == 200002) << "skill " << skill->SkillID;
    }
  }
  const SkillList* boss = Game().GetSkillsByPool(PoolType::Boss);
  ASSERT_NE(boss, nullptr);
  // The hero list does not narrow the Boss pool: the filtered call returns as many skills as the
  // whole pool.
  EXPECT_EQ(Game().GetSkillByPool(PoolType::Boss, &heroes).size(), boss->size());
}

// The hero's level asks for five skills but the row names three, so the list must end at three and
// not read past the row's skills.
TEST_F(HeroPiecesTest, AHeroListingFewerSkillsThanItsLevelUnlocksGivesWhatItHas) {
  ::Testing::ExpectErrorLines({"resolves 3 skills"});
  Framework::JObject data = Framework::JObject::OptParse(Testing::AuthoredDataText());
  // These arrays share their storage with `data`, so replacing cell 1, the skill list, changes
  // what data.ToString() returns for the boot.
  Framework::JArray archer = data["Hero"]["Values"].AsArray()[0].AsArray();
  archer.Set(1, "100001|100002|100003");
  BootWith(R"({"ModGame": {"HeroInfo": {"200001": {"State": 3, "Level": 9}}}})", data.ToString());
  const std::vector<int> heroes = {200001};
  EXPECT_EQ(Game().GetSkillByPool(PoolType::Hero, &heroes).size(), 3u);
  EXPECT_TRUE(log.Contains("lists 3 skills but level 9 unlocks 5"));
  EXPECT_TRUE(log.Contains("resolves 3 skills"));  // the start-up check named the cell
}

}  // namespace
}  // namespace GameClient
