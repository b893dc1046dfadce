/*
 * Checks that Random repeats its draws for a given seed and respects its range bounds, and that
 * Clock can be pinned, advanced and released. Fixed seeds make each run draw the same numbers, so
 * the statistical checks cannot fail now and then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

TEST(Random, SameSeedSameDrawsAndRangesKeepTheirBounds) {
  Engine::Random a(42);
  Engine::Random b(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextUInt(), b.NextUInt());

  Engine::Random rng(7);
  // Bounds checks alone would pass for a generator that never reaches its edges; these flags prove
  // that the edge values do occur.
  bool sawLow = false, sawHigh = false, sawInclusiveHigh = false;
  for (int i = 0; i < 5000; ++i) {
    const int exclusive = rng.RangeExclusive(3, 6);
    ASSERT_GE(exclusive, 3);
    ASSERT_LT(exclusive, 6);
    sawLow |= exclusive == 3;
    sawHigh |= exclusive == 5;
    const int inclusive = rng.RangeInclusive(-2, 2);
    ASSERT_GE(inclusive, -2);
    ASSERT_LE(inclusive, 2);
    sawInclusiveHigh |= inclusive == 2;
    const float f = rng.RangeFloat(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh && sawInclusiveHigh);
  EXPECT_EQ(rng.RangeExclusive(5, 5), 5);   // empty range: the lower bound
  EXPECT_EQ(rng.RangeInclusive(9, 1), 9);
  EXPECT_TRUE(rng.Chance(1.0f));
}

TEST(Random, ShuffleIsAPermutationAndFollowsTheSeed) {
  std::vector<int> first(20);
  std::iota(first.begin(), first.end(), 0);
  std::vector<int> second = first;
  // Each shuffle gets a fresh generator; a shared one would continue its sequence and order the
  // second list differently.
  Engine::Random(99).Shuffle(first);
  Engine::Random(99).Shuffle(second);
  EXPECT_EQ(first, second);
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> expected(20);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(sorted, expected);
  // Rules out a shuffle that leaves the list untouched.
  EXPECT_NE(first, expected);
}

TEST(Clock, PinnedClockAndOffsetAreWhatEveryoneReads) {
  {
    Engine::Clock::ScopedPin pin(1'700'000'000'500, 8 * 3600);
    EXPECT_TRUE(Engine::Clock::IsPinned());
    EXPECT_EQ(Engine::Clock::NowMilliseconds(), 1'700'000'000'500);
    EXPECT_EQ(Engine::Clock::NowSeconds(), 1'700'000'000);
    EXPECT_EQ(Engine::Clock::LocalOffsetSeconds(), 28800);
    EXPECT_EQ(Engine::Clock::NowLocalMilliseconds(), 1'700'000'000'500 + 28'800'000);
    Engine::Clock::Advance(1500);
    // Advancing 1500 ms from ...000'500 gives ...002'000, so the seconds rise by two.
    EXPECT_EQ(Engine::Clock::NowSeconds(), 1'700'000'002);
  }
  EXPECT_FALSE(Engine::Clock::IsPinned());
  EXPECT_GT(Engine::Clock::NowSeconds(), 1'700'000'000);
}
