// The hero collection's rules: summon needs, next-level costs by rarity, the level-up that
// spends nothing unless both gold and pieces suffice, and the collection's sort orders.
#include "client/modules/HeroRules.h"

#include <memory>

#include "tests/client/modules/GameClientFixture.h"

namespace GameClient {
namespace {

using HeroRules::LevelUpCheck;

// Checks the price lookup at both ends and in the middle of each rarity's table. The rows are
// keyed by the level to be reached, so level 14 reads row 15. At 15 there is no row 16 and the
// price of row 14 is returned: for Rare that gives 150000 at level 14 but 120000 at level 15. The
// result alone therefore does not show that a hero is at the top.
TEST(HeroRules, NextLevelCostByRarityAndLevel) {
  struct Case {
    HeroRarity rarity;
    int level;
    int gold;
    int pieces;
  };
  const Case cases[] = {
      {HeroRarity::Common, 1, 100, 5},       {HeroRarity::Common, 8, 16500, 1000},
      {HeroRarity::Common, 14, 90000, 6500}, {HeroRarity::Common, 15, 75000, 5250},  // the top level: row 14
      {HeroRarity::UnCommon, 3, 500, 5},     {HeroRarity::UnCommon, 4, 1000, 10},
      {HeroRarity::UnCommon, 1, 500, 5},  // below the start level: the table's first entry
      {HeroRarity::UnCommon, 14, 100000, 2000}, {HeroRarity::UnCommon, 15, 82500, 1600},
      {HeroRarity::Rare, 5, 5000, 5},        {HeroRarity::Rare, 2, 5000, 5},
      {HeroRarity::Rare, 14, 150000, 300},   {HeroRarity::Rare, 15, 120000, 225},
  };
  for (const Case& c : cases) {
    const HeroLevelUpRes cost = HeroRules::NextLevelCost(DefaultHeroLevelUpRes(c.rarity), c.level);
    EXPECT_EQ(cost.Gold, c.gold) << "rarity " << static_cast<int>(c.rarity) << " level " << c.level;
    EXPECT_EQ(cost.Puzzle, c.pieces) << "rarity " << static_cast<int>(c.rarity) << " level " << c.level;
  }
  // An empty table gives a price of zero and does not fail.
  const HeroLevelUpRes none = HeroRules::NextLevelCost({}, 3);
  EXPECT_EQ(none.Gold + none.Puzzle, 0);
}

TEST(HeroRules, StartLevelsAndSummonNeeds) {
  // A module built without a client is enough, as the needs do not depend on a save.
  GameModule game;
  const HeroRarity rarities[] = {HeroRarity::Common, HeroRarity::UnCommon, HeroRarity::Rare,
                                 HeroRarity::None};
  const int needs[] = {10, 5, 3, 0};
  const int starts[] = {1, 3, 5, 1};
  // The three lists run in parallel. The rarity None needs no pieces and starts at level 1.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(HeroRules::SummonNeed(game, rarities[i]), needs[i]) << i;
    EXPECT_EQ(HeroRules::StartLevel(rarities[i]), starts[i]) << i;
  }
}

// Hero rows and records without a client: id, rarity, unlock goal and state.
class HeroOrderTest : public ::testing::Test {
 protected:
  // Builds a hero row and its record. The record is given the row's address before the row moves
  // into rows_. That is sound because moving a unique_ptr leaves the object where it is, so the
  // address also holds when the vector grows.
  HeroInfo* Add(int id, HeroState state, int goal = 0, HeroRarity rarity = HeroRarity::Common) {
    auto row = std::make_unique<HeroData>();
    row->ID = id;
    row->rarity = rarity;
    row->UnlockGoal = goal;
    infos_.push_back(std::make_unique<HeroInfo>(nullptr, row.get(), state, 1));
    rows_.push_back(std::move(row));
    return infos_.back().get();
  }
  static std::vector<int> Ids(const std::vector<HeroInfo*>& heroes) {
    std::vector<int> ids;
    for (const HeroInfo* hero : heroes) ids.push_back(hero->Data->ID);
    return ids;
  }

 private:
  // Declared before infos_, so the rows are destroyed after the records that point to them.
  std::vector<std::unique_ptr<HeroData>> rows_;
  std::vector<std::unique_ptr<HeroInfo>> infos_;
};

TEST_F(HeroOrderTest, UnlockedSectionListsUsableHeroesFirstEachByIdWhateverTheRarity) {
  const std::vector<HeroInfo*> given = {
      Add(200009, HeroState::UnLock, 0, HeroRarity::Rare), Add(200007, HeroState::CanUse),
      Add(200002, HeroState::UnLock), Add(200010, HeroState::CanUse, 0, HeroRarity::Rare),
      Add(200003, HeroState::CanUse, 0, HeroRarity::UnCommon)};
  // The usable heroes 3, 7 and 10 come first and the merely unlocked 2 and 9 follow, each group by
  // rising id. The Rare and UnCommon ones get no better place.
  EXPECT_EQ(Ids(HeroRules::UnlockedOrder(given)),
            (std::vector<int>{200003, 200007, 200010, 200002, 200009}));
  EXPECT_TRUE(HeroRules::UnlockedOrder({}).empty());
}

TEST_F(HeroOrderTest, LockedSectionListsChapterGoalsThenEventHeroesThenUnknownOnes) {
  const std::vector<HeroInfo*> locked = {
      Add(200004, HeroState::Lock, 7), Add(200003, HeroState::Lock, 0),
      Add(200005, HeroState::Lock, 2), Add(200006, HeroState::Lock, 1),  // goal 1: no card
      Add(200001, HeroState::Lock, -1), Add(200008, HeroState::Lock, 7),
      Add(200002, HeroState::Lock, 3)};
  const std::vector<HeroInfo*> unknown = {Add(200012, HeroState::UnKnown),
                                          Add(200011, HeroState::UnKnown)};
  // Goals 2, 3, 7 and 7 give 200005, 200002, 200004 and 200008. Next come 200001 and 200003, whose
  // goals of -1 and 0 name no chapter. The hero with goal 1 is left out, and the unknown heroes
  // keep the order they were given in.
  EXPECT_EQ(Ids(HeroRules::LockedOrder(locked, unknown)),
            (std::vector<int>{200005, 200002, 200004, 200008, 200001, 200003, 200012, 200011}));
}

class HeroLevelUpTest : public Testing::GameClientFixture {
 protected:
  void SetUp() override {
    GameClientFixture::SetUp();
    BootWith();
  }
  // Gives the player `gold` and sets one hero's record; returns that hero.
  HeroInfo& Hero(int gold, int id, int state, int pieces, int level) {
    // This set-up can itself cause saves, so the tests read the write count only after calling it.
    Gold().SetAmount(gold);
    HeroInfo& hero = *Game().GetHeroInfo(id);
    // The state is set before the pieces, and a locked hero that receives pieces becomes unlocked.
    // The locked case below therefore passes 0 pieces to stay locked.
    hero.State = static_cast<HeroState>(state);
    hero.SetPuzzleCount(pieces);
    hero.SetLevel(level);
    return hero;
  }
  BagItemInfo& Gold() { return *Bag().AcquireItemInfo(ItemType::Gold); }
  // Returns the newest write without forcing a new one, unlike SaveNow, so it shows what the
  // level-up itself has stored. The result is an empty object if nothing was written.
  Framework::JObject LastSave() const {
    for (auto it = store->writes.rbegin(); it != store->writes.rend(); ++it) {
      if (it->first == "SaveData") return Framework::JObject::OptParse(it->second);
    }
    return Framework::JObject();
  }
};

TEST_F(HeroLevelUpTest, EnoughGoldAndPiecesSpendBothRaiseTheLevelAndWriteOnce) {
  struct Case {
    int id, state, gold, pieces, level;  // before
    int goldAfter, piecesAfter;
  };
  const Case cases[] = {
      {200001, 2, 100, 5, 1, 0, 0},        // Common 1 -> 2 for 100 gold and 5 pieces
      {200005, 3, 700, 9, 3, 200, 4},      // UnCommon 3 -> 4 for 500 and 5
      {200008, 2, 150000, 300, 14, 0, 0},  // Rare 14 -> 15 for 150000 and 300
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    HeroInfo& hero = Hero(c.gold, c.id, c.state, c.pieces, c.level);
    const std::size_t writes = SaveWrites();
    EXPECT_EQ(HeroRules::LevelUp(hero, Gold()), LevelUpCheck::Ready);
    EXPECT_EQ(hero.Level(), c.level + 1);
    EXPECT_EQ(hero.PuzzleCount(), c.piecesAfter);
    EXPECT_EQ(Gold().Amount, c.goldAfter);
    // The level, the pieces and the gold must go out in one write. With separate writes, a stop in
    // between could leave a save where the gold is spent but the level not raised.
    EXPECT_EQ(SaveWrites(), writes + 1);
    const Framework::JObject saved = LastSave();
    const Framework::JToken record = saved["ModGame"]["HeroInfo"][std::to_string(c.id)];
    // The fallback values differ from the expected ones, so a missing member fails the comparison.
    // For gold and pieces the fallback is -1, because 0 is a valid result there.
    EXPECT_EQ(record["Level"].OptInt(0), c.level + 1);
    EXPECT_EQ(record["Puzzle"].OptInt(-1), c.piecesAfter);
    EXPECT_EQ(saved["ModBag"]["1"]["Amount"].OptInt(-1), c.goldAfter);
  }
}

TEST_F(HeroLevelUpTest, RefusedLevelUpSpendsNothingRaisesNothingAndWritesNothing) {
  struct Case {
    const char* what;
    int id, state, gold, pieces, level;
    LevelUpCheck answer;
  };
  // Each refusal has its own answer. The last three cases have plenty of gold, so the level or the
  // state decides there and not the price.
  const Case cases[] = {
      {"gold short", 200001, 2, 99, 5, 1, LevelUpCheck::ShortOfGold},
      {"pieces short", 200001, 3, 100, 4, 1, LevelUpCheck::ShortOfPieces},
      {"both short", 200005, 2, 10, 0, 3, LevelUpCheck::ShortOfBoth},
      {"at level 15", 200008, 2, 999999, 999, 15, LevelUpCheck::MaxLevel},
      {"not summoned", 200006, 1, 999999, 999, 3, LevelUpCheck::NotSummoned},
      {"locked", 200009, 0, 999999, 0, 5, LevelUpCheck::NotSummoned},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeroInfo& hero = Hero(c.gold, c.id, c.state, c.pieces, c.level);
    const std::size_t writes = SaveWrites();
    // The check and the level-up itself must agree, so a screen that asks first shows the same
    // reason the player would get.
    EXPECT_EQ(HeroRules::CheckLevelUp(hero, Gold().Amount), c.answer);
    EXPECT_EQ(HeroRules::LevelUp(hero, Gold()), c.answer);
    EXPECT_EQ(hero.Level(), c.level);
    EXPECT_EQ(hero.PuzzleCount(), c.pieces);
    EXPECT_EQ(Gold().Amount, c.gold);
    // Without this, a refused attempt that changed nothing could still cost a write.
    EXPECT_EQ(SaveWrites(), writes);
  }
}

TEST_F(HeroLevelUpTest, SummonNeedsTheRarityPieces) {
  HeroInfo& rare = Hero(0, 200008, 1, 2, 5);  // Rare: 3 pieces
  EXPECT_FALSE(HeroRules::Summon(rare));
  EXPECT_EQ(rare.State, HeroState::UnLock);
  EXPECT_EQ(rare.PuzzleCount(), 2);
  // One piece more than needed: 4 - 3 = 1, so summoning takes the price and leaves the surplus on
  // the record.
  rare.SetPuzzleCount(4);
  EXPECT_TRUE(HeroRules::Summon(rare));
  EXPECT_EQ(rare.State, HeroState::CanUse);
  EXPECT_EQ(rare.PuzzleCount(), 1);
  EXPECT_FALSE(HeroRules::Summon(rare));  // already summoned
  EXPECT_EQ(rare.PuzzleCount(), 1);
}

}  // namespace
}  // namespace GameClient
