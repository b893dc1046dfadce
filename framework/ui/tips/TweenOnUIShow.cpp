/*
 * Rewinds before playing, so a tween left at its end by an earlier show runs again in full.
 */
#include "framework/ui/tips/TweenOnUIShow.h"

#include "engine/scene/GameObject.h"

namespace UI {

void TweenOnUIShow::OnUIShow(const UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  for (IUITweenComponent* tween : gameObject()->GetComponents<IUITweenComponent>()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

}  // namespace UI
