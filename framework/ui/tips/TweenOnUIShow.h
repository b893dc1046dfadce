#pragma once
// Restarts a screen's own tween components each time the screen is shown: every component
// on the same object that implements IUITweenComponent is reset to its beginning and played
// forward. The layout tween components (position, scale, rotation tweens of templates)
// implement the interface.

#include "framework/ui/stack/UIBehaviour.h"

namespace UI {

class IUITweenComponent {
 public:
  virtual ~IUITweenComponent() = default;
  virtual void ResetToBeginning() = 0;
  virtual void PlayForward() = 0;
};

class TweenOnUIShow : public UIBehaviour {
 public:
  void OnUIShow(const UIArgs& args) override;
};

}  // namespace UI
