/*
 * Input helpers: a hit test by texture alpha, toggles that switch objects and play a sound,
 * visibility decided by registered functions, and a group of objects shown or hidden together.
 * YToggleSet subscribes in Awake and unsubscribes in OnDestroy. ShowByFunc asks its function once,
 * in Awake, so that function must be registered earlier. Objects are reached through handles and
 * skipped when they are gone.
 */
#include "framework/ui/components/InputExtras.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/sound/AudioPlayer.h"

namespace UI {

bool ImageAlphaRaycastFilter::HitTest(Engine::Vec2 worldPoint) const {
  // Alpha does not exceed 1, so a higher threshold can match nothing. At 0 or below, the whole
  // rectangle counts and the texture is not needed.
  if (alphaHitTestMinimumThreshold > 1.0f) return false;
  const RectTransform& rect = rectTransform();
  if (!rect.ContainsWorldPoint(worldPoint)) return false;
  if (alphaHitTestMinimumThreshold <= 0.0f) return true;
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
    Engine::Log::Error("Using alphaHitTestMinimumThreshold greater than 0 on Graphic whose sprite "
                       "texture cannot be read. ", "no texture",
                       " Also make sure to disable sprite packing for this sprite.");
    // Without a usable texture the whole rectangle takes the hit, so the element stays clickable.
    return true;
  }
  // The point inside the rectangle, 0..1, then into the uvRect part of the texture.
  const Engine::Rect local = rect.LocalRect();
  const Engine::Vec2 p = transform().InverseTransformPoint(worldPoint);
  const float u = local.w > 0 ? (p.x - local.x) / local.w : 0.0f;
  const float v = local.h > 0 ? (p.y - local.y) / local.h : 0.0f;
  // Subtracting half a texel puts whole numbers on texel centres. With a width of 64, the full
  // uvRect and u = 0.5, tx is 31.5.
  const float tx = (uvRect.x + u * uvRect.w) * static_cast<float>(texture->Width()) - 0.5f;
  const float ty = (uvRect.y + v * uvRect.h) * static_cast<float>(texture->Height()) - 0.5f;
  return texture->AlphaAt(tx, ty) >= alphaHitTestMinimumThreshold;
}

void YToggleSet::Awake() {
  Toggle* toggle = gameObject()->GetComponent<Toggle>();
  if (toggle == nullptr) return;
  toggle_ = toggle;
  Engine::Handle<YToggleSet> self(this);
  // The listener holds a handle instead of `this`, so a call that arrives after this component is
  // gone does nothing.
  listener_ = toggle->onValueChanged.AddListener([self](bool on) {
    if (YToggleSet* s = self.Get()) s->OnValueChanged(on);
  });
}

void YToggleSet::OnDestroy() {
  // The toggle may have been destroyed first, in which case there is no listener left to remove.
  if (Toggle* toggle = toggle_.Get()) toggle->onValueChanged.RemoveListener(listener_);
}

void YToggleSet::OnValueChanged(bool on) {
  if (Engine::GameObject* node = onNode.Get()) node->SetActive(on);
  if (Engine::GameObject* node = offNode.Get()) node->SetActive(!on);
}

void SettingToggle::OnValueChanged(bool on) {
  YToggleSet::OnValueChanged(on);
  if (AudioManager* audio = AudioManager::Ins(); audio && audio->SfxPlayer) {
    audio->SfxPlayer->Play(kClickSound);
  }
}

namespace {
std::map<std::string, ShowByFunc::Func>& Funcs() {
  // Created at first use, so functions can be registered during static initialisation whatever the
  // order of the source files.
  static std::map<std::string, ShowByFunc::Func> funcs;
  return funcs;
}
}  // namespace

void ShowByFunc::Register(const std::string& target, const std::string& name, Func func) {
  // Registering the same target and name again replaces the earlier function.
  Funcs()[target + "." + name] = std::move(func);
}

void ShowByFunc::Unregister(const std::string& target, const std::string& name) {
  Funcs().erase(target + "." + name);
}

void ShowByFunc::Awake() {
  if (InvokeTarget.empty() || FuncName.empty()) return;
  const auto it = Funcs().find(InvokeTarget + "." + FuncName);
  if (it == Funcs().end() || !it->second) {
    Engine::Log::Error("ShowByFunc: ", InvokeTarget, ".", FuncName, " not found!");
    // With no function found, visibility stays as it was set up.
    return;
  }
  const bool result = it->second();
  // Show = false inverts the answer: a result of true then hides the targets.
  const bool visible = Show ? result : !result;
  // An empty list means the component's own object is switched.
  if (Targets.empty()) {
    gameObject()->SetActive(visible);
    return;
  }
  for (const auto& target : Targets) {
    if (Engine::GameObject* obj = target.Get()) obj->SetActive(visible);
  }
}

void DisableAllChild::HideAllObjects() {
  for (const auto& h : HideObjects) {
    if (Engine::GameObject* obj = h.Get()) obj->SetActive(false);
  }
}

void DisableAllChild::ShowAllObjects() {
  for (const auto& h : HideObjects) {
    if (Engine::GameObject* obj = h.Get()) obj->SetActive(true);
  }
}

}  // namespace UI
