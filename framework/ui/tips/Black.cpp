/*
 * Runs fades on the alpha of one full-screen black image. The static calls find the instance
 * through Ready, StartFade resets it, and the call then appends its own steps to the new sequence.
 * With no instance in the scene the callbacks still run, so flows waiting on them continue.
 */
#include "framework/ui/tips/Black.h"

#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UI {

Black* Black::Create(Engine::GameObject* parent) {
  Engine::GameObject* object = Engine::GameObject::Create("Black", parent);
  object->AddComponent<RectTransform>()->Stretch();
  object->AddComponent<Image>()->color = Engine::Color::Hex(0x000000);
  auto* black = object->AddComponent<Black>();
  object->SetActive(false);
  return black;
}

void Black::OnAwake() {
  // The member has the same name as its type, so the type must be written with UI:: inside this
  // class.
  CanvasGroup = gameObject()->GetComponent<UI::CanvasGroup>();
  if (CanvasGroup == nullptr) CanvasGroup = gameObject()->AddComponent<UI::CanvasGroup>();
}

Black* Black::Ready() {
  Black* black = Ins();
  if (black == nullptr) Engine::Log::Error("Black: no fader in the scene (Black::Create)");
  return black;
}

void Black::StartFade(float fromAlpha) {
  // The running sequence is stopped first; otherwise two fades would drive the same alpha.
  if (s) s->Kill();
  gameObject()->SetActive(true);
  // Moved behind its siblings in the child order, so the image is drawn over them.
  gameObject()->SetAsLastSibling();
  CanvasGroup->alpha = fromAlpha;
  s = Engine::Tweens::MakeSequence();
  Engine::Tweens::Link(*s, gameObject());
}

void Black::FadeIn(float duration, std::function<void()> onFadeIn) {
  Black* black = Ready();
  if (black == nullptr) {
    if (onFadeIn) onFadeIn();  // the caller's flow goes on without the picture
    return;
  }
  black->StartFade(1.0f);
  Engine::Handle<Engine::GameObject> object(black->gameObject());
  black->s->Append(Engine::Tweens::Fade(black->CanvasGroup, 0.0f, duration));
  black->s->AppendCallback([object, onFadeIn = std::move(onFadeIn)] {
    // Hidden before onFadeIn runs: in the opposite order, a fade started by that callback would be
    // hidden at once. The handle covers the object being destroyed before this step.
    if (Engine::GameObject* o = object.Get()) o->SetActive(false);
    if (onFadeIn) onFadeIn();
  });
}

void Black::FadeOutIn(float duration, std::function<void()> onFadeOut,
                      std::function<void()> onFadeIn) {
  Black* black = Ready();
  if (black == nullptr) {
    // Both callbacks run inside this call, in their usual order, so a caller cannot rely on them
    // coming later.
    if (onFadeOut) onFadeOut();
    if (onFadeIn) onFadeIn();
    return;
  }
  black->StartFade(0.0f);
  Engine::Handle<Engine::GameObject> object(black->gameObject());
  // Each direction takes half the time: a duration of 1.0 gives 0.5 s to black and 0.5 s back to
  // clear, with onFadeOut called in between at full black.
  black->s->Append(Engine::Tweens::Fade(black->CanvasGroup, 1.0f, duration / 2));
  black->s->AppendCallback([onFadeOut = std::move(onFadeOut)] {
    if (onFadeOut) onFadeOut();
  });
  black->s->Append(Engine::Tweens::Fade(black->CanvasGroup, 0.0f, duration / 2));
  black->s->AppendCallback([object, onFadeIn = std::move(onFadeIn)] {
    if (Engine::GameObject* o = object.Get()) o->SetActive(false);
    if (onFadeIn) onFadeIn();
  });
}

}  // namespace UI
