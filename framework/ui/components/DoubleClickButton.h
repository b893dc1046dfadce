#pragma once
// DoubleClickButton: a button with a double click, a long press and the end of a press.
//
//   OnDoubleClick     a click with click count 2 (a count of 1 is the normal onClick)
//   OnLongPress       once, when a press lasts more than m_longPressTime (scaled seconds)
//   OnLongPressOver   at every release
// A click that ends a long press is ignored; leaving the button cancels the press.

#include "engine/ui/Button.h"
#include "engine/ui/Signal.h"

namespace UI {

class DoubleClickButton : public Button {
 public:
  Signal<> OnDoubleClick;
  Signal<> OnLongPress;
  Signal<> OnLongPressOver;
  float m_longPressTime = 1.0f;

  void OnPointerDown(PointerEvent& e) override;
  void OnPointerUp(PointerEvent& e) override;
  void OnPointerExit(PointerEvent& e) override;
  void OnPointerClick(PointerEvent& e) override;
  void Update() override;

  bool PressStarted() const { return pressStarted_; }
  bool LongPressTriggered() const { return longPressTriggered_; }

 private:
  double pressTime_ = 0.0;
  bool pressStarted_ = false;
  bool longPressTriggered_ = false;
};

}  // namespace UI
