/*
 * Pins the numbers behind the day bar and the boss warning without building any scene. A table of
 * cases fixes the five days shown, the marked cell and the slider's run, and two further tests
 * cover the bar's end and the boss lanes' pixels and markers.
 */
#include "battle/page/DayBarModel.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

struct DayCase {
  const char* name;
  int lastShown, c, maxDay;
  std::vector<int> days;
  // Zero-based place of c in days: 28 is at index 2 of 26 to 30. In these cases the slider runs
  // from current + 0.3 to current + 1.
  int current;
  float from, to;
};

void PrintTo(const DayCase& c, std::ostream* os) { *os << c.name; }

class DayBar : public ::testing::TestWithParam<DayCase> {};

TEST_P(DayBar, CellsAndSlider) {
  const DayCase& c = GetParam();
  const DayBarLayout bar = LayoutDayBar(c.lastShown, c.c, c.maxDay);
  ASSERT_TRUE(bar.show);
  EXPECT_EQ(bar.days, c.days);
  EXPECT_EQ(bar.current, c.current);
  EXPECT_FLOAT_EQ(bar.from, c.from);
  EXPECT_FLOAT_EQ(bar.to, c.to);
}

INSTANTIATE_TEST_SUITE_P(
    DayContent, DayBar,
    ::testing::Values(DayCase{"AfterDayOne", 1, 2, 30, {1, 2, 3, 4, 5}, 1, 1.3f, 2},
                      DayCase{"NearTheEnd", 27, 28, 30, {26, 27, 28, 29, 30}, 2, 2.3f, 3},
                      DayCase{"LastDay", 29, 30, 30, {26, 27, 28, 29, 30}, 4, 4.3f, 5},
                      DayCase{"ShortChapterStartsAtDayOne", 1, 2, 3, {1, 2, 3, 4, 5}, 1, 1.3f, 2},
                      DayCase{"ShortChapterLastDay", 2, 3, 3, {1, 2, 3, 4, 5}, 2, 2.3f, 3}),
    [](const ::testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });

TEST(DayBarShow, NotShownOnceTheLastDayWasShown) {
  EXPECT_FALSE(LayoutDayBar(20, 21, 20).show);
  EXPECT_TRUE(LayoutDayBar(19, 20, 20).show);
}

// Lane 1 is opaque from 1 to 477, between edges 0 and 478; their middle, 239, less half of the 960
// width gives the marker's -241.
TEST(BossMaskLane, OpaqueStrictlyInsideTheLaneAndTheMarkerOverIt) {
  const BossLane first = BossLaneOf(1);
  const std::vector<std::uint32_t> row = BossLaneRow(first);
  ASSERT_EQ(row.size(), 960u);
  EXPECT_EQ(row[0] >> 24, 0u);
  EXPECT_EQ(row[1] >> 24, 0xFFu);
  EXPECT_EQ(row[477] >> 24, 0xFFu);
  EXPECT_EQ(row[478] >> 24, 0u);
  EXPECT_FLOAT_EQ(first.markerX, -241);
  const BossLane last = BossLaneOf(4);
  const std::vector<std::uint32_t> lastRow = BossLaneRow(last);
  EXPECT_EQ(lastRow[478] >> 24, 0u);
  EXPECT_EQ(lastRow[479] >> 24, 0xFFu);
  EXPECT_EQ(lastRow[959] >> 24, 0xFFu);
  EXPECT_FLOAT_EQ(last.markerX, 239);
}

}  // namespace
}  // namespace Game
