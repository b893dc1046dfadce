#pragma once
// The Bull Warrior (200002): attacks when a monster comes within its circle and spins one or
// two axes around itself, hitting every monster they sweep; it hits stunned monsters harder
// and executes weakened ones.

#include "units/heroes/SpinHero.h"

namespace Game {

class HeroBullWarrior final : public SpinHero {
 public:
  static constexpr int kId = 200002;
  using SpinHero::SpinHero;

  void OnAttack(const std::vector<MonsterBlock*>& monsters) override;
  void Skill_1(int index, const GameClient::SkillData* data) override;
  void Skill_2(int index, const GameClient::SkillData* data) override;
  void Skill_3(int index, const GameClient::SkillData* data) override;
  void Skill_4(int index, const GameClient::SkillData* data) override;
  void Skill_5(int index, const GameClient::SkillData* data) override;
  void Skill_6(int index, const GameClient::SkillData* data) override;
  void Skill_7(int index, const GameClient::SkillData* data) override;

  void OnAttackMonster(MonsterBlock* monster);
  bool isAttackUp = false;
  bool isKillMonster = false;
};

}  // namespace Game
