#pragma once
// The Bomb Man (200006): lobs bombs at monsters of the three-by-three square around it. A bomb
// lands where its target stood: it hurts the target if it is still there, sets off explosions
// on the other monsters of the landing cell and, with its skills, burns them and splashes
// burns on the square around. A skill adds a tracking bomb every few attacks that flies off at
// a random angle and hits the first monster it meets.

#include "units/arms/GuidedArms.h"
#include "units/heroes/BaseHero.h"

namespace Game {

class HeroBoard;

class HeroBombMan final : public BaseHero {
 public:
  static constexpr int kId = 200006;

  HeroBombMan(const GameClient::HeroData* data, int collectionLevel, HeroManager& heroes, HeroTargets targets,
              HeroBoard& board)
      : BaseHero(kId, data, collectionLevel, heroes, targets), board_(board) {}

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

  // A bomb's result (its contact event).
  void OnAttackMonster(MonsterBlock* target, const MonsterList* inner, const MonsterList* outer, Bomb* bomb);

  bool isHuoHua = false;
  bool isSputtering = false;
  float mulBurn = 0;
  int bombCount = 1;
  bool isFreezeAttackUp = false;
  bool isTrack = false;
  int trackNum = 0;
  float mulTrack = 0;
  int count = 0;
  int burnIndex = 0;  // 0: the last burn came from the skill 1 row, 1: from the skill 2 row
  float trackSpeed = 0;

 private:
  void SendBomb(bool track, MonsterBlock* target);

  HeroBoard& board_;
};

}  // namespace Game
