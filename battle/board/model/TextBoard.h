#pragma once
// A board written as text, for tests, the benchmark and the dev scene's scripted player.
// One line per play-area row, top row first, six tokens per line (columns 3..8):
//   A3   hero A (200001) at level 3; letters A..J are the heroes 200001..200010
//   A    hero A at level 1
//   c    a coin; c2..c4 a box of that level
//   .    an empty cell
// The number of lines gives the top row: 6 lines -> rows 8..13, up to 9 lines -> rows 5..13.
// Blank lines and lines starting with '#' are skipped.

#include <optional>
#include <string>

#include "battle/board/model/BoardModel.h"

namespace Game {

class TextBoard {
 public:
  static int HeroId(char letter) { return 200001 + (letter - 'A'); }
  // Clears the board and places the blocks; false (with `error` set) on a malformed text.
  static bool Load(BoardModel& board, const std::string& text, std::string* error = nullptr);
  // The play area in the same notation (levels always written, e.g. "A1", "c1").
  static std::string Dump(const BoardGrid& grid);
};

}  // namespace Game
