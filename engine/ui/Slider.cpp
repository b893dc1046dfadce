/*
 * Holds a value within a range and mirrors it in the anchors of the fill and handle. Setters and
 * pointer input meet in Set, which limits the value, updates the visuals and then notifies.
 * Pointer input takes the reverse path, from a world point to a fraction of the track to a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace UI {

void Slider::Awake() {
  Selectable::Awake();
  UpdateVisuals();
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  // A maximum below the minimum is raised to it, so SetRange(5, 2) gives 5 to 5 and the clamp in
  // Set keeps valid bounds.
  max_ = std::max(min, max);
  // The old value is fitted into the new range without notifying, even if it changes.
  Set(value_, false);
}

float Slider::NormalizedValue() const {
  return max_ - min_ <= 0 ? 0 : (value_ - min_) / (max_ - min_);
}

void Slider::SetNormalizedValue(float t) { Set(min_ + (max_ - min_) * t, true); }
void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
  value = std::clamp(value, min_, max_);
  if (wholeNumbers) value = std::round(value);
  // Compared after clamping and rounding, so with wholeNumbers a drag from 2.6 to 3.2 stays at 3
  // and notifies no one.
  bool changed = value != value_;
  value_ = value;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  float t = NormalizedValue();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  // Reversed directions grow from the far end of the axis: at t = 0.3 the fill spans 0.7 to 1 and
  // the handle sits at 0.7. The anchors of the other axis are left alone.
  bool reversed = direction == Direction::RightToLeft || direction == Direction::BottomToTop;
  int axis = horizontal ? 0 : 1;
  auto set = [](Engine::Vec2& v, int a, float value) { (a == 0 ? v.x : v.y) = value; };
  if (RectTransform* fill = fillRect.Get()) {
    Engine::Vec2 min = fill->anchorMin, max = fill->anchorMax;
    set(min, axis, reversed ? 1 - t : 0);
    set(max, axis, reversed ? 1 : t);
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Engine::Vec2 min = handle->anchorMin, max = handle->anchorMax;
    float at = reversed ? 1 - t : t;
    set(min, axis, at);
    set(max, axis, at);
    handle->SetAnchors(min, max);
  }
}

void Slider::SetFromPointer(Engine::Vec2 worldPoint) {
  // The track is the fill's parent (or the slider itself).
  RectTransform* track = nullptr;
  // The fill's anchors are fractions of its parent, so measuring against that parent puts the
  // fill's edge under the pointer.
  if (RectTransform* fill = fillRect.Get()) track = fill->ParentRect();
  if (!track) track = gameObject()->GetComponent<RectTransform>();
  if (!track) return;
  Engine::Vec2 local = track->transform().InverseTransformPoint(worldPoint);
  Engine::Rect r = track->LocalRect();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  // r.x is the left edge relative to the pivot. For a track 200 wide with a centred pivot it is
  // -100, so a local x of 50 gives 0.75.
  float t = horizontal ? (local.x - r.x) / std::max(1e-3f, r.w)
                       : (local.y - r.y) / std::max(1e-3f, r.h);
  t = std::clamp(t, 0.0f, 1.0f);
  if (direction == Direction::RightToLeft || direction == Direction::BottomToTop) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(PointerEvent& event) {
  if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::LateUpdate() {
  // Shows changes made directly to public fields such as direction or fillRect, which do not pass
  // through Set.
  UpdateVisuals();
  Selectable::LateUpdate();
}

}  // namespace UI
