#pragma once
// Grid directions and cell coordinates of the battle board. Columns x = 1 (left) .. 10, rows
// y = 1 (top, where monsters enter) .. 15; "up" is towards row 1. The numeric values of
// DirState are fixed: skills and the input pass them as numbers.

#include <cmath>

namespace Game {

enum class DirState : int { DOWN = 0, RIGHT = 1, LEFT = 2, UP = 3, LU = 4, RU = 5, LD = 6, RD = 7, None = 8 };

struct CellPos {
  int x = 0;
  int y = 0;
  bool operator==(const CellPos&) const = default;
};

// A point on the board plane, in board units (148 per cell), y pointing up.
struct BoardVec2 {
  float x = 0;
  float y = 0;
  bool operator==(const BoardVec2&) const = default;
};

inline float Distance(BoardVec2 a, BoardVec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The neighbour of `p` in `dir`; `p` itself for None.
constexpr CellPos Neighbour(CellPos p, DirState dir) {
  switch (dir) {
    case DirState::DOWN: return {p.x, p.y + 1};
    case DirState::RIGHT: return {p.x + 1, p.y};
    case DirState::LEFT: return {p.x - 1, p.y};
    case DirState::UP: return {p.x, p.y - 1};
    case DirState::LU: return {p.x - 1, p.y - 1};
    case DirState::RU: return {p.x + 1, p.y - 1};
    case DirState::LD: return {p.x - 1, p.y + 1};
    case DirState::RD: return {p.x + 1, p.y + 1};
    case DirState::None: break;
  }
  return p;
}

const char* DirName(DirState dir);

}  // namespace Game
