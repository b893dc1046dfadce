#pragma once
// The Murloc (200007): shoots blisters up its column that pass through every monster on their
// way, chilling them (ice breath) and, with its skills, freezing them and the monsters around.
// Its skills also open swirls on the cells of its column above it, which pull monsters in and
// hold them, and can speed up the heroes around a swirl while it stands.

#include "units/arms/ArmsManager.h"
#include "units/heroes/BaseHero.h"

namespace Game {

class HeroBoard;

class HeroMurloc final : public BaseHero {
 public:
  static constexpr int kId = 200007;
  static constexpr int AttackDistance = 6;  // the blister's reach in hero heights, the swirls' in rows

  HeroMurloc(const GameClient::HeroData* data, int collectionLevel, HeroManager& heroes, HeroTargets targets,
             HeroBoard& board)
      : BaseHero(kId, data, collectionLevel, heroes, targets), board_(board) {}

  void OnEnable() override;
  void CheckAttack() override;
  void OnAttack(const std::vector<MonsterBlock*>& monsters) override;
  float GetCoolingTime() const override;
  float GetPreActiveSkillTime(BuffType type) const override { return type == BuffType::Freeze ? iceAddTime : 0.0f; }
  void Skill_1(int index, const GameClient::SkillData* data) override;
  void Skill_2(int index, const GameClient::SkillData* data) override;
  void Skill_3(int index, const GameClient::SkillData* data) override;
  void Skill_4(int index, const GameClient::SkillData* data) override;
  void Skill_5(int index, const GameClient::SkillData* data) override;
  void Skill_6(int index, const GameClient::SkillData* data) override;
  void Skill_7(int index, const GameClient::SkillData* data) override;

  void OnAttackMonster(MonsterBlock* monster, Blister* blister);
  void OnBlisterEnd(Blister* blister) { (void)blister; }
  void OnSwirlTrigger(MonsterBlock* monster, Swirl* swirl);
  void OnSwirlEnd(Swirl* swirl);  // its count; the swirl itself gives its row and speed back

  Engine::Vec2 attackSize;
  bool isFrozen1 = false;
  bool isFrozen2 = false;
  float iceAddTime = 0;
  bool isSwirl = false;
  int maxSwirl = 0;
  bool isMonsterSpeedDown = false;
  bool isHeroSpeedUp = false;
  float reducedTime = 0;
  bool isUp = false;
  int swirlCount = 0;

 private:
  void OpenSwirl(const MonsterBlock& hit);
  static void SpeedUpAround(HeroBoard& board, CellPos cell, float value);

  HeroBoard& board_;
};

}  // namespace Game
