#pragma once
// The fold arrow of a settings section: a tap on its button shows or hides the section's body
// and flips the arrow (vertical scale 1 while expanded, -1 while folded).
//
//   { "name": "Account", "components": [ { "type": "Button" },
//       { "type": "GameOptionControllArrow", "expanded": true, "arrow": "Arrow", "fold": "../AccountBody" } ] }
//
// "expanded" is the state before the arrow starts: starting inverts it once, so a template
// that says true opens folded. "arrow" and "fold" are node paths relative to the arrow's node.

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace UI {
class Button;
}

namespace GameClient {

class GameOptionControllArrow final : public Engine::Component {
 public:
  static void RegisterType();

  void Start() override;
  void OnDestroy() override;
  void OnBtnClickChangeArrow();

  bool IsExpened = false;
  Engine::Handle<Engine::GameObject> TransArrow;
  Engine::Handle<Engine::GameObject> Fold;  // shown while expanded; nothing when unset

 private:
  void Apply();
  Engine::Handle<UI::Button> button_;
};

}  // namespace GameClient
