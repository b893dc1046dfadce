#pragma once
// The way back from a development scene to the game's home page: the game boots again from
// its save (the development scenes keep no state of their own; every change is saved at once).
#include "client/core/Client.h"
#include "framework/ui/demo/DevSceneExit.h"

namespace App {

inline void AddWayHome() {
  UI::DevSceneExit::Create([] { GameClient::Client::RestartGame(); });
}

}  // namespace App
