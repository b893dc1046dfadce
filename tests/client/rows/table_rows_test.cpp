// Cell grammar and row helpers of the configuration tables.
#include <gtest/gtest.h>

#include "client/rows/ChapterData.h"
#include "client/rows/HeroData.h"
#include "client/rows/LevelData.h"
#include "client/rows/MonsterData.h"
#include "client/rows/RewardBoxData.h"
#include "client/rows/SkillData.h"
#include "client/rows/TroopData.h"
#include "engine/core/Random.h"
#include "framework/tabledb/JsonLiteDB.h"

namespace GameClient {
namespace {

// One table of one row: {"T": {"Columes": [...], "Values": [[...]]}}.
class OneRow {
 public:
  // Both arguments are raw JSON fragments, so callers quote text cells themselves. The steps
  // depend on each other: the table must be loaded before a reader exists, and Read() has to move
  // to the row before cells are taken. The reader and cells are optional so that they can be built
  // here, after the load. Members are destroyed in reverse order, cells first and database last.
  OneRow(const std::string& columns, const std::string& values) {
    db_.Load("{\"T\": {\"Columes\": [" + columns + "], \"Values\": [[" + values + "]]}}");
    reader_.emplace(db_["T"]->GetReader());
    reader_->Read();
    cells_.emplace(*reader_, "T");
  }
  const RowCells& Cells() const { return *cells_; }

 private:
  Framework::JsonLiteDB db_;
  std::optional<Framework::JsonLiteDB::TableReader> reader_;
  std::optional<RowCells> cells_;
};

const char* kChapterColumns =
    R"("ChapterID", "GoalDay1", "GoalDay2", "GoalDay3", "GoalReward1", "GoalReward2", "GoalReward3", "MaxExp")";

// A GoalDay3 of 0 marks a chapter with two goals. The second goal's day, 20, is then the total,
// and the filled third reward cell is not read into GoalReward3.
TEST(ChapterRow, TwoGoalChapterIgnoresItsThirdRewardCell) {
  OneRow row(kChapterColumns, R"(1, 10, 20, 0, "1,100", "2,5", "1,999", 40)");
  ChapterData chapter(row.Cells());
  EXPECT_EQ(chapter.TotalDay, 20);
  EXPECT_TRUE(chapter.GoalReward3.empty());
  EXPECT_FALSE(chapter.HasThreeGoals());
}

// Entries are split by bars and their fields by commas: type, amount and an optional hero id.
// "30,5,200003" becomes a RewardHero, while "30,5" without an id stays a plain reward of the same
// type. For gold the extra 7 does not make it a hero reward.
TEST(ChapterRow, GoalEntriesBecomeHeroOrPlainRewards) {
  OneRow row(kChapterColumns, R"(2, 5, 10, 15, "30,5,200003|30,5|1,100,7", "2,5", "3,1", 0)");
  ChapterData chapter(row.Cells());
  ASSERT_EQ(chapter.GoalReward1.size(), 3u);
  auto* hero = dynamic_cast<RewardHero*>(chapter.GoalReward1[0].get());
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->HeroID, 200003);
  EXPECT_EQ(hero->Num, 5);
  EXPECT_EQ(dynamic_cast<RewardHero*>(chapter.GoalReward1[1].get()), nullptr);
  EXPECT_EQ(chapter.GoalReward1[1]->Type, RewardType::HeroPuzzle);
  EXPECT_EQ(chapter.GoalReward1[2]->Type, RewardType::Gold);
  EXPECT_EQ(chapter.GoalReward1[2]->Num, 100);
  // With a third goal set, its day is the total.
  EXPECT_EQ(chapter.TotalDay, 15);
  EXPECT_EQ(chapter.GoalReward3.size(), 1u);
}

// A required reward cell that is empty fails the row just as an absent column does. The error
// carries the table, the zero-based row and the column, so that a bad cell can be found in the
// data.
TEST(ChapterRow, EmptyGoalRewardAndMissingRequiredCellAreErrors) {
  OneRow empty(kChapterColumns, R"(1, 10, 20, 0, "", "2,5", "", 40)");
  EXPECT_THROW(ChapterData{empty.Cells()}, RowError);
  OneRow missing(R"("ChapterID", "GoalDay1", "GoalReward1", "GoalReward2")", R"(1, 10, "1,1", "1,1")");
  try {
    ChapterData chapter(missing.Cells());
    // Reached only when nothing was thrown, so a silent load counts as a failure.
    ADD_FAILURE() << "a chapter without GoalDay2 loaded";
  } catch (const RowError& error) {
    EXPECT_EQ(error.Table(), "T");
    EXPECT_EQ(error.Row(), 0);
    EXPECT_EQ(error.Column(), "GoalDay2");
  }
}

// Repeated entries are kept, not merged: "1#300" at both ends gives two rewards of 300. An amount
// such as "3x0" fails the whole row instead of being read as 3.
TEST(RewardBoxRow, EntriesKeepCellOrderAndUnparsableAmountsFail) {
  OneRow row(R"("ID", "Type", "Reward")", R"(7, 3, "1#300|32#5|1#300")");
  RewardBoxData box(row.Cells());
  ASSERT_EQ(box.Reward.size(), 3u);
  EXPECT_EQ(box.Type, RewardBoxType::GameWin);
  EXPECT_EQ(box.Reward[1]->Type, RewardType::HeroPuzzleRandomC);
  EXPECT_EQ(box.Reward[2]->Num, 300);
  OneRow bad(R"("ID", "Type", "Reward")", R"(7, 3, "1#3x0")");
  EXPECT_THROW(RewardBoxData{bad.Cells()}, RowError);
}

TEST(SkillRow, AppearConditionsAndNoneMarkers) {
  const char* columns =
      R"("SkillID", "Rarity", "Type", "Pool", "PreActiveSkillID", "Param", "Ancillary", "AppearCondition")";
  OneRow conditions(columns, R"(1, 2, 12, "1|3", "-1", "200004.0", "", "2#5|3")");
  HeroSkillData skill(conditions.Cells());
  ASSERT_TRUE(skill.appearCodition.has_value());
  // In "2#5|3" the first condition carries the value 5; the second has none and is stored with 0.
  // A condition without a value is therefore still present in the map.
  EXPECT_EQ(skill.appearCodition->at(SkillAppearCondition::Day), 5);
  EXPECT_EQ(skill.appearCodition->at(SkillAppearCondition::BestBox), 0);
  // The owner comes from the Param cell, whose decimal text "200004.0" is converted to a whole id.
  EXPECT_EQ(skill.HeroID(), 200004);
  EXPECT_TRUE(skill.IsRandomHeroSkill());
  EXPECT_FALSE(skill.IsHavePreActiveSkill());
  EXPECT_EQ(skill.Pool, (std::vector<int>{1, 3}));

  OneRow none(columns, R"(2, 1, 3, "1", "100001|100002", "0.1", "", "-1")");
  SkillData plain(none.Cells());
  // "-1" leaves the optional unset, which differs from a map that is present but empty.
  EXPECT_FALSE(plain.appearCodition.has_value());
  EXPECT_TRUE(plain.IsHavePreActiveSkill());
  EXPECT_FLOAT_EQ(plain.P(0), 0.1f);

  // In a "-1" column an empty cell is an error, not none.
  OneRow empty(columns, R"(3, 1, 3, "1", "", "0.1", "", "-1")");
  EXPECT_THROW(SkillData{empty.Cells()}, RowError);
}

TEST(MonsterRow, PassivesResistancesAndSummons) {
  OneRow row(R"("MonID", "HP", "Resistance", "PassiveSkill", "Summoner", "SummonerArea")",
             R"(301, 50, "1#2.0|3#0.5", "2#1.5#3|1", "3|302|8.0|4|2.0", "1|2#4")");
  // In "1#2.0|3#0.5" attribute 1 is Physics and 3 is Fire. Water is not listed and reads as 0, so
  // a caller cannot tell an absent resistance from a written 0.
  MonsterData monster(row.Cells());
  EXPECT_FLOAT_EQ(monster.GetRsistance(AttackAttribute::Physics), 2.0f);
  EXPECT_FLOAT_EQ(monster.GetRsistance(AttackAttribute::Water), 0.0f);
  EXPECT_EQ(monster.GetAttributeRsistance(),
            (std::vector<AttackAttribute>{AttackAttribute::Physics, AttackAttribute::Fire}));
  // PassiveParams returns a pointer that is dereferenced next, so the test stops here if the
  // passive is absent.
  ASSERT_TRUE(monster.GetIsHavePassiveSkill(MonsterPassiveSkillType::SpeedUp));
  EXPECT_EQ(*monster.PassiveParams(MonsterPassiveSkillType::SpeedUp), (std::vector<float>{1.5f, 3.0f}));
  // Passive 1 is written without parameters: it is present, with an empty list, and so gives a
  // valid pointer.
  EXPECT_TRUE(monster.PassiveParams(MonsterPassiveSkillType::Immunity)->empty());
  ASSERT_TRUE(monster.summonerData.has_value());
  EXPECT_EQ(monster.summonerData->summonerType, SummonerType::CycleBirthPos);
  EXPECT_EQ(monster.summonerData->monsterID, 302);
  EXPECT_FLOAT_EQ(monster.summonerData->singleTime(), 0.5f);
  // The vertical range is the part of "1|2#4" after the bar, from 2 to 4.
  EXPECT_EQ(monster.summonerData->minY, 2);
  EXPECT_EQ(monster.summonerData->maxY, 4);

  // "-1" means none in each of these four cells, and the row loads without an HP column.
  OneRow plain(R"("MonID", "Resistance", "PassiveSkill", "Summoner", "SummonerArea")",
               R"(302, "-1", "-1", "-1", "-1")");
  MonsterData quiet(plain.Cells());
  EXPECT_FALSE(quiet.summonerData.has_value());
  EXPECT_TRUE(quiet.passiveSkills.empty());
}

TEST(HeroRow, SkillsResolveInOrderAndNotOpenHeroesReadLittle) {
  auto first = std::make_shared<SkillData>();
  first->SkillID = 100001;
  // Stands in for the skill table: one id is known and the others give null, which is what the row
  // sees for a skill that does not exist.
  const SkillLookup lookup = [&](int id) -> std::shared_ptr<const SkillData> {
    return id == 100001 ? first : nullptr;
  };
  const char* columns = R"("HeroID", "Skills", "Attributes", "Rarity", "Attack", "UnlockGoal")";
  OneRow open(columns, R"(200001, "100001|100009|100001", 1, 1, "10|12", 0)");
  HeroData hero(open.Cells(), lookup);
  ASSERT_EQ(hero.skills.size(), 1u);  // the unknown and the repeated id are skipped
  // Levels count from 1, so level 2 takes the second cell entry. A level beyond the list gives 0
  // instead of reading past its end.
  EXPECT_EQ(hero.AttackAtLevel(2), 12);
  EXPECT_EQ(hero.AttackAtLevel(3), 0);
  // An attribute of "-1" marks the hero as not open, and the later cells are then left at their
  // defaults: the written rarity 2 and goal 5 do not appear.
  OneRow unknown(columns, R"(200011, "-1", "-1", 2, "", 5)");
  HeroData hidden(unknown.Cells(), lookup);
  EXPECT_TRUE(hidden.IsNotOpen);
  EXPECT_EQ(hidden.attribute, AttackAttribute::UnKnown);
  EXPECT_EQ(hidden.rarity, HeroRarity::None);
  EXPECT_EQ(hidden.UnlockGoal, 0);
  // Having no skills does not close a hero. The attribute 3 is valid here, so the unlock goal is
  // read.
  OneRow listed(columns, R"(200012, "-1", 3, 2, "", 5)");
  HeroData later(listed.Cells(), lookup);
  EXPECT_EQ(later.attribute, AttackAttribute::Fire);
  EXPECT_EQ(later.UnlockGoal, 5);
}

// A single number in Area sets both ends of the range, so a random draw can only give 3.
TEST(TroopRow, SingleAreaNumberAndBirthTiming) {
  OneRow row(R"("ID", "MonsterID", "MonsterCount", "Area", "BirthTime")",
             R"(400, "301|302", "2|2", "3", 2.0)");
  TroopData troop(row.Cells());
  EXPECT_EQ(troop.minY, 3);
  EXPECT_EQ(troop.maxY, 3);
  Engine::Random random(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(troop.GetBirthY(random), 3);
  // The 0.5 fits a birth time of 2.0 spread over 2 + 2 = 4 monsters.
  EXPECT_FLOAT_EQ(troop.GetMonsterBirthTime(), 0.5f);
  // Two monster ids need two counts; a shorter list fails the row.
  OneRow uneven(R"("ID", "MonsterID", "MonsterCount", "Area")", R"(401, "301|302", "2", "1|3")");
  EXPECT_THROW(TroopData{uneven.Cells()}, RowError);
}

// The wait before a wave is the birth time of the troop before it plus the interval stored at that
// previous index. The first wave has no troop before it and waits 1.0, not the 5.0 in the cell.
TEST(LevelRow, WaveWaitsAndMissingTroops) {
  auto troop = std::make_shared<TroopData>();
  troop->birthTime = 3.0f;
  const TroopLookup lookup = [&](int id) -> std::shared_ptr<const TroopData> {
    return id == 1 ? troop : nullptr;
  };
  OneRow row(R"("LevelID", "Troop", "Intervals", "MulHp")", R"("1005", "1|9|1", "5.0|8.0", 1.5)");
  LevelData level(row.Cells(), lookup);
  EXPECT_EQ(level.levelID, "1005");
  EXPECT_FLOAT_EQ(level.GetIntervals(0), 1.0f);
  EXPECT_FLOAT_EQ(level.GetIntervals(1), 8.0f);  // 3 + 5
  EXPECT_FLOAT_EQ(level.GetIntervals(2), 8.0f);  // missing troop: 0 + 8
  // A missing troop keeps its place as null, so later troops and intervals still line up. Code
  // that walks troopData has to test for null.
  EXPECT_EQ(level.troopData[1], nullptr);
  EXPECT_FLOAT_EQ(level.mulAttack, 0.0f);  // an unwritten multiplier defaults to 0
  // The second number is padded to three digits behind the first: 12 becomes "012" after "1", and
  // 3 becomes "003" after "12".
  EXPECT_EQ(LevelData::LevelKey(1, 12), "1012");
  EXPECT_EQ(LevelData::LevelKey(12, 3), "12003");
}

}  // namespace
}  // namespace GameClient
