/*
 * Covers the casts from double to integer types at the edges of their ranges, where a plain
 * static_cast would be undefined behaviour. CheckedCast answers with an empty optional, while
 * ClampedCast and SaturatingCast return the nearest bound, with a fallback for NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/NumberCast.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NumberCast, CheckedCastRefusesWhatDoesNotFitAndTruncatesWhatDoes) {
  struct Case {
    double value;
    std::optional<std::int32_t> expected;
  };
  // The range applies to the truncated value: 2147483647.9 becomes 2147483647 and fits, while
  // 2147483648.0 is refused.
  const Case cases[] = {
      {0.0, 0},           {-0.9, 0},           {41.99, 41},       {-41.99, -41},
      {2147483647.0, 2147483647},             {2147483647.9, 2147483647},
      {2147483648.0, std::nullopt},           {-2147483648.0, INT32_MIN},
      {-2147483648.9, INT32_MIN},             {-2147483649.0, std::nullopt},
      {1e17, std::nullopt}, {kNaN, std::nullopt}, {kInf, std::nullopt}, {-kInf, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Engine::CheckedCast<std::int32_t>(c.value), c.expected) << c.value;
  // 64 bits: 2^63 is the first value above the range; the largest double below it fits.
  EXPECT_EQ(Engine::CheckedCast<std::int64_t>(9223372036854775808.0), std::nullopt);
  // Doubles just below 2^63 are 1024 apart, so the neighbour is 2^63 - 1024.
  EXPECT_EQ(Engine::CheckedCast<std::int64_t>(std::nextafter(9223372036854775808.0, 0.0)),
            std::int64_t{9223372036854774784});
  EXPECT_EQ(Engine::CheckedCast<std::uint8_t>(255.5), std::uint8_t{255});
  EXPECT_EQ(Engine::CheckedCast<std::uint8_t>(-1.0), std::nullopt);
}

TEST(NumberCast, ClampedAndSaturatingCastsStayInRange) {
  // The arguments after the value are the lower bound, the upper bound and the result for NaN,
  // which has no nearest bound.
  EXPECT_EQ(Engine::ClampedCast<int>(1e17, 1, 1024, 24), 1024);
  EXPECT_EQ(Engine::ClampedCast<int>(-1e300, 1, 1024, 24), 1);
  EXPECT_EQ(Engine::ClampedCast<int>(kNaN, 1, 1024, 24), 24);
  EXPECT_EQ(Engine::ClampedCast<int>(99.9, 1, 1024, 24), 99);
  EXPECT_EQ(Engine::SaturatingCast<std::int64_t>(1e300), INT64_MAX);
  EXPECT_EQ(Engine::SaturatingCast<std::int64_t>(-kInf), INT64_MIN);
  EXPECT_EQ(Engine::SaturatingCast<std::int32_t>(kNaN, 7), 7);
}

}  // namespace
