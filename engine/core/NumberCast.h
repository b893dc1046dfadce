#pragma once
// Floating-point to integer conversions for numbers from outside data (templates, tables,
// saves, host answers). A plain static_cast of a value outside the target's range, or of NaN,
// is undefined behaviour; these never are.
//
//   int size = Engine::ClampedCast<int>(node.Number(24), 1, 4096, 24);   // 1e17 -> 4096
//   if (auto n = Engine::CheckedCast<std::int32_t>(value)) ...            // nullopt: no fit
//
// Both truncate toward zero, as static_cast does for values in range.

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace Engine {

// The value truncated toward zero, or nullopt when it is NaN or does not fit in T.
template <std::integral T>
std::optional<T> CheckedCast(double value) noexcept {
  if (std::isnan(value)) return std::nullopt;
  const double truncated = std::trunc(value);
  // Both limits are exact in double for every integer type up to 64 bits: the lowest is a
  // (negated) power of two and the upper bound is taken as max + 1, also a power of two.
  constexpr double kLowest = static_cast<double>(std::numeric_limits<T>::lowest());
  constexpr double kAboveMax =
      (static_cast<double>(std::numeric_limits<T>::max() / 2 + 1)) * 2.0;
  if (truncated < kLowest || truncated >= kAboveMax) return std::nullopt;
  return static_cast<T>(truncated);
}

// The value truncated toward zero and clamped into [lo, hi]; NaN gives `fallback`.
template <std::integral T>
T ClampedCast(double value, T lo, T hi, T fallback) noexcept {
  if (std::isnan(value)) return fallback;
  if (value <= static_cast<double>(lo)) return lo;
  if (value >= static_cast<double>(hi)) return hi;
  return static_cast<T>(std::trunc(value));  // strictly inside [lo, hi]: in range
}

// ClampedCast over the whole range of T.
template <std::integral T>
T SaturatingCast(double value, T fallback = 0) noexcept {
  return ClampedCast<T>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max(),
                        fallback);
}

}  // namespace Engine
