/*
 * Converts between local clock readings and second stamps, finds local day boundaries, formats
 * numbers and durations, and plays a dialog entrance. The stamp functions share one zone offset,
 * the one in force at the epoch, so converting to a stamp and back returns the same reading. Day
 * boundaries are found on the local reading first and turned into stamps afterwards. Nothing is
 * stored between calls; the functions for now and today read the engine clock each time.
 */
#include "client/core/SUtility.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"

namespace GameClient {

namespace {

// C++ division truncates toward zero, so a nonzero remainder with differing signs needs one step
// down: -1 / 86400 gives 0 in C++ and -1 here, which puts a moment before 1970 in the correct day.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  std::int64_t q = value / divisor;
  if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) --q;
  return q;
}

// The offset of the local zone at the second-stamp epoch (1970-01-01 00:00 UTC).
std::int64_t EpochOffset() { return Engine::Clock::LocalOffsetSecondsAt(0); }

// nearbyint follows the thread's current rounding mode, so the mode is set to nearest for the call
// and then restored. Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
double RoundHalfEven(double value) {
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(value);
  std::fesetround(saved);
  return rounded == 0.0 ? 0.0 : rounded;  // no "-0"
}

// Shortest fixed text of a value already rounded to `decimals` places, without trailing zeros.
std::string GeneralText(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals < 0 ? 0 : decimals, value);
  std::string text = buffer;
  // Zeros are stripped only after a decimal point, otherwise "100" would shrink to "1". "1.50"
  // becomes "1.5" and "2.00" becomes "2".
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

std::string TwoDigits(std::int64_t value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
  return buffer;
}

struct Hms {
  std::int64_t total, h, m, s;
};

// Seconds truncated; minutes from the untruncated rest after the hours.
Hms SplitHms(float seconds) {
  // Example: 3725.9 gives t = 3725 and h = 1, the rest of 125.9 s gives m = 2, and t % 60 gives s
  // = 5.
  const std::int64_t t = static_cast<std::int64_t>(seconds);
  const std::int64_t h = t / 3600;
  const std::int64_t m = static_cast<std::int64_t>(seconds - 3600.0f * static_cast<float>(h)) / 60;
  return {t, h, m, t % 60};
}

}  // namespace

std::int64_t SUtility::NowLocalDateTime() {
  return FloorDiv(Engine::Clock::NowLocalMilliseconds(), 1000);
}

std::int64_t SUtility::Stamp_TimeToStamp(std::int64_t localDateTime) {
  return localDateTime - EpochOffset();
}

std::int64_t SUtility::Stamp_NowDateTime() { return Stamp_TimeToStamp(NowLocalDateTime()); }

std::int64_t SUtility::Stamp_StampToTime(std::int64_t stamp) { return stamp + EpochOffset(); }

std::int32_t SUtility::Stamp_TimeToDayStamp(std::int64_t localDateTime) {
  return static_cast<std::int32_t>(localDateTime / ONE_DAY_SECONDS);  // truncated toward zero
}

std::int32_t SUtility::Stamp_NowDateDay() { return Stamp_TimeToDayStamp(NowLocalDateTime()); }

std::int64_t SUtility::Stamp_Date_00_00_00(std::int64_t localDateTime) {
  // Rounding must happen before the zone offset is taken off, or the result would be a UTC
  // midnight. With an offset of 3600, local 90000 rounds down to 86400 and gives stamp 82800.
  return Stamp_TimeToStamp(FloorDiv(localDateTime, ONE_DAY_SECONDS) * ONE_DAY_SECONDS);
}

std::int64_t SUtility::Stamp_Date_23_59_59(std::int64_t localDateTime) {
  return Stamp_Date_00_00_00(localDateTime) + ONE_DAY_SECONDS - 1;
}

std::int64_t SUtility::Stamp_Today_00_00_00() { return Stamp_Date_00_00_00(NowLocalDateTime()); }

std::int64_t SUtility::Stamp_Today_23_59_59() { return Stamp_Date_23_59_59(NowLocalDateTime()); }

std::int64_t SUtility::GetRemainTimeToTomorrow() {
  // The zone offset is in both stamps and cancels out. At local midnight the result is 86400, at
  // 23:59:59 it is 1.
  return Stamp_Today_00_00_00() + ONE_DAY_SECONDS - Stamp_NowDateTime();
}

std::string SUtility::Kit_FormatBigNum(double number, int decimals) {
  struct Row {
    double threshold;
    const char* suffix;
  };
  static constexpr Row kRows[] = {
      {1e26, "AE"}, {1e24, "AD"}, {1e21, "AC"}, {1e18, "AB"}, {1e15, "AA"},
      {1e12, "T"},  {1e9, "B"},   {1e6, "M"},   {1e3, "K"},
  };
  // Rows run from the largest threshold down, so the first match is the largest unit that fits; in
  // ascending order everything from 1000 up would end in "K".
  for (const Row& row : kRows) {
    if (number >= row.threshold) {
      const double scale = std::pow(10.0, decimals < 0 ? 0 : decimals);
      // Rounds at the wanted decimal by scaling up and back: 1234 with one decimal is 1.234, then
      // 12.34, 12 and finally "1.2K". The unit is already chosen by then, so 999999 gives "1000K".
      const double value = RoundHalfEven(number / row.threshold * scale) / scale;
      return GeneralText(value, decimals) + row.suffix;
    }
  }
  // Negative numbers of any size also end here, because they reach no threshold: -1500 gives
  // "-1500".
  return GeneralText(RoundHalfEven(number), 0);
}

std::string SUtility::Kit_NumToTime(float seconds) {
  // Only exactly zero gives an empty text; 0.5 still gives "00:00".
  if (seconds == 0.0f) return {};
  const Hms hms = SplitHms(seconds);
  if (hms.total < 3600) return TwoDigits(hms.m) + ":" + TwoDigits(hms.s);
  return TwoDigits(hms.h) + ":" + TwoDigits(hms.m) + ":" + TwoDigits(hms.s);
}

std::string SUtility::Kit_FormatHMS(float seconds) {
  const Hms hms = SplitHms(seconds);
  return TwoDigits(hms.h) + ":" + TwoDigits(hms.m) + ":" + TwoDigits(hms.s);
}

void SUtility::Kit_NumToTimeHMS(UI::Text& element, float seconds) {
  element.text = Kit_FormatHMS(seconds);
}

std::string SUtility::Kit_FormatCountdown(std::int64_t left, bool rich) {
  using Framework::LocalizedUtil::T;
  left = std::max<std::int64_t>(0, left);
  auto number = [rich](std::int64_t n) {
    return rich ? "<color=yellow>" + std::to_string(n) + "</color>" : std::to_string(n);
  };
  // The hours wrap at 24 for the form with days: 90061 s is 1 day, 1 hour and 1 minute. The
  // shorter form divides again without wrapping.
  const std::int64_t hours = left / 3600 % 24, minutes = left % 3600 / 60;
  if (left > 86399) {
    return number(left / 86400) + T("UI_COMMON_PASS_COUNTDOWN_DAY") + " " + number(hours) +
           T("UI_COMMON_PASS_COUNTDOWN_HOUR") + " " + number(minutes) + T("UI_COMMON_PASS_COUNTDOWN_MINUTE");
  }
  return number(left / 3600) + T("UI_COMMON_PASS_COUNTDOWN_HOUR") + " " + number(minutes) +
         T("UI_COMMON_PASS_COUNTDOWN_MINUTE") + " " + number(left % 60) + T("UI_COMMON_PASS_COUNTDOWN_SECOND");
}

void SUtility::UI_DialogAnimation_1(Engine::GameObject* content, std::function<void()> callback) {
  // Without content the callback is not run either, so a caller can't rely on it to continue.
  if (!content) return;
  constexpr float kScreenHeight = 1920.0f;  // reference units of the canvas
  content->transform().SetLocalPosition({0.0f, kScreenHeight});
  // The tweens run on after this function returns and the object may be destroyed meanwhile, so
  // the lambdas hold a handle and look the object up at each step instead of capturing the
  // pointer.
  Engine::Handle<Engine::GameObject> handle(content);
  auto moveY = [handle](float to, float seconds) {
    auto tween = Engine::Tweens::To(
        [handle] {
          Engine::GameObject* object = handle.Get();
          return object ? object->transform().LocalPosition().y : 0.0f;
        },
        [handle](float y) {
          if (Engine::GameObject* object = handle.Get()) object->transform().SetLocalPosition({0.0f, y});
        },
        to, seconds);
    tween->SetLink([handle] { return handle.Get() != nullptr; }, handle.Get());
    return tween;
  };
  auto sequence = Engine::Tweens::MakeSequence();
  sequence->Append(moveY(-100.0f, 0.3f));
  sequence->Append(moveY(0.0f, 0.1f));
  if (callback) sequence->AppendCallback(std::move(callback));
  sequence->SetUnscaled(true);
}

}  // namespace GameClient
