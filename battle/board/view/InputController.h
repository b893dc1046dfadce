#pragma once
// The pointer handling of one board block: turns the UI toolkit's press, drag and release on
// the block into the gesture of DragGesture (directions with e = width / 3, taps, long press on
// the battle clock) and binds its results to the block's moves.
//
// The toolkit sends no click once a drag has begun, also when the press and the drag go to
// the same object; a release over the block that did not end as a drag is taken as the tap.

#include "battle/board/model/DragGesture.h"
#include "engine/ui/PointerHandler.h"

namespace Game {

class BaseMoveBlock;

class InputController : public UI::PointerHandler {
 public:
  float holdTime = 1.0f;  // seconds of the second part of a long press
  float width = 0;        // the block's width in world units; 0: read at the first press

  bool WantsDrag() const override { return true; }
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(UI::PointerEvent& e) override;
  void OnDrag(UI::PointerEvent& e) override;
  void OnPointerUp(UI::PointerEvent& e) override;

  const DragGesture& Gesture() const { return gesture_; }
  bool isCanNotMove() const;
  bool isCanBevel() const;

 private:
  BoardVec2 CellCentre() const;
  void EnsureWidth();

  DragGesture gesture_;
  BaseMoveBlock* block_ = nullptr;
  bool pressed_ = false;
};

}  // namespace Game
