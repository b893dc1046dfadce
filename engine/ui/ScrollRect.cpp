/*
 * Keeps a content rectangle's offset inside its viewport and reports each change. Dragging, the
 * wheel, gliding, ScrollTo and the normalised setters all end in SetOffset, which clamps the
 * wanted offset, shifts the content's anchoredPosition, refreshes the bars and then calls the
 * listeners. Offsets are read back from the content rather than stored, so a move made elsewhere
 * to its anchoredPosition is picked up. A drag leaves its speed in velocity_, which Update spends
 * after the release.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace UI {

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return gameObject()->GetComponent<RectTransform>();
}

// A content smaller than the view gives 0 instead of a negative range, which pins that axis at
// offset 0. Content 1000 high in a view of 400 gives 600, so the offset runs from -600 to 0.
Engine::Vec2 ScrollRect::Range() const {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return {};
  Engine::Vec2 cs = c->Size(), vs = v->Size();
  return {std::max(0.0f, cs.x - vs.x), std::max(0.0f, cs.y - vs.y)};
}

// Both corners are measured from the viewport's pivot, so the pivots of the two rectangles cancel
// out. This relies on the content being the viewport's direct child.
Engine::Vec2 ScrollRect::Offset() const {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return {};
  Engine::Rect cr = c->LocalRect(), vr = v->LocalRect();
  Engine::Vec2 topLeft = c->ComputeLocalPosition() + Engine::Vec2{cr.x, cr.y};
  return topLeft - Engine::Vec2{vr.x, vr.y};
}

void ScrollRect::SetOffset(Engine::Vec2 offset, bool notify) {
  RectTransform* c = content.Get();
  if (!c) return;
  Engine::Vec2 range = Range();
  // An axis that is switched off keeps its present offset, whatever the caller passed in.
  offset.x = horizontal ? std::clamp(offset.x, -range.x, 0.0f) : Offset().x;
  offset.y = vertical ? std::clamp(offset.y, -range.y, 0.0f) : Offset().y;
  Engine::Vec2 delta = offset - Offset();
  if (delta == Engine::Vec2{}) return;
  // Adding the difference, rather than assigning a position, leaves the content's anchors and
  // pivot out of the sum.
  c->anchoredPosition += delta;
  UpdateBars();
  if (notify) onValueChanged.Invoke(NormalizedPosition());
}

float ScrollRect::VerticalNormalizedPosition() const {
  float range = Range().y;
  // With a range of 600, an offset of -150 gives 0.25. The test for an empty range also avoids a
  // division by zero.
  return range <= 0 ? 0 : std::clamp(-Offset().y / range, 0.0f, 1.0f);
}

float ScrollRect::HorizontalNormalizedPosition() const {
  float range = Range().x;
  return range <= 0 ? 0 : std::clamp(-Offset().x / range, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
  bool keep = vertical;
  // SetOffset ignores an axis that is off, so the flag is raised for the call. That lets code
  // scroll an axis the user cannot drag.
  vertical = true;
  SetOffset({Offset().x, -std::clamp(t, 0.0f, 1.0f) * Range().y}, true);
  vertical = keep;
}

void ScrollRect::SetHorizontalNormalizedPosition(float t) {
  bool keep = horizontal;
  horizontal = true;
  SetOffset({-std::clamp(t, 0.0f, 1.0f) * Range().x, Offset().y}, true);
  horizontal = keep;
}

void ScrollRect::ScrollTo(const RectTransform& item) {
  RectTransform* c = content.Get();
  if (!c) return;
  // The item's top-left in the content's space, whatever lies between them.
  Engine::Rect local = item.LocalRect();
  // Going through world space takes in every transform between the item and the content.
  Engine::Vec2 world = item.transform().TransformPoint({local.x, local.y});
  Engine::Vec2 inContent = c->transform().InverseTransformPoint(world);
  Engine::Rect cr = c->LocalRect();
  Engine::Vec2 fromTop = inContent - Engine::Vec2{cr.x, cr.y};
  // Without this, a glide still running would carry the view away from the item.
  velocity_ = {};
  SetOffset({horizontal ? -fromTop.x : Offset().x, vertical ? -fromTop.y : Offset().y}, true);
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
  dragging_ = true;
  velocity_ = {};
  startOffset_ = Offset();
  RectTransform* v = View();
  // From the press point, so the content stays under the finger (no lost threshold).
  startPointer_ = v ? v->transform().InverseTransformPoint(event.pressPosition) : event.pressPosition;
  lastPointer_ = startPointer_;
  lastDragTime_ = Engine::Time::UnscaledTime();
}

void ScrollRect::OnDrag(PointerEvent& event) {
  if (!dragging_) return;
  RectTransform* v = View();
  Engine::Vec2 local = v ? v->transform().InverseTransformPoint(event.position) : event.position;
  // Counted from the start of the drag, not from the last event, so movement beyond an edge is not
  // lost. From offset -100, a pull of +150 clamps to 0, and coming back to +80 gives -20.
  SetOffset(startOffset_ + (local - startPointer_), true);
  double now = Engine::Time::UnscaledTime();
  double dt = now - lastDragTime_;
  // Events at almost the same time would divide by nearly zero and give a huge speed.
  if (dt > 1e-4) {
    Engine::Vec2 instant = (local - lastPointer_) / static_cast<float>(dt);
    // Averaging with the earlier speed smooths jitter: from rest, two samples of 400 give 200,
    // then 300.
    velocity_ = velocity_ * 0.5f + instant * 0.5f;
  }
  lastPointer_ = local;
  lastDragTime_ = now;
}

void ScrollRect::OnEndDrag(PointerEvent&) {
  dragging_ = false;
  if (!inertia) velocity_ = {};
}

void ScrollRect::OnScroll(PointerEvent& event) {
  Engine::Vec2 step{0, event.scrollDelta.y * scrollSensitivity};
  // A view that scrolls only sideways takes the vertical wheel as horizontal movement.
  if (!vertical && horizontal) step = {step.y, 0};
  SetOffset(Offset() + step, true);
}

void ScrollRect::Update() {
  if (dragging_ || !inertia || velocity_ == Engine::Vec2{}) return;
  float dt = Engine::Time::UnscaledDeltaTime();
  if (dt <= 0) return;
  SetOffset(Offset() + velocity_ * dt, true);
  // Raising the rate to the elapsed time makes the decay independent of the frame rate: at 0.135,
  // a speed of 1000 falls to 135 after one second, however many frames that took.
  velocity_ *= std::pow(decelerationRate, dt);
  Engine::Vec2 range = Range(), offset = Offset();
  // Reaching an edge ends the glide on that axis only.
  if (offset.y >= 0 || offset.y <= -range.y) velocity_.y = 0;
  if (offset.x >= 0 || offset.x <= -range.x) velocity_.x = 0;
  // Exponential decay never reaches zero by itself, so a speed below one unit per second counts as
  // stopped.
  if (velocity_.Length() < 1.0f) velocity_ = {};
}

// Catches changes of size that happen without any scrolling.
void ScrollRect::LateUpdate() { UpdateBars(); }

void ScrollRect::UpdateBars() {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return;
  Engine::Vec2 cs = c->Size(), vs = v->Size();
  if (RectTransform* bar = verticalBarHandle.Get()) {
    float share = cs.y <= 0 ? 1 : std::clamp(vs.y / cs.y, 0.05f, 1.0f);
    // The handle travels over what its own length leaves free. For content 1000, view 400 and
    // position 0.5, share is 0.4 and start is 0.3, so the anchors are 0.3 and 0.7.
    float start = (1 - share) * VerticalNormalizedPosition();
    bar->SetAnchors({bar->anchorMin.x, start}, {bar->anchorMax.x, start + share});
  }
  if (RectTransform* bar = horizontalBarHandle.Get()) {
    float share = cs.x <= 0 ? 1 : std::clamp(vs.x / cs.x, 0.05f, 1.0f);
    float start = (1 - share) * HorizontalNormalizedPosition();
    bar->SetAnchors({start, bar->anchorMin.y}, {start + share, bar->anchorMax.y});
  }
}

}  // namespace UI
