#pragma once
// Which chapter sprite a grid cell shows for the current top row of the play area. The four
// corners of the play area take corner pieces (mirrored by a horizontal scale of -1), every
// other play-area cell a checkerboard square; cells outside the play area show nothing.
// Only the top two rows are recoloured when a row is added, so the bottom corners keep the
// pictures chosen when the grid was built (top row 8).

#include <optional>
#include <string>

#include "battle/board/model/BoardGrid.h"

namespace Game {

struct CellBackground {
  bool isNull = true;
  std::string sprite;           // "2_2" dark, "1_2" light, "1_1" LU, "1_3" LD, "2_3" RD, "2_1" RU
  std::optional<bool> mirror;   // none: keep the cell's current mirror
};

inline CellBackground GetCellBackground(CellPos p, int minY) {
  using G = BoardGrid;
  CellBackground bg;
  bg.isNull = p.x < G::kMinX || p.x > G::kMaxX || p.y > G::kMaxY || p.y < minY;
  if (bg.isNull) return bg;
  const bool even = minY % 2 == 0;
  auto corner = [&](const char* evenSprite, bool evenMirror, const char* oddSprite, bool oddMirror) {
    bg.sprite = even ? evenSprite : oddSprite;
    bg.mirror = even ? evenMirror : oddMirror;
    return bg;
  };
  if (p.x == G::kMinX && p.y == G::kMaxY) return corner("2_3", true, "1_3", false);
  if (p.x == G::kMaxX && p.y == G::kMaxY) return corner("1_3", true, "2_3", false);
  if (p.x == G::kMinX && p.y == minY) return corner("1_1", false, "2_1", true);
  if (p.x == G::kMaxX && p.y == minY) return corner("2_1", false, "1_1", true);
  bg.sprite = (p.x % 2 == p.y % 2) ? "2_2" : "1_2";
  return bg;
}

}  // namespace Game
