#pragma once
// A whole number typed as text (developer fields): an optional '-' and decimal digits that
// fill the whole text and fit in an int. Anything else, the empty text too, is none.
//
//   const int steps = Engine::WholeNumber(field).value_or(10);

#include <charconv>
#include <optional>
#include <string_view>

namespace Engine {

inline std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace Engine
