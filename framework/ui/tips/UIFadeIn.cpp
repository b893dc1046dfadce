/*
 * Starts the black fade from two screen events; onlyOnResume silences the show event and leaves
 * the resume one alone.
 */
#include "framework/ui/tips/UIFadeIn.h"

#include "framework/ui/tips/Black.h"

namespace UI {

void UIFadeIn::OnUIShow(const UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  if (!onlyOnResume) Black::FadeIn(kDuration);
}

void UIFadeIn::OnUIResume(bool fromCover) {
  UIBehaviour::OnUIResume(fromCover);
  if (fromCover) Black::FadeIn(kDuration);
}

}  // namespace UI
