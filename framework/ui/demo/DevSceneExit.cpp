/*
 * Builds a canvas with a back button and leaves the scene through one path, whether a click or the
 * back key asks for it. Create wires the click to Exit, while LateUpdate polls the key each frame
 * and calls Exit itself unless something else answers the press. The exited_ flag is shared by
 * both ways out, so the callback runs at most once.
 */
#include "framework/ui/demo/DevSceneExit.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/template/Template.h"
#include "framework/ui/focus/FocusKeyItems.h"
#include "framework/ui/focus/FocusManager.h"
#include "framework/ui/focus/ScreenKeys.h"
#include "framework/ui/tips/MenuBackBtn.h"

namespace UI {

DevSceneExit* DevSceneExit::Create(std::function<void()> onExit) {
  Engine::GameObject* canvas = Factory::RootCanvas("DevSceneExit", kSortingOrder);
  auto* exit = canvas->AddComponent<DevSceneExit>();
  exit->onExit_ = std::move(onExit);
  // Small enough to stay clear of the scenes' titles; the arrow needs no translation.
  Button* back = Factory::MakeButton(canvas, "BtnBack", "\u2190", Factory::kButtonBlue, {110, 100});
  auto* rect = back->gameObject()->GetComponent<RectTransform>();
  // Anchors and pivot all sit at (0, 0), so the button's own corner, not its centre, lies 16 units
  // from the canvas corner on both axes.
  rect->SetAnchors({0, 0}, {0, 0});
  rect->pivot = {0, 0};
  rect->anchoredPosition = {16, 16};
  if (auto* text = Binder(back->gameObject(), "DevSceneExit", Binder::Lookup::Path).Get<Text>("Label")) {
    text->fontSize = 64;
  }
  back->onClick.AddListener([exit] { exit->Exit(); });
  back->gameObject()->AddComponent<Framework::FocusCancelItem>();
  Engine::Log::Info("Escape or the back button in the top-left corner returns to the home page");
  return exit;
}

void DevSceneExit::LateUpdate() {
  // With the focus layer on, its back rule presses the button (a cancel item).
  if (!MenuBackBtn::BackKeyDown() || MenuBackBtn::BackKeyTaken() || Framework::FocusManager::Ins().Enable()) return;
  if (Framework::TextFieldTyping()) return;
  Exit();
}

void DevSceneExit::Exit() {
  if (exited_) return;
  // Set before the callback runs, so an Exit called from inside onExit_ returns at once instead of
  // running it again.
  exited_ = true;
  if (onExit_) onExit_();
}

}  // namespace UI
