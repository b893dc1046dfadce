#pragma once
// When the house ad is hidden: on the listed week days from StartHour:00 up to (not
// including) EndHour:00, local time. Built from the configuration "AdHideTime",
// [[StartDay, EndDay], [StartHour, EndHour]] with week days 0 = Sunday to 6 = Saturday; a
// start day after the end day wraps past Sunday.
//
//   AdShowTime window(config.AdHideTime);   // nullopt when the array is not of that shape
//   if (window && !window->IsShow()) ...     // hidden now

#include <optional>
#include <vector>

#include "framework/json/JToken.h"

namespace GameClient {

class AdShowTime {
 public:
  // nullopt when `hideTime` lacks two pairs of whole numbers (the ad is then always allowed).
  static std::optional<AdShowTime> From(const Framework::JArray& hideTime);

  // Fills weekDays with the days from startDay to endDay, Monday first; days outside 0..6
  // give an empty window.
  void GetWeekDays(int startDay, int endDay);
  // True when the house ad may show now (local clock).
  bool IsShow();
  // The same at a local week day (0 = Sunday) and hour.
  bool IsShowAt(int weekDay, int hour);

  int StartDay = 0, EndDay = 0, StartHour = 0, EndHour = 0;
  std::vector<int> weekDays;
  static constexpr int allWeekDays[7] = {1, 2, 3, 4, 5, 6, 0};
};

}  // namespace GameClient
