/*
 * Turns plain numbers into the top bar's texts and the fill of its experience bar, keeping no
 * state between calls.
 */
#include "menu/home/BarFormat.h"

#include <algorithm>
#include <cstdio>

#include "client/core/SUtility.h"

namespace GameClient {

std::string TopBarFormat::Stamina(int stamina, int maximum) {
  return std::to_string(stamina) + "/" + std::to_string(maximum);
}

std::optional<std::string> TopBarFormat::RestoreCountdown(int seconds) {
  if (seconds <= 0) return std::nullopt;
  char text[32];
  // Minutes are the whole quotient, so 3725 seconds gives 62 and 5: "62:05".
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return std::string(text);
}

std::string TopBarFormat::Exp(std::int64_t exp, std::int64_t toLevelUp) {
  return SUtility::Kit_FormatBigNum(static_cast<double>(exp), 2) + "/" +
         SUtility::Kit_FormatBigNum(static_cast<double>(toLevelUp), 2);
}

float TopBarFormat::ExpFill(std::int64_t exp, std::int64_t toLevelUp) {
  // Without a next-level cost the bar is full, which also avoids dividing by zero.
  if (toLevelUp <= 0) return 1.0f;
  // Experience beyond the cost stays at full: 2500 of 2000 is 1.25, clamped to 1.
  return std::clamp(static_cast<float>(exp) / static_cast<float>(toLevelUp), 0.0f, 1.0f);
}

}  // namespace GameClient
