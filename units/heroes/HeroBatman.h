#pragma once
// The Batman (200008, shown to players as the Bat Lord): attacks when a monster comes within
// its circle and spins one to three bats around itself that bleed what they sweep; with its
// seventh skill, every castle hit calls single bats to the cells around it.

#include "units/heroes/SpinHero.h"

namespace Game {

class HeroBatman final : public SpinHero {
 public:
  static constexpr int kId = 200008;
  static constexpr int kCallBatSkillId = 100119;  // the skill that makes castle hits call bats
  using SpinHero::SpinHero;

  void OnEnable() override;
  void OnAttack(const std::vector<MonsterBlock*>& monsters) override;
  float GetPreActiveSkillValue(BuffType type) const override;
  float GetPreActiveSkillTime(BuffType type) const override;
  void Skill_1(int index, const GameClient::SkillData* data) override;
  void Skill_2(int index, const GameClient::SkillData* data) override;
  void Skill_3(int index, const GameClient::SkillData* data) override;
  void Skill_4(int index, const GameClient::SkillData* data) override;
  void Skill_5(int index, const GameClient::SkillData* data) override;
  void Skill_6(int index, const GameClient::SkillData* data) override;
  void Skill_7(int index, const GameClient::SkillData* data) override;

  void OnAttackMonster(MonsterBlock* monster);
  // The castle lost hit points: single bats around the hero, up to the most alive at once.
  void CallBats();
  void OnBatAttack(MonsterBlock* monster);
  void OnBatDisappear();

  float bleedUp = 0;
  float bleedAddTime = 0;
  bool isCallBat = false;
  int batCount = 0;  // called bats alive
};

}  // namespace Game
