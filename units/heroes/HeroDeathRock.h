#pragma once
// The Death Rock (200010): needs no target. Every attack interval it sends a music note that
// weaves across the board and, with a skill, homes on a monster found nearby. A note hurts the
// first monster it touches and sets it on fire; coloured notes add a stronger hit (yellow), a
// slow (blue), a stun (green) or a burst around the note (purple). A skill speeds up Death
// Rocks that stand together.

#include <vector>

#include "units/arms/GuidedArms.h"
#include "units/heroes/BaseHero.h"

namespace Game {

class HeroBoard;

class HeroDeathRock final : public BaseHero {
 public:
  static constexpr int kId = 200010;

  HeroDeathRock(const GameClient::HeroData* data, int collectionLevel, HeroManager& heroes, HeroTargets targets,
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

  void OnTriggerMonster(MonsterBlock* monster, Note* note);

  int trackSize = 0;
  bool isAroundHeroSpeedUp = false;
  std::vector<NoteType> noteTypes{NoteType::Normal};

 private:
  HeroBoard& board_;
};

}  // namespace Game
