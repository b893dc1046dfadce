/*
 * Converts between calendar parts, a count of milliseconds and second stamps. A DateTime holds a
 * clock reading as milliseconds from 1970-01-01 00:00, and the calendar getters derive their part
 * from that number through CivilFromDays. Stamps count seconds from the reading 08:00 of that day,
 * so the conversions shift by a fixed eight hours and consult no time zone. Parts and stamps
 * outside years 1 to 9999 give an empty optional, while Now clamps instead.
 */
#include "framework/util/DateTimeExt.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace Framework {
namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerDay = 86'400'000;
constexpr std::int64_t kEpochMs = 8 * 3600 * kMsPerSecond;  // 1970-01-01 08:00:00

// Rounds down where plain division rounds toward zero. One millisecond before 1970 must belong to
// day -1, but -1 / 86,400,000 is 0; the correction makes it -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as months of the previous year, which puts the leap day at the end
  // of the shifted year. 1970-01-01 becomes year 1969 with month index 10.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // March has index 0, and the 153-day pattern of five months gives the days before each month.
  // For 1 January, (153 * 10 + 2) / 5 is 306, so doy is 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, era is 4 and doe is 135080: 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. For day 0, doe is 135080 and (135080 - 92 + 3)
  // / 365 gives 369, which with era 4 is the shifted year 1969.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // Undoes the shift: month index 10 became January above, so 1969 turns back into 1970.
  return {y + (m <= 2), m, d};
}

bool IsLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned DaysInMonth(std::int64_t y, int m) {
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return (m == 2 && IsLeap(y)) ? 29 : kDays[m - 1];
}

std::optional<std::int64_t> ParseInt(std::string_view text) {
  // Surrounding blanks are allowed, as number parsers of the platform allow them.
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars does not accept a leading plus sign, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be consumed, so "12a" is refused instead of reading as 12.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond) {
  // The month is checked before DaysInMonth runs, because that function indexes its table with
  // month - 1.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      static_cast<unsigned>(day) > DaysInMonth(year, month) || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    return std::nullopt;
  }
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return DateTime(days * kMsPerDay + ((hour * 60 + minute) * 60 + second) * kMsPerSecond + millisecond);
}

std::optional<DateTime> DateTime::FromMilliseconds(std::int64_t readingMilliseconds) {
  if (readingMilliseconds < kMinMilliseconds || readingMilliseconds > kMaxMilliseconds) return std::nullopt;
  return DateTime(readingMilliseconds);
}

DateTime DateTime::Now() {
  const std::int64_t ms = Engine::Clock::NowLocalMilliseconds();
  return DateTime(std::clamp(ms, kMinMilliseconds, kMaxMilliseconds));
}

int DateTime::Year() const { return static_cast<int>(CivilFromDays(FloorDiv(ms_, kMsPerDay)).year); }
int DateTime::Month() const { return static_cast<int>(CivilFromDays(FloorDiv(ms_, kMsPerDay)).month); }
int DateTime::Day() const { return static_cast<int>(CivilFromDays(FloorDiv(ms_, kMsPerDay)).day); }

namespace {
// Stays within 0 to 86,399,999 for readings before 1970 too: -1 gives 86,399,999, which reads as
// 23:59:59.999.
std::int64_t MsOfDay(std::int64_t ms) { return ms - FloorDiv(ms, kMsPerDay) * kMsPerDay; }
}  // namespace

int DateTime::Hour() const { return static_cast<int>(MsOfDay(ms_) / 3'600'000); }
int DateTime::Minute() const { return static_cast<int>(MsOfDay(ms_) / 60'000 % 60); }
int DateTime::Second() const { return static_cast<int>(MsOfDay(ms_) / 1000 % 60); }
int DateTime::Millisecond() const { return static_cast<int>(MsOfDay(ms_) % 1000); }

int DateTime::DayOfWeek() const {
  // 1970-01-01 was a Thursday (4).
  const std::int64_t days = FloorDiv(ms_, kMsPerDay);
  // The remainder can be as low as -6, so 7 is added before the final modulo. Day 3 gives 14 % 7 =
  // 0, a Sunday; day -1 gives 10 % 7 = 3, a Wednesday.
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

DateTime DateTime::Date() const { return DateTime(FloorDiv(ms_, kMsPerDay) * kMsPerDay); }

// Leaves out the milliseconds, so two different readings can give the same text.
std::string DateTime::ToString() const {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(),
                Hour(), Minute(), Second());
  return buffer;
}

DateTime DateTimeExt::Epoch() { return *DateTime::FromMilliseconds(kEpochMs); }

std::int64_t DateTimeExt::ToTimeStamp(const DateTime& dateTime) {
  // Integer division truncates toward zero, as the stamp is defined.
  return (dateTime.Milliseconds() - kEpochMs) / kMsPerSecond;
}

std::optional<DateTime> DateTimeExt::ToDateTime(std::int64_t stamp) {
  // The limits are turned into seconds so that the stamp is checked before it is multiplied; a
  // huge stamp would otherwise overflow.
  constexpr std::int64_t kMaxSeconds = (DateTime::kMaxMilliseconds - kEpochMs) / kMsPerSecond;
  constexpr std::int64_t kMinSeconds = (DateTime::kMinMilliseconds - kEpochMs) / kMsPerSecond;
  if (stamp > kMaxSeconds || stamp < kMinSeconds) {
    Engine::Log::Error("DateTimeExt::ToDateTime: stamp ", stamp, " is outside years 1 to 9999");
    return std::nullopt;
  }
  return DateTime::FromMilliseconds(kEpochMs + stamp * kMsPerSecond);
}

std::int64_t DateTimeExt::GetTimeSpan(std::int64_t stamp) { return ToTimeStamp(DateTime::Now()) - stamp; }

// Midnight is that of the shifted clock: stamp 100000 is the reading 1970-01-02 11:46:40, whose
// day starts at stamp 57600. A stamp out of range comes back unchanged.
std::int64_t DateTimeExt::GetDayStart(std::int64_t stamp) {
  const std::optional<DateTime> dateTime = ToDateTime(stamp);
  if (!dateTime) return stamp;
  return ToTimeStamp(dateTime->Date());
}

// Renumbers the week to run from Monday 1 to Sunday 7, where DayOfWeek has Sunday as 0.
int DateTimeExt::GetDayOfWeek(const DateTime& dateTime) {
  const int day = dateTime.DayOfWeek();
  return day == 0 ? 7 : day;
}

std::optional<std::int64_t> DateTimeExt::GetTimestampFromString(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    Engine::Log::Error("DateTimeExt::GetTimestampFromString: \"", text, "\" is not hours:minutes (no \":\")");
    return std::nullopt;
  }
  // Only the first two parts count, as a split at ":" reads them ("9:30:15" is 9:30).
  std::string_view minutesText = text.substr(colon + 1);
  minutesText = minutesText.substr(0, minutesText.find(':'));
  const auto hours = ParseInt(text.substr(0, colon));
  const auto minutes = ParseInt(minutesText);
  // The 32-bit limits keep the multiplication by 3600 far inside 64 bits.
  if (!hours || !minutes || *hours < INT32_MIN || *hours > INT32_MAX || *minutes < INT32_MIN ||
      *minutes > INT32_MAX) {
    Engine::Log::Error("DateTimeExt::GetTimestampFromString: \"", text, "\" is not hours:minutes (not integers)");
    return std::nullopt;
  }
  // "9:30" adds 34200 seconds to today's start. Hours and minutes have no clock limits, so "25:00"
  // means 01:00 tomorrow and negative hours reach back into yesterday.
  return GetDayStart(ToTimeStamp(DateTime::Now())) + *hours * 3600 + *minutes * 60;
}

}  // namespace Framework
