/*
 * Turns colour text into a Color: a leading '#' selects the hex forms, anything else is looked up
 * as a name regardless of case. Any unknown name, wrong length or bad digit gives nothing, never a
 * partly read colour.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Engine {
namespace {

// Returns 0 to 15, or -1 for a character that is not a hex digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct NamedColor {
  const char* name;
  uint32_t rgb;
};

// Names accepted in rich-text tags and templates (lower case).
constexpr NamedColor kNames[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x008000},
    {"lime", 0x00FF00},  {"blue", 0x0000FF},   {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},
    {"magenta", 0xFF00FF}, {"grey", 0x808080}, {"gray", 0x808080},   {"orange", 0xFFA500},
    {"brown", 0xA52A2A}, {"purple", 0x800080}, {"silver", 0xC0C0C0}, {"navy", 0x000080},
};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] == '#') {
    std::string_view hex = text.substr(1);
    if (hex.size() == 3) {
      int d[3];
      for (int i = 0; i < 3; ++i) {
        d[i] = HexDigit(hex[i]);
        if (d[i] < 0) return std::nullopt;
      }
      // Multiplying by 17 doubles the digit: 8 becomes 136, which is 0x88, and F becomes 255.
      return Color{static_cast<uint8_t>(d[0] * 17), static_cast<uint8_t>(d[1] * 17),
                   static_cast<uint8_t>(d[2] * 17), 255};
    }
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts opaque and is overwritten only by the fourth pair of an eight-digit form.
    uint8_t parts[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
      int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      parts[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
  }
  std::string lower(text);
  // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
  // char may hold.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Handled apart from the table, whose entries carry no alpha.
  if (lower == "clear") return Palette::Clear;
  for (const NamedColor& named : kNames) {
    if (lower == named.name) return Color::Hex(named.rgb);
  }
  return std::nullopt;
}

}  // namespace Engine
