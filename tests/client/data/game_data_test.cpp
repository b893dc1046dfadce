// The authored data set: every table loads, the validator finds nothing, every text key the
// rows reach exists in the three languages, and the validator names the cell of a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "client/data/GameDataValidator.h"
#include "client/modules/GameModule.h"
#include "client/modules/ItemModule.h"
#include "engine/core/Log.h"
#include "framework/json/JsonReader.h"
#include "tests/client/data/GameDataFiles.h"
#include "tests/engine/support/ErrorLines.h"

namespace GameClient {
namespace {

using Testing::LoadAuthoredData;

std::string Describe(const std::vector<DataFault>& faults) {
  std::string text;
  for (const DataFault& fault : faults) text += fault.ToString() + "\n";
  return text;
}

TEST(AuthoredData, EveryTableLoadsIntoItsRows) {
  Framework::JsonLiteDB db;
  LoadAuthoredData(db);
  GameModule game;
  ASSERT_NO_THROW(game.LoadTables(db));
  ItemModule items;
  ASSERT_NO_THROW(items.LoadTable(db));
  EXPECT_EQ(items.itemList.Count(), 5);
  EXPECT_EQ(game.ChapterCount(), 20);
  EXPECT_EQ(game.HeroDatas.Count(), 10);
  EXPECT_GE(game.RewardBoxDatas.Count(), 13);
  EXPECT_GT(game.monsterDatas.Count(), 10);
  EXPECT_GT(game.troopDatas.Count(), 20);
  EXPECT_EQ(game.levelDatas.Count(), 20 + 19 * 30);
  for (const auto& [id, hero] : game.HeroDatas) {
    EXPECT_EQ(hero->skills.size(), 7u) << "hero " << id;
    EXPECT_EQ(hero->allAttack.size(), 15u) << "hero " << id;
  }
  EXPECT_EQ(game.GetHeroData(200008)->skills[6]->SkillID, 100119);
}

TEST(AuthoredData, ValidatorFindsNoFault) {
  Framework::JsonLiteDB db;
  LoadAuthoredData(db);
  const std::vector<DataFault> faults = GameDataValidator::Validate(db);
  EXPECT_TRUE(faults.empty()) << Describe(faults);
}

TEST(AuthoredData, EveryReachedTextKeyExistsInEveryLanguage) {
  Framework::JsonLiteDB db;
  LoadAuthoredData(db);
  const std::vector<std::string> keys = GameDataValidator::TextKeys(db);
  ASSERT_GT(keys.size(), 150u);
  for (const char* language : {"en", "zh", "zht"}) {
    const Framework::JObject table = Framework::JObject::OptParse(
        Testing::ReadText(Testing::SourceResource(std::string(language) + "/ScriptText.json")));
    ASSERT_GT(table.Count(), 0) << language;
    for (const std::string& key : keys) {
      const Framework::JToken text = table[key];
      EXPECT_TRUE(text.IsString() && !text.AsString().empty())
          << "text key " << key << " is missing in " << language;
    }
  }
}

// Text tables are edited by hand and merged often: a key written twice hides one of its texts,
// and a key missing in one language shows the key there.
TEST(AuthoredData, TextTablesHoldEachKeyOnceAndTheSameKeysInEveryLanguage) {
  std::map<std::string, std::set<std::string>> keysByLanguage;
  for (const char* language : {"en", "zh", "zht"}) {
    const std::string text =
        Testing::ReadText(Testing::SourceResource(std::string(language) + "/ScriptText.json"));
    Framework::JsonReader reader(text);
    std::set<std::string>& keys = keysByLanguage[language];
    while (reader.Read()) {
      if (reader.Token() != Framework::JsonToken::PropertyName || reader.Depth() != 1) continue;
      const std::string key(reader.StringValue());
      EXPECT_TRUE(keys.insert(key).second) << key << " is written twice in " << language;
    }
    EXPECT_TRUE(reader.EndOfJson()) << language;
    ASSERT_GT(keys.size(), 150u) << language;
  }
  for (const char* language : {"zh", "zht"}) {
    std::vector<std::string> onlyOne;
    std::set_symmetric_difference(keysByLanguage["en"].begin(), keysByLanguage["en"].end(),
                                  keysByLanguage[language].begin(), keysByLanguage[language].end(),
                                  std::back_inserter(onlyOne));
    EXPECT_TRUE(onlyOne.empty()) << "keys in only one of en and " << language << ": "
                                 << (onlyOne.empty() ? "" : onlyOne.front()) << " and "
                                 << (onlyOne.size() > 1 ? onlyOne.size() - 1 : 0) << " more";
  }
}

TEST(AuthoredData, SkillTextsTakeAnArgumentExactlyWhenTheyAreGivenOne) {
  Framework::JsonLiteDB db;
  LoadAuthoredData(db);
  GameModule game;
  game.LoadTables(db);
  for (const char* language : {"en", "zh", "zht"}) {
    const Framework::JObject table = Framework::JObject::OptParse(
        Testing::ReadText(Testing::SourceResource(std::string(language) + "/ScriptText.json")));
    for (const auto& [id, skill] : game.skills) {
      if (skill->SkillType <= 200000) continue;
      const std::string text = table["UI_HERO_SKILL_INTRO_ID_" + std::to_string(id)].OptString();
      const bool formatted = skill->Accumulate == SkillAccumulateType::Percentage ||
                             skill->Accumulate == SkillAccumulateType::Integer;
      EXPECT_EQ(text.find("{0}") != std::string::npos, formatted)
          << language << " text of skill " << id << ": " << text;
      EXPECT_EQ(text.find("{1}"), std::string::npos) << language << " skill " << id;
    }
    // Texts shown without arguments must not show a placeholder.
    for (int type : {13, 14, 15}) {
      const std::string key = "UI_COMMON_SKILL_INTRO_TYPE_" + std::to_string(type);
      EXPECT_EQ(table[key].OptString().find('{'), std::string::npos) << language << " " << key;
    }
  }
}

using Testing::WithCell;

struct FaultCase {
  std::string table;
  int row;
  std::string column;
  Framework::JToken value;
  std::string expectedTable;
  std::string expectedColumn;
};

TEST(DataValidator, NamesTableAndColumnOfEachFault) {
  const std::vector<FaultCase> cases = {
      // A hero with 14 attack values.
      {"Hero", 0, "Attack", "10|12|13|15|17|20|23|26|31|35|40|46|53|61", "Hero", "Attack"},
      // A troop naming a monster that does not exist.
      {"Troop", 0, "MonsterID", "399999", "Troop", "MonsterID"},
      // An unparsable number stops loading, and the fault names the cell.
      {"Monster", 2, "Resistance", "4#x", "Monster", "Resistance"},
      // A picture name reaching into another folder.
      {"Monster", 1, "Src", "../Hero/200001", "Monster", "Src"},
      // An effect row with a parameter too few.
      {"Skill", 2, "Param", "0.5|0.3|3.0", "Skill", "Param"},
      // A default battle hero that is not Common.
      {"Hero", 1, "Rarity", 2, "Hero", "Rarity"},
      // A day whose multiplier was left out (0 is the default of a missing cell).
      {"Level", 4, "MulHp", 0.0, "Level", "MulHp"},
      // A task that completes the moment it is drawn.
      {"ChallengeTask", 1, "Goal", 0, "ChallengeTask", "Goal"},
      // A pass task sharing a daily task's id (one record map holds both).
      {"PassTask", 0, "ID", 1001, "PassTask", "ID"},
      // A task kind outside the enumeration.
      {"DailyTask", 2, "Type", 22, "DailyTask", "Type"},
      // A newcomer task whose second reward is no score: the scores fall short of 1200 too.
      {"NewbieTask", 0, "Reward2", "1#50", "NewbieTask", "Reward2"},
      // A newcomer task on an eighth day.
      {"NewbieTask", 3, "UnlockDay", 8, "NewbieTask", "UnlockDay"},
      // Pass rewards: a box that does not exist, a kind without a picture, hero pieces
      // without their hero, and a level out of order.
      {"CommonPass", 0, "CommonReward", "50#99", "CommonPass", "CommonReward"},
      {"CommonPass", 2, "GoldReward", "32#5", "CommonPass", "GoldReward"},
      {"CommonPass", 3, "GoldReward", "30#5", "CommonPass", "GoldReward"},
      {"CommonPass", 1, "Level", 3, "CommonPass", "Level"},
      // The special box without its hero pieces (box 13 is the thirteenth row).
      {"RewardBox", 12, "Reward", "2#30|3#1", "RewardBox", "Reward"},
      // A fund paying keys, and fund levels that do not rise.
      {"GrowthFund", 0, "GoldReward", "3#1", "GrowthFund", "GoldReward"},
      {"GrowthFund", 2, "Level", 1, "GrowthFund", "Level"},
  };
  for (const FaultCase& fault : cases) {
    Framework::JsonLiteDB db;
    db.Load(WithCell(fault.table, fault.row, fault.column, fault.value));
    const std::vector<DataFault> faults = GameDataValidator::Validate(db);
    const bool named = std::any_of(faults.begin(), faults.end(), [&](const DataFault& f) {
      return f.table == fault.expectedTable && f.column == fault.expectedColumn;
    });
    EXPECT_TRUE(named) << fault.table << "." << fault.column << " gave:\n" << Describe(faults);
  }
}

TEST(DataValidator, MissingLevelRowAndUnknownBoxReferenceAreReported) {
  Framework::JObject data = Framework::JObject::OptParse(Testing::AuthoredDataText());
  Framework::JArray levels = data["Level"]["Values"].AsArray();
  levels.RemoveAt(levels.Count() - 1);  // the last day of chapter 20
  data.Set("CommonPass", Framework::JObject{{"Columes", Framework::JArray{"ID", "Reward"}},
                                            {"Values", Framework::JArray{Framework::JArray{1, "50#999"}}}});
  Framework::JsonLiteDB db;
  db.Load(data.ToString());
  const std::vector<DataFault> faults = GameDataValidator::Validate(db);
  const std::string text = Describe(faults);
  EXPECT_NE(text.find("table Level, level 20030"), std::string::npos) << text;
  EXPECT_NE(text.find("table CommonPass, row 0, column Reward: box 999"), std::string::npos) << text;
}

// A mistyped goal (31000030 for 30) once made the validator log a fault for each of 31 million
// days; it is one fault now, and days without rows are one fault with their count.
TEST(DataValidator, ARepeatedFaultIsReportedOnceWithItsCount) {
  ::Testing::ExpectErrorLines({"table Chapter, chapter 3, column GoalDay3: later chapters"});
  {
    Framework::JsonLiteDB db;
    db.Load(WithCell("Chapter", 2, "GoalDay3", 31000030));
    Engine::Log::Capture log;
    EXPECT_FALSE(GameDataValidator::LogFaults(db));
    EXPECT_EQ(log.Count("\n"), 1) << log.Text();
    EXPECT_TRUE(log.Contains("table Chapter, chapter 3, column GoalDay3: later chapters")) << log.Text();
  }
  Framework::JObject data = Framework::JObject::OptParse(Testing::AuthoredDataText());
  Framework::JArray levels = data["Level"]["Values"].AsArray();
  for (int i = 0; i < 5; ++i) levels.RemoveAt(levels.Count() - 1);  // days 26..30 of chapter 20
  Framework::JsonLiteDB db;
  db.Load(data.ToString());
  const std::vector<DataFault> faults = GameDataValidator::Validate(db);
  ASSERT_EQ(faults.size(), 1u) << Describe(faults);
  EXPECT_EQ(faults[0].ToString(),
            "table Level, level 20026, column LevelID: 5 days of chapter 20 have no row, the first is day 26");
}

}  // namespace
}  // namespace GameClient

namespace GameClient {
namespace {

// Hit points a normal day sends (troops × monster hit points × the day's multiplier).
double DayStrength(const GameModule& game, int chapter, int day) {
  const LevelData* level = game.GetLevelDataByID(LevelData::LevelKey(chapter, day));
  double hp = 0.0;
  for (const auto& troop : level->troopData) {
    for (const auto& [monster, count] : troop->monsterData) {
      hp += static_cast<double>(game.GetMonsterByID(monster)->hp) * count;
    }
  }
  return hp * level->mulHp;
}

TEST(AuthoredData, DifficultyRisesSmoothlyDayByDayAndChapterByChapter) {
  Framework::JsonLiteDB db;
  Testing::LoadAuthoredData(db);
  GameModule game;
  game.LoadTables(db);
  double previousFirstDay = 0.0;
  for (int chapter = 1; chapter <= game.ChapterCount(); ++chapter) {
    const int days = game.GetChapterData(chapter)->TotalDay;
    double previous = 0.0;
    for (int day = 1; day <= days; ++day) {
      if (day % 10 == 0) continue;  // boss days stand apart
      const double strength = DayStrength(game, chapter, day);
      if (previous > 0.0) {
        EXPECT_GE(strength, previous * 0.9) << "chapter " << chapter << " day " << day;
        EXPECT_LE(strength, previous * 1.7) << "chapter " << chapter << " day " << day;
      }
      previous = strength;
    }
    const double firstDay = DayStrength(game, chapter, 1);
    EXPECT_GE(firstDay, previousFirstDay) << "chapter " << chapter << " starts easier";
    previousFirstDay = firstDay;
  }
}

}  // namespace
}  // namespace GameClient
