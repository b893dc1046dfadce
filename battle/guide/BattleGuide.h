#pragma once
// The battle's tutorial steps (1 to 8) on the battle page: which element each points at and
// where its hole is. Every step is owned by the page, so closing the page drops its steps.
//
//   BattleGuide::Show(board, 2, {});

#include <functional>

namespace Game {

class GameBoard;

struct BattleGuide {
  static bool IsDone(int step);
  static void Show(GameBoard& board, int step, std::function<void()> done);
};

}  // namespace Game
