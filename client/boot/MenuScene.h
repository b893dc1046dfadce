#pragma once
// The menu scene: the boot screen and menu stack (ModMenu) with its loading screen, the tip
// stack (ModTip) above it, the overlays (the busy overlay WaitTip and the black fader Black)
// above both, the sound manager and the utility object. Everything else is made by code at
// boot, the home page by the opener the menu layer gives (an empty page without one).

#include <functional>

#include "client/core/Client.h"

namespace GameClient {

// Creates the scene's objects in the current Runtime; the boot screen makes its client from
// `client` and opens the home screen through `openHome` when one is given.
void BuildMenuScene(ClientSetup client, std::function<void()> openHome = {});
// The tip stack and the overlays alone (part of the menu scene): toasts and the busy overlay
// for a scene without the menu (tests of the services that show them).
void BuildTipsAndOverlays();

}  // namespace GameClient
