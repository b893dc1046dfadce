#pragma once
// A row of the table "Monster", with the summon data built from its two summon cells.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/rows/GameTypes.h"
#include "client/rows/RowCells.h"

namespace GameClient {

// Summoning of a monster row: "Summoner" = type|monster|time|count|total time,
// "SummonerArea" = area|minY#maxY ("-1": area 0, rows 0 and 0).
class SummonerData {
 public:
  // Seconds between two summons of one call: totalTime / count (0 when count is 0).
  float singleTime() const { return count > 0 ? totalTime / static_cast<float>(count) : 0.0f; }

  int monsterID = 0;
  float time = 0.0f;
  int count = 0;
  SummonerType summonerType = SummonerType::None;
  float totalTime = 0.0f;
  int summonerArea = 0;
  int minY = 0;
  int maxY = 0;
};

class MonsterData {
 public:
  explicit MonsterData(const RowCells& cells);
  MonsterData() = default;

  // The resistance to an attribute, 0 when not listed.
  float GetRsistance(AttackAttribute attribute) const;
  // The listed attributes, in cell order.
  std::vector<AttackAttribute> GetAttributeRsistance() const;
  bool GetIsHavePassiveSkill(MonsterPassiveSkillType type) const;
  // The parameters of a passive skill, nullptr when the row lacks it.
  const std::vector<float>* PassiveParams(MonsterPassiveSkillType type) const;

  int monsterID = 0;
  int hp = 0;
  int attack = 0;
  int exp = 0;
  float moveSpeed = 0.0f;  // seconds per cell
  MonsterBirthArea birthArea = MonsterBirthArea::None;
  MonsterMovePath movePath = MonsterMovePath::None;
  std::string imgSrc;
  std::vector<std::pair<AttackAttribute, float>> resistance;  // cell order
  std::vector<std::pair<MonsterPassiveSkillType, std::vector<float>>> passiveSkills;
  std::optional<SummonerData> summonerData;
};

}  // namespace GameClient
