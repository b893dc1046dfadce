#pragma once
// HeroBoard on the battle's own blocks and skill manager.

#include <functional>

#include "units/heroes/HeroBoard.h"

namespace Game {

class BlockManager;
class EffectManager;
class GameSoundManager;
class SkillManager;

class BlockHeroBoard final : public HeroBoard {
 public:
  BlockHeroBoard(BlockManager& blocks, EffectManager* effects, std::function<bool()> isFighting)
      : blocks_(blocks), effects_(effects), isFighting_(std::move(isFighting)) {}
  // The skill manager whose lists the swirls and clones share (made after the heroes).
  void SetSkills(SkillManager* skills) { skills_ = skills; }
  void SetSounds(GameSoundManager* sounds) { sounds_ = sounds; }

  const BoardModel& Model() const override;
  bool IsFighting() const override { return isFighting_ && isFighting_(); }
  std::vector<int>& SwirlPosY() override;
  std::vector<CellPos>& ShadowCloneMap() override;
  void SetBlockShown(CellPos cell, bool shown) override;
  void ChangeTempAttackSpeed(CellPos cell, float value) override;
  void PlayBlast(Engine::Vec2 at) override;

 private:
  BlockManager& blocks_;
  EffectManager* effects_;
  SkillManager* skills_ = nullptr;
  GameSoundManager* sounds_ = nullptr;
  std::function<bool()> isFighting_;
  std::vector<int> swirlRows_;       // until the skill manager is set
  std::vector<CellPos> cloneCells_;
};

}  // namespace Game
