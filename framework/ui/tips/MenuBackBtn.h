#pragma once
// A back button: a click, or the back key (Escape on the desktop, the Android back key),
// goes one step Back on the stack of the screen the button sits on.
//
// One press of the back key makes one Back: only the button on the top group of its stack
// answers, once per frame, however many back buttons are active (a page's button under a
// dialog's button stays quiet). The last group of a stack (the home page) is never removed
// by a back button. With the focus layer on (the game), the layer's back rule answers the key
// instead: templates give a MenuBackBtn a FocusCancelItem (framework/ui/focus/FocusKeyItems.h).

#include <cstdint>

#include "engine/ui/PointerHandler.h"
#include "framework/ui/stack/UIGroup.h"

namespace UI {

class MenuBackBtn : public PointerHandler {
 public:
  bool destroy = true;  // the destroy argument of the Back it performs

  void OnPointerClick(PointerEvent& event) override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  // The group of the screen this button belongs to (the nearest screen object above it).
  UIGroupPtr OwnGroup() const;
  // Performs the button's Back; false when refused (not on a stack, or the stack's last group).
  bool GoBack();

  // The back key was pressed this frame (read it after the Update pass, e.g. in LateUpdate).
  static bool BackKeyDown();
  // A back button performed a Back for this frame's back key press.
  static bool BackKeyTaken();

 private:
  static std::int64_t& HandledFrame();
  static std::int64_t& TakenFrame();
};

}  // namespace UI
