#pragma once
// The Mummy (200003): poisons every monster in the two rows above it and on its own cell. The
// hit lands 0.3 s after the attack (and again 0.8 s after it with the first skill) on the
// monsters found at the attack; it corrupts, curses, hits imprisoned monsters harder and
// executes weakened ones. Every pending wait belongs to the hero and dies when it leaves the
// board.

#include <cstdint>

#include "units/heroes/BaseHero.h"

namespace Game {

class HeroMummy final : public BaseHero {
 public:
  static constexpr int kId = 200003;
  static constexpr int xCount = 3;
  static constexpr int YCount = 2;
  static constexpr float kHitDelay = 0.3f;
  static constexpr float kSecondGasDelay = 0.5f;
  using BaseHero::BaseHero;

  void OnEnable() override;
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

  // A monster found at an attack: the spawn it had then, so a pooled monster reused meanwhile
  // by another spawn is left alone.
  struct Target {
    MonsterBlock* monster;
    std::uint32_t serial;
  };
  void OnAttackMonster(const std::vector<Target>& monsters);

  Engine::Vec2 attackSize{xCount * width(), YCount * height()};
  Engine::Vec2 selfSize{0.5f * width(), 0.5f * height()};
  bool isImprisonAttackUp = false;
  float corruptionUp = 0;
  bool isCurse = false;
  bool isTwo = false;
  float killHp = 0;  // execution below this fraction of maximum hit points; 0 = off
};

}  // namespace Game
