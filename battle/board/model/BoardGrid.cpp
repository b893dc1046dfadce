/*
 * Stores the blocks in one fixed array and filters access through the play area, whose top row can
 * move. Reads outside it give an empty block or null and writes there do nothing, so callers can
 * probe neighbouring cells without checking bounds first.
 */
#include "battle/board/model/BoardGrid.h"

namespace Game {

const char* DirName(DirState dir) {
  switch (dir) {
    case DirState::DOWN: return "DOWN";
    case DirState::RIGHT: return "RIGHT";
    case DirState::LEFT: return "LEFT";
    case DirState::UP: return "UP";
    case DirState::LU: return "LU";
    case DirState::RU: return "RU";
    case DirState::LD: return "LD";
    case DirState::RD: return "RD";
    case DirState::None: break;
  }
  return "None";
}

bool BoardGrid::GrowUp() {
  // True once minY_ is 5: from 8, three calls succeed (7, 6, 5) and the fourth changes nothing.
  if (minY_ - 1 <= kTopMinY - 1) return false;
  --minY_;
  return true;
}

void BoardGrid::SetMinY(int minY) {
  minY_ = minY < kTopMinY ? kTopMinY : (minY > kStartMinY ? kStartMinY : minY);
}

const BoardBlock& BoardGrid::At(CellPos p) const {
  static const BoardBlock kNone{};
  if (!InPlayArea(p)) return kNone;
  return cells_[Index(p)];
}

BoardBlock* BoardGrid::Find(CellPos p) {
  if (!InPlayArea(p)) return nullptr;
  BoardBlock& b = cells_[Index(p)];
  return b.Exists() ? &b : nullptr;
}

void BoardGrid::Set(CellPos p, const BoardBlock& b) {
  if (!InPlayArea(p)) return;
  cells_[Index(p)] = b;
}

CellPos BoardGrid::Locate(int uid) const {
  // Empty cells carry uid 0, so without this test the search would return the first empty cell.
  if (uid == 0) return {};
  for (int y = minY_; y <= kMaxY; ++y)
    for (int x = kMinX; x <= kMaxX; ++x)
      if (cells_[Index({x, y})].uid == uid) return {x, y};
  return {};
}


std::vector<CellPos> BoardGrid::CellsBottomUp() const {
  std::vector<CellPos> out;
  out.reserve(static_cast<size_t>(PlayAreaCellCount()));
  for (int y = kMaxY; y >= minY_; --y)
    for (int x = kMinX; x <= kMaxX; ++x) out.push_back({x, y});
  return out;
}

}  // namespace Game
