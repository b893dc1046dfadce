#pragma once
// The menu scene: the boot screen and menu stack (ModMenu) with its loading screen, the tip
// stack (ModTip) above it, and the utility object. Everything else is made by code at boot.

namespace GameClient {

// Creates the scene's objects in the current Runtime.
void BuildMenuScene();

}  // namespace GameClient
