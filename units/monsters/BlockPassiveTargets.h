#pragma once
// The monster passives' acts on the battle's own board: the block's model leaves the board
// (and its view shrinks away), traps and speed changes go to the hero blocks.

#include "units/monsters/PassiveTargets.h"

namespace Game {

class BlockManager;

class BlockPassiveTargets final : public PassiveTargets {
 public:
  explicit BlockPassiveTargets(BlockManager& blocks) : blocks_(blocks) {}

  void RemoveHero(CellPos cell) override;
  void TrapHero(CellPos cell) override;
  void ChangeHeroSpeed(CellPos cell, float value, float seconds) override;

 private:
  BlockManager& blocks_;
};

}  // namespace Game
