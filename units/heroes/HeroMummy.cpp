/*
 * Finds monsters at the attack and damages them later: CheckAttack collects them, OnAttack stores
 * each with its spawn serial and schedules OnAttackMonster on the clock. The delayed call drops
 * targets that have gone or been reused, then executes or hits the rest. isCurse, killHp and
 * isImprisonAttackUp are read when the hit lands, so a skill gained during the wait already
 * counts.
 */
#include "units/heroes/HeroMummy.h"

#include <algorithm>

#include "battle/flow/BattleClock.h"
#include "units/arms/ArmsManager.h"
#include "units/monsters/MonsterBlock.h"
#include "units/skills/SkillParam.h"

namespace Game {

void HeroMummy::OnEnable() {
  BaseHero::OnEnable();
  selfSize = {0.5f * width(), 0.5f * height()};
  attackSize = {xCount * width(), YCount * height()};
}

void HeroMummy::CheckAttack() {
  const Engine::Vec2 o = origin();
  // With a box two heights tall, the centre lies 1 + 2 / 2 = 2 heights above the origin, which
  // leaves the Mummy's own row out.
  std::vector<MonsterBlock*> monsters = MonstersInBox({o.x, o.y + height() + attackSize.y / 2}, attackSize);
  // A monster can lie in both boxes; entering it once keeps it from being hit twice by one attack.
  for (MonsterBlock* m : MonstersInBox(Position(), selfSize)) {
    if (std::find(monsters.begin(), monsters.end(), m) == monsters.end()) monsters.push_back(m);
  }
  AttackIfAny(monsters);
}

void HeroMummy::OnAttack(const std::vector<MonsterBlock*>& monsters) {
  BaseHero::OnAttack(monsters);
  ArmsManager* arms = Targets().arms;
  BattleClock* clock = Targets().clock;
  if (arms) arms->ReleasePoison(*this);
  if (!clock) return;
  std::vector<Target> targets;
  targets.reserve(monsters.size());
  for (MonsterBlock* m : monsters) targets.push_back({m, m->SpawnSerial()});
  // Every wait is the hero's: returning to the pool cancels them all (BaseHero::OnDisable).
  clock->Wait(this, kHitDelay, [this, targets] { OnAttackMonster(targets); });
  if (!isTwo) return;
  clock->Wait(this, kSecondGasDelay, [this] {
    if (ArmsManager* gas = Targets().arms) gas->ReleasePoison(*this);
  });
  // Lands at 0.5 + 0.3 = 0.8 s and reuses the first list, so monsters that arrive after the attack
  // are not in it.
  clock->Wait(this, kSecondGasDelay + kHitDelay, [this, targets] { OnAttackMonster(targets); });
}

void HeroMummy::OnAttackMonster(const std::vector<Target>& monsters) {
  for (const Target& t : monsters) {
    MonsterBlock* m = t.monster;
    if (m->SpawnSerial() != t.serial || !m->IsActive()) continue;
    const float bonus = isImprisonAttackUp && m->ContainsBuff(BuffType::Imprison) ? SkillP(2, 0) : 0.0f;
    const float left = m->HpFraction();
    // With killHp at 0.1 a monster at 0.08 or exactly 0.1 dies here and gets neither damage nor
    // buffs; one at 0.12 takes the normal hit.
    if (killHp > 0 && killHp >= left) {
      m->Kill(*this);
      continue;
    }
    // The bonus holds for this one hit and is taken back by the same amount, so it does not pile
    // up from target to target.
    ChangeTempAttack(bonus);
    m->LoseLife(*this, 1);
    ChangeTempAttack(-bonus);
    m->AddSkillBuff(BuffType::Corruption, this, PassiveSkill(), 0);
    if (isCurse) m->AddSkillBuff(BuffType::Curse, this, GetSkillByIndex(4), 0);
  }
}

float HeroMummy::GetPreActiveSkillValue(BuffType type) const {
  return type == BuffType::Corruption ? PassiveP(1) + corruptionUp : 1.0f;
}

void HeroMummy::Skill_1(int index, const GameClient::SkillData*) { isTwo = CheckIsUnlockSkill(index); }
void HeroMummy::Skill_2(int index, const GameClient::SkillData*) { isImprisonAttackUp = CheckIsUnlockSkill(index); }
void HeroMummy::Skill_3(int index, const GameClient::SkillData* data) {
  // Computed afresh from the pick count, so a repeated call does not stack: 0.1 with two picks
  // gives 0.2.
  corruptionUp = SkillParam(data, 0) * static_cast<float>(GetUnlockSkillCountByIndex(index));
}
void HeroMummy::Skill_4(int index, const GameClient::SkillData* data) { SkillSpeedUp(index, data); }
void HeroMummy::Skill_5(int index, const GameClient::SkillData*) { isCurse = CheckIsUnlockSkill(index); }
void HeroMummy::Skill_6(int index, const GameClient::SkillData* data) { SkillAttackUp(index, data); }
void HeroMummy::Skill_7(int index, const GameClient::SkillData* data) {
  killHp = CheckIsUnlockSkill(index) ? SkillParam(data, 0) : 0.0f;
}

}  // namespace Game
