#pragma once
// A screen component that fades the screen in from black (Black::FadeIn(0.5)) when it is
// shown (unless onlyOnResume) and when it comes back after a page above it was removed.

#include "framework/ui/stack/UIBehaviour.h"

namespace UI {

class UIFadeIn : public UIBehaviour {
 public:
  static constexpr float kDuration = 0.5f;
  bool onlyOnResume = false;

  void OnUIShow(const UIArgs& args) override;
  void OnUIResume(bool fromCover) override;
};

}  // namespace UI
