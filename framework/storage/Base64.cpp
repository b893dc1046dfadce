/*
 * Converts bytes to Base64 text and back. Encode packs three bytes into a 24-bit group and writes
 * it as four 6-bit characters. Walk is the reverse and the one place where the format is checked:
 * Decode gives it a string to fill, while IsValid passes null and only wants the verdict, so the
 * two cannot disagree about a text.
 */
#include "framework/storage/Base64.h"

#include <array>
#include <cstdint>

namespace Framework::Base64 {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeTable() {
  std::array<int8_t, 256> table{};
  // -1 marks the bytes outside the alphabet, since 0 is the value of "A".
  for (auto& entry : table) entry = -1;
  for (int i = 0; i < 64; ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr std::array<int8_t, 256> kTable = MakeTable();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Decodes into `out` when given; returns false on a format error.
bool Walk(std::string_view text, std::string* out) {
  uint32_t group = 0;
  int filled = 0;   // characters in the current group
  int padding = 0;  // "=" seen
  for (char c : text) {
    if (IsSpace(c)) continue;
    if (c == '=') {
      // Padding only in the last two places of the last group.
      if (filled < 2) return false;
      ++padding;
      ++filled;
    } else {
      if (padding > 0) return false;
      // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
      int value = kTable[static_cast<unsigned char>(c)];
      if (value < 0) return false;
      group = (group << 6) | static_cast<uint32_t>(value);
      ++filled;
    }
    if (filled == 4) {
      if (padding > 2) return false;
      // Each "=" stands for six missing bits. "TQ==" collects 19 and 16, or 1232, and shifting by
      // 12 puts 77, "M", in the top byte. Bits left below the last whole byte are dropped
      // unchecked.
      group <<= 6 * padding;
      if (out) {
        out->push_back(static_cast<char>(group >> 16));
        if (padding < 2) out->push_back(static_cast<char>((group >> 8) & 0xFF));
        if (padding < 1) out->push_back(static_cast<char>(group & 0xFF));
      }
      if (padding > 0) {
        // padding keeps its count, so a later letter fails the padding test and a later "=" fails
        // filled < 2. White space may still follow.
        filled = -1;  // nothing may follow a padded group
        continue;
      }
      group = 0;
      filled = 0;
    } else if (filled == 0) {
      return false;  // a character after a padded group
    }
  }
  // Empty or all-blank text is valid and decodes to nothing; an unfinished group is not.
  return filled == 0 || filled == -1;
}

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t group = (static_cast<unsigned char>(bytes[i]) << 16) |
                     (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
    out.push_back(kAlphabet[group >> 18]);
    out.push_back(kAlphabet[(group >> 12) & 63]);
    out.push_back(kAlphabet[(group >> 6) & 63]);
    out.push_back(kAlphabet[group & 63]);
  }
  std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // The missing bytes count as zero: "M" alone is 0x4D0000, which gives 19 and 16, "TQ", then
    // two "=".
    uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out.push_back(kAlphabet[group >> 18]);
    out.push_back(kAlphabet[(group >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(group >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

std::optional<std::string> Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  // Walk may already have added bytes when it meets an error; the partial result is dropped with
  // out.
  if (!Walk(text, &out)) return std::nullopt;
  return out;
}

bool IsValid(std::string_view text) noexcept { return Walk(text, nullptr); }

}  // namespace Framework::Base64
