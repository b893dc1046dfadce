// GameModule: the fixed tables, reading the configuration tables and the lookups.
#include "client/modules/GameModule.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/tabledb/JsonLiteDB.h"

namespace GameClient {

// Supplies the module's fixed cost tables, reads the configuration tables into typed rows and
// answers lookups by id. LoadTables clears and refills one container after another, passing rows
// to later tables through lookup functions, so the order of reading is part of the contract. The
// getters hand out plain pointers to rows the module owns. Loading again replaces the rows, and
// records that point at them, such as HeroInfo, have to be rebuilt afterwards, as Init does by
// calling ReadSave next.
const std::map<int, HeroLevelUpRes>& DefaultHeroLevelUpRes(HeroRarity rarity) {
  // Target level -> gold and pieces. Each table starts one level above its rarity's start
  // level (Common 1, UnCommon 3, Rare 5).
  static const std::map<int, HeroLevelUpRes> kCommon = {
      {2, {100, 5}},       {3, {250, 10}},      {4, {500, 25}},      {5, {1000, 50}},
      {6, {2500, 100}},    {7, {5000, 200}},    {8, {10000, 500}},   {9, {16500, 1000}},
      {10, {25000, 1650}}, {11, {35000, 2400}}, {12, {46500, 3250}}, {13, {60000, 4200}},
      {14, {75000, 5250}}, {15, {90000, 6500}}};
  // The key is the level reached, not the one left: going from level 3 to 4 costs 500 gold and 5
  // pieces here, while the same step in the Common table costs 500 gold and 25 pieces.
  static const std::map<int, HeroLevelUpRes> kUnCommon = {
      {4, {500, 5}},        {5, {1000, 10}},      {6, {2500, 25}},      {7, {5000, 50}},
      {8, {10000, 100}},    {9, {16500, 200}},    {10, {25000, 350}},   {11, {35000, 550}},
      {12, {48500, 850}},   {13, {65000, 1200}},  {14, {82500, 1600}},  {15, {100000, 2000}}};
  static const std::map<int, HeroLevelUpRes> kRare = {
      {6, {5000, 5}},     {7, {10000, 10}},   {8, {16500, 20}},   {9, {25000, 35}},
      {10, {35000, 55}},  {11, {48500, 80}},  {12, {65000, 120}}, {13, {90000, 165}},
      {14, {120000, 225}}, {15, {150000, 300}}};
  // A rarity without a case of its own gets the Common table. The tables are static, so the
  // returned reference stays valid after the call.
  switch (rarity) {
    case HeroRarity::Rare: return kRare;
    case HeroRarity::UnCommon: return kUnCommon;
    default: return kCommon;
  }
}

// Rarer heroes need fewer pieces to summon: 10, 5 and 3. The level-up members start from the
// default tables, and HeroInfo reads them through its owner.
GameModule::GameModule()
    : HeroSummonPuzzle{{HeroRarity::Common, 10}, {HeroRarity::UnCommon, 5}, {HeroRarity::Rare, 3}},
      HeroCommonLevelUpRes(DefaultHeroLevelUpRes(HeroRarity::Common)),
      HeroUnCommonLevelUpRes(DefaultHeroLevelUpRes(HeroRarity::UnCommon)),
      HeroRareLevelUpRes(DefaultHeroLevelUpRes(HeroRarity::Rare)) {}

GameModule::~GameModule() = default;

Engine::Random& GameModule::Random() const {
  // A generator set in random_ takes precedence; without one the shared generator serves, so
  // callers have one in both cases.
  return random_ ? *random_ : Engine::Random::Shared();
}

namespace {

// Calls make once per row, in the reader's order. The caller decides where a row goes and how a
// repeated id is reported.
template <typename Row, typename Make>
void ReadTable(const Framework::JsonLiteDB& db, const char* name, Make&& make) {
  const Framework::JsonLiteDB::Table* table = db[name];
  // A missing table is a warning and not a stop: its container stays empty, and lookups in it find
  // nothing.
  if (!table) {
    Engine::Log::Warning("[游戏]table ", name, " is missing from Data");
    return;
  }
  auto reader = table->GetReader();
  while (reader.Read()) {
    RowCells cells(reader, name);
    make(cells);
  }
}

}  // namespace

void GameModule::LoadTables(const Framework::JsonLiteDB& db) {
  // Order matters: skills before heroes, troops before levels (rows look them up).
  RewardBoxDatas.Clear();
  ReadTable<RewardBoxData>(db, "RewardBox", [this](const RowCells& cells) {
    auto row = std::make_shared<RewardBoxData>(cells);
    // Add refuses an id that is already present, and the row is then reported under the column
    // that holds the id.
    if (!RewardBoxDatas.Add(row->ID, row)) cells.Fail("ID", "repeats box " + std::to_string(row->ID));
  });
  ChapterDatas.Clear();
  ReadTable<ChapterData>(db, "Chapter", [this](const RowCells& cells) {
    auto row = std::make_shared<ChapterData>(cells);
    if (!ChapterDatas.Add(row->ID, row)) {
      cells.Fail("ChapterID", "repeats chapter " + std::to_string(row->ID));
    }
  });
  ReadSkillTable(db);
  HeroDatas.Clear();
  // Resolves skill ids while hero rows are being built, which is why the skills must be complete
  // by now. An id without a skill gives null, and the row has to deal with it.
  const SkillLookup skillById = [this](int id) -> std::shared_ptr<const SkillData> {
    const auto* found = skills.Find(id);
    return found ? *found : nullptr;
  };
  ReadTable<HeroData>(db, "Hero", [this, &skillById](const RowCells& cells) {
    auto row = std::make_shared<HeroData>(cells, skillById);
    if (!HeroDatas.Add(row->ID, row)) cells.Fail("HeroID", "repeats hero " + std::to_string(row->ID));
  });
  monsterDatas.Clear();
  ReadTable<MonsterData>(db, "Monster", [this](const RowCells& cells) {
    auto row = std::make_shared<MonsterData>(cells);
    if (!monsterDatas.Add(row->monsterID, row)) {
      cells.Fail("MonID", "repeats monster " + std::to_string(row->monsterID));
    }
  });
  troopDatas.Clear();
  ReadTable<TroopData>(db, "Troop", [this](const RowCells& cells) {
    auto row = std::make_shared<TroopData>(cells);
    if (!troopDatas.Add(row->troopID, row)) cells.Fail("ID", "repeats troop " + std::to_string(row->troopID));
  });
  levelDatas.Clear();
  // Same arrangement for levels, with troops as the rows looked up; an unknown troop id gives
  // null.
  const TroopLookup troopById = [this](int id) -> std::shared_ptr<const TroopData> {
    const auto* found = troopDatas.Find(id);
    return found ? *found : nullptr;
  };
  ReadTable<LevelData>(db, "Level", [this, &troopById](const RowCells& cells) {
    auto row = std::make_shared<LevelData>(cells, troopById);
    // Levels are keyed by text, unlike the other tables, so the id goes into the message without
    // conversion.
    if (!levelDatas.Add(row->levelID, row)) cells.Fail("LevelID", "repeats level " + row->levelID);
  });
}

void GameModule::ReadSkillTable(const Framework::JsonLiteDB& db) {
  skills.Clear();
  skillPool.clear();
  ReadTable<SkillData>(db, "Skill", [this](const RowCells& cells) {
    // A row without a pool is in no pool and not among the skills.
    if (cells.Text("Pool").empty()) return;
    // A missing Type reads as 0. The answer holds for the whole row, so the objects made for its
    // pools are all of the same kind.
    const bool heroSkill = IsHeroSkillType(cells.OptInt("Type", 0));
    const std::vector<int> pools = cells.IntList("Pool", ListNone::Never);
    // Makes a separate object for each pool: a skill listed for pools 2 and 5 gets one in
    // skillPool[2] and another in skillPool[5]. Changing one does not change the other.
    for (int pool : pools) {
      std::shared_ptr<SkillData> row = heroSkill ? std::make_shared<HeroSkillData>(cells)
                                                 : std::make_shared<SkillData>(cells);
      // The result is not checked, because a skill in several pools brings the same id more than
      // once and that is no fault of the data.
      skills.Add(row->SkillID, row);
      // The pointer is moved only here, after Add has used it; the two lines cannot change places.
      skillPool[pool].push_back(std::move(row));
    }
  });
}

const RewardBoxData* GameModule::GetRewardBoxData(int rewardBoxID) const {
  return RewardBoxDatas.Get(rewardBoxID);
}

// Searches the rows in table order and returns the first of the type, so with two boxes of one
// type the later one is not found this way.
const RewardBoxData* GameModule::GetRewardBoxDataByType(RewardBoxType type) const {
  for (const auto& [id, row] : RewardBoxDatas) {
    if (row->Type == type) return row.get();
  }
  return nullptr;
}

const ChapterData* GameModule::GetChapterData(int chapterID) const {
  return ChapterDatas.Get(chapterID);
}

// Returns a record that can be changed although the method is const; UpdateChapterRecord and
// ReadSave write through it.
ChapterInfo* GameModule::GetChapterInfo(int chapterID) const {
  return ChapterInfos.Get(chapterID);
}

const SkillData* GameModule::GetSkillByID(int skillId) const {
  return skills.Get(skillId);
}

const SkillList* GameModule::GetSkillsByPool(PoolType poolType) const {
  // Uses find and not the index operator, so asking for an unknown pool does not create an empty
  // one. Such a pool gives null, not an empty list.
  auto it = skillPool.find(static_cast<int>(poolType));
  return it == skillPool.end() ? nullptr : &it->second;
}

const HeroData* GameModule::GetHeroData(int id) const {
  return HeroDatas.Get(id);
}

// The record belongs to HeroInfos and lasts until BuildHeroRecords clears the map, so look it up
// again after a save has been read.
HeroInfo* GameModule::GetHeroInfo(int id) const {
  return HeroInfos.Get(id);
}

const TroopData* GameModule::GetTroopDataByID(int troopID) const {
  return troopDatas.Get(troopID);
}

const MonsterData* GameModule::GetMonsterByID(int id) const {
  return monsterDatas.Get(id);
}

const LevelData* GameModule::GetLevelDataByID(const std::string& levelID) const {
  return levelDatas.Get(levelID);
}

}  // namespace GameClient
