#pragma once
// The Archer (200001): looks up its column, then down, and shoots arrows along it; its arrows
// pass through as many monsters as its second skill allows, bleed stunned monsters and speed
// it up after a kill.

#include "units/heroes/BaseHero.h"

namespace Game {

class Arrow;

class HeroArcher final : public BaseHero {
 public:
  static constexpr int kId = 200001;
  using BaseHero::BaseHero;

  void OnEnable() override;
  void OnUpdate(float dt) override;
  void CheckAttack() override;
  void OnAttack(const std::vector<MonsterBlock*>& monsters) override;
  float GetPreActiveSkillValue(BuffType type) const override;
  void Skill_1(int index, const GameClient::SkillData* data) override;
  void Skill_2(int index, const GameClient::SkillData* data) override;
  void Skill_3(int index, const GameClient::SkillData* data) override;
  void Skill_4(int index, const GameClient::SkillData* data) override;
  void Skill_5(int index, const GameClient::SkillData* data) override;
  void Skill_6(int index, const GameClient::SkillData* data) override;
  void Skill_7(int index, const GameClient::SkillData* data) override;

  // An arrow touched a monster.
  void OnAttackMonster(MonsterBlock* monster, Arrow* arrow);

  bool isThree = false;
  int PenetrateCount = 0;
  bool isBleed = false;
  int arrowNum = 1;
  bool isKillUp = false;
  bool isKillUping = false;
  float killUpTime = 0;
  bool isUp = true;
  Engine::Vec2 attackSize{width(), 15 * height()};

 private:
  void OnKillMonster();
};

}  // namespace Game
