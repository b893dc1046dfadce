#pragma once
// Makes the framework's screen components readable from screen templates (resources/UI):
//   CommonTip, WaitTip, Black          the overlays (added once the node's tree is built)
//   MenuBackBtn {"destroy": bool} (with a FocusCancelItem: the back key presses it)
//   FocusCancelItem (a back or close button)   FocusRoot {"priorityLevel", "rootLayer"}
//   UIFadeIn {"onlyOnResume": bool}      TweenOnUIShow
//   AutoAudioBtn {"clip": path}        PlaySfxOnEnable {"clip": path}
// Runs once, on the first template load; game screens register their own types with
// RegisterScreenComponent below (or UI::Template::RegisterComponent).

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/template/Template.h"

namespace UI {

void EnsureScreenComponentTypes();

// Registers screen component T under `type`, added to its node once the template's whole tree
// is built, so its Awake can bind children by name (UI::Binder).
template <typename T>
void RegisterScreenComponent(const char* type) {
  Template::RegisterComponent(type, [](TemplateContext& c) {
    Engine::Handle<Engine::GameObject> object(c.object);
    c.Defer([object] {
      if (Engine::GameObject* o = object.Get()) o->AddComponent<T>();
    });
  });
}

}  // namespace UI
