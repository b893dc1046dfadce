#pragma once
// Whole-second time stamps on the local clock reading, counted from 1970-01-01 08:00:00.
//
// No zone conversion: the difference to the epoch is taken on clock readings, so a stamp
// equals Unix time exactly where the device's zone is UTC+8, and is the same fixed offset from
// it elsewhere. Stamps are compared only with stamps made the same way on the same device.
// "Now" is the local reading of Engine::Clock (tests pin it).
//
//   std::int64_t stamp = Framework::DateTimeExt::ToTimeStamp(Framework::DateTime::Now());
//   std::int64_t today = Framework::DateTimeExt::GetDayStart(stamp);
//   auto opening = Framework::DateTimeExt::GetTimestampFromString("09:30");  // optional

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Framework {

// A calendar clock reading with millisecond precision, years 1 to 9999, no time zone.
class DateTime {
 public:
  static constexpr std::int64_t kMinMilliseconds = -62135596800000;  // 0001-01-01 00:00:00.000
  static constexpr std::int64_t kMaxMilliseconds = 253402300799999;  // 9999-12-31 23:59:59.999

  DateTime() = default;  // 1970-01-01 00:00:00
  // nullopt for a value outside the calendar (month 13, 30 February, hour 24, year 0, ...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0, int millisecond = 0);
  // nullopt outside years 1..9999.
  static std::optional<DateTime> FromMilliseconds(std::int64_t readingMilliseconds);
  // The local clock reading of Engine::Clock now.
  static DateTime Now();

  // Milliseconds from the reading 1970-01-01 00:00:00.000 to this reading.
  std::int64_t Milliseconds() const { return ms_; }
  int Year() const;
  int Month() const;   // 1..12
  int Day() const;     // 1..31
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  // 0 Sunday .. 6 Saturday (as calendars count).
  int DayOfWeek() const;
  DateTime Date() const;  // 00:00:00.000 of the same day
  std::string ToString() const;  // "yyyy-MM-dd HH:mm:ss"

  bool operator==(const DateTime&) const = default;
  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(std::int64_t ms) : ms_(ms) {}
  std::int64_t ms_ = 0;
};

class DateTimeExt {
 public:
  // The epoch reading 1970-01-01 08:00:00.
  static DateTime Epoch();

  // Seconds from the epoch to `dateTime`, truncated toward zero.
  static std::int64_t ToTimeStamp(const DateTime& dateTime);
  // The epoch plus `stamp` seconds; nullopt (logged) when that leaves years 1..9999.
  static std::optional<DateTime> ToDateTime(std::int64_t stamp);
  // ToTimeStamp(now) - stamp.
  static std::int64_t GetTimeSpan(std::int64_t stamp);
  // The stamp of 00:00:00 of the day ToDateTime(stamp) falls on; `stamp` itself (logged) when
  // that is outside the calendar.
  static std::int64_t GetDayStart(std::int64_t stamp);
  // 1 Monday .. 6 Saturday, 7 Sunday.
  static int GetDayOfWeek(const DateTime& dateTime);
  // "hours:minutes" -> today's day start + hours * 3600 + minutes * 60; nullopt (logged) when
  // the text has no ":" or a part is not an integer.
  static std::optional<std::int64_t> GetTimestampFromString(std::string_view text);
};

}  // namespace Framework
