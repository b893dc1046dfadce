/*
 * Turns the pointer events of one finger into placements of the block and a final direction.
 * OnPointerDown records the cell centre and the press point from which OnDrag and OnPointerUp
 * measure, so it has to come first. Update runs the hold timer, which a release or Cancel stops; a
 * drag clears the pointer flag that the long press needs.
 */
#include "battle/board/model/DragGesture.h"

#include <cmath>

namespace Game {

// With width 148, e is about 49.3: a release at (60, 80) is RU with diagonals allowed and UP
// without, while (60, 60) without them is RIGHT, because steeper needs a strictly larger dy.
DirState DragGesture::Classify(float dx, float dy, float e, bool allowDiagonal) {
  const bool steeper = std::fabs(dy) > std::fabs(dx);
  if (dx > e) {
    if (dy > e) return allowDiagonal ? DirState::RU : (steeper ? DirState::UP : DirState::RIGHT);
    if (dy < -e) return allowDiagonal ? DirState::RD : (steeper ? DirState::DOWN : DirState::RIGHT);
    return DirState::RIGHT;
  }
  if (dx < -e) {
    if (dy > e) return allowDiagonal ? DirState::LU : (steeper ? DirState::UP : DirState::LEFT);
    if (dy < -e) return allowDiagonal ? DirState::LD : (steeper ? DirState::DOWN : DirState::LEFT);
    return DirState::LEFT;
  }
  if (dy > e) return DirState::UP;
  if (dy < -e) return DirState::DOWN;
  return DirState::None;
}

void DragGesture::OnPointerDown(BoardVec2 pointer, BoardVec2 cellCentre, bool canNotMove) {
  downPos_ = cellCentre;
  downPoint_ = pointer;
  place.Trigger(downPos_, 0.0f);
  if (canNotMove) return;
  isDrag_ = false;
  down.Trigger(downPos_);
  isPointerDown_ = true;
  routine_ = true;  // a new press restarts the routine
  routineTime_ = 0;
}

void DragGesture::Update(float dt) {
  if (!isPointerDown_ && pressEffect_) HidePressEffect();
  if (!routine_) return;
  const float before = routineTime_;
  routineTime_ += dt;
  // Comparing the time before and after the step starts the effect once per press, even when dt
  // jumps past the delay.
  if (before < kPressEffectDelay && routineTime_ >= kPressEffectDelay) {
    pressEffect_ = true;
    pressEffect.Trigger(true);
  }
  if (routineTime_ >= kPressEffectDelay + holdTime_) {
    routine_ = false;
    if (isPointerDown_) longPress.Trigger();
  }
}

void DragGesture::OnDrag(BoardVec2 pointer, bool canNotMove) {
  if (canNotMove) return;
  isPointerDown_ = false;
  const float vx = pointer.x - downPos_.x;
  const float vy = pointer.y - downPos_.y;
  const float len = std::hypot(vx, vy);
  if (len <= 0.00001f) {
    place.Trigger(downPos_, 0.0f);
    return;
  }
  const float r = std::fmin(len, width_);
  place.Trigger({downPos_.x + vx / len * r, downPos_.y + vy / len * r}, 0.0f);
}

void DragGesture::OnPointerUp(BoardVec2 pointer, BoardVec2 cellCentre, bool canNotMove,
                              bool allowDiagonal) {
  if (pressEffect_) HidePressEffect();
  if (canNotMove) {
    place.Trigger(cellCentre, 0.0f);
    return;
  }
  isPointerDown_ = false;
  routine_ = false;
  const float e = width_ / 3;
  // Measured from the press point, so a press near the cell's edge released in place is no move. A
  // finger going from 40 right of the centre to 40 left gets past this check, yet Classify still
  // returns None.
  if (std::hypot(pointer.x - downPoint_.x, pointer.y - downPoint_.y) < e) {
    place.Trigger(downPos_, kSnapBackTime);
    dragEnd.Trigger(DirState::None);
    return;
  }
  const DirState dir = Classify(pointer.x - downPos_.x, pointer.y - downPos_.y, e, allowDiagonal);
  if (dir == DirState::None) {
    place.Trigger(downPos_, kSnapBackTime);
  } else {
    // Makes OnTap ignore the tap after this release; the next accepted press clears it.
    isDrag_ = true;
  }
  dragEnd.Trigger(dir);
}

void DragGesture::OnTap(bool canNotMove) {
  if (canNotMove || isDrag_) return;
  click.Trigger();
}

void DragGesture::Cancel() {
  isPointerDown_ = false;
  routine_ = false;
  if (pressEffect_) HidePressEffect();
}

void DragGesture::HidePressEffect() {
  pressEffect_ = false;
  pressEffect.Trigger(false);
}

}  // namespace Game
