/*
 * Tells single clicks, double clicks and long presses apart with a press time and two flags.
 * OnPointerDown starts the timing, Update compares it with the limit each frame, and release or
 * exit stops it. A fired long press leaves its flag set so that the following OnPointerClick can
 * swallow that click.
 */
#include "framework/ui/components/DoubleClickButton.h"

#include "engine/time/Time.h"

namespace UI {

void DoubleClickButton::OnPointerDown(PointerEvent& e) {
  Button::OnPointerDown(e);
  pressTime_ = Engine::Time::TimeSinceStart();
  pressStarted_ = true;
  longPressTriggered_ = false;
}

void DoubleClickButton::Update() {
  if (!pressStarted_ || longPressTriggered_) return;
  if (Engine::Time::TimeSinceStart() - pressTime_ > m_longPressTime) {
    longPressTriggered_ = true;
    pressStarted_ = false;
    OnLongPress.Invoke();
  }
}

void DoubleClickButton::OnPointerUp(PointerEvent& e) {
  Button::OnPointerUp(e);
  pressStarted_ = false;
  OnLongPressOver.Invoke();
  // longPressTriggered_ stays until the click that follows has been seen (and ignored).
}

void DoubleClickButton::OnPointerExit(PointerEvent& e) {
  Button::OnPointerExit(e);
  pressStarted_ = false;
  longPressTriggered_ = false;
}

void DoubleClickButton::OnPointerClick(PointerEvent& e) {
  const bool afterLongPress = longPressTriggered_;
  // Cleared before the early return, so one long press swallows one click at most.
  longPressTriggered_ = false;
  if (afterLongPress || !IsInteractable() || e.used) return;
  if (e.clickCount == 2) {
    OnDoubleClick.Invoke();
  } else if (e.clickCount == 1) {
    Button::OnPointerClick(e);
  }
}

}  // namespace UI
