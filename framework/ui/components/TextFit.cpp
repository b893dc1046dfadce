/*
 * Adapts texts, layouts and images to the space they have. Fitted text is measured again whenever
 * its string changes; alignment and layout refreshes wait one frame in a routine and look their
 * object up again afterwards, as it may be gone by then. The full-screen helper reads the results
 * of ScreenFit and so depends on a fit having run.
 */
#include "framework/ui/components/TextFit.h"

#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/components/ScreenFit.h"

namespace UI {

void AutoWrapText::Awake() {
  if (!textField) textField = gameObject()->GetComponent<Text>();
}

void AutoWrapText::OnEnable() {
  if (Text* text = textField.Get()) Refresh(text->text);
}

// Turns wrapping off before Refresh, since the width is only checked for unwrapped text. Can be
// called repeatedly: an AutoWrapText already present is reused.
void FitCaptionOnOneLine(Text& caption, float inset, int maxFontSize) {
  caption.rectTransform().Stretch(inset, 8, inset, 8);
  caption.wrap = false;
  auto* fit = caption.gameObject()->GetComponent<AutoWrapText>();
  if (!fit) fit = caption.gameObject()->AddComponent<AutoWrapText>();
  fit->maxFontSize = maxFontSize;
  fit->Refresh(caption.text);
}

void AutoWrapText::Refresh(const std::string& value) {
  // On an object not yet woken (inactive since it was made) the text still takes the value.
  if (!textField) textField = gameObject()->GetComponent<Text>();
  Text* text = textField.Get();
  if (text == nullptr) return;
  const Engine::Vec2 box = text->rectTransform().Size();
  fixedWidth = box.x;
  fixedHeight = box.y;
  text->text = value;
  // Remembered so that LateUpdate refits only when other code has assigned a different string
  // directly to the Text.
  fitted_ = value;
  // Restarts from the largest size so that a shorter string can grow again. The loop below then
  // steps down by one and stops at 2, even if the text still overflows.
  text->fontSize = maxFontSize;
  auto overflows = [&] {
    return text->PreferredHeight(fixedWidth) * size > fixedHeight ||
           (!text->wrap && text->PreferredWidth() * size > fixedWidth);
  };
  while (overflows() && text->fontSize - 1 >= 2) --text->fontSize;
}

void AutoWrapText::LateUpdate() {
  if (Text* text = textField.Get(); text && text->text != fitted_) Refresh(text->text);
}

void AutoText::Awake() {
  if (Text* text = gameObject()->GetComponent<Text>()) minHeight = text->fontSize;
}

void AutoText::OnEnable() {
  Engine::Handle<Text> handle(gameObject()->GetComponent<Text>());
  const int limit = minHeight;
  // The handle and limit are passed as arguments, not captured: a coroutine keeps its parameters,
  // but the temporary lambda and its captures are gone once it suspends.
  StartRoutine([](Engine::Handle<Text> h, int min) -> Engine::Routine {
    co_await Engine::WaitFrames(1);
    if (Text* text = h.Get()) {
      const bool tall = text->rectTransform().Size().y > static_cast<float>(min);
      text->alignment = tall ? Text::Anchor::MiddleLeft : Text::Anchor::MiddleCenter;
    }
  }(handle, limit));
}

void LayoutRefreshAutoSize::OnEnable() {
  if (needAutoRefresh) RefreshLayout();
}

void LayoutRefreshAutoSize::RefreshLayout() {
  if (!IsActiveAndEnabled()) return;
  Engine::Handle<Engine::GameObject> self(gameObject());
  StartRoutine([](Engine::Handle<Engine::GameObject> h) -> Engine::Routine {
    co_await Engine::WaitFrames(1);
    Engine::GameObject* obj = h.Get();
    if (obj == nullptr || !obj->ActiveInHierarchy()) co_return;
    if (LayoutGroup* group = obj->GetComponent<LayoutGroup>()) {
      // Switching the group off and on makes it go through its disable and enable handling again;
      // a disabled group ends up enabled.
      group->SetEnabled(false);
      group->SetEnabled(true);
    }
  }(self));
}

namespace {
UIFontDirty* gFontDirty = nullptr;
}

void UIFontDirty::Awake() {
  if (gFontDirty != nullptr && gFontDirty != this) {
    // Destroys the whole object, not just this component, so the first instance stays the only
    // one.
    Engine::GameObject::Destroy(gameObject());
    return;
  }
  gFontDirty = this;
}

void UIFontDirty::OnDestroy() {
  // A duplicate being destroyed must not clear the slot of the surviving instance.
  if (gFontDirty == this) gFontDirty = nullptr;
}

void RawImagePot::SetOriginSize() {
  RectTransform* rect = gameObject()->GetComponent<RectTransform>();
  if (rect == nullptr) return;
  // The lower-left anchor (y down: anchor y 1 is the bottom).
  const Engine::Vec2 lowerLeft{rect->anchorMin.x, rect->anchorMax.y};
  // With both anchors on one point nothing is stretched, so sizeDelta is the actual size.
  rect->SetAnchors(lowerLeft, lowerLeft);
  rect->sizeDelta = OriginSize;
}

bool FullScreen::Apply() {
  ScreenFit* fit = ScreenFit::Ins();
  RectTransform* rect = gameObject()->GetComponent<RectTransform>();
  // False means nothing was changed, so the caller can try again after the first fit.
  if (fit == nullptr || rect == nullptr || !fit->fited) return false;
  const Engine::Rect safe = fit->SafeRect();
  const Engine::Rect game = fit->GameAreaRect();
  const float s = fit->SafeScale() > 0 ? fit->SafeScale() : 1.0f;
  // Offsets from the safe area's sides (the parent) in its own, possibly scaled, units.
  const float left = ExtendToLeft ? (game.x - safe.x) / s : 0.0f;
  // With the game area at y 0, the safe area at y 90 and scale 0.9, the top offset is -90 / 0.9 =
  // -100, reaching above the parent. Right and bottom come out positive for the same reason.
  const float top = ExtendToTop ? (game.y - safe.y) / s : 0.0f;
  const float right = ExtendToRight ? ((game.x + game.w) - (safe.x + safe.w)) / s : 0.0f;
  const float bottom = ExtendToBottom ? ((game.y + game.h) - (safe.y + safe.h)) / s : 0.0f;
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetOffsets({left, top}, {right, bottom});
  return true;
}

}  // namespace UI
