#pragma once
// The Ninja (200009): throws darts along its row to the board's left or right edge, or whirls
// a dart around itself at close range. Its skills let darts redirect to a second monster
// (catapult), fly back (return), go both ways, call a shadow clone onto a neighbouring cell,
// and drop smoke bombs where four cells meet that slow or burn.

#include "units/arms/ArmsManager.h"
#include "units/heroes/BaseHero.h"

namespace Game {

class HeroBoard;

class HeroNinja final : public BaseHero {
 public:
  static constexpr int kId = 200009;
  static constexpr float kMeleeRadius = 1.5f;  // hero widths

  HeroNinja(const GameClient::HeroData* data, int collectionLevel, HeroManager& heroes, HeroTargets targets,
            HeroBoard& board)
      : BaseHero(kId, data, collectionLevel, heroes, targets), board_(board) {}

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

  enum class AttackKind { Melee, Right, Left, Both };
  void Attack(AttackKind kind);

  // Weapon handlers.
  void OnAttackMonster(MonsterBlock* monster, Darts* dart);
  void OnDartsArriveMonster(Darts* dart, MonsterBlock* monster);
  void OnDartsArrive(Darts* dart);
  void OnShadowCloneAttackMonster(MonsterBlock* monster, Darts* dart);
  void OnSmokeBombTriggerMonster(MonsterBlock* monster, SmokeBomb* smoke);
  void OnCloneAttack(ShadowClone* clone, bool right);
  void OnCloneTimeUp(ShadowClone* clone);
  void OnCloneDartHit(MonsterBlock* monster, Darts* dart);
  void OnCloneDartArrive(Darts* dart) { dart->Recycle(); }

  Engine::Vec2 attackSize;
  float mulMeleeAttack = 0;
  bool isCatapult = false;
  float mulCatapult = 0;
  bool isLR = false;
  bool isHaveShadowClone = false;
  float mulShadowCloneAttack = 0;
  bool isShdowCloneDarts = false;
  bool isBoomerang = false;
  float mulBoomerang = 0;  // the return skill's own multiplier
  int smokeBombCount = 0;
  int attackFrequency = 0;
  float maxPosX = 0;
  float minPosX = 0;
  int attackType = 1;

 private:
  Darts* SendDarts(Engine::Vec2 from, Engine::Vec2 to, bool melee, bool withSkills);
  void DropSmokeBomb();
  void CallShadowClone(const GameClient::SkillData* data);

  HeroBoard& board_;
};

}  // namespace Game
