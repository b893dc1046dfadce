// The idle move hint of BoardModel: run-forming swaps scored by run length and block level,
// then a step that brings equal blocks together, then a random block and direction.

#include <algorithm>
#include <array>
#include <limits>

#include "battle/board/model/BoardModel.h"
#include "engine/core/Log.h"

namespace Game {
namespace {

constexpr std::array<int, 6> cMergeScores{0, 0, 0, 10, 15, 20};  // by run length 0..5
constexpr std::array<int, 7> cHeroLevelScores{0, 1, 2, 4, 8, 18, 32};  // by hero level 0..6
constexpr int cCoinScore = 65;

// A run shorter than three earns nothing, and the upper bound keeps the index inside the table.
int MergeScore(size_t length) { return length >= 3 && length < cMergeScores.size() ? cMergeScores[length] : 0; }

}  // namespace

// Clearing tipPos_ makes the next PlayTipsLoop search the board again; until then it repeats the
// move it already chose.
void BoardModel::ResetTipTime() {
  playTime_ = kHintInterval;
  tipPos_ = {};
}

void BoardModel::PlayTipsLoop() {
  if (tipPos_ == TipPos{}) {
    TipsData best;
    if (CheckCanExchange(best)) {
      tipPos_ = {best.cur.x, best.cur.y, static_cast<int>(best.dir)};
    } else {
      tipPos_ = GetBestLine();
    }
  }
  PlayCustomTips({tipPos_.x, tipPos_.y}, static_cast<DirState>(tipPos_.dir));
}

// Tries the swap on the live grid, measures the row and column through the landing cell c2, then
// puts both blocks back. Only the moved block's runs count; those of the displaced block show up
// when the caller tries the opposite swap from its cell. A level 3 hero completing a row of four
// scores 4 * (15 + 0) = 60, a coin completing three 65 * 10 = 650.
bool BoardModel::GetIsCanExchange(CellPos cell, DirState dir, int& score) {
  score = 0;
  const CellPos c2 = Neighbour(cell, dir);
  if (dir == DirState::None || !grid_.At(c2).Exists() || !grid_.At(cell).Exists()) return false;
  // Copies are needed here: At returns a reference into the grid, which the two Set calls below
  // overwrite.
  const BoardBlock self = grid_.At(cell);
  const BoardBlock other = grid_.At(c2);
  grid_.Set(c2, self);
  grid_.Set(cell, other);
  Run column{c2};
  MergeRules::CheckBlockType(grid_, c2, DirState::UP, column);
  MergeRules::CheckBlockType(grid_, c2, DirState::DOWN, column);
  Run row{c2};
  MergeRules::CheckBlockType(grid_, c2, DirState::LEFT, row);
  MergeRules::CheckBlockType(grid_, c2, DirState::RIGHT, row);
  // Restored before any return, since the grid is the real board and the caller goes on scanning
  // it.
  grid_.Set(cell, self);
  grid_.Set(c2, other);
  const size_t levelIndex = static_cast<size_t>(std::clamp(self.level, 0, 6));
  const int blockScore = self.IsCoin() ? cCoinScore : cHeroLevelScores[levelIndex];
  score = blockScore * (MergeScore(row.size()) + MergeScore(column.size()));
  return row.size() >= 3 || column.size() >= 3;
}

// Without `only`, gives the best swap that forms a run; with it, tells whether that one move forms
// a run. `out` is written only on success.
bool BoardModel::CheckCanExchange(TipsData& out, CellPos only, DirState onlyDir) {
  std::vector<TipsData> candidates;
  for (CellPos cell : grid_.CellsBottomUp()) {
    const BoardBlock& b = grid_.At(cell);
    if (!b.Exists() || b.IsMax()) continue;
    for (DirState dir : {DirState::DOWN, DirState::RIGHT, DirState::LEFT, DirState::UP}) {
      int score = 0;
      if (GetIsCanExchange(cell, dir, score)) candidates.push_back({dir, cell, score});
    }
  }
  // Column 0 lies outside the play area, so it can stand for "no particular cell".
  if (only.x != 0) {
    for (const TipsData& t : candidates)
      if (t.cur == only && t.dir == onlyDir) {
        out = t;
        return true;
      }
    return false;
  }
  if (candidates.empty()) return false;
  // Equal scores go to the block with the higher level cap. The stable sort leaves remaining ties
  // in scan order: lowest row first, then leftmost column, then DOWN, RIGHT, LEFT, UP.
  std::stable_sort(candidates.begin(), candidates.end(), [this](const TipsData& a, const TipsData& b) {
    if (a.score != b.score) return a.score > b.score;
    return grid_.At(a.cur).maxLevel > grid_.At(b.cur).maxLevel;
  });
  out = candidates.front();
  Engine::Log::Debug("final score: ", out.score);
  return true;
}

BoardModel::TipPos BoardModel::GetBestLine() {
  TipPos tip;
  if (GetSameLine(tip)) return tip;
  if (GetNearLine(tip)) return tip;
  return GetRandomLine();
}

// Looks for two equal neighbours and the nearest third block like them, then suggests a step that
// brings the three closer to a line.
bool BoardModel::GetSameLine(TipPos& out) {
  const std::vector<CellPos> all = GetAllBlocks();
  std::vector<std::pair<CellPos, CellPos>> pairs;
  for (CellPos a : all) {
    const BoardBlock& ba = grid_.At(a);
    if (ba.IsMax()) continue;
    for (DirState dir : {DirState::UP, DirState::DOWN, DirState::LEFT, DirState::RIGHT}) {
      const CellPos n = Neighbour(a, dir);
      if (!grid_.At(n).IsSame(ba)) continue;
      // The count includes the pair itself, so more than two means that a third block exists.
      const auto equal = std::count_if(all.begin(), all.end(), [&](CellPos c) { return grid_.At(c).IsSame(ba); });
      if (equal > 2) pairs.push_back({a, n});
    }
  }
  if (pairs.empty()) return false;
  float best = std::numeric_limits<float>::max();
  std::pair<CellPos, CellPos> chosenPair;
  CellPos third;
  bool found = false;
  for (const auto& [a, n] : pairs) {
    const BoardVec2 pa = BoardGrid::LocalPos(a);
    const BoardVec2 pn = BoardGrid::LocalPos(n);
    const BoardVec2 mid{(pa.x + pn.x) / 2, (pa.y + pn.y) / 2};
    for (CellPos c : all) {
      // Besides skipping the pair itself, this drops blocks in a's column and those in the row of
      // a horizontal pair. Each pair is listed from both ends, so a block in a's column can still
      // be matched through the reversed entry.
      if (!grid_.At(c).IsSame(grid_.At(a)) || c.x == a.x || (a.y == n.y && c.y == a.y)) continue;
      const float d = Distance(BoardGrid::LocalPos(c), mid);
      if (d < best) {
        best = d;
        chosenPair = {a, n};
        third = c;
        found = true;
      }
    }
  }
  if (!found) return false;
  const auto [a, n] = chosenPair;
  // The third block is asked to move first; if that step would leave the play area, n moves
  // towards the other two, and after that a.
  DirState dir = GetBestDirState(a, n, third);
  if (CheckValidLine(third, dir)) {
    out = {third.x, third.y, static_cast<int>(dir)};
    return true;
  }
  dir = GetBestDirState(third, a, n);
  if (CheckValidLine(n, dir)) {
    out = {n.x, n.y, static_cast<int>(dir)};
    return true;
  }
  dir = GetBestDirState(n, third, a);
  out = {a.x, a.y, static_cast<int>(dir)};
  return true;
}

// Picks the step for `other` towards the line through a and b; rows count downwards, so UP lowers
// y. For a column pair at (5,9) and (5,10), a block at (6,7) goes DOWN, while one at (6,8) goes
// LEFT and lands on (5,8), completing the line. Cells that share no column use the row branch with
// a's row.
DirState BoardModel::GetBestDirState(CellPos a, CellPos b, CellPos other) const {
  if (a.x == b.x) {
    const int x = a.x;
    const int minY = std::min(a.y, b.y);
    const int maxY = std::max(a.y, b.y);
    if (other.x == x) return other.y > maxY ? DirState::UP : DirState::DOWN;
    const DirState side = other.x > x ? DirState::LEFT : DirState::RIGHT;
    if (other.y < minY) return other.y < minY - 1 ? DirState::DOWN : side;
    if (other.y > maxY) return other.y > maxY + 1 ? DirState::UP : side;
    return other.y == minY ? DirState::UP : DirState::DOWN;
  }
  const int y = a.y;
  const int minX = std::min(a.x, b.x);
  const int maxX = std::max(a.x, b.x);
  if (other.y == y) return other.x > maxX ? DirState::LEFT : DirState::RIGHT;
  if (other.x < minX || other.x > maxX) return other.y < y ? DirState::DOWN : DirState::UP;
  if (other.y < y - 1) return DirState::DOWN;
  if (other.y > y + 1) return DirState::UP;
  // Directly above or below the pair, a vertical step would only swap with a pair member, so the
  // block steps outwards first: with the pair at (4,10) and (5,10), (4,11) goes LEFT to (3,11),
  // from where UP completes the row. At the edge columns it turns inwards.
  if (other.x == minX) return minX == BoardGrid::kMinX ? DirState::RIGHT : DirState::LEFT;
  return other.x == BoardGrid::kMaxX ? DirState::LEFT : DirState::RIGHT;
}

// Checks only the edges of the play area, not whether a block stands on the target cell.
bool BoardModel::CheckValidLine(CellPos pos, DirState dir) const {
  const bool left = dir == DirState::LEFT || dir == DirState::LU || dir == DirState::LD;
  const bool right = dir == DirState::RIGHT || dir == DirState::RU || dir == DirState::RD;
  const bool up = dir == DirState::UP || dir == DirState::LU || dir == DirState::RU;
  const bool down = dir == DirState::DOWN || dir == DirState::LD || dir == DirState::RD;
  if (pos.x <= BoardGrid::kMinX && left) return false;
  if (pos.x >= BoardGrid::kMaxX && right) return false;
  if (pos.y <= grid_.MinY() && up) return false;
  if (pos.y >= BoardGrid::kMaxY && down) return false;
  return true;
}

bool BoardModel::GetNearLine(TipPos& out) {
  const std::vector<CellPos> all = GetAllBlocks();
  float best = 100000;
  CellPos from;
  CellPos to;
  bool found = false;
  for (CellPos a : all) {
    const BoardBlock& ba = grid_.At(a);
    if (ba.IsMax()) continue;
    for (CellPos c : all) {
      if (c == a || !grid_.At(c).IsSame(ba)) continue;
      const float d = Distance(BoardGrid::LocalPos(a), BoardGrid::LocalPos(c));
      // Direct neighbours are 148 apart and are skipped as already together; a diagonal, about
      // 209, is the closest pair accepted.
      if (d >= 150 && d < best) {
        best = d;
        from = a;
        to = c;
        found = true;
      }
    }
  }
  if (!found) return false;
  // The column gap is closed first. Rows decide only within one column, where DOWN remains for a
  // target below.
  DirState dir = DirState::DOWN;
  if (from.x < to.x) dir = DirState::RIGHT;
  else if (to.x < from.x) dir = DirState::LEFT;
  else if (to.y < from.y) dir = DirState::UP;
  out = {from.x, from.y, static_cast<int>(dir)};
  return true;
}

// Takes three draws from random_ in the order column, row, direction; changing their number or
// order shifts every later draw from it.
BoardModel::TipPos BoardModel::GetRandomLine() {
  // Integer draws exclude their upper bound, as everywhere in the battle.
  const int x = random_.Range(BoardGrid::kMinX, BoardGrid::kMaxX);
  const int y = random_.Range(grid_.MinY(), BoardGrid::kMaxY);
  static constexpr std::array<DirState, 3> kBottom{DirState::RIGHT, DirState::LEFT, DirState::UP};
  static constexpr std::array<DirState, 4> kOther{DirState::DOWN, DirState::RIGHT, DirState::LEFT, DirState::UP};
  const DirState dir = y == BoardGrid::kMaxY ? kBottom[static_cast<size_t>(random_.Range(0, 3))]
                                             : kOther[static_cast<size_t>(random_.Range(0, 4))];
  return {x, y, static_cast<int>(dir)};
}

void BoardModel::PlayCustomTips(CellPos cell, DirState dir) {
  BoardBlock* b = grid_.Find(cell);
  // Find gives null for an empty cell, so a remembered or random tip without a block is dropped
  // quietly, as is one for a block being dragged or still moving.
  if (!b || b->dragging || b->IsMoving()) return;
  // Marks the block as moving, so another nudge is refused until this time has run down.
  b->moving = kNudgeTime;
  OnHint.Trigger(b->uid, dir);
}

}  // namespace Game
