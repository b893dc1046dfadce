#pragma once
// The rectangle of a UI element, as a component beside the object's Transform.
//
// Coordinates follow the engine: reference units, x right, y DOWN. Anchors and pivot are
// fractions of the parent's rectangle / of this one, (0,0) the top-left corner, (1,1) the
// bottom-right. anchoredPosition is the pivot's offset from the anchor reference point (the
// point between the anchors picked by the pivot); sizeDelta is the size beyond the anchors'
// span. So with both anchors at one point, sizeDelta is the size.
//
//   auto* rt = object->AddComponent<UI::RectTransform>();
//   rt->SetAnchors({0, 1}, {0, 1}); rt->pivot = {0, 1};       // bottom-left corner
//   rt->anchoredPosition = {20, -20}; rt->sizeDelta = {200, 80};
//   rt->Stretch(10, 10, 10, 10);                               // fill the parent, 10 inset
//
// The layout pass (UI::UISystem::UpdateLayout, once a frame before drawing) writes the pivot's
// place into Transform::LocalPosition. A change made to the Transform's position from outside
// (a tween, SetPosition) is taken into anchoredPosition at the next pass, so both ways of
// moving an element work. Scale and rotation of the Transform apply around the pivot.

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace UI {

using Engine::Rect;
using Engine::Vec2;

class RectTransform : public Engine::Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100.0f, 100.0f};

  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Anchors over the whole parent, edges inset by the given units.
  void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
  // Offsets of the rectangle's top-left / bottom-right corners from their anchors.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);

  // The parent's rectangle size (the canvas size for a root element).
  Vec2 ParentSize() const;
  // This rectangle's size, valid at any time (it does not wait for the layout pass).
  Vec2 Size() const;
  // Sets sizeDelta so that Size() becomes `size` under the current anchors.
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }

  // The rectangle in its own space: the pivot at the origin.
  Rect LocalRect() const;
  // Corners in world (canvas) units after the last layout pass: top-left, top-right,
  // bottom-right, bottom-left.
  std::array<Vec2, 4> WorldCorners() const;
  // Axis-aligned bounds of the world corners.
  Rect WorldRect() const;
  bool ContainsWorldPoint(Vec2 worldPoint) const;

  // The pivot's place in the parent's space (what the layout pass writes into the Transform).
  Vec2 ComputeLocalPosition() const;
  // Layout pass only: adopt outside moves of the Transform, then place it.
  void ApplyLayout();
  // Whether a layout pass has placed this element: until then the pass places it by its
  // anchored position, afterwards it takes moves of the Transform into it.
  bool LaidOut() const { return hasWritten_; }

  // The RectTransform of the parent object, or null.
  RectTransform* ParentRect() const;

 private:
  friend class UISystem;
  Vec2 AnchorSpan() const;
  Vec2 written_{};
  bool hasWritten_ = false;
  // Root canvases: size fixed by the canvas scaler.
  bool isRootCanvas_ = false;
  Vec2 rootSize_{};
};

}  // namespace UI
