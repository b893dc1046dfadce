#pragma once
// What some heroes' skills read and change on the board beyond their own weapons: the board
// model (levels and ids around a cell), the rows and cells that swirls and shadow clones hold
// during a fight, the pictures a clone covers, and the temporary attack speed of the heroes on
// given cells. The battle serves it from its blocks (BlockHeroBoard); tests use a plain one.

#include <vector>

#include "battle/board/model/DirState.h"
#include "engine/core/Math.h"

namespace Game {

class BoardModel;

class HeroBoard {
 public:
  virtual ~HeroBoard() = default;
  virtual const BoardModel& Model() const = 0;
  virtual bool IsFighting() const = 0;
  // Emptied when a fight starts.
  virtual std::vector<int>& SwirlPosY() = 0;
  virtual std::vector<CellPos>& ShadowCloneMap() = 0;
  // Hides or shows the picture of the block on `cell` (a clone stands over it).
  virtual void SetBlockShown(CellPos cell, bool shown) = 0;
  // Adds `value` to the temporary attack speed of the hero on `cell`, if one fights there.
  virtual void ChangeTempAttackSpeed(CellPos cell, float value) = 0;
  // The blast of a bomb or a note's burst (board plane).
  virtual void PlayBlast(Engine::Vec2 at) { (void)at; }
};

// The grid cell whose centre is nearest to a board-plane point.
CellPos CellOf(Engine::Vec2 at);

// The cell and its eight neighbours inside the grid (the cell itself first when `withSelf`).
std::vector<CellPos> CellsAround(CellPos cell, bool withSelf);

}  // namespace Game
