#pragma once
// The board's part of the battle save ("BlockInfo" inside "GameData"):
//   {"AddLineCount": 0..3, "HeroInfo": [id, level, id, level, ...]}
// two numbers per play-area cell, rows from the bottom row (13) up to the top row, columns 3..8;
// (0, 0) for an empty cell and for a reward box, which is not kept.

#include <optional>
#include <string>
#include <vector>

#include "framework/json/JToken.h"

namespace Game {

struct BlockInfo {
  int addLineCount = 0;
  std::optional<std::vector<int>> heroInfo;  // none: the board is filled at random

  bool operator==(const BlockInfo&) const = default;

  Framework::JObject ToJson() const;
  // Missing or mistyped members read as 0 / none; a non-number list entry reads as 0.
  static BlockInfo FromJson(const Framework::JToken& blockInfo);

  // Compact JSON text, and back; none when the text is not a JSON object.
  std::string ToJsonText() const { return ToJson().ToString(); }
  static std::optional<BlockInfo> FromJsonText(const std::string& text);
};

}  // namespace Game
