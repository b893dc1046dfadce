#pragma once
// What the day bar and the boss warning show, apart from their views.
//
// Day bar: five day cells around the new day c of a chapter of maxDay days and the slider's
// move into the current cell. Boss warning: the lane texture (960 x 100 white pixels, opaque
// strictly inside the lane's columns) and the marker's x.

#include <cstdint>
#include <vector>

namespace Game {

struct DayBarLayout {
  bool show = false;           // false once the bar last showed the last day
  std::vector<int> days;       // the five cells' days, never below 1
  int current = 0;             // index of the current day's cell
  float from = 0, to = 0;      // the slider's start and target
};

// `lastShown`: the day the bar showed before (1 on a new screen); `c`: the new current day.
DayBarLayout LayoutDayBar(int lastShown, int c, int maxDay);

struct BossLane {
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 100;
  int left = 0, right = 0;  // opaque columns: left < k < right
  float markerX = 0;        // the boss marker's local x
};

// Lanes 1..4 (boss column - 3); others are brought to the nearest.
BossLane BossLaneOf(int lane);
// One row of the lane texture, 0xAARRGGBB per column (all rows are alike).
std::vector<std::uint32_t> BossLaneRow(const BossLane& lane);

}  // namespace Game
