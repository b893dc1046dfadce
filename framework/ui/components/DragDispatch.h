#pragma once
// DragDispatch: lets a horizontal and a vertical scroller share one drag. The first movement
// picks the direction (horizontal when |dx| > |dy|, measured from the press); the whole drag then goes to the receiver
// of that direction: the first drag handler on HDragGo / VDragGo other than this component.
// When the receiver is another object while this object receives the other direction, the
// event's position is held at the drag's start so this object's own scroller does not move.
// Put it before the scroller on the same object (handlers see an event in component order).

#include "engine/core/Handle.h"
#include "engine/ui/PointerHandler.h"

namespace UI {

enum class DragDispatchType { None = 0, HDrag = 1, VDrag = 2 };

class DragDispatch : public PointerHandler {
 public:
  Engine::Handle<Engine::GameObject> HDragGo;
  Engine::Handle<Engine::GameObject> VDragGo;
  DragDispatchType curDragType = DragDispatchType::None;
  Engine::Vec2 startPos{};

  bool WantsPointer() const override { return false; }
  bool WantsDrag() const override { return true; }
  void OnBeginDrag(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void OnEndDrag(PointerEvent& e) override;

  // The chosen receiver, or null.
  PointerHandler* Receiver() const { return receiver_.Get(); }

 private:
  PointerHandler* FindReceiver(Engine::GameObject* target) const;
  Engine::Handle<PointerHandler> receiver_;
  Engine::Handle<Engine::GameObject> receiverObject_;
};

}  // namespace UI
