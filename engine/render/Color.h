#pragma once
// Colour helpers for drawing (the Color type itself is in engine/core/Math.h): parsing of
// "#RRGGBB", "#RRGGBBAA" and a few names (the forms of rich-text tags and screen templates),
// tinting, and the chrome palette of the art direction.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

// "#RGB", "#RRGGBB", "#RRGGBBAA" or a name ("yellow", "white", "clear", ...); nothing when
// unreadable.
std::optional<Color> ParseColor(std::string_view text);

// Per-channel product (white is neutral), as colour tints combine.
constexpr Color Multiply(Color a, Color b) {
  auto mul = [](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>((x * y + 127) / 255);
  };
  return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}
// `c` with its alpha multiplied by `factor` (0..1).
constexpr Color FadeAlpha(Color c, float factor) {
  float a = c.a * (factor < 0 ? 0 : factor > 1 ? 1 : factor);
  return {c.r, c.g, c.b, static_cast<std::uint8_t>(a + 0.5f)};
}

namespace Palette {
inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Black = Color::Hex(0x000000);
inline constexpr Color Clear = Color::Hex(0x000000, 0);
inline constexpr Color Outline = Color::Hex(0x2B1D14);
inline constexpr Color Parchment = Color::Hex(0xF6E7C1);
inline constexpr Color Wood = Color::Hex(0x8C5A2B);
inline constexpr Color DeepWood = Color::Hex(0x5A3718);
inline constexpr Color Stone = Color::Hex(0x8E9AA6);
inline constexpr Color Sky = Color::Hex(0x7FD1FF);
inline constexpr Color Grass = Color::Hex(0x7CC65A);
inline constexpr Color Gold = Color::Hex(0xFFC93C);
inline constexpr Color Ruby = Color::Hex(0xE5484D);
inline constexpr Color TextDark = Color::Hex(0x2B1D14);
inline constexpr Color TextLight = Color::Hex(0xFFF8E7);
}  // namespace Palette

}  // namespace Engine
