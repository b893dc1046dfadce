/*
 * Hits all monsters found in a box at once and sends fists and air waves along. CheckAttack
 * chooses the box, and OnAttack damages its monsters directly, even when there is no arms manager.
 * Air waves report later through OnWaveAttackMonster, which shares OnAttackMonster with the
 * punches, so the bonus against burning monsters and the push apply to both.
 */
#include "units/heroes/HeroBoxer.h"

#include "units/arms/ArmsManager.h"
#include "units/monsters/MonsterBlock.h"
#include "units/skills/SkillParam.h"
#include "units/skills/UnitRandom.h"

namespace Game {

void HeroBoxer::OnEnable() {
  BaseHero::OnEnable();
  attackSize = {3 * width(), 1.5f * height()};
  upDownSize = {3 * width(), 3 * height()};
  frequency = 0;
}

void HeroBoxer::CheckAttack() {
  const Engine::Vec2 o = origin();
  // With the default sizes the upper box is centred 1.25 hero heights above the origin and covers
  // 0.5 to 2 heights.
  std::vector<MonsterBlock*> monsters = isUpAndDown ? MonstersInBox(Position(), upDownSize)
                                                    : MonstersInBox({o.x, o.y + (height() + attackSize.y) / 2}, attackSize);
  AttackIfAny(monsters);
}

void HeroBoxer::OnAttack(const std::vector<MonsterBlock*>& monsters) {
  BaseHero::OnAttack(monsters);
  // With waveIntervals 3 the counter goes 1, 2, 3 and the fourth attack sends waves and resets it.
  // It also counts while waves are off, so waves unlocked late in a fight may come with the very
  // next attack.
  const bool waves = waveIntervals > 0 && frequency + 1 > waveIntervals;
  frequency = waves ? 0 : frequency + 1;
  for (MonsterBlock* m : monsters) OnAttackMonster(m, false);
  ArmsManager* arms = Targets().arms;
  if (!arms) return;
  const Engine::Vec2 at = Position();
  arms->SendFist(*this, at, true);
  if (waves) {
    if (isThree) arms->SendAirWave(*this, {at.x - width(), at.y});
    arms->SendAirWave(*this, at);
    if (isThree) arms->SendAirWave(*this, {at.x + width(), at.y});
  }
  if (isUpAndDown) arms->SendFist(*this, at, false);
}

void HeroBoxer::OnAttackMonster(MonsterBlock* monster, bool isAirWave) {
  const float bonus = isAttackUp && monster->ContainsBuff(BuffType::Burn) ? SkillP(2, 0) : 0.0f;
  ChangeTempAttack(bonus);
  monster->LoseLife(*this, isAirWave ? mulPenetrate : 1.0f);
  ChangeTempAttack(-bonus);
  if (!isRepel || !Targets().random) return;
  // Health is read after the damage, so the push depends on what is left: with a limit of 0.3, a
  // monster brought down to 0.25 stays put. The chance is rolled only above the limit.
  const float left = monster->HpFraction();
  if (SkillP(3, 0) < left && SkillP(3, 1) > UnitRandom(*Targets().random) && !monster->IsImmune()) {
    // GetSkillByIndex counts from 0 and SkillP from 1, so both read the third skill here.
    monster->Repel(SkillParamRounded(GetSkillByIndex(2), 2));
  }
}

void HeroBoxer::OnWaveAttackMonster(MonsterBlock* monster, AirWave*) { OnAttackMonster(monster, true); }

void HeroBoxer::Skill_1(int index, const GameClient::SkillData*) { isUpAndDown = CheckIsUnlockSkill(index); }
void HeroBoxer::Skill_2(int index, const GameClient::SkillData*) { isAttackUp = CheckIsUnlockSkill(index); }
void HeroBoxer::Skill_3(int index, const GameClient::SkillData*) { isRepel = CheckIsUnlockSkill(index); }
void HeroBoxer::Skill_4(int index, const GameClient::SkillData* data) {
  const bool taken = CheckIsUnlockSkill(index);
  waveIntervals = taken ? SkillParamRounded(data, 0) : 0;
  mulPenetrate = taken ? SkillParam(data, 1) : 0.0f;
}
void HeroBoxer::Skill_5(int index, const GameClient::SkillData* data) { SkillAttackUp(index, data); }
void HeroBoxer::Skill_6(int index, const GameClient::SkillData*) { isThree = CheckIsUnlockSkill(index); }
void HeroBoxer::Skill_7(int index, const GameClient::SkillData* data) { SkillSpeedUp(index, data); }

}  // namespace Game
