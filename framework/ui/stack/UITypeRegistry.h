#pragma once
// Makes the framework's screen components readable from screen templates (resources/UI):
//   CommonTip, WaitTip, Black          the overlays (added once the node's tree is built)
//   MenuBackBtn {"destroy": bool}      UIFadeIn {"onlyOnResume": bool}      TweenOnUIShow
//   AutoAudioBtn {"clip": path}        PlaySfxOnEnable {"clip": path}
// Runs once, on the first template load; game screens register their own types with
// UI::Template::RegisterComponent.

namespace UI {

void EnsureScreenComponentTypes();

}  // namespace UI
