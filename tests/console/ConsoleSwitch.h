#pragma once
// Switches the debug console off again after a test: the request and the setting cleared, the
// console object (kept across scene loads) destroyed.

#include "client/core/Settings.h"
#include "console/DebugConsole.h"
#include "engine/scene/GameObject.h"

namespace Console::Testing {

inline void SwitchConsoleOff() {
  DebugConsole::SetRequested(false);
  GameClient::Settings::SetBool(DebugConsole::kSetting, false);
  if (DebugConsole* console = DebugConsole::Ins()) Engine::GameObject::Destroy(console->gameObject());
}

}  // namespace Console::Testing
