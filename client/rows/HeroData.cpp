/*
 * Builds a hero row in one of two forms. A hero whose skill cell is "-1" gets little more than its
 * attribute and unlock goal, and the constructor returns early. Any other hero has its skill ids
 * resolved through the lookup, so the skill rows must exist by then, and shares ownership of those
 * rows.
 */
#include "client/rows/HeroData.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace GameClient {

HeroData::HeroData(const RowCells& cells, const SkillLookup& skillById)
    : ID(cells.OptInt("HeroID", 0)) {
  const std::string skillText = cells.Text("Skills");
  if (skillText == "-1") {
    // Listed but not open: only the attribute and, when known, the unlock goal.
    IsNotOpen = true;
    const std::string attributeText = cells.Text("Attributes");
    if (attributeText == "-1") {
      attribute = AttackAttribute::UnKnown;
    } else {
      attribute = static_cast<AttackAttribute>(cells.OptInt("Attributes", 0));
      UnlockGoal = cells.RequiredInt("UnlockGoal");
    }
    // The remaining fields keep their defaults: no skills, no attacks, so AttackAtLevel gives 0
    // for every level.
    return;
  }
  for (int skillId : cells.IntList("Skills", ListNone::Empty)) {
    std::shared_ptr<const SkillData> skill = skillById ? skillById(skillId) : nullptr;
    if (!skill) {
      Engine::Log::Warning("英雄技能为空", skillId);
      continue;
    }
    // Compares the SkillID of the resolved rows; the first occurrence stays, which preserves the
    // cell's order.
    const bool repeated = std::any_of(skills.begin(), skills.end(), [&](const auto& held) {
      return held->SkillID == skill->SkillID;
    });
    if (repeated) {
      Engine::Log::Warning("英雄技能重复", skillId);
      continue;
    }
    skills.push_back(std::move(skill));
  }
  attribute = static_cast<AttackAttribute>(cells.OptInt("Attributes", 0));
  rarity = static_cast<HeroRarity>(cells.OptInt("Rarity", 0));
  allAttack = cells.IntList("Attack", ListNone::Empty);
  intervals = cells.OptFloat("Intervals", 0.0f);
  attackAniTime = cells.OptFloat("AniTime", 0.0f);
  cooling = cells.OptFloat("Cooling", 0.0f);
  coolingCount = cells.OptInt("CoolingCount", 0);
  // Unlike the skill list, an id without a row is not logged here and just leaves passiveSkill
  // null.
  if (skillById) passiveSkill = skillById(cells.OptInt("PassiveSkill", 0));
  UnlockGoal = cells.RequiredInt("UnlockGoal");
  attackRange = cells.OptInt("AttackRange", 0);
}

// Levels count from 1 and the list from 0: with 15 entries, level 15 reads index 14, while levels
// 0 and 16 give 0.
int HeroData::AttackAtLevel(int level) const {
  if (level < 1 || level > static_cast<int>(allAttack.size())) return 0;
  return allAttack[static_cast<std::size_t>(level - 1)];
}

}  // namespace GameClient
