/*
 * Shoots arrows up or down a column and resolves their hits. CheckAttack picks the side and stores
 * it in isUp, which OnAttack reads to aim one straight arrow or a fan of three. A hit comes back
 * through OnAttackMonster, where a kill may start a timed speed boost that OnUpdate ends. OnEnable
 * puts the search box back to one column, so Skill_1 must run after it to widen the box.
 */
#include "units/heroes/HeroArcher.h"

#include "units/arms/ArmsManager.h"
#include "units/monsters/MonsterBlock.h"
#include "units/skills/SkillParam.h"

namespace Game {
namespace {

// Straight and 20 degrees to each side, up or down.
constexpr float kSlantX = 0.342f;
// Sine and cosine of 20 degrees, so a slanted direction has nearly the same length, 1, as the
// straight one.
constexpr float kSlantY = 0.94f;

}  // namespace

void HeroArcher::OnEnable() {
  BaseHero::OnEnable();
  killUpTime = 0;
  dis = 15;
  isKillUping = false;
  attackSize = {width(), 15 * height()};
}

void HeroArcher::OnUpdate(float dt) {
  if (!isKillUping) return;
  killUpTime -= dt;
  if (killUpTime > 0) return;
  isKillUping = false;
  ChangeTempAttackSpeed(-SkillP(7, 0));
}

// Each box is centred half its height from the origin and so begins at the hero. isUp is set
// before the attack because OnAttack aims by it. Monsters above win; the lower box is tried only
// when the upper one led to no attack.
void HeroArcher::CheckAttack() {
  const Engine::Vec2 o = origin();
  const Engine::Vec2 up{o.x, o.y + attackSize.y / 2};
  if (AnyColliderInBox(up, attackSize)) {
    isUp = true;
    if (AttackIfAny(MonstersInBox(up, attackSize))) return;
  }
  const Engine::Vec2 down{o.x, o.y - attackSize.y / 2};
  if (!AnyColliderInBox(down, attackSize)) return;
  isUp = false;
  std::vector<MonsterBlock*> monsters = MonstersInBox(down, attackSize);
  AttackIfAny(monsters);
}

void HeroArcher::OnAttack(const std::vector<MonsterBlock*>& monsters) {
  BaseHero::OnAttack(monsters);
  ArmsManager* arms = Targets().arms;
  if (!arms) return;
  const float y = isUp ? 1.0f : -1.0f;
  if (!isThree) {
    arms->SendArrow(*this, {0, y});
    return;
  }
  // Three single arrows: the twin arrows of arrowNum belong to the straight shot alone.
  for (Engine::Vec2 dir : {Engine::Vec2{-kSlantX, kSlantY * y}, Engine::Vec2{0, y}, Engine::Vec2{kSlantX, kSlantY * y}}) {
    arms->SendArrow(*this, dir, false);
  }
}

void HeroArcher::OnAttackMonster(MonsterBlock* monster, Arrow* arrow) {
  monster->LoseLife(*this, 1);
  if (monster->Hp() <= 0) {
    OnKillMonster();
  } else if (isBleed && monster->ContainsBuff(BuffType::Dizzy)) {
    monster->AddSkillBuff(BuffType::Bleed, this, GetSkillByIndex(2), 0);
  }
  // The arrow is recycled on the hit that finds no passes left: a count of 2 drops to 1, then 0,
  // and the third monster stops it.
  if (arrow->penetrateCount <= 0) {
    arrow->Recycle();
  } else {
    --arrow->penetrateCount;
  }
}

// A kill during the boost neither stacks nor prolongs it, which keeps the one addition here
// matched by the one subtraction in OnUpdate.
void HeroArcher::OnKillMonster() {
  if (!isKillUp || isKillUping) return;
  isKillUping = true;
  killUpTime = SkillP(7, 1);
  ChangeTempAttackSpeed(SkillP(7, 0));
}

float HeroArcher::GetPreActiveSkillValue(BuffType type) const {
  return type == BuffType::Bleed ? SkillP(3, 1) : 1.0f;
}

void HeroArcher::Skill_1(int index, const GameClient::SkillData*) {
  isThree = GetUnlockSkillCountByIndex(index) > 0;
  attackSize = {(isThree ? 3 : 1) * width(), dis * height()};
}

void HeroArcher::Skill_2(int index, const GameClient::SkillData* data) {
  PenetrateCount = static_cast<int>(static_cast<float>(GetUnlockSkillCountByIndex(index)) * SkillParam(data, 0));
}

void HeroArcher::Skill_3(int index, const GameClient::SkillData*) { isBleed = CheckIsUnlockSkill(index); }

void HeroArcher::Skill_4(int index, const GameClient::SkillData* data) { SkillSpeedUp(index, data); }

void HeroArcher::Skill_5(int index, const GameClient::SkillData* data) {
  arrowNum = static_cast<int>(static_cast<float>(GetUnlockSkillCountByIndex(index)) * SkillParam(data, 0));
  // With nothing unlocked the product is 0, yet the straight shot still needs one arrow.
  if (arrowNum == 0) arrowNum = 1;
}

void HeroArcher::Skill_6(int index, const GameClient::SkillData* data) { SkillAttackUp(index, data); }

void HeroArcher::Skill_7(int index, const GameClient::SkillData*) { isKillUp = CheckIsUnlockSkill(index); }

}  // namespace Game
