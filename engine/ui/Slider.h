#pragma once
// A slider: a value between minValue and maxValue shown by a fill rectangle and a handle,
// set by pressing or dragging when interactable (hit-point and experience bars are sliders
// that are not interactable).
//
//   slider->SetRange(0, maxHp); slider->SetValue(hp);      // notifies onValueChanged
//   slider->SetValueWithoutNotify(0.5f);
//
// The fill's anchors run from the start to the value; the handle's anchors sit at the value.

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace UI {

class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

  Engine::Handle<RectTransform> fillRect;
  Engine::Handle<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  bool wholeNumbers = false;
  Signal<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetRange(float min, float max);
  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

  bool WantsDrag() const override { return true; }
  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnInitializePotentialDrag(PointerEvent&) override {}
  void LateUpdate() override;
  void Awake() override;

  // Places the fill and handle for the current value.
  void UpdateVisuals();

 private:
  void Set(float value, bool notify);
  void SetFromPointer(Engine::Vec2 worldPoint);
  float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace UI
