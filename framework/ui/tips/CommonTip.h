#pragma once
// The toast: a one-line message above everything that fades in, stays and fades out by
// itself, on the unscaled clock (it runs while the game is paused).
//
//   UI::CommonTip::Show(Framework::LocalizedUtil::T("AD_NOT_READY"));
//
// One toast object, taken from the tip stack's pool ("UI/CommonTip") on first use and never
// put on the stack; a new toast replaces the one on screen at once, restarting from alpha 0.
// Timing: fade in 0.2 s, hold 1.2 s, fade out 0.6 s, then the object is deactivated.

#include <string>

#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/util/Singleton.h"

namespace UI {

class CommonTip : public Framework::Singleton<CommonTip> {
 public:
  static constexpr float kFadeIn = 0.2f;
  static constexpr float kHold = 1.2f;
  static constexpr float kFadeOut = 0.6f;
  static constexpr const char* kTemplate = "UI/CommonTip";

  // Returns at once; logs when there is no tip stack to show it on.
  static void Show(const std::string& text);

  UI::CanvasGroup* CanvasGroup = nullptr;  // group alpha of the toast
  UI::Text* Content = nullptr;             // the text element (child "Content")
  Engine::SequencePtr se;                  // the running fade, or none

 protected:
  void OnAwake() override;
  void OnDestroy() override;
};

}  // namespace UI
