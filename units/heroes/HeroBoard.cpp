/*
 * Converts between board-plane points and grid cells and lists a cell's neighbours.
 */
#include "units/heroes/HeroBoard.h"

#include <cmath>

#include "battle/board/model/BoardGrid.h"

namespace Game {

std::vector<CellPos> CellsAround(CellPos cell, bool withSelf) {
  std::vector<CellPos> cells;
  if (withSelf) cells.push_back(cell);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const CellPos c{cell.x + dx, cell.y + dy};
      if ((dx == 0 && dy == 0) || c.x < 1 || c.x > BoardGrid::kColumns || c.y < 1 || c.y > BoardGrid::kRows) continue;
      cells.push_back(c);
    }
  }
  return cells;
}

// Rows grow downwards while y grows upwards, hence the swapped subtraction. A point 1.4 cells
// right of and 2.6 below the centre of {0, 0} gives {1, 3}. The result is not clamped to the grid.
CellPos CellOf(Engine::Vec2 at) {
  const BoardVec2 origin = BoardGrid::LocalPos({0, 0});
  return {static_cast<int>(std::lround((at.x - origin.x) / BoardGrid::kCellSize)),
          static_cast<int>(std::lround((origin.y - at.y) / BoardGrid::kCellSize))};
}

}  // namespace Game
