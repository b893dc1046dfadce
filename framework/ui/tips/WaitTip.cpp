#include "framework/ui/tips/WaitTip.h"

#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UI {
namespace {

Engine::Routine ShowLater(WaitTip* tip, Engine::TweenPtr* fade) {
  co_await Engine::WaitForSecondsRealtime(WaitTip::kShowAfter);
  *fade = Engine::Tweens::Fade(tip->CanvasGroup, 1.0f, WaitTip::kFadeIn);
  (*fade)->SetUnscaled(true);
}

}  // namespace

WaitTip* WaitTip::Create(Engine::GameObject* parent) {
  Engine::GameObject* object = Engine::GameObject::Create("WaitTip", parent);
  object->AddComponent<RectTransform>()->Stretch();
  auto* dim = object->AddComponent<Image>();  // the blocker: takes every tap
  dim->color = Engine::Color::Hex(0x000000, 0x66);
  Engine::GameObject* label = Engine::GameObject::Create("Content", object);
  label->AddComponent<RectTransform>()->sizeDelta = {600.0f, 120.0f};
  auto* text = label->AddComponent<Text>();
  text->text = "...";
  text->alignment = Text::Anchor::MiddleCenter;
  text->raycastTarget = false;
  auto* tip = object->AddComponent<WaitTip>();
  object->SetActive(false);
  return tip;
}

void WaitTip::OnAwake() {
  CanvasGroup = gameObject()->GetComponent<UI::CanvasGroup>();
  if (CanvasGroup == nullptr) CanvasGroup = gameObject()->AddComponent<UI::CanvasGroup>();
  CanvasGroup->alpha = 0.0f;
}

void WaitTip::Show() {
  WaitTip* tip = Ins();
  if (tip == nullptr) {
    Engine::Log::Error("WaitTip: no busy overlay in the scene (WaitTip::Create)");
    return;
  }
  if (tip->gameObject()->ActiveSelf()) return;  // already waiting: keep the first start
  tip->gameObject()->SetActive(true);
  tip->CanvasGroup->alpha = 0.0f;
  tip->StartRoutine(ShowLater(tip, &tip->fade_));
}

void WaitTip::Hide() {
  if (WaitTip* tip = Ins()) tip->gameObject()->SetActive(false);
}

void WaitTip::OnDisable() {
  // Deactivation stops the routine itself; the fade and alpha are reset here so the next
  // Show starts transparent again.
  StopAllRoutines();
  if (fade_) fade_->Kill();
  fade_.reset();
  if (CanvasGroup != nullptr) CanvasGroup->alpha = 0.0f;
}

}  // namespace UI
