/*
 * Runs one shared overlay that is activated at once but stays transparent until a delayed fade.
 * Show starts the delay routine; Hide only deactivates the object, and OnDisable then clears the
 * routine, the tween and the alpha. Create has to come first: without an overlay Show logs an
 * error and Hide does nothing.
 */
#include "framework/ui/tips/WaitTip.h"

#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/template/Template.h"
#include "framework/ui/stack/UITypeRegistry.h"

namespace UI {
namespace {

// The tween is written through the pointer into the tip's own fade_, so OnDisable can kill a fade
// that began long after Show returned.
Engine::Routine ShowLater(WaitTip* tip, Engine::TweenPtr* fade) {
  co_await Engine::WaitForSecondsRealtime(WaitTip::kShowAfter);
  *fade = Engine::Tweens::Fade(tip->CanvasGroup, 1.0f, WaitTip::kFadeIn);
  (*fade)->SetUnscaled(true);
}

}  // namespace

WaitTip* WaitTip::Create(Engine::GameObject* parent) {
  EnsureScreenComponentTypes();
  Engine::GameObject* object = Template::Instantiate(kTemplate, parent);
  WaitTip* tip = object ? object->GetComponent<WaitTip>() : nullptr;
  if (tip == nullptr) {
    Engine::Log::Error("WaitTip: template ", kTemplate, " did not make a WaitTip");
    return nullptr;
  }
  object->SetActive(false);
  return tip;
}

void WaitTip::OnAwake() {
  CanvasGroup = gameObject()->GetComponent<UI::CanvasGroup>();
  // A template without a CanvasGroup gets one here, so Show can set alpha without a check.
  if (CanvasGroup == nullptr) CanvasGroup = gameObject()->AddComponent<UI::CanvasGroup>();
  CanvasGroup->alpha = 0.0f;
}

void WaitTip::Show() {
  WaitTip* tip = Ins();
  if (tip == nullptr) {
    Engine::Log::Error("WaitTip: no busy overlay in the scene (WaitTip::Create)");
    return;
  }
  // A second Show after 0.8 s therefore leaves the fade due at 1.0 s, not 1.8 s.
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
