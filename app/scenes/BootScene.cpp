// The game's "Menu" scene: the boot screen that starts the client and then holds the menus.
#include "app/compose/GameSetup.h"
#include "client/boot/MenuScene.h"
#include "engine/scene/SceneManager.h"
#include "menu/home/MainBoard.h"

static Engine::SceneRegistrar gMenuScene("Menu",
                                         [] { GameClient::BuildMenuScene(App::GameClientSetup(), [] { GameClient::MainBoard::Show(); }); });
