/*
 * Checks the conversions between DateTime and stamps in whole seconds, and what comes back for
 * input that has no valid date. Stamp 0 is the clock reading 1970-01-01 08:00, so stamps equal
 * Unix time when the local clock runs at UTC+8. The test that reads the current time pins the
 * clock first, which makes its numbers fixed.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "framework/util/DateTimeExt.h"
#include "tests/engine/support/ErrorLines.h"

using Framework::DateTime;
using Framework::DateTimeExt;

namespace {

// Dereferences the optional unchecked, so the parts must form a real date; FromParts comes back
// empty for 29 February 2023.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return *DateTime::FromParts(y, mo, d, h, mi, s, ms);
}

}  // namespace

TEST(DateTimeExt, StampsCountClockReadingsFromEightOClockOnNewYear1970) {
  EXPECT_EQ(DateTimeExt::ToTimeStamp(At(1970, 1, 1, 8)), 0);
  EXPECT_EQ(DateTimeExt::ToTimeStamp(At(1970, 1, 2, 8)), 86400);
  EXPECT_EQ(DateTimeExt::ToTimeStamp(At(1970, 1, 1, 7, 59, 59, 500)), 0);  // toward zero
  // 1.5 seconds before the zero point is cut to -1; rounding down would give -2.
  EXPECT_EQ(DateTimeExt::ToTimeStamp(At(1970, 1, 1, 7, 59, 58, 500)), -1);
  EXPECT_EQ(DateTimeExt::ToTimeStamp(At(2024, 2, 29, 12, 30)), 1709181000);

  const DateTime back = *DateTimeExt::ToDateTime(1709181000);
  EXPECT_EQ(back, At(2024, 2, 29, 12, 30));
  EXPECT_EQ(back.ToString(), "2024-02-29 12:30:00");
}

TEST(DateTimeExt, DayStartAndDayOfWeek) {
  EXPECT_EQ(DateTimeExt::GetDayStart(86399), 57600);  // 1970-01-02 07:59:59 -> that day 00:00
  // Stamp 0 reads 08:00, so that day's midnight lies 8 * 3600 = 28800 seconds earlier.
  EXPECT_EQ(DateTimeExt::GetDayStart(0), -28800);
  EXPECT_EQ(DateTimeExt::GetDayOfWeek(At(2024, 3, 3)), 7);  // a Sunday
  EXPECT_EQ(DateTimeExt::GetDayOfWeek(At(2024, 3, 4)), 1);  // Monday
  EXPECT_EQ(DateTimeExt::GetDayOfWeek(At(1970, 1, 3)), 6);  // Saturday
}

TEST(DateTimeExt, NowComesFromThePinnedLocalClock) {
  // 2024-03-04 01:30:00 UTC, shown as 09:30 in a UTC+8 zone.
  Engine::Clock::ScopedPin pin(1709515800000, 8 * 3600);
  const std::int64_t now = DateTimeExt::ToTimeStamp(DateTime::Now());
  EXPECT_EQ(now, 1709515800);  // equal to Unix time in UTC+8
  EXPECT_EQ(DateTimeExt::GetTimeSpan(now - 90), 90);
  const std::int64_t dayStart = DateTimeExt::GetDayStart(now);
  // A time of day is placed on the pinned day: 9.5 hours after its midnight is 34200 seconds.
  EXPECT_EQ(DateTimeExt::GetTimestampFromString("09:30"), dayStart + 34200);
  EXPECT_EQ(DateTimeExt::GetTimestampFromString("0:05"), dayStart + 300);
}

TEST(DateTimeExt, BadInputGivesAnErrorValueAndALogLineInsteadOfThrowing) {
  ::Testing::ExpectErrorLines({"DateTimeExt::"});
  Engine::Log::Capture capture;
  EXPECT_EQ(DateTimeExt::GetTimestampFromString("0930"), std::nullopt);
  EXPECT_TRUE(capture.Contains("no \":\""));
  EXPECT_EQ(DateTimeExt::GetTimestampFromString("nine:30"), std::nullopt);
  EXPECT_EQ(DateTimeExt::GetTimestampFromString("9:"), std::nullopt);
  EXPECT_TRUE(capture.Contains("not integers"));

  EXPECT_EQ(DateTimeExt::ToDateTime(400'000'000'000), std::nullopt);  // past year 9999
  EXPECT_EQ(DateTimeExt::ToDateTime(-70'000'000'000), std::nullopt);  // before year 1
  EXPECT_TRUE(capture.Contains("outside years 1 to 9999"));
  // There is no error value here: a stamp that cannot be converted comes back unchanged.
  EXPECT_EQ(DateTimeExt::GetDayStart(400'000'000'000), 400'000'000'000);
  EXPECT_TRUE(DateTimeExt::ToDateTime(253402271999).has_value());  // 9999-12-31 23:59:59

  EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(2024, 13, 1));
}
