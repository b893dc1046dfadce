#pragma once
// The busy overlay: blocks input while the game waits (a request, a purchase) and shows
// itself only when the wait lasts more than 1 s of real time (then fades in over 0.1 s).
// Calls are not counted: one Hide hides it. A scene object of the menu scene (Create).

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/util/Singleton.h"

namespace UI {

class WaitTip : public Framework::Singleton<WaitTip> {
 public:
  static constexpr float kShowAfter = 1.0f;  // real seconds
  static constexpr float kFadeIn = 0.1f;
  static constexpr const char* kTemplate = "UI/WaitTip";

  // Builds the overlay from its template under `parent` (a full-screen input blocker, hidden).
  static WaitTip* Create(Engine::GameObject* parent);
  static void Show();
  static void Hide();

  UI::CanvasGroup* CanvasGroup = nullptr;

  void OnDisable() override;

 protected:
  void OnAwake() override;

 private:
  Engine::TweenPtr fade_;
};

}  // namespace UI
