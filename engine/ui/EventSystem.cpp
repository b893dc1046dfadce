/*
 * Turns pointer positions, keys and text into PointerHandler calls, with one Pointer record per
 * pointer id and one shared selection. A press, move or release finds its hit through HitObject,
 * climbs to a receiver with FindReceiver and reaches it through SendToHandlers. Handlers run in
 * the middle of these methods and may destroy objects, so targets are kept as handles and looked
 * up again between rounds. ProcessEngineInput feeds in the frame's input; Click, Drag and
 * ClickCentre take the same path.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace UI {
namespace {

bool Wants(const PointerHandler& handler, ReceiverKind kind) {
  switch (kind) {
    case ReceiverKind::Pointer: return handler.WantsPointer();
    case ReceiverKind::Drag: return handler.WantsDrag();
    case ReceiverKind::Scroll: return handler.WantsScroll();
    case ReceiverKind::Select: return handler.WantsSelect();
  }
  return false;
}

constexpr ReceiverKind kPointer = ReceiverKind::Pointer, kDrag = ReceiverKind::Drag,
                       kScroll = ReceiverKind::Scroll, kSelect = ReceiverKind::Select;

}  // namespace

// Works in two passes: collects the enabled handlers that want the kind, then calls them. A
// handler added by a hook misses this event, and one disabled by an earlier hook is skipped. A
// null object is a quiet no-op, which lets KeyDown and TextInput pass the selection unchecked.
void SendToHandlers(Engine::GameObject* object, ReceiverKind kind,
                    const std::function<void(PointerHandler&)>& hook) {
  if (!object || object->IsDestroying()) return;
  std::vector<Engine::Handle<PointerHandler>> handlers;
  for (PointerHandler* handler : object->GetComponents<PointerHandler>()) {
    if (handler->IsActiveAndEnabled() && Wants(*handler, kind)) handlers.emplace_back(handler);
  }
  // Handles: a hook may destroy its neighbours or the object.
  for (auto& handle : handlers) {
    if (PointerHandler* handler = handle.Get(); handler && handler->IsActiveAndEnabled()) {
      hook(*handler);
    }
  }
}

// One willing handler is enough to pick an object; SendToHandlers then calls every willing one on
// it. A null start gives null, so callers need not check for a miss.
Engine::GameObject* EventSystem::FindReceiver(Engine::GameObject* start, ReceiverKind kind) {
  for (Engine::GameObject* object = start; object; object = object->Parent()) {
    for (PointerHandler* handler : object->GetComponents<PointerHandler>()) {
      if (handler->IsActiveAndEnabled() && Wants(*handler, kind)) return object;
    }
  }
  return nullptr;
}

EventSystem::EventSystem(UISystem& system) : system_(system) {}

double EventSystem::Now() const { return clock_ ? clock_() : Engine::Time::UnscaledTime(); }

Engine::GameObject* EventSystem::HitObject(Engine::Vec2 position) {
  system_.UpdateLayout();
  Graphic* hit = system_.Raycast(position);
  return hit ? hit->gameObject() : nullptr;
}

void EventSystem::UpdateHover(Pointer& pointer, Engine::GameObject* target) {
  Engine::GameObject* previous = pointer.hovered.Get();
  if (previous == target) return;
  // Stored before the handlers run, so one that asks Hovered already gets the new target.
  pointer.hovered = target;
  if (previous) SendToHandlers(previous, kPointer, [&](PointerHandler& h) { h.OnPointerExit(pointer.event); });
  if (target) SendToHandlers(target, kPointer, [&](PointerHandler& h) { h.OnPointerEnter(pointer.event); });
}

Engine::GameObject* EventSystem::Hovered(int pointerId) const {
  // find, not operator[], which would add a record for an id that has sent no event.
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.hovered.Get();
}

bool EventSystem::IsPointerDown(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.down;
}

bool EventSystem::IsDragging(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.event.dragging;
}

void EventSystem::SetSelected(Engine::GameObject* object) {
  Engine::GameObject* previous = selected_.Get();
  if (previous == object) return;
  selected_ = object;
  if (previous) SendToHandlers(previous, kSelect, [](PointerHandler& h) { h.OnDeselect(); });
  if (object) SendToHandlers(object, kSelect, [](PointerHandler& h) { h.OnSelect(); });
}

void EventSystem::PointerDown(Engine::Vec2 position, int pointerId) {
  // The reference outlives the nested calls: std::map does not move its elements on insertion, and
  // nothing here erases them.
  Pointer& p = pointers_[pointerId];
  if (p.down) PointerUp(position, pointerId);  // a lost release; finish the old press first
  // A handler may destroy objects at once (a scene load outside a frame): hold the hit object
  // weakly and resolve it again after each round of handlers.
  const Engine::Handle<Engine::GameObject> hit = HitObject(position);
  PointerEvent& e = p.event;
  e = {};
  e.pointerId = pointerId;
  e.position = e.pressPosition = position;
  e.pressTime = Now();
  e.eligibleForClick = true;
  UpdateHover(p, FindReceiver(hit.Get(), kPointer));
  SetSelected(FindReceiver(hit.Get(), kSelect));
  // Searched again, since the hover and selection handlers may have destroyed or disabled the
  // earlier receiver.
  Engine::GameObject* press = FindReceiver(hit.Get(), kPointer);
  // The interval runs from press to press, the distance from the last release to this press. With
  // the defaults, presses at 1.0 s and 1.25 s, 5 units apart on one target, pass both limits and
  // give clickCount 1 + 1 = 2; a second press at 1.5 s would start again at 1.
  bool sameAsLast = press && p.lastClickTarget.Get() == press &&
                    e.pressTime - p.lastClickTime <= multiClickTime &&
                    (position - p.lastClickPosition).Length() <= multiClickDistance;
  e.clickCount = sameAsLast ? p.lastClickCount + 1 : 1;
  p.down = true;
  p.press = press;
  e.pressTarget = press;
  if (press) SendToHandlers(press, kPointer, [&](PointerHandler& h) { h.OnPointerDown(e); });
  Engine::GameObject* drag = FindReceiver(hit.Get(), kDrag);
  p.drag = drag;
  e.dragTarget = drag;
  if (drag) SendToHandlers(drag, kDrag, [&](PointerHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::PointerMove(Engine::Vec2 position, int pointerId) {
  Pointer& p = pointers_[pointerId];
  PointerEvent& e = p.event;
  e.pointerId = pointerId;
  // Taken before e.position is overwritten, as the delta is the step since the previous event.
  e.delta = position - e.position;
  e.position = position;
  if (pointerId == kMouse || p.down) UpdateHover(p, FindReceiver(HitObject(position), kPointer));
  if (!p.down) return;
  Engine::GameObject* drag = p.drag.Get();
  if (!drag) return;
  // Measured straight from the press point, not summed over moves. After a press at (0, 0), a move
  // to (6, 0) is 6 units and waits; (6, 8) is 10 and begins the drag.
  if (!e.dragging && (position - e.pressPosition).Length() >= dragThreshold) {
    e.dragging = true;
    SendToHandlers(drag, kDrag, [&](PointerHandler& h) { h.OnBeginDrag(e); });
    if (Engine::GameObject* press = p.press.Get(); press && press != drag) {
      // The drag takes the gesture: the press target is released without a click.
      SendToHandlers(press, kPointer, [&](PointerHandler& h) { h.OnPointerUp(e); });
      p.press = nullptr;
      e.pressTarget = nullptr;
    }
    // Also covers a press target that is the drag target: it still gets OnPointerUp at the
    // release, but no click.
    e.eligibleForClick = false;
  }
  if (e.dragging) {
    if (Engine::GameObject* target = p.drag.Get()) {
      SendToHandlers(target, kDrag, [&](PointerHandler& h) { h.OnDrag(e); });
    }
  }
}

void EventSystem::PointerUp(Engine::Vec2 position, int pointerId) {
  Pointer& p = pointers_[pointerId];
  if (!p.down) return;
  PointerEvent& e = p.event;
  // A release away from the last known point is played as a move first, so it can still begin a
  // drag and so cancel the click.
  if (!(position == e.position)) PointerMove(position, pointerId);
  // Handles, not pointers: the up or click handler may destroy the press target at once.
  const Engine::Handle<Engine::GameObject> releasedOn =
      FindReceiver(HitObject(position), kPointer);
  if (Engine::GameObject* press = p.press.Get()) {
    SendToHandlers(press, kPointer, [&](PointerHandler& h) { h.OnPointerUp(e); });
    press = p.press.Get();
    if (press && e.eligibleForClick && releasedOn.Get() == press) {
      const Engine::Handle<Engine::GameObject> clicked = p.press;
      SendToHandlers(press, kPointer, [&](PointerHandler& h) { h.OnPointerClick(e); });
      p.lastClickTarget = clicked;
      // The press time, so a long hold uses up the multi-click window: held from 1.0 s to 1.4 s,
      // the next press is already past 0.3 s.
      p.lastClickTime = e.pressTime;
      p.lastClickPosition = position;
      p.lastClickCount = e.clickCount;
    }
  }
  if (e.dragging) {
    if (Engine::GameObject* drag = p.drag.Get()) {
      SendToHandlers(drag, kDrag, [&](PointerHandler& h) { h.OnEndDrag(e); });
    }
  }
  // Cleared only after OnEndDrag, whose handlers still see the drag as running.
  p.down = false;
  p.press = nullptr;
  p.drag = nullptr;
  e.dragging = false;
  if (pointerId != kMouse) UpdateHover(p, nullptr);
}

void EventSystem::Scroll(Engine::Vec2 position, Engine::Vec2 delta) {
  Engine::GameObject* target = FindReceiver(HitObject(position), kScroll);
  if (!target) return;
  PointerEvent e;
  e.position = position;
  e.scrollDelta = delta;
  SendToHandlers(target, kScroll, [&](PointerHandler& h) { h.OnScroll(e); });
}

void EventSystem::KeyDown(SDL_Keycode key) {
  SendToHandlers(selected_.Get(), kSelect, [&](PointerHandler& h) { h.OnKeyDown(key); });
}

void EventSystem::TextInput(const std::string& utf8) {
  SendToHandlers(selected_.Get(), kSelect, [&](PointerHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::Click(Engine::Vec2 position, int pointerId) {
  PointerDown(position, pointerId);
  PointerUp(position, pointerId);
}

void EventSystem::Drag(Engine::Vec2 from, Engine::Vec2 to, int steps, int pointerId) {
  PointerDown(from, pointerId);
  steps = steps < 1 ? 1 : steps;
  for (int i = 1; i <= steps; ++i) {
    // The default 8 steps from y 1200 to 600 move 75 units each, so the first one already passes
    // dragThreshold.
    float t = static_cast<float>(i) / steps;
    PointerMove(from + (to - from) * t, pointerId);
  }
  PointerUp(to, pointerId);
}

void EventSystem::ProcessEngineInput() {
  Engine::InputState& input = Engine::Input::State();
  Engine::Vec2 mouse = input.mousePosition;
  bool pressed = input.buttonsPressed & 1u, released = input.buttonsReleased & 1u;
  // The order press, move, release lets a click that starts and ends within one frame arrive
  // whole.
  if (pressed) PointerDown(mouse, kMouse);
  if (!(mouse == lastMouse_)) PointerMove(mouse, kMouse);
  if (released) PointerUp(mouse, kMouse);
  lastMouse_ = mouse;
  if (input.wheelY != 0.0f) Scroll(mouse, {0, input.wheelY});
  if (!selected_.Get()) return;
  // The editing keys: their key codes are the same on every layout (no keymap needed).
  static constexpr std::pair<SDL_Scancode, SDL_Keycode> kEditKeys[] = {
      {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE}, {SDL_SCANCODE_RETURN, SDLK_RETURN}, {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE},       {SDL_SCANCODE_LEFT, SDLK_LEFT},     {SDL_SCANCODE_RIGHT, SDLK_RIGHT},
      {SDL_SCANCODE_DELETE, SDLK_DELETE},       {SDL_SCANCODE_HOME, SDLK_HOME},     {SDL_SCANCODE_END, SDLK_END}};
  // KeyDown reads the selection afresh for each key, so if one key clears it, the later keys go
  // nowhere.
  for (const auto& [code, key] : kEditKeys) {
    if (code < static_cast<int>(input.keysPressed.size()) && input.keysPressed[code]) KeyDown(key);
  }
  if (!input.textInput.empty()) TextInput(input.textInput);
}

bool ClickCentre(Engine::GameObject* object) {
  auto* rect = object && object->ActiveInHierarchy() ? object->GetComponent<RectTransform>() : nullptr;
  if (!rect) return false;
  UISystem& ui = UISystem::Get();
  // WorldRect must be read after layout to be current. A rectangle at (100, 200) sized 360x120 is
  // clicked at (280, 260).
  ui.UpdateLayout();
  const Engine::Rect area = rect->WorldRect();
  ui.Events().Click({area.x + area.w / 2, area.y + area.h / 2});
  return true;
}

}  // namespace UI
