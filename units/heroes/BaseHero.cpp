/*
 * Times a hero's attacks, finds the monsters in its area and turns stats and bonuses into attack
 * power and speed. Tick feeds CheckAttackUpdate, which calls CheckAttack when the wait is over;
 * the base version goes through FindMonsters and AttackIfAny to the hit. The area queries share
 * the scratch list hits_, which LivingHits must turn into monsters before the next query
 * overwrites it. OnBeginAttack starts a fight by clearing the temporary state and running the
 * skill hooks, and OnDisable clears the hero for the pool.
 */
#include "units/heroes/BaseHero.h"

#include <algorithm>

#include "battle/board/model/BoardGrid.h"
#include "battle/flow/BattleClock.h"
#include "units/heroes/HeroManager.h"
#include "units/monsters/MonsterBlock.h"
#include "units/skills/SkillParam.h"

namespace Game {

BaseHero::BaseHero(int heroId, const GameClient::HeroData* data, int collectionLevel, HeroManager& heroes,
                   HeroTargets targets)
    : heroData(data), level(std::clamp(collectionLevel, 1, 15)), heroId_(heroId), heroes_(heroes), targets_(targets) {}

GameClient::AttackAttribute BaseHero::harmAttribute() const {
  return heroData ? heroData->attribute : GameClient::AttackAttribute::UnKnown;
}

float BaseHero::attack() const {
  const int base = heroData ? heroData->AttackAtLevel(level) : 0;
  // The integer product first, as the hero screens show it; 64 bits so no factor overflows.
  const long long product = static_cast<long long>(base) * HeroManager::GetLevelUpAttack(grade);
  // The bonuses are summed before they multiply: 0.2 temporary and 0.3 from the hero give 1.5, not
  // 1.2 x 1.3.
  const float bonus = 1 + _tempAttackUp + heroes_.GetAttackUp(heroId_) + heroes_.allAttackUp;
  return bonus * static_cast<float>(product);
}

float BaseHero::attackIntervalTime() const {
  const float intervals = heroData ? heroData->intervals : 1.0f;
  // Stacked slow-downs could bring the denominator to 0 or below (an attack every frame).
  const float speed = std::max(kMinSpeedDenominator,
                               1 + _tempAttackSpeedUp + heroes_.GetSpeedUp(heroId_) + heroes_.allSpeedUp);
  // A bonus sum of 1 halves the interval; at the floor of 0.1 an interval of 1 s becomes 10 s, the
  // longest it can get.
  return intervals / speed;
}

float BaseHero::GetCoolingTime() const { return heroData ? heroData->cooling : 0.0f; }

void BaseHero::OnEnable() {
  _tempAttackSpeedUp = 0;
  _tempAttackUp = 0;
  attackCount = 0;
  tempTime = 0;
}

void BaseHero::OnDisable() {
  ++generation_;
  if (targets_.clock) targets_.clock->StopAll(this);
  // Without a position CheckAttackUpdate returns at once and FindMonsters finds nothing, so a
  // pooled hero cannot attack.
  position = nullptr;
  BlockHero::OnAttack.RemoveAll();
  tempTime = 0;
  dis = 1;
  grade = 1;
  _tempAttackSpeedUp = 0;
  _tempAttackUp = 0;
  attackCount = 0;
}

void BaseHero::Tick(float dt) {
  // The subclass goes first, so what it changes already counts in this tick's attack check.
  OnUpdate(dt);
  CheckAttackUpdate(dt);
}

void BaseHero::CheckAttackUpdate(float dt) {
  if (!position || dt <= 0) return;  // a paused battle (scaled time 0) never attacks
  tempTime += dt;
  const float cooling = heroData ? heroData->cooling : 0.0f;
  const int coolingCount = heroData ? heroData->coolingCount : 0;
  // Bursts: with intervals 0.5, cooling 3 and coolingCount 3 the checks come at 0.5, 1.0 and 1.5
  // s, then at 4.5, 5.0 and 5.5 s. The waits inside a burst use the row's plain interval, so speed
  // bonuses do not shorten them. A check counts towards the burst even when it finds no monster.
  if (cooling > 0 && coolingCount != 1) {
    const float wait = isCooling ? GetCoolingTime() : (heroData ? heroData->intervals : 1.0f);
    if (tempTime < wait) return;
    // Time beyond the wait is dropped, so a long frame still gives one check at most.
    tempTime = 0;
    CheckAttack();
    ++attackCount;
    if (attackCount < coolingCount) {
      isCooling = false;
    } else {
      attackCount = 0;
      isCooling = true;
    }
    return;
  }
  // Cooling is added after the speed bonus and is not shortened by it: interval 1, cooling 2 and a
  // bonus sum of 1 wait 0.5 + 2 = 2.5 s.
  const float wait = attackIntervalTime() + (cooling > 0 ? cooling : 0.0f);
  if (tempTime >= wait) {
    tempTime = 0;
    CheckAttack();
  }
}

void BaseHero::OnBeginAttack() {
  // Must come before the hooks, or it would wipe whatever they add to the temporary bonuses.
  OnEnable();
  RefreshSkill();
}

void BaseHero::RefreshSkill() {
  // All seven hooks run, with a null row where the hero has none, so a hook must cope with null.
  for (int i = 0; i < 7; ++i) {
    const GameClient::SkillData* row =
        heroData && i < static_cast<int>(heroData->skills.size()) ? heroData->skills[static_cast<size_t>(i)].get()
                                                                 : nullptr;
    Skill(i, row);
  }
}

void BaseHero::RefreshSkill(const GameClient::SkillData& data) {
  if (!heroData) return;
  for (std::size_t i = 0; i < heroData->skills.size(); ++i) {
    // Matches the same row object or another copy with the same SkillID; the null test guards
    // empty slots before the ID is read.
    if (heroData->skills[i].get() == &data || (heroData->skills[i] && heroData->skills[i]->SkillID == data.SkillID)) {
      Skill(static_cast<int>(i), heroData->skills[i].get());
      return;
    }
  }
}

void BaseHero::Skill(int index, const GameClient::SkillData* data) {
  switch (index) {
    case 0: Skill_1(index, data); break;
    case 1: Skill_2(index, data); break;
    case 2: Skill_3(index, data); break;
    case 3: Skill_4(index, data); break;
    case 4: Skill_5(index, data); break;
    case 5: Skill_6(index, data); break;
    case 6: Skill_7(index, data); break;
    default: break;
  }
}

const GameClient::SkillData* BaseHero::GetSkillByIndex(int index) const {
  if (!heroData || index < 0 || index >= static_cast<int>(heroData->skills.size())) return nullptr;
  return heroData->skills[static_cast<std::size_t>(index)].get();
}

int BaseHero::GetUnlockSkillCountByIndex(int index) const {
  const GameClient::SkillData* row = GetSkillByIndex(index);
  return row ? heroes_.GetUnlockedSkillCount(heroId_, row->SkillID) : 0;
}

void BaseHero::SkillSpeedUp(int index, const GameClient::SkillData* data) {
  // Passes the total for the taken count, not a step: a P0 of 0.2 taken twice gives 0.4.
  heroes_.SetSkillSpeedUp(heroId_, SkillParam(data, 0) * static_cast<float>(GetUnlockSkillCountByIndex(index)));
}

void BaseHero::SkillAttackUp(int index, const GameClient::SkillData* data) {
  heroes_.SetSkillAttackUp(heroId_, SkillParam(data, 0) * static_cast<float>(GetUnlockSkillCountByIndex(index)));
}

// k counts from 1 and the row index from 0; a k of 0 ends as a null row.
float BaseHero::SkillP(int k, std::size_t n) const { return SkillParam(GetSkillByIndex(k - 1), n); }

float BaseHero::PassiveP(std::size_t n) const { return SkillParam(PassiveSkill(), n); }

Engine::Vec2 BaseHero::Position() const {
  // Calling an empty std::function throws, so a pooled hero answers with a default vector.
  if (!position) return {};
  const BoardVec2 p = position();
  return {p.x, p.y};
}

// Callers check the world first and fill hits_ with the monster tag, because the cast takes every
// user pointer for a MonsterBlock.
std::vector<MonsterBlock*> BaseHero::LivingHits() const {
  std::vector<MonsterBlock*> found;
  for (Engine::ColliderId id : hits_) {
    auto* monster = static_cast<MonsterBlock*>(targets_.world->User(id));
    if (monster && monster->Hp() > 0) found.push_back(monster);
  }
  return found;
}

std::vector<MonsterBlock*> BaseHero::MonstersInBox(Engine::Vec2 center, Engine::Vec2 size) const {
  if (!targets_.world) return {};
  hits_.clear();
  targets_.world->OverlapBox(center, size, hits_, targets_.monsterTag);
  return LivingHits();
}

std::vector<MonsterBlock*> BaseHero::MonstersInCircle(Engine::Vec2 center, float radius) const {
  if (!targets_.world) return {};
  hits_.clear();
  targets_.world->OverlapCircle(center, radius, hits_, targets_.monsterTag);
  return LivingHits();
}

bool BaseHero::AttackIfAny(const std::vector<MonsterBlock*>& monsters) {
  if (monsters.empty()) return false;
  ++attacks;
  OnAttack(monsters);
  return true;
}

bool BaseHero::AnyColliderInBox(Engine::Vec2 center, Engine::Vec2 size) const {
  if (!targets_.world) return false;
  hits_.clear();
  // Takes any tag, so the hits are only counted and never go through LivingHits.
  targets_.world->OverlapBox(center, size, hits_, Engine::OverlapWorld::kAnyTag);
  return !hits_.empty();
}

void BaseHero::ChangeTempAttack(float value) {
  if (value != 0) _tempAttackUp += value;
}

void BaseHero::ChangeTempAttackSpeed(float value) {
  if (value != 0) _tempAttackSpeedUp += value;
}

std::vector<MonsterBlock*> BaseHero::FindMonsters() const {
  std::vector<MonsterBlock*> found;
  if (!targets_.world || !position) return found;
  const BoardVec2 p = position();
  const Engine::Vec2 at{p.x, p.y};
  // Half a cell above the centre of cell (1, 1), which gives the grid's top edge.
  const float top = BoardGrid::LocalPos({1, 1}).y + kCell / 2;
  const float gridW = kCell * BoardGrid::kColumns;
  const float gridH = kCell * BoardGrid::kRows;
  hits_.clear();
  switch (heroData ? heroData->attackRange : 0) {
    case 1: {
      // The box takes a centre and a full size: a hero 222 below the top gets a height of 222,
      // centred 111 above it. The clamp keeps the height from going negative.
      const float height = std::max(0.0f, top - p.y);
      targets_.world->OverlapBox({p.x, p.y + height / 2}, {kCell * kBodyScale, height}, hits_, targets_.monsterTag);
      break;
    }
    case 2: targets_.world->OverlapCircle(at, kCell * 2.5f, hits_, targets_.monsterTag); break;
    case 3: targets_.world->OverlapBox(at, {gridW, kCell * 3}, hits_, targets_.monsterTag); break;
    default: targets_.world->OverlapBox({0, 0}, {gridW, gridH}, hits_, targets_.monsterTag); break;
  }
  found = LivingHits();
  // The lowest y is nearest the castle, and CheckAttack relies on it being in front. Monsters at
  // equal height keep their collider order.
  std::stable_sort(found.begin(), found.end(),
                   [](const MonsterBlock* a, const MonsterBlock* b) { return a->Position().y < b->Position().y; });
  return found;
}

void BaseHero::OnAttack(const std::vector<MonsterBlock*>& monsters) {
  (void)monsters;
  // Qualified because this method hides the event of the same name in BlockHero.
  BlockHero::OnAttack.Trigger();
}

void BaseHero::CheckAttack() {
  const std::vector<MonsterBlock*> monsters = FindMonsters();
  // Leaves on an empty list, which makes front() below valid.
  if (!AttackIfAny(monsters)) return;
  // A hero without a class of its own hits the monster nearest the castle.
  monsters.front()->LoseLife(*this, 1.0f);
}

}  // namespace Game
