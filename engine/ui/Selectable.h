#pragma once
// The base of interactive widgets: the interactable switch, the visual states (normal,
// highlighted, pressed, disabled) shown by a colour tint or a sprite swap on the target
// graphic, and the grey mode of the art direction for a disabled widget (every graphic below
// it drawn desaturated, not just faded).
//
//   button->SetInteractable(false);   // greyed, takes no clicks
//
// A widget is interactable when its own switch is on and every CanvasGroup above it is
// interactable.

#include <memory>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace UI {

class Image;

class Selectable : public PointerHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  Transition transition = Transition::ColorTint;
  Engine::Handle<Graphic> targetGraphic;  // default: the first Graphic on this object
  Engine::Color normalColor = Engine::Color::Hex(0xFFFFFF);
  Engine::Color highlightedColor = Engine::Color::Hex(0xF5F5F5);
  Engine::Color pressedColor = Engine::Color::Hex(0xD8D8D8);
  Engine::Color disabledColor = Engine::Color::Hex(0xFFFFFF);  // grey mode does the work
  std::shared_ptr<const Engine::Sprite> highlightedSprite, pressedSprite, disabledSprite;
  bool greyWhenDisabled = true;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Own switch and every canvas group above.
  bool IsInteractable() const;
  State CurrentState() const;
  bool IsPressed() const { return pressed_; }

  void Awake() override;
  void LateUpdate() override;
  void OnPointerEnter(PointerEvent&) override;
  void OnPointerExit(PointerEvent&) override;
  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override;

  // Applies the current state's look now (also done every LateUpdate).
  void RefreshVisual();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  bool greyApplied_ = false;
  std::shared_ptr<const Engine::Sprite> normalSprite_;
  bool normalSpriteKnown_ = false;
};

}  // namespace UI
