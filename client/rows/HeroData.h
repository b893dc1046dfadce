#pragma once
// A row of the table "Hero": a hero's attack by collection level, timing, skills and unlock.
// Skill ids are resolved against the skill rows, which are read first.

#include <functional>
#include <memory>
#include <vector>

#include "client/rows/GameTypes.h"
#include "client/rows/RowCells.h"
#include "client/rows/SkillData.h"

namespace GameClient {

// The skill row of an id, or nullptr.
using SkillLookup = std::function<std::shared_ptr<const SkillData>(int skillId)>;

class HeroData {
 public:
  // Unknown skill ids log "英雄技能为空" and repeated ones "英雄技能重复"; both are skipped.
  HeroData(const RowCells& cells, const SkillLookup& skillById);
  HeroData() = default;

  // Attack at a collection level (1..15); 0 outside the list.
  int AttackAtLevel(int level) const;

  int ID = 0;
  bool IsNotOpen = false;  // listed but not yet playable ("Skills" is "-1")
  std::vector<std::shared_ptr<const SkillData>> skills;  // in hook order
  AttackAttribute attribute = AttackAttribute::None;
  HeroRarity rarity = HeroRarity::None;
  std::vector<int> allAttack;  // index level - 1
  float intervals = 0.0f;      // seconds between attacks
  float attackAniTime = 0.0f;  // weapon speed (unit per weapon kind)
  float cooling = 0.0f;
  int coolingCount = 0;
  std::shared_ptr<const SkillData> passiveSkill;  // nullptr: none
  int UnlockGoal = 0;  // completed chapters that unlock the hero; below 2: pieces only
  int attackRange = 0;
};

}  // namespace GameClient
