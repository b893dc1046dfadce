/*
 * Tells the format by its leading bytes and reads the sides at that format's fixed offsets; only
 * JPEG needs a walk, as segments of varying length may precede its frame header. The byte readers
 * check no bounds, so callers test the input's size first.
 */
#include "engine/render/PictureHeader.h"

#include <cstdlib>

namespace Engine {
namespace {

// Without the unsigned cast, a byte such as 0xFF could sign-extend to 0xFFFFFFFF and spoil the
// shifts and ORs built on it.
std::uint32_t Byte(std::string_view b, std::size_t at) { return static_cast<unsigned char>(b[at]); }
std::uint32_t BigEndian16(std::string_view b, std::size_t at) { return Byte(b, at) << 8 | Byte(b, at + 1); }
std::uint32_t BigEndian32(std::string_view b, std::size_t at) { return BigEndian16(b, at) << 16 | BigEndian16(b, at + 2); }
std::uint32_t LittleEndian16(std::string_view b, std::size_t at) { return Byte(b, at) | Byte(b, at + 1) << 8; }
std::uint32_t LittleEndian32(std::string_view b, std::size_t at) {
  return LittleEndian16(b, at) | LittleEndian16(b, at + 2) << 16;
}

// The first frame header (SOF0..SOF15 but DHT, JPG and DAC) of a JPEG, walking the segments.
std::optional<PictureSize> JpegSize(std::string_view b) {
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (Byte(b, at) != 0xFF) return std::nullopt;
    const std::uint32_t marker = Byte(b, at + 1);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      at += 2;  // markers without a length
      continue;
    }
    const std::uint32_t length = BigEndian16(b, at + 2);
    // The length counts its own two bytes but not the marker's: 16 moves `at` on by 18.
    if (length < 2) return std::nullopt;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Height at +5 comes before width at +7, so the frame must reach through byte +8.
      if (at + 9 > b.size()) return std::nullopt;
      return PictureSize{BigEndian16(b, at + 7), BigEndian16(b, at + 5)};
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> DeclaredPictureSize(std::string_view b) {
  if (b.size() >= 24 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8) && b.substr(12, 4) == "IHDR") {
    return PictureSize{BigEndian32(b, 16), BigEndian32(b, 20)};
  }
  if (b.size() >= 4 && Byte(b, 0) == 0xFF && Byte(b, 1) == 0xD8) return JpegSize(b);
  if (b.size() >= 10 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a")) {
    return PictureSize{LittleEndian16(b, 6), LittleEndian16(b, 8)};
  }
  if (b.size() >= 26 && b.substr(0, 2) == "BM") {
    // A 12-byte info header holds unsigned 16-bit sides, so it is told apart before the 32-bit
    // reads.
    if (LittleEndian32(b, 14) == 12) return PictureSize{LittleEndian16(b, 18), LittleEndian16(b, 20)};
    // BITMAPINFOHEADER and later: 32-bit sides, the height negative for top-down rows.
    const auto width = static_cast<std::int32_t>(LittleEndian32(b, 18));
    const auto height = static_cast<std::int32_t>(LittleEndian32(b, 22));
    // INT32_MIN has no positive int32 counterpart, so std::abs would overflow; a height of -600
    // gives 600.
    if (width <= 0 || height == INT32_MIN) return std::nullopt;
    return PictureSize{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(std::abs(height))};
  }
  return std::nullopt;
}

}  // namespace Engine
