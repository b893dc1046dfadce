#pragma once
// Registers a development scene (--scene NAME) together with the way back to the game's home
// page (a back button and the back key): every development scene is registered through it.
//
//   static App::DevSceneRegistrar board("board", [] { Game::BoardDemo::Build(); });
//
// Going back boots the game again from its save; the development scenes keep no state of their
// own, and every change to the player's data is saved at once.

#include <string>
#include <utility>

#include "client/core/Client.h"
#include "engine/scene/SceneManager.h"
#include "framework/ui/demo/DevSceneExit.h"

namespace App {

struct DevSceneRegistrar : Engine::SceneRegistrar {
  DevSceneRegistrar(std::string name, Engine::SceneFactory build)
      : Engine::SceneRegistrar(std::move(name), [build = std::move(build)] {
          build();
          UI::DevSceneExit::Create([] { GameClient::Client::RestartGame(); });
        }) {}
};

}  // namespace App
