/*
 * Keeps the current language and its culture in one process-wide state, together with two lists of
 * handlers. SetLanguage stores the new values and then calls the language handlers; the refresh
 * handlers run only when RaiseRefreshAllText is called, so that texts can be redrawn after their
 * tables are loaded. SystemLang only works out a language and returns it, leaving the state alone.
 */
#include "framework/localization/Localization.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "framework/update/UResources.h"

namespace Framework::Localization {
namespace {

// Both handler maps draw their ids from nextId, so an id is unique across the two. Ids start at 1,
// and culture is empty until the first SetLanguage.
struct State {
  LanguageEnum language = LanguageEnum::unkonwn;
  std::string culture;
  int nextId = 1;
  std::map<int, LanguageChange> changed;
  std::map<int, std::function<void()>> refresh;
};

State& S() {
  static State state;
  return state;
}

// Handlers may add or remove handlers while being called: walk the ids present at the start
// and skip those removed meanwhile.
template <typename Map, typename... Args> void Raise(const Map& handlers, Args... args) {
  std::vector<int> ids;
  for (const auto& entry : handlers) ids.push_back(entry.first);
  for (int id : ids) {
    const auto it = handlers.find(id);
    if (it == handlers.end() || !it->second) continue;
    // Called through a copy, because a handler that removes itself would otherwise destroy the
    // function while it is running.
    const auto handler = it->second;
    handler(args...);
  }
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

LanguageEnum Language() { return S().language; }

void SetLanguage(LanguageEnum lang) {
  Engine::Log::Info("设置语言:", LanguageName(lang));
  // The new language and culture are stored before the handlers run, so a handler that asks for
  // Language() or CurrentPath() gets the new one. Handlers are also called when old and new are
  // the same.
  const LanguageEnum old = S().language;
  S().language = lang;
  const std::string culture = CultureInfo(lang);
  S().culture = culture.empty() ? "en-US" : culture;
  Raise(S().changed, old, lang);
}

std::string CurrentCulture() { return S().culture; }

std::string CurrentPath() { return LanguagePath(S().language); }

LanguageEnum LanguageFromLocale(std::string_view locale) {
  // "zh_TW.UTF-8@variant" -> language "zh", region/script "tw".
  const std::string lower = Lower(locale.substr(0, locale.find_first_of(".@")));
  const size_t split = lower.find_first_of("_-");
  const std::string language = lower.substr(0, split);
  // For "zh-Hant-HK" the region is all that follows the first separator, "hant-hk", which is why
  // the script is tested as a prefix.
  const std::string region = split == std::string::npos ? "" : lower.substr(split + 1);
  if (language == "zh") {
    if (region == "tw" || region == "hk" || region == "mo" || region.rfind("hant", 0) == 0) {
      return LanguageEnum::zht;
    }
    return LanguageEnum::zh;
  }
  // Keyed by the locale's language code, which can differ from the member name: "ja" leads to jp.
  // Codes not listed, such as "c" or an empty text, give unkonwn.
  static const std::map<std::string, LanguageEnum> kByCode = {
      {"ar", LanguageEnum::ar}, {"nl", LanguageEnum::nl}, {"en", LanguageEnum::en},
      {"fr", LanguageEnum::fr}, {"de", LanguageEnum::de}, {"it", LanguageEnum::it},
      {"ja", LanguageEnum::jp}, {"ko", LanguageEnum::ko}, {"pl", LanguageEnum::pl},
      {"pt", LanguageEnum::pt}, {"ru", LanguageEnum::ru}, {"es", LanguageEnum::es},
      {"th", LanguageEnum::th}, {"tr", LanguageEnum::tr}, {"vi", LanguageEnum::vi},
  };
  const auto it = kByCode.find(language);
  return it == kByCode.end() ? LanguageEnum::unkonwn : it->second;
}

LanguageEnum SystemLang() {
  const WebRead read = UResources::LoadStreamingAsset("language.txt");
  if (read.Ok()) {
    if (const std::optional<LanguageEnum> lang = ParseLanguage(read.bytes)) {
      Engine::Log::Info("使用StreamingAsset中的语言:", read.bytes, " => ", LanguageName(*lang));
      return *lang;
    }
    // A bad file must not stop start-up: fall back to the device language.
    Engine::Log::Error("language.txt 中的语言无法识别,已忽略: ", read.bytes);
  }
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, but the first non-empty one decides: with LC_ALL "C" and
    // LANG "fr_FR" the result is unkonwn.
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  const LanguageEnum lang = LanguageFromLocale(locale);
  Engine::Log::Info("没有找到StreamingAsset中的语言,使用系统语言:", locale, " => ",
                    LanguageName(lang));
  return lang;
}

int AddLanguageChanged(LanguageChange handler) {
  const int id = S().nextId++;
  S().changed[id] = std::move(handler);
  return id;
}

void RemoveLanguageChanged(int id) { S().changed.erase(id); }

int AddRefreshAllText(std::function<void()> handler) {
  const int id = S().nextId++;
  S().refresh[id] = std::move(handler);
  return id;
}

void RemoveRefreshAllText(int id) { S().refresh.erase(id); }

void RaiseRefreshAllText() { Raise(S().refresh); }

// Numbering restarts at 1 as well, so ids handed out earlier must not be used for removal
// afterwards.
void ResetForTests() { S() = State{}; }

}  // namespace Framework::Localization
