/*
 * Shows one reusable toast. Show takes the living instance or spawns it from the tip stack, sets
 * its text and replaces its running sequence with a new one. When that sequence ends, the object
 * is only deactivated, not despawned.
 */
#include "framework/ui/tips/CommonTip.h"

#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/template/Template.h"
#include "framework/ui/tips/ModTip.h"

namespace UI {

void CommonTip::OnAwake() {
  CanvasGroup = gameObject()->GetComponent<UI::CanvasGroup>();
  if (CanvasGroup == nullptr) CanvasGroup = gameObject()->AddComponent<UI::CanvasGroup>();
  CanvasGroup->blocksRaycasts = false;  // a toast never takes a tap
  UI::Binder bind(gameObject(), kTemplate, UI::Binder::Lookup::Path);
  // Without its "Content" (logged) a toast still shows its text in whatever text it holds.
  if (!bind.Bind(Content, "Content")) Content = gameObject()->GetComponentInChildren<UI::Text>(true);
}

void CommonTip::OnDestroy() {
  // Stops the sequence, whose steps work on this object's canvas group.
  if (se) se->Kill();
}

void CommonTip::Show(const std::string& text) {
  CommonTip* tip = Ins();
  if (tip == nullptr) {
    ModTip* tips = ModTip::Ins();
    if (tips == nullptr) {
      Engine::Log::Error("CommonTip: no tip stack (ModTip) in the scene; toast \"", text, "\" lost");
      return;
    }
    Engine::GameObject* object = tips->Spawn(kTemplate);
    // Spawn may give no object, or one without this component; both end in the error below.
    tip = object ? object->GetComponent<CommonTip>() : nullptr;
    if (tip == nullptr) {
      Engine::Log::Error("CommonTip: template ", kTemplate, " has no CommonTip component");
      return;
    }
  }
  Engine::GameObject* object = tip->gameObject();
  object->SetActive(true);
  object->SetAsLastSibling();
  if (tip->Content != nullptr) tip->Content->text = text;
  tip->CanvasGroup->alpha = 0.0f;
  // Without this, the old sequence would go on to hide the new toast. A first toast ends after 0.2
  // + 1.2 + 0.6 = 2.0 s, so a second one shown at 1.5 s would vanish after half a second.
  if (tip->se) tip->se->Kill();

  Engine::Handle<Engine::GameObject> handle(object);
  tip->se = Engine::Tweens::MakeSequence();
  tip->se->Append(Engine::Tweens::Fade(tip->CanvasGroup, 1.0f, kFadeIn));
  tip->se->AppendInterval(kHold);
  tip->se->Append(Engine::Tweens::Fade(tip->CanvasGroup, 0.0f, kFadeOut));
  // Captures a handle instead of the raw pointer, so a toast destroyed in the meantime is skipped.
  tip->se->AppendCallback([handle] {
    if (Engine::GameObject* toast = handle.Get()) toast->SetActive(false);
  });
  tip->se->SetUnscaled(true);
  Engine::Tweens::Link(*tip->se, object);
}

}  // namespace UI
