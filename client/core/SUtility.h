#pragma once
// Time stamps of the client modules and display formatting of numbers and durations.
//
// Second stamps count true seconds since 1970-01-01 00:00 UTC (the local clock reading minus the
// zone offset that applied at that instant); day stamps count whole days of the local calendar
// since 1970-01-01. "A local date-time" below is a local clock reading in whole seconds since
// 1970-01-01 00:00 of that reading (no zone conversion), as Engine::Clock gives it.
//
// Index: stamps and days | day boundaries | number and duration texts | dialogs

#include <cstdint>
#include <string>

#include <functional>

namespace Engine {
class GameObject;
}

namespace UI {
class Text;
}

namespace GameClient {

class SUtility {
 public:
  static constexpr std::int64_t ONE_DAY_SECONDS = 86400;

  // --- stamps and days
  static std::int64_t NowLocalDateTime();  // the local clock reading now (seconds)
  static std::int64_t Stamp_TimeToStamp(std::int64_t localDateTime);
  static std::int64_t Stamp_NowDateTime();
  static std::int64_t Stamp_StampToTime(std::int64_t stamp);  // -> local date-time
  static std::int32_t Stamp_TimeToDayStamp(std::int64_t localDateTime);
  static std::int32_t Stamp_NowDateDay();

  // --- day boundaries (second stamps)
  static std::int64_t Stamp_Today_00_00_00();
  static std::int64_t Stamp_Today_23_59_59();
  static std::int64_t Stamp_Date_00_00_00(std::int64_t localDateTime);
  static std::int64_t Stamp_Date_23_59_59(std::int64_t localDateTime);
  static std::int64_t GetRemainTimeToTomorrow();  // seconds to the next local midnight

  // --- texts
  // 1500 -> "1.5K", 999.5 -> "1000" (halves to even, below the first suffix), 2.5 -> "2".
  static std::string Kit_FormatBigNum(double number, int decimals);
  // 0 -> "", 59.9 -> "00:59", 3600 -> "01:00:00" (hours keep all their digits).
  static std::string Kit_NumToTime(float seconds);
  // Always "hh:mm:ss": 0 -> "00:00:00", 168 h -> "168:00:00".
  static std::string Kit_FormatHMS(float seconds);
  // Writes Kit_FormatHMS into the text element.
  static void Kit_NumToTimeHMS(UI::Text& element, float seconds);
  // A countdown in words: days, hours and minutes while more than 86399 s remain ("6d 23h 37m"),
  // else hours, minutes and seconds; below 0 it shows 0. `rich` colours the numbers.
  static std::string Kit_FormatCountdown(std::int64_t left, bool rich = false);

  // --- dialogs
  // Drops `content` in from below the screen on unscaled time: from (0, screen height) to
  // (0, -100) in 0.3 s, then to (0, 0) in 0.1 s, then `callback`. Stops if the content goes.
  static void UI_DialogAnimation_1(Engine::GameObject* content, std::function<void()> callback = {});
};

}  // namespace GameClient
