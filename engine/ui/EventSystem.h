#pragma once
// Pointer and keyboard routing for the UI. THE INPUT RULE:
//
//   1. The point is tested against the graphics of the last layout pass from the top of the
//      drawing order down (higher sorting layer/order first, then later in the hierarchy).
//   2. Only graphics with raycastTarget on can be hit; decorative ones pass the point through.
//      A graphic outside the rectangle of any Mask above it, or under a CanvasGroup with
//      blocksRaycasts off, cannot be hit there (masks clip hits as they clip drawing).
//   3. The topmost hit wins; nothing below it receives the event, whether or not it reacts.
//   4. The event goes to the nearest object, from the hit graphic up through its parents, with
//      a PointerHandler that wants that kind of event (pointer, drag or scroll). Interactive
//      widgets therefore consume the events they take, and a drag on a button inside a scroll
//      view reaches the scroll view. A hit with no receiver is swallowed (a blocker).
//
// Sequence: down (press target, click count, potential drag) -> moves (enter/exit; the drag
// begins once the pointer moved dragThreshold units, and then the press target gets its up and
// no click) -> up (up, click when released over the press target, end of drag). A touch
// leaves (exit) when lifted; the mouse keeps hovering. Positions are world (canvas) units.
//
// Tests drive it directly:
//   auto& events = UI::UISystem::Get().Events();
//   events.Click({540, 960});
//   events.Drag({540, 1200}, {540, 600});
// In the game it reads the engine's input snapshot in the Input phase.

#include <SDL.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {
class GameObject;
}

namespace UI {

class UISystem;

// The kinds of event a handler may take (PointerHandler::Wants*): a hit goes to the nearest
// object that takes its kind.
enum class ReceiverKind { Pointer, Drag, Scroll, Select };

class EventSystem {
 public:
  static constexpr int kMouse = -1;

  explicit EventSystem(UISystem& system);

  float dragThreshold = 10.0f;   // units before a press becomes a drag
  double multiClickTime = 0.3;   // seconds between clicks that count together
  float multiClickDistance = 30.0f;

  void PointerDown(Engine::Vec2 position, int pointerId = kMouse);
  void PointerMove(Engine::Vec2 position, int pointerId = kMouse);
  void PointerUp(Engine::Vec2 position, int pointerId = kMouse);
  void Scroll(Engine::Vec2 position, Engine::Vec2 delta);
  void KeyDown(SDL_Keycode key);
  void TextInput(const std::string& utf8);

  // Shorthands for tests and tools.
  void Click(Engine::Vec2 position, int pointerId = kMouse);
  void Drag(Engine::Vec2 from, Engine::Vec2 to, int steps = 8, int pointerId = kMouse);

  // The keyboard focus (an object with a handler that WantsSelect), or null.
  Engine::GameObject* Selected() const { return selected_.Get(); }
  void SetSelected(Engine::GameObject* object);
  Engine::GameObject* Hovered(int pointerId = kMouse) const;
  bool IsPointerDown(int pointerId = kMouse) const;
  bool IsDragging(int pointerId = kMouse) const;

  // Seconds for click counting (default: the Runtime's unscaled time).
  void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

  // Reads the engine's input snapshot (mouse, wheel, keys, text); the Input-phase hook.
  void ProcessEngineInput();

  // The receiver for a hit: `start` or its nearest ancestor with an active handler that wants
  // `kind`.
  static Engine::GameObject* FindReceiver(Engine::GameObject* start, ReceiverKind kind);

 private:
  struct Pointer {
    PointerEvent event;
    Engine::Handle<Engine::GameObject> hovered, press, drag;
    bool down = false;
    double lastClickTime = -1e9;
    Engine::Handle<Engine::GameObject> lastClickTarget;
    Engine::Vec2 lastClickPosition{};
    int lastClickCount = 0;
  };
  Engine::GameObject* HitObject(Engine::Vec2 position);
  void UpdateHover(Pointer& pointer, Engine::GameObject* target);
  double Now() const;

  UISystem& system_;
  std::map<int, Pointer> pointers_;
  Engine::Handle<Engine::GameObject> selected_;
  std::function<double()> clock_;
  Engine::Vec2 lastMouse_{-1e9f, -1e9f};
};

// Calls `hook` on every active handler of `object` that wants `kind` (see FindReceiver).
void SendToHandlers(Engine::GameObject* object, ReceiverKind kind,
                    const std::function<void(PointerHandler&)>& hook);

// Clicks the centre of a shown object's rectangle through the routing of the current UI, after
// a layout pass (what a player's tap on it does; whatever is drawn over the centre takes the
// click). False, and nothing clicked, when the object is missing, hidden or has no rectangle.
bool ClickCentre(Engine::GameObject* object);

}  // namespace UI
