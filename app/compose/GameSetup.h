#pragma once
// The composition root of the game: which modules the client has, in which order, and which
// module serves each of the client's services.
//
//   BuildMenuScene(App::GameClientSetup());     // the "Menu" scene (app/scenes/BootScene.cpp)

#include "client/core/Client.h"

namespace App {

// Adds the seventeen modules in module order, then installs the services.
void ComposeGame(GameClient::Client& client);
// Points the client's service slots at the modules that serve them (modules missing: empty).
void InstallServices(GameClient::Client& client);
// The setup the game boots with: ComposeGame and every default.
GameClient::ClientSetup GameClientSetup();

}  // namespace App
