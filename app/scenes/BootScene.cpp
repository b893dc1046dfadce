// The game's "Menu" scene: the boot screen that starts the client and then holds the menus.
#include "app/compose/GameSetup.h"
#include "client/boot/MenuScene.h"
#include "console/DebugConsole.h"
#include "engine/scene/SceneManager.h"
#include "menu/home/MainBoard.h"

static Engine::SceneRegistrar gMenuScene("Menu", [] {
  GameClient::BuildMenuScene(App::GameClientSetup(), [] { GameClient::MainBoard::Show(); });
  // The console outlives scene loads: made once, when switched on.
  if (Console::DebugConsole::Enabled() && !Console::DebugConsole::Ins()) Console::DebugConsole::Create();
});
