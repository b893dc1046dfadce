#pragma once
// The game's own texts in English, loaded as the menu scene's start loads them: for tests that
// show a tip, a toast or a label without booting the menu. A test that switches the language
// sets it back to English and loads the texts again when it ends.

#include "framework/localization/LString.h"
#include "framework/localization/Localization.h"

namespace Testing {

inline void LoadGameTexts() {
  Framework::Localization::Init(Framework::LanguageEnum::en);
  Framework::LString::LoadAll();
}

}  // namespace Testing
