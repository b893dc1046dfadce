/*
 * Uses the four hero ids of a battle as the gate for picked skills and adds up each hero's
 * bonuses. Init has to run before the first pick of a battle, since it empties the pool, the
 * counts and the bonuses. After that AddSkill counts a pick and passes it on, and the getters
 * answer 0 for a hero without an entry.
 */
#include "units/heroes/HeroManager.h"

#include <algorithm>

namespace Game {

void HeroManager::Init(const std::map<int, const GameClient::HeroData*>& battleHeroes) {
  pool.Clear();
  hero_ = kDefaultHeroes;
  std::size_t next = 0;
  for (const auto& [slot, row] : battleHeroes) {
    if (next >= hero_.size()) break;
    // Null rows take no place: rows for slots 0 and 2 alone fill places 0 and 1.
    if (row) hero_[next++] = row->ID;
  }
  skillNum_.clear();
  speedUp_.clear();
  attackUp_.clear();
  skillAttackUp_.clear();
  skillAttackSpeedUp_.clear();
  allSpeedUp = 0;
  allAttackUp = 0;
}

bool HeroManager::IsBattleHero(int heroId) const {
  return std::find(hero_.begin(), hero_.end(), heroId) != hero_.end();
}

int HeroManager::GetLevelUpAttack(int lv) {
  return lvAttack[static_cast<std::size_t>(std::clamp(lv, 1, 7) - 1)];
}

void HeroManager::AddSkill(const GameClient::SkillData& data) {
  const int heroId = data.SkillType;
  if (!IsBattleHero(heroId)) return;
  // Counted before the callback, so a handler that asks for the count sees this pick.
  ++skillNum_[heroId][data.SkillID];
  if (onHeroSkill) onHeroSkill(heroId, data);
}

int HeroManager::GetUnlockedSkillCount(int heroId, int skillId) const {
  auto hero = skillNum_.find(heroId);
  if (hero == skillNum_.end()) return 0;
  auto skill = hero->second.find(skillId);
  return skill == hero->second.end() ? 0 : skill->second;
}

float HeroManager::Get(const std::map<int, float>& table, int heroId) {
  auto it = table.find(heroId);
  return it == table.end() ? 0.0f : it->second;
}

// The skill part is overwritten by its setter, while the other part accumulates.
float HeroManager::GetSpeedUp(int heroId) const { return Get(skillAttackSpeedUp_, heroId) + Get(speedUp_, heroId); }
float HeroManager::GetAttackUp(int heroId) const { return Get(skillAttackUp_, heroId) + Get(attackUp_, heroId); }

}  // namespace Game
