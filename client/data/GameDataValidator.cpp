/*
 * Checks the game's data tables for broken references, gaps and values out of range, and lists the
 * text keys that the same tables call for. Validate and TextKeys both start with LoadAll, which
 * fills a Context with the parsed items and game data; the checks then walk that data and report
 * through c.Fault. A check records a fault and goes on, so one run shows as many problems as it
 * can, but a load that throws ends the run, as the checks need complete data. LogFaults is the
 * entry that writes the faults to the log and reduces them to a yes or no.
 */
#include "client/data/GameDataValidator.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "client/data/ValidatorContext.h"
#include "client/rows/TaskData.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace GameClient {

// Leaves out the parts that are empty: a fault of one row reads "table Item, item 7, column
// InitAmount: is below 0", while one of a whole table has just the table and the problem.
std::string DataFault::ToString() const {
  std::string text = "table " + table;
  if (!row.empty()) text += ", " + row;
  if (!column.empty()) text += ", column " + column;
  return text + ": " + problem;
}

namespace DataCheck {

std::string RowName(int index, const std::string& id) {
  return "row " + std::to_string(index) + " (id " + id + ")";
}

namespace {

std::string Id(long long id) { return std::to_string(id); }

// The numbers have gaps, so 12 or 35 is unknown. A new reward type must be added here, or each
// table entry that uses it becomes a fault.
bool KnownRewardType(int type) {
  return (type >= 1 && type <= 5) || type == 10 || type == 11 || (type >= 30 && type <= 34) ||
         type == 40 || type == 41 || type == 50;
}

// The tests are independent, so one reward can give several faults: an unknown type with an amount
// of 0 gives two. An empty list passes without a word; callers that need a reward test for that
// themselves.
void CheckRewards(Context& c, const std::string& table, const std::string& row,
                  const std::string& column, const RewardList& rewards) {
  for (const RewardPtr& reward : rewards) {
    const int type = static_cast<int>(reward->Type);
    if (!KnownRewardType(type)) c.Fault(table, row, column, "reward type " + Id(type) + " is unknown");
    if (reward->Num <= 0) c.Fault(table, row, column, "reward of type " + Id(type) + " gives nothing");
    // The class of the loaded reward, not its type number, decides whether a hero is looked up. A
    // type 30 or 50 entry that was loaded as another class falls to the branch below.
    if (auto* hero = dynamic_cast<RewardHero*>(reward.get())) {
      if (!c.game.GetHeroData(hero->HeroID)) {
        c.Fault(table, row, column, "hero " + Id(hero->HeroID) + " of a piece reward does not exist");
      }
    } else if (type == 30 || type == 50) {
      c.Fault(table, row, column, "a type " + Id(type) + " entry names no hero or box");
    }
  }
}

void CheckItems(Context& c) {
  for (int type = 1; type <= 5; ++type) {
    // Both a missing item and a second one of the same type are faults.
    if (c.items.GetItems(static_cast<ItemType>(type)).size() != 1) {
      c.Fault("Item", "", "ItemType", "needs exactly one item of type " + Id(type));
    }
  }
  for (ItemData* item : c.items.GetEnumerator()) {
    if (item->InitAmount < 0) c.Fault("Item", "item " + Id(item->ID), "InitAmount", "is below 0");
    // A MaxAmount of 0 or less switches the upper bound off, so such an item may start with any
    // amount from 0 up.
    if (item->MaxAmount > 0 && item->InitAmount > item->MaxAmount) {
      c.Fault("Item", "item " + Id(item->ID), "InitAmount", "exceeds MaxAmount");
    }
  }
}

void CheckBoxes(Context& c) {
  // Walks the types rather than the rows, because a type without a box has no row that could
  // report it. The upper end must grow with the box types.
  for (int type = 1; type <= 13; ++type) {
    if (!c.game.GetRewardBoxDataByType(static_cast<RewardBoxType>(type))) {
      c.Fault("RewardBox", "", "Type", "no box of type " + Id(type) + " (" +
                                           RewardBoxTypeName(static_cast<RewardBoxType>(type)) + ")");
    }
  }
  for (const auto& [id, box] : c.game.RewardBoxDatas) {
    const std::string row = "box " + Id(id);
    if (box->Reward.empty()) c.Fault("RewardBox", row, "Reward", "holds no reward");
    CheckRewards(c, "RewardBox", row, "Reward", box->Reward);
  }
}

// The days of one chapter without a Level row.
struct MissingDays {
  int count = 0;
  int first = 0;
  std::string firstRow;

  void Add(int day, const std::string& row) {
    // The test sees the count before it is raised, so only the first call stores its day and row:
    // days 3, 4 and 7 leave count 3 and first 3.
    if (count++ == 0) {
      first = day;
      firstRow = row;
    }
  }
};

void CheckChapters(Context& c) {
  const int count = c.game.ChapterCount();
  if (count == 0) c.Fault("Chapter", "", "ChapterID", "there are no chapters");
  // Looks chapters up by number instead of walking the rows, which is how a gap shows: with ids 1,
  // 2 and 4 the lookup of chapter 3 fails. The rest of the checks are skipped for a missing
  // chapter.
  for (int id = 1; id <= count; ++id) {
    const ChapterData* chapter = c.game.GetChapterData(id);
    const std::string row = "chapter " + Id(id);
    if (!chapter) {
      c.Fault("Chapter", row, "ChapterID", "ids must run from 1 to " + Id(count) + " without gaps");
      continue;
    }
    // The goals fix the chapter's length: a mistyped goal is one fault, and the days walked
    // below stop at the length the goals should give (a goal of 31000030 walks 30 days).
    const int days = id == 1 ? 20 : 30;
    const std::tuple<const char*, int, int> goals[] = {{"GoalDay1", chapter->GoalDay1, 10},
                                                        {"GoalDay2", chapter->GoalDay2, 20},
                                                        {"GoalDay3", chapter->GoalDay3, id == 1 ? 0 : 30}};
    // Stops at the first goal that differs, so a chapter gives at most one fault for its goals.
    // Chapter 1 has two goals, and its third is expected to be 0.
    for (const auto& [column, value, expected] : goals) {
      if (value == expected) continue;
      c.Fault("Chapter", row, column, id == 1 ? "chapter 1 has the goals 10 and 20"
                                              : "later chapters have the goals 10, 20 and 30");
      break;
    }
    if (chapter->TotalDay <= 0 || chapter->TotalDay % 10 != 0) {
      c.Fault("Chapter", row, "GoalDay2", "the total days must be a multiple of 10 (boss days)");
    }
    if (chapter->MaxExp <= 0) c.Fault("Chapter", row, "MaxExp", "the experience bar needs a size above 0");
    CheckRewards(c, "Chapter", row, "GoalReward1", chapter->GoalReward1);
    CheckRewards(c, "Chapter", row, "GoalReward2", chapter->GoalReward2);
    CheckRewards(c, "Chapter", row, "GoalReward3", chapter->GoalReward3);
    if (chapter->HasThreeGoals() && chapter->GoalReward3.empty()) {
      c.Fault("Chapter", row, "GoalReward3", "the third goal has no reward");
    }
    // Every day of the chapter has its Level row with every multiplier written; days without
    // a row are one fault naming the first of them and their count.
    MissingDays missing;
    // Takes the smaller length, so days after the chapter's own end are not called missing: a
    // chapter of 10 days where 20 are expected has 10 checked. A total of 0 or less checks none.
    for (int day = 1; day <= std::min(chapter->TotalDay, days); ++day) {
      const std::string key = LevelData::LevelKey(id, day);
      const LevelData* level = c.game.GetLevelDataByID(key);
      const std::string levelRow = "level " + key;
      if (!level) {
        missing.Add(day, levelRow);
        continue;
      }
      const std::pair<const char*, float> multipliers[] = {
          {"MulHp", level->mulHp},          {"MulResistance", level->mulResistance},
          {"MulAttack", level->mulAttack},  {"SumHp", level->sonMulHp},
          {"SumResistance", level->sonMulResistance}, {"SumAttack", level->sonMulAttack},
          {"ExpResistance", level->expResistance}};
      for (const auto& [column, value] : multipliers) {
        // Written as a negated comparison so that NaN fails as well; value <= 0 would let it pass.
        if (!(value > 0.0f)) c.Fault("Level", levelRow, column, "must be written and above 0");
      }
      if (level->troopData.empty()) c.Fault("Level", levelRow, "Troop", "the day has no wave");
      // An empty slot is a wave whose troop was not found. Waves are numbered from 1 in the
      // message.
      for (std::size_t w = 0; w < level->troopData.size(); ++w) {
        if (!level->troopData[w]) c.Fault("Level", levelRow, "Troop", "wave " + Id(static_cast<long long>(w) + 1) + " names no troop row");
      }
      // Adding 1 on the left avoids an unsigned wrap when there are no waves. Three waves need two
      // pauses: 2 + 1 < 3 is false and passes, 1 + 1 < 3 is a fault. Extra pauses are accepted.
      if (level->intervals.size() + 1 < level->troopData.size()) {
        c.Fault("Level", levelRow, "Intervals", "needs a pause after every wave but the last");
      }
      // Days 10, 20 and 30 are boss days, where each monster entry of a troop must have the count
      // 1.
      if (day % 10 == 0) {
        for (const auto& troop : level->troopData) {
          // The empty slot has been reported above; here it only has to be stepped over before it
          // is read.
          if (!troop) continue;
          for (const auto& [monster, n] : troop->monsterData) {
            if (n != 1) c.Fault("Troop", "troop " + Id(troop->troopID), "MonsterCount", "a boss day sends one boss per wave");
          }
        }
      }
    }
    // A single gap names its day; several are gathered into one fault, so a chapter without rows
    // does not fill the log with 30 lines.
    if (missing.count == 1) {
      c.Fault("Level", missing.firstRow, "LevelID", "day " + Id(missing.first) + " of chapter " + Id(id) + " has no row");
    } else if (missing.count > 1) {
      c.Fault("Level", missing.firstRow, "LevelID", Id(missing.count) + " days of chapter " + Id(id) +
                                                        " have no row, the first is day " + Id(missing.first));
    }
  }
}

void CheckTroops(Context& c) {
  for (const auto& [id, troop] : c.game.troopDatas) {
    const std::string row = "troop " + Id(id);
    if (troop->monsterData.Empty()) c.Fault("Troop", row, "MonsterID", "holds no monster");
    for (const auto& [monster, count] : troop->monsterData) {
      if (!c.game.GetMonsterByID(monster)) c.Fault("Troop", row, "MonsterID", "monster " + Id(monster) + " does not exist");
      if (count <= 0) c.Fault("Troop", row, "MonsterCount", "counts must be above 0");
    }
    // The last test catches rows in the wrong order: 9 to 4 lies within 1..15 but is still a
    // fault.
    if (troop->minY < 1 || troop->maxY > 15 || troop->minY > troop->maxY) {
      c.Fault("Troop", row, "Area", "birth rows must lie within 1..15, lowest first");
    }
    if (troop->birthTime < 0.0f) c.Fault("Troop", row, "BirthTime", "is below 0");
  }
}

void CheckMonsters(Context& c) {
  // The exact number of parameters each passive takes: HeroSpeedDown with two is a fault, and so
  // is Immunity with one. A passive that is not in this map is reported as unknown, so a new one
  // needs its entry here.
  static const std::map<MonsterPassiveSkillType, int> kPassiveParams = {
      {MonsterPassiveSkillType::Immunity, 0}, {MonsterPassiveSkillType::SpeedUp, 1},
      {MonsterPassiveSkillType::RemoveHero, 1}, {MonsterPassiveSkillType::HeroSpeedDown, 3},
      {MonsterPassiveSkillType::TrappedHero, 1}};
  for (const auto& [id, monster] : c.game.monsterDatas) {
    const std::string row = "monster " + Id(id);
    if (monster->hp <= 0) c.Fault("Monster", row, "HP", "must be above 0");
    if (monster->moveSpeed <= 0.0f) c.Fault("Monster", row, "MoveSpeed", "must be above 0 seconds per cell");
    const int birth = static_cast<int>(monster->birthArea);
    const int path = static_cast<int>(monster->movePath);
    if (birth < 1 || birth > 2) c.Fault("Monster", row, "BirthArea", "is no birth area (1-2)");
    if (path < 1 || path > 3) c.Fault("Monster", row, "MovePath", "is no path (1-3)");
    if (monster->imgSrc.empty()) {
      c.Fault("Monster", row, "Src", "names no picture");
    } else if (!Engine::Paths::IsPlainName(monster->imgSrc)) {
      c.Fault("Monster", row, "Src", "is not a plain name (letters, digits, '_' and '-')");
    }
    for (const auto& [attribute, value] : monster->resistance) {
      const int a = static_cast<int>(attribute);
      if (a < 1 || a > 6) c.Fault("Monster", row, "Resistance", "attribute " + Id(a) + " is unknown");
      if (!(value > 0.0f)) c.Fault("Monster", row, "Resistance", "a resistance must be above 0");
    }
    for (const auto& [type, params] : monster->passiveSkills) {
      auto rule = kPassiveParams.find(type);
      if (rule == kPassiveParams.end()) {
        c.Fault("Monster", row, "PassiveSkill", "passive " + Id(static_cast<int>(type)) + " is unknown");
      } else if (static_cast<int>(params.size()) != rule->second) {
        c.Fault("Monster", row, "PassiveSkill", "passive " + Id(static_cast<int>(type)) + " takes " +
                                                    Id(rule->second) + " parameters");
      }
    }
    // A monster without summoner data skips this block. The summoned monster is looked up among
    // all loaded monsters, so the order of the rows does not matter.
    if (const auto& summon = monster->summonerData) {
      if (!c.game.GetMonsterByID(summon->monsterID)) {
        c.Fault("Monster", row, "Summoner", "summons monster " + Id(summon->monsterID) + ", which does not exist");
      }
      const int kind = static_cast<int>(summon->summonerType);
      if (kind < 1 || kind > 4) c.Fault("Monster", row, "Summoner", "summoner type " + Id(kind) + " is unknown");
      if (summon->count <= 0) c.Fault("Monster", row, "Summoner", "summons no monster");
      // Only kinds 1 and 3 need a period; the other kinds may leave the time at 0.
      if ((kind == 1 || kind == 3) && summon->time <= 0.0f) {
        c.Fault("Monster", row, "Summoner", "a cycle summoner needs a period above 0");
      }
    }
  }
}

// "50#<id>" entries in tables of other parts of the game name boxes of the RewardBox table.
void CheckBoxReferences(Context& c) {
  // Goes through the raw cells of each table, including tables that LoadAll does not ask for, so a
  // box named there is checked too.
  for (const std::string& name : c.db.TableNames()) {
    if (name == "RewardBox") continue;
    const Framework::JsonLiteDB::Table* table = c.db[name];
    for (int r = 0; r < table->RowsCount(); ++r) {
      for (int col = 0; col < static_cast<int>(table->Columes().size()); ++col) {
        const Framework::JToken cell = table->GetValue(r, col);
        // A reference needs a '#', so only text cells can hold one; numbers and empty cells are
        // passed over.
        if (!cell.IsString()) continue;
        for (const std::string& entry : SplitCell(cell.StringView(), '|')) {
          const std::vector<std::string> parts = SplitCell(entry, '#');
          int type = 0, box = 0;
          // Parsing and comparing stop at the first mismatch, so ordinary text is ignored and not
          // reported. In "50#7|1#100" the first entry looks up box 7 and the second is dropped for
          // its type; "50#7#2" has three parts and is dropped as well.
          if (parts.size() == 2 && ParseCellInt(parts[0], type) && type == 50 &&
              ParseCellInt(parts[1], box) && !c.game.GetRewardBoxData(box)) {
            c.Fault(name, "row " + Id(r), table->Columes()[static_cast<std::size_t>(col)],
                    "box " + Id(box) + " does not exist in RewardBox");
          }
        }
      }
    }
  }
}

// Reports each missing table before loading, so that several show in one run. A missing table does
// not by itself make the result false; only an exception from the loaders does. As the first
// exception ends the load, a second bad row shows only after the first has been corrected.
bool LoadAll(Context& c) {
  for (const char* table : {"Item", "RewardBox", "Chapter", "Skill", "Hero", "Monster", "Troop", "Level"}) {
    if (!c.db[table]) c.Fault(table, "", "", "the table is missing");
  }
  try {
    c.items.LoadTable(c.db);
    c.game.LoadTables(c.db);
    return true;
  } catch (const RowError& error) {
    c.Fault(error.Table(), "row " + Id(error.Row()), error.Column(), error.Problem());
  } catch (const std::exception& error) {
    c.Fault("Data", "", "", error.what());
  }
  return false;
}

}  // namespace

// Opens CheckRewards, which is local to this source file, to checks defined elsewhere, so that
// their rewards follow the same rules.
void CheckTaskRewards(Context& c, const std::string& table, const std::string& row,
                      const std::string& column, const RewardList& rewards) {
  CheckRewards(c, table, row, column, rewards);
}

}  // namespace DataCheck

std::vector<DataFault> GameDataValidator::Validate(const Framework::JsonLiteDB& db) {
  std::vector<DataFault> faults;
  // The context reports into the faults list above, which must therefore outlive it.
  DataCheck::Context context{db, faults, {}, {}};
  // The checks below rely on loaded data; after a failed load they would report rows that were
  // merely never reached.
  if (!DataCheck::LoadAll(context)) return faults;
  DataCheck::CheckItems(context);
  DataCheck::CheckBoxes(context);
  DataCheck::CheckHeroes(context);
  DataCheck::CheckSkills(context);
  DataCheck::CheckChapters(context);
  DataCheck::CheckTroops(context);
  DataCheck::CheckMonsters(context);
  DataCheck::CheckBoxReferences(context);
  DataCheck::CheckTasks(context);
  DataCheck::CheckPass(context);
  return faults;
}

// Lists each key once, in the order it is first met. Returns an empty list when the tables cannot
// be loaded; the faults of that load are dropped here, so call Validate to learn the reason.
std::vector<std::string> GameDataValidator::TextKeys(const Framework::JsonLiteDB& db) {
  std::vector<DataFault> faults;
  DataCheck::Context c{db, faults, {}, {}};
  if (!DataCheck::LoadAll(c)) return {};
  std::vector<std::string> keys;
  std::set<std::string> seen;
  auto add = [&](const std::string& key) {
    // The insert succeeds only for a key not seen before. Heroes that share an attribute or an
    // attack range build the same key, which is then listed once.
    if (seen.insert(key).second) keys.push_back(key);
  };
  // The skills that have a second intro text. No table column marks them here, so a further one
  // must be added by hand.
  static const std::set<int> kIntroTwo = {100004, 100011, 100013, 100016, 100018,
                                          100024, 100098, 100103, 100118};
  for (ItemData* item : c.items.GetEnumerator()) add(item->Name);
  for (const auto& [id, box] : c.game.RewardBoxDatas) {
    add(std::string("BOX_TITLE_") + RewardBoxTypeName(box->Type));
  }
  for (const auto& [id, chapter] : c.game.ChapterDatas) add("UI_CHAPTER_TITLE_" + std::to_string(id));
  for (const auto& [id, hero] : c.game.HeroDatas) {
    const std::string n = std::to_string(id);
    add("UI_HERO_NAME_" + n);
    add("UI_HERO_INTRO_" + n);
    add("UI_HERO_BASE_ELEMENTS__" + n);
    add(std::string("UI_HERO_ATTRIBUTE_") + AttackAttributeName(hero->attribute));
    add("UI_HERO_ATTACK_RANGE_" + std::to_string(hero->attackRange));
  }
  for (const auto& [id, skill] : c.game.skills) {
    const bool pooled = !skill->Pool.empty();
    // A SkillType above 200000 gives a text for the skill's own id. Types 1 to 17 share one text
    // per type, and only for skills with a pool: two pooled skills of type 5 both give
    // UI_COMMON_SKILL_INTRO_TYPE_5. Other skills add no key.
    if (skill->SkillType > 200000) {
      add("UI_HERO_SKILL_INTRO_ID_" + std::to_string(id));
      if (kIntroTwo.count(id)) add("UI_HERO_SKILL_INTRO_2_ID_" + std::to_string(id));
    } else if (pooled && skill->SkillType >= 1 && skill->SkillType <= 17) {
      add("UI_COMMON_SKILL_INTRO_TYPE_" + std::to_string(skill->SkillType));
    }
  }
  for (const auto& [id, monster] : c.game.monsterDatas) add("MONSTER_TIPS_" + std::to_string(id));
  // These keys and the pass themes below come from fixed ranges, not from table rows, so they are
  // listed whatever the tables hold.
  for (int kind = 1; kind <= kTaskTypeCount; ++kind) {
    add("UI_TASK_TYPE_TITLE_" + std::to_string(kind));
    add("BEGINTASK_TASKS_" + std::to_string(kind));
  }
  for (int theme = 1; theme <= 3; ++theme) add("UI_COMMON_PASS_THEME_" + std::to_string(theme));
  return keys;
}

// True means that no fault was found. Faults are logged as errors and nothing is stopped, so the
// caller decides what a false result leads to.
bool GameDataValidator::LogFaults(const Framework::JsonLiteDB& db) {
  if (db.TableNames().empty()) return true;  // no data at all (tools and tests): nothing to check
  const std::vector<DataFault> faults = Validate(db);
  for (const DataFault& fault : faults) Engine::Log::Error("[数据]", fault.ToString());
  return faults.empty();
}

}  // namespace GameClient
