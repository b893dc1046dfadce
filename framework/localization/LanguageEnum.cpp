/*
 * Converts languages between enum value, name, number, folder and culture, all from one constant
 * table. Lookups scan the table by value or by name, and a miss gives an empty result or, for a
 * name, the number as text. Nothing here changes at run time, and the current language is kept
 * elsewhere.
 */
#include "framework/localization/LanguageEnum.h"

#include <array>
#include <charconv>
#include <utility>

namespace Framework {
namespace {

struct LanguageRow {
  LanguageEnum lang;
  std::string_view name;
  std::string_view culture;
};

// The array size must match the number of rows: a spare element would be zero-filled and act as a
// second unkonwn with an empty name.
constexpr std::array<LanguageRow, 18> kRows = {{
    {LanguageEnum::unkonwn, "unkonwn", ""},
    {LanguageEnum::zh, "zh", "zh-CN"},
    {LanguageEnum::zht, "zht", "zh-TW"},
    {LanguageEnum::en, "en", "en-US"},
    {LanguageEnum::fr, "fr", "fr-FR"},
    {LanguageEnum::vi, "vi", "vi-VN"},
    {LanguageEnum::jp, "jp", "ja-JP"},
    {LanguageEnum::ko, "ko", "ko-KR"},
    {LanguageEnum::de, "de", "de-DE"},
    {LanguageEnum::ru, "ru", "ru-RU"},
    {LanguageEnum::pt, "pt", "pt-PT"},
    {LanguageEnum::es, "es", "es-ES"},
    {LanguageEnum::it, "it", "it-IT"},
    {LanguageEnum::nl, "nl", "nl-NL"},
    {LanguageEnum::th, "th", "th-TH"},
    {LanguageEnum::tr, "tr", "tr-TR"},
    {LanguageEnum::pl, "pl", "pl-PL"},
    {LanguageEnum::ar, "ar", "ar-EG"},
}};

const LanguageRow* Find(LanguageEnum lang) {
  for (const LanguageRow& row : kRows) {
    if (row.lang == lang) return &row;
  }
  return nullptr;
}

std::string_view Trim(std::string_view text) {
  const char* ws = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(ws);
  // Text of nothing but white space ends here, and ParseLanguage then reports no language.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(ws) - first + 1);
}

}  // namespace

const std::vector<LanguageEnum>& AllLanguages() {
  static const std::vector<LanguageEnum> all = [] {
    std::vector<LanguageEnum> out;
    for (const LanguageRow& row : kRows) out.push_back(row.lang);
    return out;
  }();
  return all;
}

std::string LanguageName(LanguageEnum lang) {
  if (const LanguageRow* row = Find(lang)) return std::string(row->name);
  return std::to_string(static_cast<std::int32_t>(lang));
}

std::optional<LanguageEnum> ParseLanguage(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  for (const LanguageRow& row : kRows) {
    if (row.name == text) return row.lang;
  }
  std::int32_t number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must take up the whole text: "1001" gives zht, "1001x" is refused here, and "1002"
  // parses but is refused below because no row has that value.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (const LanguageRow* row = Find(static_cast<LanguageEnum>(number))) return row->lang;
  return std::nullopt;
}

std::string LanguagePath(LanguageEnum lang) {
  if (lang == LanguageEnum::unkonwn) return {};
  // A value that has no row still gets a folder made of its number, such as "42/".
  return LanguageName(lang) + "/";
}

std::string CultureInfo(LanguageEnum lang) {
  if (const LanguageRow* row = Find(lang)) return std::string(row->culture);
  return {};
}

}  // namespace Framework
