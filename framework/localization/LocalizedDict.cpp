/*
 * Holds the game's texts by key and turns a key plus arguments into the text to show. Load finds a
 * table through LResources and passes it to LoadText, which merges its strings into the one
 * dictionary. Localized looks up the key, lets Format fill in the placeholders and hands the
 * result to LocalizedUtil. Problems with tables, keys or arguments are logged and do not throw, so
 * a faulty text still gives the screen something to show.
 */
#include "framework/localization/LocalizedDict.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/Log.h"
#include "framework/json/JToken.h"
#include "framework/localization/LResources.h"
#include "framework/localization/LocalizedUtil.h"

namespace Framework {

LocalizedDict& LocalizedDict::Instance() {
  static LocalizedDict dict;
  return dict;
}

void LocalizedDict::Load(const std::string& path) {
  const ResourcePtr resource = LResources::Load(path);
  if (!resource) {
    Engine::Log::Error("没有找到当前语言对应的资源", path);
    return;
  }
  LoadText(resource->Text(), resource->path);
}

bool LocalizedDict::LoadText(std::string_view json, const std::string& source) {
  std::optional<JObject> table;
  try {
    // The whole text is parsed before anything is stored, so a malformed table leaves the
    // dictionary untouched.
    table = JObject::Parse(json);
  } catch (const std::exception& e) {
    Engine::Log::Error("文本表格式错误,已忽略: ", source, " ", e.what());
    return false;
  }
  if (!table) {
    Engine::Log::Error("文本表不是JSON对象,已忽略: ", source);
    return false;
  }
  for (const JMember& member : *table) {
    if (!member.Value.IsString()) {
      Engine::Log::Error("文本表的值不是字符串,已忽略: ", source, " ", member.Name);
      continue;
    }
    // Entries are added or replaced and the dictionary is not cleared first, so keys the new table
    // lacks keep their earlier text.
    dictionary_[member.Name] = member.Value.AsString();
  }
  return true;
}

// Gives the stored text unformatted and, unlike Localized, reports a missing key to the caller
// without logging it.
std::optional<std::string> LocalizedDict::Find(const std::string& key) const {
  const auto it = dictionary_.find(key);
  if (it == dictionary_.end()) return std::nullopt;
  return it->second;
}

namespace {

constexpr std::string_view kPlural = "plural:";

// The one plural rule of the game's texts: a count of exactly one takes the singular. Of the
// three languages only English changes a word for its count; the Chinese texts never ask.
bool PluralOne(std::string_view count) {
  while (!count.empty() && count.front() == ' ') count.remove_prefix(1);
  while (!count.empty() && count.back() == ' ') count.remove_suffix(1);
  // Compared as text, so "1.0" or "01" takes the plural form.
  return count == "1" || count == "+1" || count == "-1";
}

}  // namespace

// Copies the format while replacing {index,width:part} items; doubled braces stand for single
// ones. Any malformed item or missing argument fails the whole call, so a half-filled text is
// never returned.
std::optional<std::string> LocalizedDict::Format(std::string_view format,
                                                 const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out.push_back('}');
        ++i;
        continue;
      }
      return std::nullopt;
    }
    if (c != '{') {
      out.push_back(c);
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out.push_back('{');
      ++i;
      continue;
    }
    const size_t close = format.find('}', i);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view item = format.substr(i + 1, close - i - 1);
    std::string_view part;
    // The part after the colon is split off first, so that a comma inside a plural form is not
    // mistaken for the start of a width.
    if (const size_t colon = item.find(':'); colon != std::string_view::npos) {
      part = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    std::string_view indexText = item.substr(0, item.find(','));
    while (!indexText.empty() && indexText.back() == ' ') indexText.remove_suffix(1);
    int index = -1;
    const auto [end, ec] =
        std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // Covers "{}" and "{name}" as well, since from_chars finds no number in them.
    if (ec != std::errc() || end != indexText.data() + indexText.size() || index < 0) {
      return std::nullopt;
    }
    if (static_cast<size_t>(index) >= args.size()) return std::nullopt;
    int width = 0;
    if (const size_t comma = item.find(','); comma != std::string_view::npos) {
      std::string_view w = item.substr(comma + 1);
      while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
      const auto [wend, wec] = std::from_chars(w.data(), w.data() + w.size(), width);
      if (wec != std::errc() || wend != w.data() + w.size()) return std::nullopt;
    }
    const std::string& arg = args[static_cast<size_t>(index)];
    if (part.substr(0, kPlural.size()) == kPlural) {
      // "{0:plural:one|other}": the word for the count, not the count itself.
      const std::string_view forms = part.substr(kPlural.size());
      const size_t bar = forms.find('|');
      if (bar == std::string_view::npos) return std::nullopt;
      // With "{0} {0:plural:item|items}" the argument "1" gives "1 item" and "3" gives "3 items".
      // A width is ignored in this form.
      out += PluralOne(arg) ? forms.substr(0, bar) : forms.substr(bar + 1);
      i = close;
      continue;
    }
    // The sign of the width chooses the side: for "42", {0,5} puts three spaces before it and
    // {0,-5} three after. An argument longer than the width is not cut. A part other than plural
    // has no effect.
    const size_t pad = static_cast<size_t>(std::abs(width)) > arg.size()
                           ? static_cast<size_t>(std::abs(width)) - arg.size() : 0;
    if (width > 0) out.append(pad, ' ');
    out += arg;
    if (width < 0) out.append(pad, ' ');
    i = close;
  }
  return out;
}

std::string LocalizedDict::Localized(const std::string& key,
                                     const std::vector<std::string>& args) const {
  std::string text;
  if (const auto it = dictionary_.find(key); it != dictionary_.end()) {
    text = it->second;
    // Without arguments Format is skipped, so braces in the text, doubled ones included, stay as
    // stored.
    if (!args.empty()) {
      if (std::optional<std::string> formatted = Format(text, args)) {
        text = std::move(*formatted);
      } else {
        // The text keeps its unfilled placeholders and is still returned.
        Engine::Log::Error("本地化字符串格式化失败(参数不足或格式错误):", key);
      }
    }
  }
  // Reached for a missing key and for an empty text alike; showing the key makes the gap visible
  // on screen.
  if (text.empty()) {
    Engine::Log::Error("没有找到相应的本地化字符串:", key);
    return key;
  }
  return LocalizedUtil::RecoverNewLine(text);
}

}  // namespace Framework
