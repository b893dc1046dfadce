#pragma once
// a + b and a - b held at the limits of T instead of overflowing: spans between stamps that
// come from outside (a season's end minus now, whatever a save holds) never wrap.
//
//   const std::int64_t left = Engine::SaturatingSub(EndTime, now);   // -2^63 - now: -2^63

#include <concepts>
#include <limits>

namespace Engine {

template <std::integral T>
T SaturatingAdd(T a, T b) noexcept {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
}

template <std::integral T>
T SaturatingSub(T a, T b) noexcept {
  T difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
}

}  // namespace Engine
