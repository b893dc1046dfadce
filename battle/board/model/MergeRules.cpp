/*
 * Finds the runs of equal blocks through one cell and decides which of their blocks gain levels,
 * turn into a coin or are signed for removal. SignBlock and SignBlockAuto collect a row run and a
 * column run with CheckBlockType, sort them and call Resolve, which plays the sounds and passes
 * them to ResolveHero or ResolveCoin. Those two pick blocks by index, so they depend on the
 * sorting. The grid is only read here; changes go out through MergeActions.
 */
#include "battle/board/model/MergeRules.h"

#include <algorithm>
#include <optional>

namespace Game {
namespace {

bool Contains(const Run& run, CellPos p) { return std::find(run.begin(), run.end(), p) != run.end(); }

void AddUnique(Run& run, CellPos p) {
  if (!Contains(run, p)) run.push_back(p);
}

std::optional<size_t> IndexOf(const Run& run, CellPos p) {
  auto it = std::find(run.begin(), run.end(), p);
  if (it == run.end()) return std::nullopt;
  return static_cast<size_t>(it - run.begin());
}

void SortRow(Run& run) {
  std::stable_sort(run.begin(), run.end(), [](CellPos a, CellPos b) { return a.x < b.x; });
}

void SortColumn(Run& run) {
  std::stable_sort(run.begin(), run.end(), [](CellPos a, CellPos b) { return a.y < b.y; });
}

// The union: the row run when it has 3 or more, then the new blocks of the column run.
Run Union(const Run& x, const Run& y) {
  Run u;
  // A run shorter than three adds nothing, so a single equal neighbour on the other axis is not
  // signed.
  if (x.size() >= 3) u = x;
  if (y.size() >= 3)
    for (CellPos p : y) AddUnique(u, p);
  return u;
}

BoardVec2 Midpoint(CellPos a, CellPos b) {
  BoardVec2 pa = BoardGrid::LocalPos(a);
  BoardVec2 pb = BoardGrid::LocalPos(b);
  return {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2};
}

}  // namespace

// The third block is counted but not collected, so a run through b holds at most five blocks: two
// on each side and b. A block at its maximum level starts no run.
int MergeRules::CheckBlockType(const BoardGrid& grid, CellPos b, DirState state, Run& run) {
  const BoardBlock& self = grid.At(b);
  const CellPos p1 = Neighbour(b, state);
  const BoardBlock& n1 = grid.At(p1);
  if (!n1.Exists() || self.IsMax() || !n1.IsSame(self)) return 0;
  int count = 0;
  if (!Contains(run, p1)) {
    run.push_back(p1);
    ++count;
  }
  const CellPos p2 = Neighbour(p1, state);
  const BoardBlock& n2 = grid.At(p2);
  if (!n2.IsSame(self)) return count;
  if (!Contains(run, p2)) {
    run.push_back(p2);
    ++count;
  }
  const BoardBlock& n3 = grid.At(Neighbour(p2, state));
  return count + (n3.IsSame(self) ? 1 : 0);
}

bool MergeRules::SignBlock(const BoardGrid& grid, CellPos b, MergeActions& actions) {
  if (!grid.At(b).Exists()) return false;
  Run y;
  CheckBlockType(grid, b, DirState::UP, y);
  y.push_back(b);
  CheckBlockType(grid, b, DirState::DOWN, y);
  Run x;
  CheckBlockType(grid, b, DirState::LEFT, x);
  x.push_back(b);
  CheckBlockType(grid, b, DirState::RIGHT, x);
  if (x.size() < 3 && y.size() < 3) return false;
  // The blocks to the left were collected nearest first, for example columns 4, 3, 5, 6 for b at
  // 5. The resolvers need them ascending, since x[0] must be an end of the run.
  SortRow(x);
  SortColumn(y);
  Resolve(grid, b, x, y, MergeMode::Exchange, actions);
  return true;
}

void MergeRules::SignBlockAuto(const BoardGrid& grid, CellPos b, MergeActions& actions) {
  if (!grid.At(b).Exists()) return;
  Run x{b};
  Run y{b};
  CheckBlockType(grid, b, DirState::LEFT, x);
  // In a row of four at columns 3 to 6, the block at 3 counts three to its right and leaves the
  // run to the block at 4, which collects all four.
  const int r = CheckBlockType(grid, b, DirState::RIGHT, x);
  const int u = CheckBlockType(grid, b, DirState::UP, y);
  CheckBlockType(grid, b, DirState::DOWN, y);
  if (x.size() < 3 && y.size() < 3) return;
  SortRow(x);
  SortColumn(y);
  // A run reaching three or more blocks beyond b to the right or upwards belongs to a block
  // further along it, which sees the run with itself among the middle three.
  if (r >= 3 && u >= 3) return;
  // The run that remains may be shorter than three; Resolve then finds nothing to choose or sign
  // and changes nothing.
  if (r >= 3)
    x.clear();
  else if (u >= 3)
    y.clear();
  Resolve(grid, b, x, y, MergeMode::Auto, actions);
}

void MergeRules::Resolve(const BoardGrid& grid, CellPos b, const Run& x, const Run& y,
                         MergeMode mode, MergeActions& actions) {
  // Each length sounds at most once: two runs of three play one sound, a three crossing a five
  // plays two.
  for (int length : {3, 4, 5})
    if (static_cast<int>(x.size()) == length || static_cast<int>(y.size()) == length)
      actions.PlayMergeSound(length);
  const BoardBlock& self = grid.At(b);
  if (self.IsCoin()) {
    if (self.level == 1) ResolveCoin(b, x, y, mode, actions);  // boxes of one level only chime
  } else {
    ResolveHero(b, x, y, mode, actions);
  }
}

// A run of three keeps one block, four keeps two and five keeps three; the rest are signed. When
// both runs count, the row picks first and the column picks around it. If b is the middle of a row
// of three and the top of a column of three, x[0] and b level up and the other three blocks are
// signed.
void MergeRules::ResolveHero(CellPos b, const Run& x, const Run& y, MergeMode mode,
                             MergeActions& actions) {
  const bool exchange = mode == MergeMode::Exchange;
  Run levelUps;
  switch (x.size()) {
    case 5: levelUps = {x[1], x[2], x[3]}; break;
    case 4: levelUps = {x[1], x[2]}; break;
    case 3:
      if (y.size() >= 3)
        levelUps = {b == x[1] ? x[0] : x[1]};
      else
        levelUps = {exchange ? b : x[1]};
      break;
    default: break;
  }
  if (y.size() >= 3) {
    // Set when the row already took b. The column then chooses among its other blocks, so the
    // crossing does not cost it a level-up.
    const std::optional<size_t> p = Contains(levelUps, b) ? IndexOf(y, b) : std::nullopt;
    Run fromY;
    switch (y.size()) {
      case 5: fromY = p ? Run{y[1], y[3]} : Run{y[1], y[2], y[3]}; break;
      case 4: fromY = p ? Run{y[0], *p == 1 ? y[2] : y[1]} : Run{y[1], y[2]}; break;
      default:
        if (p)
          fromY = {*p == 1 ? y[0] : y[1]};
        else
          fromY = {exchange ? b : y[1]};
        break;
    }
    for (CellPos c : fromY) AddUnique(levelUps, c);  // the crossing block is never chosen twice
  }
  const Run all = Union(x, y);
  if (exchange) {
    std::optional<CellPos> five2;  // gains two levels
    if (actions.IsOpenFiveHeroLvUp()) {
      // A run of five has two blocks on each side of b, so its middle, which gains two levels, is
      // b itself.
      if (x.size() == 5) five2 = x[2];
      else if (y.size() == 5) five2 = y[2];
    }
    std::optional<CellPos> fiveCoin;  // left behind as a coin
    if (actions.IsOpenFiveGetCoin()) {
      if (x.size() == 5) fiveCoin = x[0];
      if (y.size() == 5) fiveCoin = y[0];
    }
    for (CellPos c : all) {
      if (Contains(levelUps, c))
        actions.AddLevel(c, five2 && *five2 == c ? 2 : 1);
      else if (fiveCoin && *fiveCoin == c)
        actions.SetCoinBlock(c);
      else
        actions.AddSign(c);
    }
    return;
  }
  const BoardVec2 at = BoardGrid::LocalPos(b);
  for (CellPos c : all) {
    if (Contains(levelUps, c)) {
      actions.AddLevel(c, 1);
      actions.ShowStepAddStep(at);
    } else {
      actions.AddSign(c);
    }
  }
}

// Makes one box per run instead of several level-ups. In exchange mode the box goes to b, the
// swapped block; when both runs count, one of them takes b and the other a different block.
void MergeRules::ResolveCoin(CellPos b, const Run& x, const Run& y, MergeMode mode,
                             MergeActions& actions) {
  const bool exchange = mode == MergeMode::Exchange;
  std::optional<CellPos> fromX;
  switch (x.size()) {
    case 5: fromX = exchange ? b : x[2]; break;
    case 4: fromX = exchange ? b : x[1]; break;
    case 3:
      if (y.size() >= 4)
        fromX = b == x[1] ? x[0] : x[1];
      else
        fromX = exchange ? b : x[1];
      break;
    default: break;
  }
  std::optional<CellPos> fromY;
  if (y.size() >= 3) {
    const std::optional<size_t> p = (fromX && *fromX == b) ? IndexOf(y, b) : std::nullopt;
    if (y.size() >= 4)
      fromY = p ? y[0] : (exchange ? b : y[1]);
    else if (p)
      fromY = *p == 1 ? y[0] : y[1];
    else
      fromY = b;
  }
  // One block is never made a box twice (a column choice that falls on the row's choice).
  if (fromX && fromY && *fromX == *fromY) fromY.reset();
  // Three, four or five coins raise a level 1 coin to level 2, 3 or 4. For a run below three the
  // value is zero or negative, and the branches below do not use it.
  const int xGain = static_cast<int>(x.size()) - 2;
  const int yGain = static_cast<int>(y.size()) - 2;
  Run chosen;
  if (fromX && fromY) {
    chosen = {*fromX, *fromY};
    actions.AddLevel(*fromX, xGain);
    actions.AddLevel(*fromY, yGain);
  } else if (fromX || fromY) {
    const CellPos c = fromX ? *fromX : *fromY;
    chosen = {c};
    actions.AddLevel(c, x.size() >= 3 ? xGain : yGain);
  }
  for (CellPos c : chosen) {
    actions.RemoveSign(c);  // a coin signed earlier in this pass stays as the box
    actions.AddBox(c);
  }
  // Two boxes share one step reward, shown halfway between them, while ResolveHero gives one for
  // each levelled block.
  if (mode == MergeMode::Auto && !chosen.empty())
    actions.ShowStepAddStep(chosen.size() == 2 ? Midpoint(chosen[0], chosen[1])
                                               : BoardGrid::LocalPos(chosen[0]));
  for (CellPos c : Union(x, y))
    if (!Contains(chosen, c)) actions.AddSign(c);
}

}  // namespace Game
