#pragma once
// The gesture of one finger on one board block, without any UI: press, drag, release, tap and
// long press, driven by pointer events in board-plane units (y up) and by a clock.
//
//   press:   the block is placed on its cell centre; refused input stops here
//   long:    0.3 s after the press the press effect shows; holdTime (1 s) later a still press
//            becomes a long press. Any drag event or the release cancels it.
//   drag:    the block follows the pointer within one block width of its cell
//   release: closer than width/3 to the press point: back to the cell in 0.1 s, dragEnd(None);
//            else the direction of the pointer from the cell centre (Classify)
//   tap:     after a release that did not end as a drag: click

#include "battle/board/model/DirState.h"
#include "battle/events/GameEvent.h"

namespace Game {

class DragGesture {
 public:
  static constexpr float kPressEffectDelay = 0.3f;
  static constexpr float kSnapBackTime = 0.1f;

  // The direction of a release at (dx, dy) from the cell centre with threshold e = width / 3.
  // Equal absolute values go to the horizontal direction; None inside the dead square.
  static DirState Classify(float dx, float dy, float e, bool allowDiagonal);

  explicit DragGesture(float width = 148, float holdTime = 1) : width_(width), holdTime_(holdTime) {}
  void Configure(float width, float holdTime) {
    width_ = width;
    holdTime_ = holdTime;
  }

  // Each handler takes `canNotMove`: the board refuses input now.
  void OnPointerDown(BoardVec2 pointer, BoardVec2 cellCentre, bool canNotMove);
  void OnDrag(BoardVec2 pointer, bool canNotMove);
  void OnPointerUp(BoardVec2 pointer, BoardVec2 cellCentre, bool canNotMove, bool allowDiagonal);
  void OnTap(bool canNotMove);
  // Advances the long-press routine on the battle clock.
  void Update(float dt);
  void Cancel();  // the block left the board (pooled)

  bool IsPointerDown() const { return isPointerDown_; }
  bool IsDrag() const { return isDrag_; }
  bool PressEffectShown() const { return pressEffect_; }
  float Width() const { return width_; }

  GameEvent<DirState> dragEnd;
  GameEvent<BoardVec2> down;       // accepted press at the cell centre
  GameEvent<> click;
  GameEvent<> longPress;
  GameEvent<BoardVec2, float> place;  // where the block's picture goes, tween seconds (0: at once)
  GameEvent<bool> pressEffect;     // the long-press effect shows (true) or goes (false)

 private:
  void HidePressEffect();

  float width_;
  float holdTime_;
  bool isPointerDown_ = false;
  bool isDrag_ = false;
  bool routine_ = false;
  float routineTime_ = 0;
  bool pressEffect_ = false;
  BoardVec2 downPos_;
  BoardVec2 downPoint_;
};

}  // namespace Game
