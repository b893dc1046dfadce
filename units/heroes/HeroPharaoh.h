#pragma once
// The Pharaoh (200004): looks up its column, then down, and throws clods that slow the monster
// they hit; with its second skill every third clod is big, stuns and may raise a sandstorm
// that imprisons what walks into it.

#include "units/heroes/BaseHero.h"

namespace Game {

class Clod;
class Sandstorm;

class HeroPharaoh final : public BaseHero {
 public:
  static constexpr int kId = 200004;
  static constexpr int maxCount = 3;
  using BaseHero::BaseHero;

  void OnEnable() override;
  void CheckAttack() override;
  void OnAttack(const std::vector<MonsterBlock*>& monsters) override;
  float DizzyAddTime() const override { return dizzyAddTime; }
  void Skill_1(int index, const GameClient::SkillData* data) override;
  void Skill_2(int index, const GameClient::SkillData* data) override;
  void Skill_3(int index, const GameClient::SkillData* data) override;
  void Skill_4(int index, const GameClient::SkillData* data) override;
  void Skill_5(int index, const GameClient::SkillData* data) override;
  void Skill_6(int index, const GameClient::SkillData* data) override;
  void Skill_7(int index, const GameClient::SkillData* data) override;

  void OnAttackMonster(MonsterBlock* monster, Clod* clod);
  void OnSandstormTriggerMonster(MonsterBlock* monster, Sandstorm* sandstorm);
  float Dis() const { return dis; }

  Engine::Vec2 attackSize{width(), 5 * height()};
  int count = 0;  // shots since the last big clod
  bool isSendBig = false;
  bool isCreateSandstorm = false;
  float crateSandstormAddProbability = 0;
  float dizzyAddTime = 0;
  bool isUp = true;
};

}  // namespace Game
