/*
 * Searches a box above the hero, then one below, and turns an attack into a clod sent the same
 * way. CheckAttack leaves the direction in isUp, and OnAttack reads it when it calls SendClod. The
 * hit comes back through OnAttackMonster, which applies damage, effects and perhaps a sandstorm.
 * The Skill_ methods set the fields that these steps read.
 */
#include "units/heroes/HeroPharaoh.h"

#include "units/arms/ArmsManager.h"
#include "units/monsters/MonsterBlock.h"
#include "units/skills/SkillParam.h"
#include "units/skills/UnitRandom.h"

namespace Game {

void HeroPharaoh::OnEnable() {
  BaseHero::OnEnable();
  count = 0;
  dizzyAddTime = 0;
  isUp = true;
  dis = 5;
  attackSize = {width(), 5 * height()};
}

// A box's centre lies half its height from the hero, so it starts at the hero's own position and
// reaches one way. If the lower box holds no collider, isUp stays true.
void HeroPharaoh::CheckAttack() {
  const Engine::Vec2 o = origin();
  isUp = true;
  if (AttackIfAny(MonstersInBox({o.x, o.y + attackSize.y / 2}, attackSize))) return;
  const Engine::Vec2 down{o.x, o.y - attackSize.y / 2};
  if (!AnyColliderInBox(down, attackSize)) return;
  isUp = false;
  AttackIfAny(MonstersInBox(down, attackSize));
}

void HeroPharaoh::OnAttack(const std::vector<MonsterBlock*>& monsters) {
  BaseHero::OnAttack(monsters);
  bool big = false;
  if (isSendBig) {
    // With maxCount 3 the count runs 0, 1, 2: the shot taken at 2 is big and sets it back to 0.
    // Without isSendBig the count stands still.
    big = count == maxCount - 1;
    count = big ? 0 : count + 1;
  }
  if (ArmsManager* arms = Targets().arms) arms->SendClod(*this, {0, isUp ? 1.0f : -1.0f}, big);
}

void HeroPharaoh::OnAttackMonster(MonsterBlock* monster, Clod* clod) {
  // Read before Recycle gives the clod back, after which its fields may no longer belong to this
  // shot.
  const bool big = clod->isBig;
  clod->Recycle();  // a clod hits one monster
  monster->LoseLife(*this, 1);
  // A chance of 0 makes AddSkillBuff use the skill row's first parameter. If the hit above killed
  // the monster, Admits turns the effect down.
  monster->AddSkillBuff(BuffType::SlowDown, this, PassiveSkill(), 0);
  if (!big) return;
  monster->AddSkillBuff(BuffType::Dizzy, this, GetSkillByIndex(1), 0);
  if (!isCreateSandstorm || !Targets().random) return;
  if (UnitRandom(*Targets().random) <= SkillP(5, 0) + crateSandstormAddProbability) {
    if (ArmsManager* arms = Targets().arms) arms->CreateSandstorm(*this, {monster->Position().x, monster->Position().y});
  }
}

void HeroPharaoh::OnSandstormTriggerMonster(MonsterBlock* monster, Sandstorm*) {
  // The 1 is passed as the chance, so the skill row's own first parameter is not used for it.
  monster->AddSkillBuff(BuffType::Imprison, this, GetSkillByIndex(4), 1);
}

void HeroPharaoh::Skill_1(int index, const GameClient::SkillData*) {
  // One unlocked skill gives dis 5 and a box six hero heights tall; two give 6 and seven.
  dis = 4.0f + static_cast<float>(GetUnlockSkillCountByIndex(index));
  attackSize = {width(), (dis + 1) * height()};
}

void HeroPharaoh::Skill_2(int index, const GameClient::SkillData*) { isSendBig = CheckIsUnlockSkill(index); }

void HeroPharaoh::Skill_3(int index, const GameClient::SkillData* data) { SkillSpeedUp(index, data); }

void HeroPharaoh::Skill_4(int index, const GameClient::SkillData* data) {
  dizzyAddTime = SkillParam(data, 0) * static_cast<float>(GetUnlockSkillCountByIndex(index));
}

void HeroPharaoh::Skill_5(int index, const GameClient::SkillData*) { isCreateSandstorm = CheckIsUnlockSkill(index); }

void HeroPharaoh::Skill_6(int index, const GameClient::SkillData* data) {
  // Set to 0 when locked, so a refresh also takes back a bonus given earlier.
  crateSandstormAddProbability = CheckIsUnlockSkill(index) ? SkillParam(data, 0) : 0.0f;
}

void HeroPharaoh::Skill_7(int index, const GameClient::SkillData* data) { SkillAttackUp(index, data); }

}  // namespace Game
