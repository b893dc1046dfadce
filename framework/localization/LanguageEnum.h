#pragma once
// The languages the game knows, their member names ("zh"), folders ("zh/") and cultures.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

enum class LanguageEnum : std::int32_t {
  unkonwn = 0,  // (sic) the stored name; "unkonwn" is what settings and logs carry
  zh = 1000,
  zht = 1001,
  en = 2000,
  fr = 3000,
  vi = 4000,
  jp = 5000,
  ko = 6000,
  de = 7000,
  ru = 8000,
  pt = 9000,
  es = 10000,
  it = 11000,
  nl = 12000,
  th = 13000,
  tr = 14000,
  pl = 15000,
  ar = 16000,
};

// Every member, in declaration order.
const std::vector<LanguageEnum>& AllLanguages();
// "zh"; a value that is no member gives its number as text.
std::string LanguageName(LanguageEnum lang);
// A member name ("zht") or a member's number ("1001"); surrounding white space is ignored.
std::optional<LanguageEnum> ParseLanguage(std::string_view text);
// "zh/" for members; "" for unkonwn.
std::string LanguagePath(LanguageEnum lang);
// "zh-CN"; "" when the language has no culture (unkonwn).
std::string CultureInfo(LanguageEnum lang);

}  // namespace Framework
