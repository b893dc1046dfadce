/*
 * Carries an effect through its life: Init binds it, Begin counts the icon and calls Start, Update
 * returns false when the time is up, and Recycle calls End and hands the object back to the pool.
 * Start and End work as a pair: a lasting change made by one must be taken back by the other, or
 * it would stay on the monster.
 */
#include "units/monsters/buffs/PreActiveBuff.h"

#include "engine/core/Log.h"
#include "units/heroes/BaseHero.h"
#include "units/monsters/MonsterBlock.h"
#include "units/monsters/buffs/PreActiveBuffPool.h"
#include "units/skills/SkillParam.h"

namespace Game {

void PreActiveBuff::Init(BaseHero* h, MonsterBlock* m, const GameClient::SkillData* data) {
  hero = h;
  monster = m;
  skillData = data;
  param.clear();
  Begin();
}

void PreActiveBuff::Init(BaseHero* h, MonsterBlock* m, std::vector<float> list) {
  hero = h;
  monster = m;
  skillData = nullptr;
  param = std::move(list);
  Begin();
}

void PreActiveBuff::Begin() {
  total = 0;
  count = 0;
  // A wrong count is only logged; the effect still starts.
  if (static_cast<int>(Param().size()) != paramCount()) {
    Engine::Log::Error("技能参数有误，请检查 (effect ", static_cast<int>(buffType()), ", skill ",
                       skillData ? skillData->SkillID : 0, ": ", Param().size(), " parameters, ", paramCount(),
                       " expected)");
  }
  isActive = true;
  if (monster) monster->buffController.SetBuff(buffType());
  Start();
}

const std::vector<float>& PreActiveBuff::Param() const { return skillData ? skillData->Param : param; }

float PreActiveBuff::P(std::size_t n) const { return ListParam(Param(), n, skillData ? skillData->SkillID : 0); }

void PreActiveBuff::Recycle(PreActiveBuffPool& pool) {
  // ClearBuff and End need the monster, so they come before the references are dropped; the push
  // comes last, when the object is blank for its next user.
  if (monster) monster->buffController.ClearBuff(buffType());
  End();
  monster = nullptr;
  hero = nullptr;
  skillData = nullptr;
  param.clear();
  param.shrink_to_fit();
  isActive = false;
  count = 0;
  pool.Push(this);
}

bool PreActiveBuff::Run(float dt, float duration) {
  total += dt;
  return total <= duration;
}

bool PreActiveBuff::Tick(float dt, float duration, float interval) {
  total += dt;
  if (total > duration) return false;
  // With interval 1, duration 2 and frames of 0.5, ticks fall at totals 0.5, 1 and 2, and the
  // frame reaching 2.5 ends the effect. After one long frame, the ticks owed follow one per frame.
  if (total >= interval * static_cast<float>(count)) {
    ++count;
    if (monster && hero) monster->LoseBuffLife(*hero, hero->GetPreActiveSkillValue(buffType()));
  }
  return true;
}

void ShiftBuff::Start() {
  // Kept so that End subtracts the very amount added. Shifts on the same field add up, and each
  // removes just its own share.
  applied_ = P(amount_);
  monster->*field_ += applied_;
}

void ShiftBuff::End() {
  if (monster) monster->*field_ -= applied_;
  applied_ = 0;
}

void StunBuff::Start() { monster->Dizzy(); }

void StunBuff::End() {
  if (monster) monster->RecoverMove();
}

// The number is the index of the parameter to add. Three of these kinds share tempSpeedDown, so
// their slows stack.
SlowDownBuff::SlowDownBuff() : ShiftBuff(&MonsterBlock::tempSpeedDown, 1) {}
IceBreathBuff::IceBreathBuff() : ShiftBuff(&MonsterBlock::tempSpeedDown, 0) {}
ImprisonBuff::ImprisonBuff() : ShiftBuff(&MonsterBlock::tempSpeedDown, 2) {}
CurseBuff::CurseBuff() : ShiftBuff(&MonsterBlock::curseValue, 2) {}

void ExplodeBuff::Start() {
  // The hit belongs in Start because this kind's Update returns false at once.
  if (hero) monster->LoseBuffLife(*hero, hero->GetPreActiveSkillValue(BuffType::Explode));
}

bool IceBreathBuff::Update(float dt) {
  return Run(dt, P(2) + (hero ? hero->GetPreActiveSkillTime(BuffType::IceBreath) : 0.0f));
}

bool BleedBuff::Update(float dt) {
  return Tick(dt, P(2) + (hero ? hero->GetPreActiveSkillTime(BuffType::Bleed) : 0.0f), P(3));
}

bool FreezeBuff::Update(float dt) {
  return Run(dt, P(1) + (hero ? hero->GetPreActiveSkillTime(BuffType::Freeze) : 0.0f));
}

void DizzyBuff::Start() {
  StunBuff::Start();
  // Read once here, whereas FreezeBuff asks the hero for its extra time on every frame.
  addTime = hero ? hero->DizzyAddTime() : 0.0f;
}

void DizzyBuff::End() {
  StunBuff::End();
  addTime = 0;
}

std::unique_ptr<PreActiveBuff> MakeBuff(BuffType type) {
  switch (type) {
    case BuffType::Corruption: return std::make_unique<CorruptionBuff>();
    case BuffType::SlowDown: return std::make_unique<SlowDownBuff>();
    case BuffType::Explode: return std::make_unique<ExplodeBuff>();
    case BuffType::IceBreath: return std::make_unique<IceBreathBuff>();
    case BuffType::Bleed: return std::make_unique<BleedBuff>();
    case BuffType::Dizzy: return std::make_unique<DizzyBuff>();
    case BuffType::Imprison: return std::make_unique<ImprisonBuff>();
    case BuffType::Curse: return std::make_unique<CurseBuff>();
    case BuffType::Burn: return std::make_unique<BurnBuff>();
    case BuffType::Freeze: return std::make_unique<FreezeBuff>();
  }
  // Reached only by a value outside the enum; callers still get an object, not null.
  return std::make_unique<CorruptionBuff>();
}

}  // namespace Game
