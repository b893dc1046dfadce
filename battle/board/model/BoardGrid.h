#pragma once
// The cell grid and the blocks standing on it, without any display object: 10 columns by 15
// rows of 148-unit cells, of which the play area (columns 3..8, rows minY..13) carries blocks.
// minY starts at 8 and grows upwards by whole rows to 5 (AddLine).
//
// A block is a small value (uid, id, level): uid names the object across moves so that views and
// box offers can tell "the same block" from "a block on the same cell"; uid 0 is an empty cell.

#include <array>
#include <string>
#include <vector>

#include "battle/board/model/DirState.h"

namespace Game {

inline constexpr int kCoinId = 1;

struct BoardBlock {
  int uid = 0;       // 0: no block
  int id = 0;        // hero id, or 1 for a coin / box
  int level = 0;     // merge level; for a coin 1 is a coin, 2..4 a box of that level
  int maxLevel = 5;  // 5 for coins and Common heroes, 6 UnCommon, 7 Rare
  float moving = 0;  // seconds left of a move tween (swap, fall, hint nudge); > 0 is IsMoving
  bool dragging = false;

  bool Exists() const { return uid != 0; }
  bool IsCoin() const { return id == kCoinId; }
  bool IsBox() const { return id == kCoinId && level > 1; }
  bool IsMax() const { return level >= maxLevel; }
  bool IsMoving() const { return moving > 0; }
  // Equal blocks: the same id and the same level.
  bool IsSame(const BoardBlock& other) const {
    return Exists() && other.Exists() && id == other.id && level == other.level;
  }
};

class BoardGrid {
 public:
  static constexpr int kColumns = 10;
  static constexpr int kRows = 15;
  static constexpr int kMinX = 3;
  static constexpr int kMaxX = 8;
  static constexpr int kMaxY = 13;
  static constexpr int kStartMinY = 8;
  static constexpr int kTopMinY = 5;
  static constexpr float kCellSize = 148;

  bool InGrid(CellPos p) const { return p.x >= 1 && p.x <= kColumns && p.y >= 1 && p.y <= kRows; }
  bool InPlayArea(CellPos p) const {
    return p.x >= kMinX && p.x <= kMaxX && p.y >= minY_ && p.y <= kMaxY;
  }
  int MinY() const { return minY_; }
  // Moves the top row up by one; false (and nothing changes) at the top limit.
  bool GrowUp();
  void SetMinY(int minY);

  // The block on a cell; an empty value outside the play area.
  const BoardBlock& At(CellPos p) const;
  BoardBlock* Find(CellPos p);
  // Puts `b` on a cell of the play area (ignored outside it). `b` may be empty.
  void Set(CellPos p, const BoardBlock& b);
  void Clear(CellPos p) { Set(p, BoardBlock{}); }
  // A free play-area cell at or below the top row: the falling and refill walk moves into these.
  bool CanInsert(CellPos p) const { return InPlayArea(p) && !At(p).Exists(); }
  // The cell holding the block `uid`, or {0, 0}.
  CellPos Locate(int uid) const;

  // Cell centre on the board plane: (148x - 814, 1184 - 148y), row 1 at the top.
  static BoardVec2 LocalPos(CellPos p) {
    return {kCellSize * static_cast<float>(p.x) - 814.0f, 1184.0f - kCellSize * static_cast<float>(p.y)};
  }

  // Play-area cells in the board's order: rows from the bottom row up, columns left to right.
  std::vector<CellPos> CellsBottomUp() const;
  int PlayAreaCellCount() const { return (kMaxX - kMinX + 1) * (kMaxY - minY_ + 1); }

 private:
  static int Index(CellPos p) { return (p.y - 1) * kColumns + (p.x - 1); }
  std::array<BoardBlock, kColumns * kRows> cells_{};
  int minY_ = kStartMinY;
};

}  // namespace Game
