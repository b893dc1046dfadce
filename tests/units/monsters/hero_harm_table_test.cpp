/*
 * Checks that harm entered by day and hero is summed per hero across the days without overflowing
 * 32 bits.
 */
#include "units/monsters/HeroHarmTable.h"

#include <gtest/gtest.h>

#include <climits>

namespace Game {
namespace {

TEST(HarmTable, DaysAddUpInSixtyFourBits) {
  HeroHarmTable table;
  table.AddHarm(1, 200003, INT_MAX);
  table.AddHarm(1, 200001, 5);
  table.AddHarm(2, 200003, INT_MAX);
  table.AddHarm(3, 200001, 7);
  table.AddHarm(3, 200003, 1);
  EXPECT_EQ(table.ByDay().size(), 3u);
  const auto totals = table.GetHeroTotalHarm();
  ASSERT_EQ(totals.size(), 2u);
  // INT_MAX + INT_MAX + 1 is 4294967295, beyond a 32-bit int.
  EXPECT_EQ(totals[0], (std::pair<int, std::int64_t>{200003, 2LL * INT_MAX + 1}));
  EXPECT_EQ(totals[1], (std::pair<int, std::int64_t>{200001, 12}));
}

}  // namespace
}  // namespace Game
