#include "units/heroes/BaseHero.h"

#include <algorithm>

#include "battle/board/model/BoardGrid.h"
#include "units/heroes/HeroManager.h"
#include "units/monsters/MonsterBlock.h"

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
  const float bonus = 1 + _tempAttackUp + heroes_.GetAttackUp(heroId_) + heroes_.allAttackUp;
  return bonus * static_cast<float>(product);
}

float BaseHero::attackIntervalTime() const {
  const float intervals = heroData ? heroData->intervals : 1.0f;
  // Stacked slow-downs could bring the denominator to 0 or below (an attack every frame).
  const float speed = std::max(kMinSpeedDenominator,
                               1 + _tempAttackSpeedUp + heroes_.GetSpeedUp(heroId_) + heroes_.allSpeedUp);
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
  OnUpdate(dt);
  CheckAttackUpdate(dt);
}

void BaseHero::CheckAttackUpdate(float dt) {
  if (!position || dt <= 0) return;  // a paused battle (scaled time 0) never attacks
  tempTime += dt;
  const float cooling = heroData ? heroData->cooling : 0.0f;
  const int coolingCount = heroData ? heroData->coolingCount : 0;
  if (cooling > 0 && coolingCount != 1) {
    const float wait = isCooling ? GetCoolingTime() : (heroData ? heroData->intervals : 1.0f);
    if (tempTime < wait) return;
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
  const float wait = attackIntervalTime() + (cooling > 0 ? cooling : 0.0f);
  if (tempTime >= wait) {
    tempTime = 0;
    CheckAttack();
  }
}

void BaseHero::OnBeginAttack() {
  OnEnable();
  RefreshSkill();
}

void BaseHero::RefreshSkill() {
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
    if (heroData->skills[i].get() == &data || (heroData->skills[i] && heroData->skills[i]->SkillID == data.SkillID)) {
      Skill(static_cast<int>(i), heroData->skills[i].get());
      return;
    }
  }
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
  const float top = BoardGrid::LocalPos({1, 1}).y + kCell / 2;
  const float gridW = kCell * BoardGrid::kColumns;
  const float gridH = kCell * BoardGrid::kRows;
  hits_.clear();
  switch (heroData ? heroData->attackRange : 0) {
    case 1: {
      const float height = std::max(0.0f, top - p.y);
      targets_.world->OverlapBox({p.x, p.y + height / 2}, {kCell * kBodyScale, height}, hits_, targets_.monsterTag);
      break;
    }
    case 2: targets_.world->OverlapCircle(at, kCell * 2.5f, hits_, targets_.monsterTag); break;
    case 3: targets_.world->OverlapBox(at, {gridW, kCell * 3}, hits_, targets_.monsterTag); break;
    default: targets_.world->OverlapBox({0, 0}, {gridW, gridH}, hits_, targets_.monsterTag); break;
  }
  for (Engine::ColliderId id : hits_) {
    auto* monster = static_cast<MonsterBlock*>(targets_.world->User(id));
    if (monster && monster->Hp() > 0) found.push_back(monster);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const MonsterBlock* a, const MonsterBlock* b) { return a->Position().y < b->Position().y; });
  return found;
}

void BaseHero::OnAttack(const std::vector<MonsterBlock*>& monsters) {
  BlockHero::OnAttack.Trigger();
  if (!monsters.empty()) monsters.front()->LoseLife(*this, 1.0f);
}

void BaseHero::CheckAttack() {
  const std::vector<MonsterBlock*> monsters = FindMonsters();
  if (monsters.empty()) return;
  ++attacks;
  OnAttack(monsters);
}

}  // namespace Game
