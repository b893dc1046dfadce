// The game's "Menu" scene: the boot screen that starts the client and then holds the menus.
#include "app/compose/GameSetup.h"
#include "client/boot/MenuScene.h"
#include "engine/scene/SceneManager.h"

static Engine::SceneRegistrar gMenuScene("Menu",
                                         [] { GameClient::BuildMenuScene(App::GameClientSetup()); });
