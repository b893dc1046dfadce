/*
 * Runs two kinds of bats that both report their hits here. Attacks launch the spinning ones, whose
 * hits in OnAttackMonster do normal damage and add the passive skill's bleed. CallBats places the
 * others around the hero, and their hits go through OnBatAttack with a damage factor of their own
 * and no bleed. batCount links CallBats with OnBatDisappear: each launch must be answered by one
 * disappearance, or the limit stays used up.
 */
#include "units/heroes/HeroBatman.h"

#include <algorithm>

#include "battle/board/model/BoardRandom.h"
#include "engine/core/Log.h"
#include "units/arms/ArmsManager.h"
#include "units/monsters/MonsterBlock.h"
#include "units/skills/SkillParam.h"

namespace Game {

void HeroBatman::OnEnable() {
  SpinHero::OnEnable();
  batCount = 0;
}

void HeroBatman::OnAttack(const std::vector<MonsterBlock*>& monsters) {
  BaseHero::OnAttack(monsters);
  if (ArmsManager* arms = Targets().arms) arms->SpinningBat(*this);
}

void HeroBatman::OnAttackMonster(MonsterBlock* monster) {
  monster->LoseLife(*this, 1);
  monster->AddSkillBuff(BuffType::Bleed, this, PassiveSkill(), 0);
}

// The skill 2 bonus is added to the passive's value, not multiplied: a base of 0.2 and two unlocks
// of 0.1 give 0.4.
float HeroBatman::GetPreActiveSkillValue(BuffType type) const {
  return type == BuffType::Bleed ? PassiveP(1) + bleedUp : 1.0f;
}

float HeroBatman::GetPreActiveSkillTime(BuffType type) const { return type == BuffType::Bleed ? bleedAddTime : 0.0f; }

void HeroBatman::CallBats() {
  ArmsManager* arms = Targets().arms;
  if (!isCallBat || !arms || !Targets().random || !position) return;
  const GameClient::SkillData* row = GetSkillByIndex(6);
  const int perCall = SkillParamRounded(row, 0);
  const float life = SkillParam(row, 1);
  const int most = SkillParamRounded(row, 3);
  if (batCount >= most) return;
  // Up-left, up, up-right, right, down-right, down, down-left, left: one hero width and/or height away.
  static constexpr int kAround[8][2] = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
  // Fills up to the limit at most: with 3 per call, a limit of 5 and 4 bats alive, only one is
  // launched.
  const int calls = std::min(perCall, most - batCount);
  const Engine::Vec2 at = Position();
  for (int i = 0; i < calls; ++i) {
    // Each bat draws its own direction, so two of one call may start on the same cell.
    const auto& d = kAround[Targets().random->Range(0, 8)];
    arms->CallBat(*this, {at.x + static_cast<float>(d[0]) * width(), at.y + static_cast<float>(d[1]) * height()}, life);
    ++batCount;
  }
}

void HeroBatman::OnBatAttack(MonsterBlock* monster) {
  Engine::Log::Debug("蝙蝠攻击");
  monster->LoseLife(*this, SkillP(7, 2));
}

// Held at zero because a negative count would let CallBats exceed its limit: at -1, a limit of 5
// would allow 6 bats.
void HeroBatman::OnBatDisappear() { batCount = std::max(0, batCount - 1); }

void HeroBatman::Skill_1(int index, const GameClient::SkillData*) { rotateCount = CheckIsUnlockSkill(index) ? 2 : 1; }
void HeroBatman::Skill_2(int index, const GameClient::SkillData* data) {
  bleedUp = SkillParam(data, 0) * static_cast<float>(GetUnlockSkillCountByIndex(index));
}
void HeroBatman::Skill_3(int index, const GameClient::SkillData* data) {
  axCount = CheckIsUnlockSkill(index) ? SkillParamRounded(data, 0) : 1;
}
void HeroBatman::Skill_4(int index, const GameClient::SkillData* data) {
  bleedAddTime = SkillParam(data, 0) * static_cast<float>(GetUnlockSkillCountByIndex(index));
}
void HeroBatman::Skill_5(int index, const GameClient::SkillData*) { size = CheckIsUnlockSkill(index) ? 2 : 1; }
void HeroBatman::Skill_6(int index, const GameClient::SkillData* data) { SkillSpeedUp(index, data); }
void HeroBatman::Skill_7(int index, const GameClient::SkillData*) { isCallBat = CheckIsUnlockSkill(index); }

}  // namespace Game
