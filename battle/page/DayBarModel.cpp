/*
 * Works out numbers and pixels for the day bar and the boss lane without touching a view or
 * keeping state.
 */
#include "battle/page/DayBarModel.h"

#include <algorithm>
#include <array>

namespace Game {

DayBarLayout LayoutDayBar(int lastShown, int c, int maxDay) {
  DayBarLayout out;
  // Tests the day shown before, not c, so the last day itself still gets its showing.
  if (lastShown >= maxDay) return out;
  out.show = true;
  int first = 0;
  if (maxDay - c >= 3) {
    // Day 5 of 20 gives cells 4 to 8 with the current day in cell 1.
    first = c - 1;
    out.current = 1;
  } else {
    // Day 18 of 20 gives cells 16 to 20, current cell 2.
    first = maxDay - 4;
    out.current = c - first;
  }
  // A chapter shorter than five days would show days of 0 and below: the cells start at day 1.
  if (first < 1) {
    out.current -= 1 - first;
    first = 1;
  }
  out.current = std::clamp(out.current, 0, 4);
  for (int i = 0; i < 5; ++i) out.days.push_back(first + i);
  out.from = static_cast<float>(out.current) + 0.3f;
  out.to = static_cast<float>(out.current) + 1.0f;
  return out;
}

BossLane BossLaneOf(int lane) {
  static constexpr std::array<std::pair<int, int>, 4> kLanes{{{0, 478}, {182, 625}, {334, 777}, {478, 960}}};
  const auto [left, right] = kLanes[static_cast<size_t>(std::clamp(lane, 1, 4) - 1)];
  BossLane out;
  out.left = left;
  out.right = right;
  // Lane 1 gives 239 - 480 = -241.
  out.markerX = static_cast<float>(left + right) / 2.0f - BossLane::kWidth / 2.0f;
  return out;
}

std::vector<std::uint32_t> BossLaneRow(const BossLane& lane) {
  std::vector<std::uint32_t> row(BossLane::kWidth);
  for (int k = 0; k < BossLane::kWidth; ++k) row[static_cast<size_t>(k)] = lane.left < k && k < lane.right ? 0xFFFFFFFFu : 0x00FFFFFFu;
  return row;
}

}  // namespace Game
