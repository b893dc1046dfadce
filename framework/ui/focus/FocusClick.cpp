/*
 * Clicks an object on behalf of the focus layer, with no real pointer involved. FocusClick asks
 * FocusReachable whether a raycast at the object's centre lands on it; if so the click goes
 * through the event system at that point, otherwise the event is built by hand and sent straight
 * to the receiver.
 */
#include "framework/ui/focus/FocusClick.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Framework {

// A world rect at (100, 40) of size 60 by 20 gives (130, 50); without a RectTransform the object's
// position stands in for the centre.
Engine::Vec2 FocusCentre(const Engine::GameObject& object) {
  const auto* rect = object.GetComponent<UI::RectTransform>();
  if (rect == nullptr) return object.transform().Position();
  const Engine::Rect r = rect->WorldRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

bool FocusReachable(const Engine::GameObject& object) {
  UI::UISystem* ui = UI::UISystem::Find();
  if (ui == nullptr) return false;
  const UI::Graphic* hit = ui->Raycast(FocusCentre(object));
  if (hit == nullptr) return false;
  auto* self = const_cast<Engine::GameObject*>(&object);
  Engine::GameObject* receiver = UI::EventSystem::FindReceiver(self, UI::ReceiverKind::Pointer);
  // With no pointer handler to compare, the hit graphic only has to belong to the object.
  if (receiver == nullptr) return hit->gameObject()->IsChildOf(self);
  // A graphic lying on top that leads to a different receiver makes the object unreachable.
  if (UI::EventSystem::FindReceiver(hit->gameObject(), UI::ReceiverKind::Pointer) != receiver) return false;
  // A handler above the object: the hit must be the object's own picture, not a sibling's.
  return receiver == self || hit->gameObject()->IsChildOf(self);
}

void FocusClick(Engine::GameObject* object) {
  UI::UISystem* ui = UI::UISystem::Find();
  if (object == nullptr || ui == nullptr) return;
  if (FocusReachable(*object)) {
    ui->Events().Click(FocusCentre(*object), kFocusPointerId);
    return;
  }
  Engine::GameObject* receiver = UI::EventSystem::FindReceiver(object, UI::ReceiverKind::Pointer);
  if (receiver == nullptr) return;
  // A click at the centre would land on whatever covers it, so the receiver is addressed directly.
  // Equal press and current positions describe a click without movement; handlers get
  // OnPointerClick alone, with no press or release before it.
  UI::PointerEvent event;
  event.pointerId = kFocusPointerId;
  event.position = event.pressPosition = FocusCentre(*object);
  event.clickCount = 1;
  event.eligibleForClick = true;
  event.pressTarget = receiver;
  UI::SendToHandlers(receiver, UI::ReceiverKind::Pointer, [&](UI::PointerHandler& handler) { handler.OnPointerClick(event); });
}

}  // namespace Framework
