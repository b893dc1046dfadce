/*
 * Loads the three text tables into the shared LocalizedDict, where a key found in several tables
 * keeps the text loaded last.
 */
#include "framework/localization/LString.h"

#include "framework/localization/LocalizedDict.h"

namespace Framework::LString {

void Load_ScriptText() { LocalizedDict::Instance().Load(kScriptText); }
void Load_UIPrefabText() { LocalizedDict::Instance().Load(kUIPrefabText); }
void Load_TavroText() { LocalizedDict::Instance().Load(kTavroText); }

void LoadAll() {
  Load_ScriptText();
  Load_UIPrefabText();
  Load_TavroText();
}

}  // namespace Framework::LString
