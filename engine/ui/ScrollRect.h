#pragma once
// A scroll view: a viewport (with a Mask, so the content is clipped in drawing and hits) and a
// content rectangle, its direct child, dragged vertically and/or horizontally.
//
//   scroll->content = contentRect; scroll->vertical = true; scroll->horizontal = false;
//   scroll->SetVerticalNormalizedPosition(1);   // 0 the top of the content, 1 the bottom
//
// Normalised positions follow the engine's y-down axes: 0 shows the start of the content (top
// / left edge), 1 its end (bottom / right edge). They are valid without waiting for a layout
// pass. Movement is clamped to the content; a released drag glides on with inertia (unscaled
// time) unless inertia is off. Buttons inside stay clickable: a drag begun on them moves the
// view and cancels their click.

#include "engine/core/Handle.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Signal.h"

namespace UI {

class ScrollRect : public PointerHandler {
 public:
  Engine::Handle<RectTransform> content;
  Engine::Handle<RectTransform> viewport;            // default: this object's rectangle
  Engine::Handle<RectTransform> verticalBarHandle;   // optional indicator, anchors driven
  Engine::Handle<RectTransform> horizontalBarHandle;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 60.0f;  // units per wheel step
  Signal<Engine::Vec2> onValueChanged;

  float VerticalNormalizedPosition() const;
  float HorizontalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float t);
  void SetHorizontalNormalizedPosition(float t);
  Engine::Vec2 NormalizedPosition() const {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
  }
  // Scrolls so that `item` (anywhere below the content) starts at the view's top / left edge,
  // or as close as the content allows. Uses the last layout pass for the item's place.
  void ScrollTo(const RectTransform& item);
  void StopMovement() { velocity_ = {}; }
  Engine::Vec2 Velocity() const { return velocity_; }

  bool WantsPointer() const override { return false; }
  bool WantsDrag() const override { return true; }
  bool WantsScroll() const override { return true; }
  void OnInitializePotentialDrag(PointerEvent&) override { velocity_ = {}; }
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;
  void Update() override;
  void LateUpdate() override;

 private:
  RectTransform* View() const;
  // How far the content can move on each axis (>= 0), in content-parent units.
  Engine::Vec2 Range() const;
  // Offset of the content's top-left from the viewport's top-left (<= 0 when scrolled).
  Engine::Vec2 Offset() const;
  void SetOffset(Engine::Vec2 offset, bool notify);
  void UpdateBars();

  Engine::Vec2 startOffset_{};
  Engine::Vec2 startPointer_{};
  Engine::Vec2 velocity_{};
  Engine::Vec2 lastPointer_{};
  double lastDragTime_ = 0;
  bool dragging_ = false;
};

}  // namespace UI
