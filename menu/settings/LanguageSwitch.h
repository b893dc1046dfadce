#pragma once
// Switches the game's language while it runs: the choice is stored ("lang", read at the next
// boot), the text tables are reloaded and every screen listening to the language refresh
// redraws its texts.
//
//   LanguageSwitch::Apply(Framework::LanguageEnum::zht);

#include "framework/localization/LanguageEnum.h"

namespace GameClient::LanguageSwitch {

// The three languages the game ships, in the order the settings list them.
inline constexpr Framework::LanguageEnum kLanguages[] = {Framework::LanguageEnum::zh, Framework::LanguageEnum::zht,
                                                         Framework::LanguageEnum::en};

void Apply(Framework::LanguageEnum lang);

}  // namespace GameClient::LanguageSwitch
