#pragma once
// The board's part of the battle save ("BlockInfo" inside "GameData"):
//   {"AddLineCount": 0..3, "HeroInfo": [id, level, id, level, ...]}
// two numbers per play-area cell, rows from the bottom row (13) up to the top row, columns 3..8;
// (0, 0) for an empty cell and for a reward box, which is not kept.

#include <optional>
#include <string>
#include <vector>

namespace Game {

struct BlockInfo {
  int addLineCount = 0;
  std::optional<std::vector<int>> heroInfo;  // none: the board is filled at random

  bool operator==(const BlockInfo&) const = default;

  // Compact JSON text of the object, as the save writes it.
  std::string ToJsonText() const;
  // Reads the object from JSON text; missing members read as 0 / none. None on a syntax error
  // or when the text is not an object.
  static std::optional<BlockInfo> FromJsonText(const std::string& text);
};

}  // namespace Game
