#pragma once
// The rule book of the board: which equal blocks in a row or column level up, which leave the
// board and how coins become reward boxes. Two modes: exchange (after a swap, each of the two
// blocks at its new cell) and auto (every block after the board settled, bottom row first).
// The rules keep no state; what they decide goes to MergeActions (the board model).
//
// Levels change at once: a block examined later in the same pass sees the new level. Signed
// blocks stay on the board until the removal and can still match in the same pass.

#include <vector>

#include "battle/board/model/BoardGrid.h"

namespace Game {

enum class MergeMode { Exchange, Auto };

// What a resolution does to the board. Positions are cells of the play area.
class MergeActions {
 public:
  virtual ~MergeActions() = default;
  virtual void AddLevel(CellPos cell, int levels) = 0;  // with the level-up effects
  virtual void AddSign(CellPos cell) = 0;               // joins the removal list (no duplicates)
  virtual void RemoveSign(CellPos cell) = 0;            // a block that became a box stays
  virtual void SetCoinBlock(CellPos cell) = 0;          // the cell's block becomes a new coin
  virtual void AddBox(CellPos cell) = 0;                // hand the box on the cell to the offers
  virtual void ShowStepAddStep(BoardVec2 at) = 0;       // the combo reward of auto mode
  virtual void PlayMergeSound(int runLength) = 0;       // "SoundEffect/Merge3" .. "Merge5"
  virtual bool IsOpenFiveHeroLvUp() const = 0;
  virtual bool IsOpenFiveGetCoin() const = 0;
};

using Run = std::vector<CellPos>;

class MergeRules {
 public:
  // Collects equal neighbours of the block at `b` in direction `state` into `run` (at most two
  // added); the returned count is 3 only when three equal blocks follow `b` that way.
  static int CheckBlockType(const BoardGrid& grid, CellPos b, DirState state, Run& run);

  // Exchange mode: true when a run of 3 or more was found (and resolved).
  static bool SignBlock(const BoardGrid& grid, CellPos b, MergeActions& actions);
  // Auto mode.
  static void SignBlockAuto(const BoardGrid& grid, CellPos b, MergeActions& actions);

 private:
  static void Resolve(const BoardGrid& grid, CellPos b, const Run& x, const Run& y, MergeMode mode,
                      MergeActions& actions);
  static void ResolveHero(CellPos b, const Run& x, const Run& y, MergeMode mode,
                          MergeActions& actions);
  static void ResolveCoin(CellPos b, const Run& x, const Run& y, MergeMode mode,
                          MergeActions& actions);
};

}  // namespace Game
