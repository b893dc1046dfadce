/*
 * Spins axes on each attack and resolves their hits one monster at a time in OnAttackMonster. The
 * skills only set the flags and the axe count, size and turns.
 */
#include "units/heroes/HeroBullWarrior.h"

#include "units/arms/ArmsManager.h"
#include "units/monsters/MonsterBlock.h"
#include "units/skills/SkillParam.h"

namespace Game {

void HeroBullWarrior::OnAttack(const std::vector<MonsterBlock*>& monsters) {
  BaseHero::OnAttack(monsters);
  if (ArmsManager* arms = Targets().arms) arms->SpinningAx(*this);
}

void HeroBullWarrior::OnAttackMonster(MonsterBlock* monster) {
  // The bonus covers this hit alone and is removed after both branches.
  const float bonus = isAttackUp && monster->ContainsBuff(BuffType::Dizzy) ? SkillP(4, 0) : 0.0f;
  ChangeTempAttack(bonus);
  // Read before the blow, so the execution depends on the health the monster had when the axe
  // arrived. The limit itself counts: at 0.2, a monster with exactly 0.2 left is killed, while one
  // at 0.21 takes a normal hit.
  const float left = monster->HpFraction();
  if (isKillMonster && SkillP(7, 0) >= left) {
    monster->Kill(*this);
  } else {
    monster->LoseLife(*this, 1);
  }
  ChangeTempAttack(-bonus);
}

void HeroBullWarrior::Skill_1(int index, const GameClient::SkillData*) { axCount = CheckIsUnlockSkill(index) ? 2 : 1; }
void HeroBullWarrior::Skill_2(int index, const GameClient::SkillData*) { size = CheckIsUnlockSkill(index) ? 2 : 1; }
void HeroBullWarrior::Skill_3(int index, const GameClient::SkillData* data) { SkillAttackUp(index, data); }
void HeroBullWarrior::Skill_4(int index, const GameClient::SkillData*) { isAttackUp = CheckIsUnlockSkill(index); }
void HeroBullWarrior::Skill_5(int index, const GameClient::SkillData*) {
  rotateCount = CheckIsUnlockSkill(index) ? 2 : 1;
}
void HeroBullWarrior::Skill_6(int index, const GameClient::SkillData* data) { SkillSpeedUp(index, data); }
void HeroBullWarrior::Skill_7(int index, const GameClient::SkillData*) { isKillMonster = CheckIsUnlockSkill(index); }

}  // namespace Game
