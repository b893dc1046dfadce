// What idle time pays by chapter and duration, incl. the counts that 32-bit arithmetic gives
// and 64-bit arithmetic would not, and the idle clock set back or started in the future.
#include <gtest/gtest.h>

#include <string>

#include "menu/idle/IdleRewards.h"

namespace GameClient {
namespace {

struct IdleCase {
  const char* name;
  int chapter;
  int units;
  int gold;  // experience is the same
  int common;
  int uncommon;
};
void PrintTo(const IdleCase& c, std::ostream* os) { *os << c.name; }

class IdleRewardsTest : public ::testing::TestWithParam<IdleCase> {};

TEST_P(IdleRewardsTest, GoldExperienceAndPieces) {
  const IdleCase& c = GetParam();
  const IdleAmounts paid = IdleRewards::Compute(c.chapter, c.units);
  EXPECT_EQ(paid.gold, c.gold);
  EXPECT_EQ(paid.exp, c.gold);
  EXPECT_EQ(paid.commonPieces, c.common);
  EXPECT_EQ(paid.uncommonPieces, c.uncommon);
}

INSTANTIATE_TEST_SUITE_P(
    Idle, IdleRewardsTest,
    ::testing::Values(IdleCase{"Chapter1FullDay", 1, 96, 480, 6, 0},
                      // 1.25 / 6 * 96 is 19.99999... in 64 bits; 32 bits round it to 20.
                      IdleCase{"Chapter8FullDayFloat32", 8, 96, 864, 20, 2},
                      IdleCase{"Chapter27LastOfThePowersOfTwo", 27, 96, 1728, 58, 32},
                      IdleCase{"Chapter28LinearUncommon", 28, 96, 1824, 60, 48},
                      IdleCase{"Chapter10FastClaim", 10, 36, 360, 9, 0},
                      IdleCase{"NothingAccrued", 5, 0, 0, 0, 0},
                      IdleCase{"OneUnitTruncates", 3, 1, 6, 0, 0},
                      IdleCase{"ClockSetBackCountsAsNothing", 8, -12, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IdleRewardsRateTest, TheDialogShowsThreePerChapterPlusThirtyAnHour) {
  EXPECT_EQ(IdleRewards::HourlyRate(1), 33);
  EXPECT_EQ(IdleRewards::HourlyRate(20), 90);
}

}  // namespace
}  // namespace GameClient
