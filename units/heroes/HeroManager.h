#pragma once
// The battle hero roster: the four heroes of the battle, the attack factor by block level,
// the hero skills picked so far and the attack and attack-speed bonuses they and the common
// skills grant. It owns the pool of hero combat objects.

#include <array>
#include <functional>
#include <map>

#include "client/rows/HeroData.h"
#include "client/rows/SkillData.h"
#include "units/heroes/HeroPool.h"

namespace Game {

class HeroManager {
 public:
  static constexpr std::array<int, 7> lvAttack{0, 1, 2, 5, 10, 20, 35};
  static constexpr std::array<int, 4> kDefaultHeroes{200007, 200006, 200003, 200004};

  // `battleHeroes`: the game module's battle slots (slot 0..3 -> hero row); slots it does not
  // fill keep the default heroes, slots beyond the fourth are ignored.
  void Init(const std::map<int, const GameClient::HeroData*>& battleHeroes);
  const std::array<int, 4>& HeroID() const { return hero_; }
  bool IsBattleHero(int heroId) const;
  // Entry lv - 1 of lvAttack; levels outside 1..7 are brought to the nearest end.
  static int GetLevelUpAttack(int lv);

  // A picked hero skill (its type is the hero's id): counted, then `onHeroSkill` lets the
  // hero's blocks refresh their combat objects. Skills of heroes outside the four change nothing.
  void AddSkill(const GameClient::SkillData& data);
  std::function<void(int heroId, const GameClient::SkillData& data)> onHeroSkill;
  int GetUnlockedSkillCount(int heroId, int skillId) const;

  void AddSpeedUp(int heroId, float value) { speedUp_[heroId] += value; }
  void AddAttackUp(int heroId, float value) { attackUp_[heroId] += value; }
  void SetSkillSpeedUp(int heroId, float value) { skillAttackSpeedUp_[heroId] = value; }
  void SetSkillAttackUp(int heroId, float value) { skillAttackUp_[heroId] = value; }
  float GetSpeedUp(int heroId) const;
  float GetAttackUp(int heroId) const;
  float allSpeedUp = 0;
  float allAttackUp = 0;

  HeroPool pool;

 private:
  static float Get(const std::map<int, float>& table, int heroId);

  std::array<int, 4> hero_ = kDefaultHeroes;
  std::map<int, std::map<int, int>> skillNum_;
  std::map<int, float> speedUp_;
  std::map<int, float> attackUp_;
  std::map<int, float> skillAttackUp_;
  std::map<int, float> skillAttackSpeedUp_;
};

}  // namespace Game
