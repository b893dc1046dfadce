#pragma once
// The black fader: a full-screen black image whose group alpha fades, on the scaled clock.
//
//   UI::Black::FadeIn(0.5f);                         // from black to clear
//   UI::Black::FadeOutIn(1.0f, onDark, onClear);     // clear -> black -> clear
//
// A new fade stops the running one and starts over. A scene object of the menu scene
// (Create); hidden whenever no fade runs.

#include <functional>

#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "framework/util/Singleton.h"

namespace UI {

class Black : public Framework::Singleton<Black> {
 public:
  static Black* Create(Engine::GameObject* parent);
  static void FadeIn(float duration, std::function<void()> onFadeIn = nullptr);
  static void FadeOutIn(float duration, std::function<void()> onFadeOut = nullptr,
                        std::function<void()> onFadeIn = nullptr);

  UI::CanvasGroup* CanvasGroup = nullptr;
  Engine::SequencePtr s;  // the running fade, or none

 protected:
  void OnAwake() override;

 private:
  static Black* Ready();
  void StartFade(float fromAlpha);
};

}  // namespace UI
