#pragma once
// What a monster's timed passive skills do to the heroes' board. The monster chooses its
// targets from the board model (fighting heroes: level 2 or more, not coins, in the play area);
// the battle carries the acts out on the blocks (BlockPassiveTargets), tests record them.

#include "battle/board/model/DirState.h"

namespace Game {

class PassiveTargets {
 public:
  virtual ~PassiveTargets() = default;
  // The hero block leaves its cell and the board (its removal animation); the hole is
  // refilled by the board's next pass.
  virtual void RemoveHero(CellPos cell) = 0;
  // The hero stops attacking until the next fight phase begins.
  virtual void TrapHero(CellPos cell) = 0;
  // A temporary attack-speed change of `value` (negative: slower) for `seconds` of battle time.
  virtual void ChangeHeroSpeed(CellPos cell, float value, float seconds) = 0;
};

}  // namespace Game
