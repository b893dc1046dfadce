/*
 * Turns pointer events and the interactable switches into one state and shows it on the target
 * graphic. Handlers only set flags; RefreshVisual works out the state afresh and applies tint,
 * sprite and grey mode. It also runs every LateUpdate, because a CanvasGroup above can change
 * without telling the widget.
 */
#include "engine/ui/Selectable.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace UI {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  // Otherwise a widget disabled while held down would look pressed when enabled again.
  if (!on) pressed_ = false;
  RefreshVisual();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  // Walks from this object up to the root. The first enabled group that is not interactable
  // decides against the widget, while one with ignoreParentGroups ends the walk before groups
  // further up are asked.
  for (Engine::GameObject* o = gameObject(); o; o = o->Parent()) {
    for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!group->interactable) return false;
      if (group->ignoreParentGroups) return true;
    }
  }
  return true;
}

Selectable::State Selectable::CurrentState() const {
  // The order is the priority: disabled hides pressed, and pressed hides highlighted.
  if (!IsInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

void Selectable::RefreshVisual() {
  State state = CurrentState();
  Graphic* target = targetGraphic.Get();
  if (target && transition == Transition::ColorTint) {
    target->stateTint = state == State::Pressed       ? pressedColor
                        : state == State::Highlighted ? highlightedColor
                        : state == State::Disabled    ? disabledColor
                                                      : normalColor;
  }
  if (auto* image = dynamic_cast<Image*>(target); image && transition == Transition::SpriteSwap) {
    // Remembered once, before the first swap, since later the image may be showing a state sprite.
    // A sprite assigned to the image after that is replaced at the next refresh.
    if (!normalSpriteKnown_) {
      normalSprite_ = image->sprite;
      normalSpriteKnown_ = true;
    }
    std::shared_ptr<const Engine::Sprite> swap =
        state == State::Pressed       ? pressedSprite
        : state == State::Highlighted ? highlightedSprite
        : state == State::Disabled    ? disabledSprite
                                      : nullptr;
    // A state without its own sprite falls back to the normal one.
    image->sprite = swap ? swap : normalSprite_;
  }
  bool grey = greyWhenDisabled && state == State::Disabled;
  // Walking all graphics below is kept to real changes, as this method runs every frame.
  if (grey != greyApplied_) {
    std::vector<Graphic*> graphics;
    gameObject()->GetComponentsInChildren<Graphic>(graphics, true);
    for (Graphic* graphic : graphics) graphic->SetGrey(grey);
    greyApplied_ = grey;
  }
}

void Selectable::LateUpdate() { RefreshVisual(); }

void Selectable::OnPointerEnter(PointerEvent&) {
  hovered_ = true;
  RefreshVisual();
}

void Selectable::OnPointerExit(PointerEvent&) {
  hovered_ = false;
  RefreshVisual();
}

void Selectable::OnPointerDown(PointerEvent&) {
  if (IsInteractable()) pressed_ = true;
  RefreshVisual();
}

void Selectable::OnPointerUp(PointerEvent&) {
  pressed_ = false;
  RefreshVisual();
}

}  // namespace UI
