#pragma once
// Localization: the current language, its folder and culture, the device's language and the
// language-change events.
//
//   Framework::Localization::Init(Framework::Localization::SystemLang());
//   std::string path = Framework::Localization::ConvertAssetPath("ScriptText");  // "zh/ScriptText"
//
// SystemLang: a package file "language.txt" (a member name or number) wins; an unreadable or
// unknown text there is logged and ignored. Otherwise the device language comes from the
// environment (LC_ALL, then LC_MESSAGES, then LANG; "zh_TW.UTF-8" -> zht).

#include <functional>
#include <string>
#include <string_view>

#include "framework/localization/LanguageEnum.h"

namespace Framework::Localization {

using LanguageChange = std::function<void(LanguageEnum oldLang, LanguageEnum newLang)>;

LanguageEnum Language();
// Logs "设置语言:" + name, stores the language and its culture ("en-US" when it has none),
// then raises OnLanguageChanged(old, new).
void SetLanguage(LanguageEnum lang);
inline void Init(LanguageEnum lang) { SetLanguage(lang); }
// The culture set with the language ("zh-CN").
std::string CurrentCulture();

std::string CurrentPath();
inline std::string ConvertAssetPath(std::string_view path) { return CurrentPath() + std::string(path); }

LanguageEnum SystemLang();
// The device language from a POSIX locale name ("zh_CN.UTF-8", "en", "C"); unkonwn when none
// of the game's languages matches.
LanguageEnum LanguageFromLocale(std::string_view locale);

// OnLanguageChanged: returns an id for RemoveLanguageChanged.
int AddLanguageChanged(LanguageChange handler);
void RemoveLanguageChanged(int id);
// Act_RefreshAllText: raised by whoever switched the language once the tables are reloaded.
int AddRefreshAllText(std::function<void()> handler);
void RemoveRefreshAllText(int id);
void RaiseRefreshAllText();

// Back to unkonwn with no handlers (tests).
void ResetForTests();

}  // namespace Framework::Localization
