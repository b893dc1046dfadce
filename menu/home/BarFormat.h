#pragma once
// The texts of the home page's top bar, apart from the widgets (table-tested).
//
//   TopBarFormat::Stamina(12, 30)        -> "12/30"
//   TopBarFormat::RestoreCountdown(125)  -> "02:05"   (nullopt: nothing pending, hide it)
//   TopBarFormat::Exp(1500, 2000)        -> "1.5K/2K"

#include <cstdint>
#include <optional>
#include <string>

namespace GameClient {

struct TopBarFormat {
  static std::string Stamina(int stamina, int maximum);
  // Seconds to the next restored point as minutes and seconds, two digits each at least
  // (minutes are not capped at 59); nullopt when none is pending (0 or less).
  static std::optional<std::string> RestoreCountdown(int seconds);
  static std::string Exp(std::int64_t exp, std::int64_t toLevelUp);
  // Filled share of the experience bar, 0..1.
  static float ExpFill(std::int64_t exp, std::int64_t toLevelUp);
};

}  // namespace GameClient
