#pragma once
// The Boxer (200005): punches every monster just above it (or all around it with its first
// skill) at once; with its fourth skill every (N + 1)-th attack of a fight also sends air waves
// up the board, and its third skill can push monsters back.

#include "units/heroes/BaseHero.h"

namespace Game {

class AirWave;

class HeroBoxer final : public BaseHero {
 public:
  static constexpr int kId = 200005;
  using BaseHero::BaseHero;

  void OnEnable() override;
  void CheckAttack() override;
  void OnAttack(const std::vector<MonsterBlock*>& monsters) override;
  void Skill_1(int index, const GameClient::SkillData* data) override;
  void Skill_2(int index, const GameClient::SkillData* data) override;
  void Skill_3(int index, const GameClient::SkillData* data) override;
  void Skill_4(int index, const GameClient::SkillData* data) override;
  void Skill_5(int index, const GameClient::SkillData* data) override;
  void Skill_6(int index, const GameClient::SkillData* data) override;
  void Skill_7(int index, const GameClient::SkillData* data) override;

  void OnAttackMonster(MonsterBlock* monster, bool isAirWave);
  void OnWaveAttackMonster(MonsterBlock* monster, AirWave* wave);

  Engine::Vec2 attackSize{3 * width(), 1.5f * height()};
  Engine::Vec2 upDownSize{3 * width(), 3 * height()};
  bool isUpAndDown = false;
  bool isAttackUp = false;
  bool isRepel = false;
  int waveIntervals = 0;  // attacks between two waves; 0 = no waves
  float mulPenetrate = 0;  // a wave's damage multiplier
  bool isThree = false;
  int frequency = 0;  // attacks since the last wave
};

}  // namespace Game
