/*
 * Forwards key lookups to the shared LocalizedDict instance and adds text helpers that keep no
 * state. The line-break helpers share one replacement pass, and the character tests share one
 * UTF-8 walk that stops at the first match.
 */
#include "framework/localization/LocalizedUtil.h"

#include "framework/localization/LocalizedDict.h"

namespace Framework::LocalizedUtil {
namespace {

// `from` must not be empty, or the search would match at `start` forever. Inserted text is not
// searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  while (true) {
    const size_t at = text.find(from, start);
    if (at == std::string_view::npos) break;
    out.append(text.substr(start, at - start));
    out.append(to);
    start = at + from.size();
  }
  out.append(text.substr(start));
  return out;
}

// Calls f(codepoint) for each UTF-8 sequence; malformed bytes are skipped.
template <typename F> bool AnyCodepoint(std::string_view text, F f) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    int length = 1;
    char32_t cp = c;
    // The lead byte gives the length and the top bits; each later byte adds six. E4 B8 AD becomes
    // 4, 0x138, then U+4E2D.
    if (c >= 0xF0) { length = 4; cp = c & 0x07; }
    else if (c >= 0xE0) { length = 3; cp = c & 0x0F; }
    else if (c >= 0xC0) { length = 2; cp = c & 0x1F; }
    else if (c >= 0x80) { ++i; continue; }
    // A sequence cut off by the end of the text ends the scan without a match.
    if (i + static_cast<size_t>(length) > text.size()) break;
    for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    if (f(cp)) return true;
    i += static_cast<size_t>(length);
  }
  return false;
}

bool IsChinese(char32_t cp) { return cp >= 0x4E00 && cp <= 0x9FA5; }

}  // namespace

std::string ToLocalized(const std::string& key) { return LocalizedDict::Instance().Localized(key); }

std::string ToLocalized(const std::string& key, const std::vector<std::string>& args) {
  return LocalizedDict::Instance().Localized(key, args);
}

std::string RecoverNewLine(std::string_view text) { return ReplaceAll(text, "$$$", "\r\n"); }

std::string ReplaceNewLine(std::string_view text) {
  // The pair goes first, so "a\r\nb" gets one "$$$" instead of two.
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "\r\n", "$$$"), "\r", "$$$"), "\n", "$$$");
}

bool ContainChinese(std::string_view text) { return AnyCodepoint(text, IsChinese); }

bool ContainChineseOrEnglish(std::string_view text) {
  return AnyCodepoint(text, [](char32_t cp) {
    return IsChinese(cp) || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
  });
}

}  // namespace Framework::LocalizedUtil
