/*
 * Parses a monster row, including three cells with nested lists, and answers lookups on the
 * result. Entries splits a cell into its parts, and SplitCell then splits a part at '#'. Malformed
 * resistance or summoner cells go to Fail, which ends construction with an error naming the cell.
 * The lookups scan short vectors in cell order, so the first entry wins if an attribute or skill
 * is listed twice.
 */
#include "client/rows/MonsterData.h"

namespace GameClient {

MonsterData::MonsterData(const RowCells& cells)
    : monsterID(cells.OptInt("MonID", 0)),
      hp(cells.OptInt("HP", 0)),
      attack(cells.OptInt("Attack", 0)),
      exp(cells.OptInt("Exp", 0)),
      moveSpeed(cells.OptFloat("MoveSpeed", 0.0f)),
      birthArea(static_cast<MonsterBirthArea>(cells.OptInt("BirthArea", 0))),
      movePath(static_cast<MonsterMovePath>(cells.OptInt("MovePath", 0))),
      imgSrc(cells.Text("Src")) {
  // For example, "1#0.5|3#0.2" gives Physics 0.5 and Fire 0.2.
  for (const std::string& entry : cells.Entries("Resistance", ListNone::MinusOne)) {
    const std::vector<std::string> parts = SplitCell(entry, '#');
    if (parts.size() != 2) cells.Fail("Resistance", "entry \"" + entry + "\" is not attribute#value");
    resistance.emplace_back(static_cast<AttackAttribute>(cells.ParseInt("Resistance", parts[0])),
                            cells.ParseFloat("Resistance", parts[1]));
  }
  for (const std::string& entry : cells.Entries("PassiveSkill", ListNone::MinusOne)) {
    const std::vector<std::string> parts = SplitCell(entry, '#');
    std::vector<float> params;
    // Part 0 is the skill type, so parameters start at 1: "2#1.5#3" is type 2 with parameters 1.5
    // and 3. A lone type is accepted with an empty list.
    for (std::size_t i = 1; i < parts.size(); ++i) {
      params.push_back(cells.ParseFloat("PassiveSkill", parts[i]));
    }
    passiveSkills.emplace_back(
        static_cast<MonsterPassiveSkillType>(cells.ParseInt("PassiveSkill", parts[0])),
        std::move(params));
  }
  const std::vector<std::string> summon = cells.Entries("Summoner", ListNone::MinusOne);
  // A row without a summoner leaves summonerData empty, and its SummonerArea cell is not read.
  if (!summon.empty()) {
    if (summon.size() != 5) {
      cells.Fail("Summoner", "needs five parts: type|monster|time|count|total time");
    }
    SummonerData data;
    data.summonerType = static_cast<SummonerType>(cells.ParseInt("Summoner", summon[0]));
    data.monsterID = cells.ParseInt("Summoner", summon[1]);
    data.time = cells.ParseFloat("Summoner", summon[2]);
    data.count = cells.ParseInt("Summoner", summon[3]);
    data.totalTime = cells.ParseFloat("Summoner", summon[4]);
    const std::vector<std::string> area = cells.Entries("SummonerArea", ListNone::MinusOne);
    if (!area.empty()) {
      data.summonerArea = cells.ParseInt("SummonerArea", area[0]);
      if (area.size() > 1) {
        const std::vector<std::string> rows = SplitCell(area[1], '#');
        data.minY = cells.ParseInt("SummonerArea", rows[0]);
        // "2|1#3" gives area 2 with rows 1 to 3; "2|1" has one row, so maxY repeats minY. With the
        // area alone, both stay 0.
        data.maxY = rows.size() > 1 ? cells.ParseInt("SummonerArea", rows[1]) : data.minY;
      }
    }
    summonerData = data;
  }
}

float MonsterData::GetRsistance(AttackAttribute attribute) const {
  for (const auto& [listed, value] : resistance) {
    if (listed == attribute) return value;
  }
  return 0.0f;
}

std::vector<AttackAttribute> MonsterData::GetAttributeRsistance() const {
  std::vector<AttackAttribute> attributes;
  for (const auto& entry : resistance) attributes.push_back(entry.first);
  return attributes;
}

bool MonsterData::GetIsHavePassiveSkill(MonsterPassiveSkillType type) const {
  // Tests the pointer, not the list, so a skill listed without parameters still counts as present.
  return PassiveParams(type) != nullptr;
}

// The pointer leads into this row's own vector; it is valid while the row lives and passiveSkills
// is not modified.
const std::vector<float>* MonsterData::PassiveParams(MonsterPassiveSkillType type) const {
  for (const auto& [listed, params] : passiveSkills) {
    if (listed == type) return &params;
  }
  return nullptr;
}

}  // namespace GameClient
