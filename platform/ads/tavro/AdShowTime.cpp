/*
 * Turns the configured hiding days and hours into a yes or no for the house ad. From checks the
 * shape and yields a window, IsShow splits the local clock into week day and hour, and IsShowAt
 * rebuilds weekDays and tests both. An ad is hidden when the day is listed and the hour falls in
 * the range.
 */
#include "platform/ads/tavro/AdShowTime.h"

#include <algorithm>

#include "client/core/SUtility.h"

namespace GameClient {

namespace {

bool WholePair(const Framework::JToken& pair, int& first, int& second) {
  if (!pair.IsArray() || pair.Count() < 2 || !pair.At(0).IsInt() || !pair.At(1).IsInt()) return false;
  first = pair.At(0).AsInt();
  second = pair.At(1).AsInt();
  return true;
}

int Position(int day) {
  for (int i = 0; i < 7; ++i) {
    if (AdShowTime::allWeekDays[i] == day) return i;
  }
  return -1;
}

}  // namespace

std::optional<AdShowTime> AdShowTime::From(const Framework::JArray& hideTime) {
  AdShowTime window;
  if (!WholePair(hideTime.At(0), window.StartDay, window.EndDay) ||
      !WholePair(hideTime.At(1), window.StartHour, window.EndHour)) {
    return std::nullopt;
  }
  return window;
}

void AdShowTime::GetWeekDays(int startDay, int endDay) {
  weekDays.clear();
  const int s = Position(startDay);
  const int e = Position(endDay);
  if (s < 0 || e < 0) return;
  // The range passes Sunday: Friday (5) to Monday (1) has places 4 and 0, giving 1, then 5, 6, 0.
  if (e < s) {
    for (int i = 0; i <= e; ++i) weekDays.push_back(allWeekDays[i]);
    for (int i = s; i < 7; ++i) weekDays.push_back(allWeekDays[i]);
  } else {
    for (int i = s; i <= e; ++i) weekDays.push_back(allWeekDays[i]);
  }
}

bool AdShowTime::IsShowAt(int weekDay, int hour) {
  GetWeekDays(StartDay, EndDay);
  if (std::find(weekDays.begin(), weekDays.end(), weekDay) == weekDays.end()) return true;
  return hour < StartHour || hour >= EndHour;
}

bool AdShowTime::IsShow() {
  const std::int64_t local = SUtility::NowLocalDateTime();
  // Division rounds toward zero, so times before 1970 are shifted to round down: -1 gives day -1,
  // a Wednesday, hour 23.
  const std::int64_t days = (local >= 0 ? local : local - SUtility::ONE_DAY_SECONDS + 1) /
                            SUtility::ONE_DAY_SECONDS;
  const int weekDay = static_cast<int>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
  const int hour = static_cast<int>((local - days * SUtility::ONE_DAY_SECONDS) / 3600);
  return IsShowAt(weekDay, hour);
}

}  // namespace GameClient
