#pragma once
// Components that receive pointer and keyboard events derive from PointerHandler and override
// the hooks they need, plus the Wants* switches that say which kinds they take (so that a drag
// over a button inside a scroll view reaches the scroll view).

#include <SDL.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace UI {

struct PointerEvent {
  int pointerId = -1;             // -1 the mouse, else a finger id
  Engine::Vec2 position{};        // world (canvas) units
  Engine::Vec2 delta{};           // since the previous event of this pointer
  Engine::Vec2 pressPosition{};
  Engine::Vec2 scrollDelta{};     // wheel: +y away from the user
  int clickCount = 0;             // 1, 2, ... within the double-click time at one place
  double pressTime = 0;           // seconds of unscaled time
  bool dragging = false;
  bool eligibleForClick = false;
  Engine::GameObject* pressTarget = nullptr;  // receiver of down/up/click
  Engine::GameObject* dragTarget = nullptr;   // receiver of the drag
  bool used = false;              // a handler may set it to stop sibling handlers
};

class PointerHandler : public Engine::Component {
 public:
  // Which events this component takes. Down/up/click/enter/exit need WantsPointer.
  virtual bool WantsPointer() const { return true; }
  virtual bool WantsDrag() const { return false; }
  virtual bool WantsScroll() const { return false; }
  // Selection for keyboard focus (text fields, remote-control focus).
  virtual bool WantsSelect() const { return false; }

  virtual void OnPointerEnter(PointerEvent&) {}
  virtual void OnPointerExit(PointerEvent&) {}
  virtual void OnPointerDown(PointerEvent&) {}
  virtual void OnPointerUp(PointerEvent&) {}
  virtual void OnPointerClick(PointerEvent&) {}
  virtual void OnInitializePotentialDrag(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}
  virtual void OnScroll(PointerEvent&) {}
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnKeyDown(SDL_Keycode) {}
  virtual void OnTextInput(const std::string&) {}
};

}  // namespace UI
