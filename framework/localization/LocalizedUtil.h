#pragma once
// LocalizedUtil: text lookup by key and small text helpers.
//
//   std::string title = Framework::LocalizedUtil::T("UI_GALLERY_TITLE");
//   std::string day = Framework::LocalizedUtil::T("GAMEBOARD_TXTDAY", 12);   // "{0}" -> "12"
//
// A missing or empty key logs an error and gives the key itself.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Framework::LocalizedUtil {

std::string ToLocalized(const std::string& key);
std::string ToLocalized(const std::string& key, const std::vector<std::string>& args);

inline std::string T(const std::string& key) { return ToLocalized(key); }
// Arguments are turned into text with operator<< (numbers in their usual short form).
template <typename... Args>
std::string T(const std::string& key, const Args&... args) {
  std::vector<std::string> texts;
  texts.reserve(sizeof...(args));
  auto add = [&texts](const auto& a) {
    std::ostringstream out;
    out << a;
    texts.push_back(out.str());
  };
  (add(args), ...);
  return ToLocalized(key, texts);
}

// "$$$" -> "\r\n".
std::string RecoverNewLine(std::string_view text);
// "\r\n", then a lone "\r", then a lone "\n" -> "$$$".
std::string ReplaceNewLine(std::string_view text);
// Whether the UTF-8 text holds a character in U+4E00..U+9FA5.
bool ContainChinese(std::string_view text);
// That, or a Latin letter a-z / A-Z.
bool ContainChineseOrEnglish(std::string_view text);

}  // namespace Framework::LocalizedUtil
