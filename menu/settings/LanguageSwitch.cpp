/*
 * Changes the text language in place, in a fixed order from storing the choice to telling the
 * screens.
 */
#include "menu/settings/LanguageSwitch.h"

#include "client/core/Settings.h"
#include "engine/core/Log.h"
#include "framework/localization/LString.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"

namespace GameClient::LanguageSwitch {

void Apply(Framework::LanguageEnum lang) {
  if (lang == Framework::Localization::Language()) return;
  Settings::SetString("lang", Framework::LanguageName(lang));
  Framework::Localization::SetLanguage(lang);
  // The old tables are dropped before the loads, and the refresh is raised last so that listeners
  // redraw from the new texts.
  Framework::LocalizedDict::Instance().UnLoad();
  Framework::LString::Load_TavroText();
  Framework::LString::Load_ScriptText();
  Framework::LString::Load_UIPrefabText();
  Framework::Localization::RaiseRefreshAllText();
}

}  // namespace GameClient::LanguageSwitch
