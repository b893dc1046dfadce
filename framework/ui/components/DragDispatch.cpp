/*
 * Routes one drag to a receiver picked by its first direction. OnBeginDrag clears the previous
 * choice, the first OnDrag that shows movement makes a new one, and later calls reuse it until
 * OnEndDrag. Receiver and target are held as handles and fetched again for each event, so an
 * object destroyed during the drag can be noticed.
 */
#include "framework/ui/components/DragDispatch.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace UI {

PointerHandler* DragDispatch::FindReceiver(Engine::GameObject* target) const {
  if (target == nullptr) return nullptr;
  for (PointerHandler* handler : target->GetComponents<PointerHandler>()) {
    // Skipping this component prevents it from forwarding events to itself when it sits on the
    // target object.
    if (handler != this && handler->IsActiveAndEnabled() && handler->WantsDrag()) return handler;
  }
  return nullptr;
}

void DragDispatch::OnBeginDrag(PointerEvent& e) {
  startPos = e.position;
  curDragType = DragDispatchType::None;
  receiver_.Reset();
  receiverObject_.Reset();
}

void DragDispatch::OnDrag(PointerEvent& e) {
  if (curDragType == DragDispatchType::None) {
    // Measured from the press: the event system begins a drag only after a threshold, and
    // that first stretch already shows the direction.
    const Engine::Vec2 moved = e.position - e.pressPosition;
    if (moved.x == 0.0f && moved.y == 0.0f) return;
    // A tie counts as vertical: a move of (5, -5) gives VDrag, (6, -5) gives HDrag.
    curDragType = std::fabs(moved.x) > std::fabs(moved.y) ? DragDispatchType::HDrag
                                                            : DragDispatchType::VDrag;
    Engine::GameObject* target =
        (curDragType == DragDispatchType::HDrag ? HDragGo : VDragGo).Get();
    receiverObject_ = target;
    if (PointerHandler* receiver = FindReceiver(target)) {
      receiver_ = receiver;
      // A handler on this object already had these from the event system.
      if (target != gameObject()) {
        // The receiver on another object has not been prepared for this drag, so it gets the
        // opening events before its first OnDrag.
        receiver->OnInitializePotentialDrag(e);
        receiver->OnBeginDrag(e);
      }
    }
  }
  Engine::GameObject* chosen = receiverObject_.Get();
  Engine::GameObject* other =
      (curDragType == DragDispatchType::HDrag ? VDragGo : HDragGo).Get();
  PointerHandler* receiver = receiver_.Get();
  if (receiver != nullptr && chosen != gameObject()) receiver->OnDrag(e);
  if (chosen != gameObject() && other == gameObject()) {
    // Must come after the receiver's OnDrag, which needs the real position. Handlers that run
    // later on this object then see no movement.
    e.position = startPos;
    e.delta = {};
  }
}

void DragDispatch::OnEndDrag(PointerEvent& e) {
  PointerHandler* receiver = receiver_.Get();
  if (receiver != nullptr && receiverObject_.Get() != gameObject()) receiver->OnEndDrag(e);
  curDragType = DragDispatchType::None;
  receiver_.Reset();
  receiverObject_.Reset();
}

}  // namespace UI
