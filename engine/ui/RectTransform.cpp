/*
 * Turns anchors, pivot, offsets and size into a local rectangle and a transform position. Sizes
 * are derived on demand from the parent chain, ending at the root canvas or the canvas size, and
 * nothing is cached here. ApplyLayout writes the resulting position to the transform, which the
 * world queries then read.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/UISystem.h"

namespace UI {

RectTransform* RectTransform::ParentRect() const {
  Engine::GameObject* parent = gameObject()->Parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  // Insets count inwards but offsets follow the axes, so right and bottom are negated: an inset of
  // 10 on all sides gives a sizeDelta of -20 on both axes.
  SetOffsets({left, top}, {-right, -bottom});
}

Vec2 RectTransform::OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }

Vec2 RectTransform::OffsetMax() const {
  return anchoredPosition + sizeDelta * Vec2{1 - pivot.x, 1 - pivot.y};
}

void RectTransform::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
  sizeDelta = offsetMax - offsetMin;
  anchoredPosition = offsetMin + sizeDelta * pivot;
}

Vec2 RectTransform::ParentSize() const {
  if (isRootCanvas_) return rootSize_;
  if (RectTransform* parent = ParentRect()) return parent->Size();
  return UISystem::Get().CanvasSize();
}

// The anchors' span over the parent; anchors that meet on both axes (most elements) span
// nothing, and the parents' sizes are not read (they would walk up to the root).
Vec2 RectTransform::AnchorSpan() const {
  const Vec2 fraction = anchorMax - anchorMin;
  if (fraction.x == 0 && fraction.y == 0) return {};
  return ParentSize() * fraction;
}

Vec2 RectTransform::Size() const {
  if (isRootCanvas_) return rootSize_;
  Vec2 span = AnchorSpan();
  // Insets larger than the parent would make the size negative, so it stops at zero.
  return {std::max(0.0f, span.x + sizeDelta.x), std::max(0.0f, span.y + sizeDelta.y)};
}

// Inverse of Size: a request for 150 across a 200 wide anchor span stores -50.
void RectTransform::SetSize(Vec2 size) { sizeDelta = size - AnchorSpan(); }

Rect RectTransform::LocalRect() const {
  Vec2 size = Size();
  // The pivot is the local origin: size {100, 40} with pivot {0.5, 1} gives {-50, -40, 100, 40}.
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
  // A frame that was not drawn skipped its layout pass: the corners are read after it.
  if (UISystem* ui = UISystem::Find(); ui && ui->LayoutPending()) ui->UpdateLayout();
  Rect r = LocalRect();
  const Engine::Affine2& m = transform().LocalToWorld();
  return {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
          m.Apply({r.x, r.y + r.h})};
}

Rect RectTransform::WorldRect() const {
  auto c = WorldCorners();
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (const Vec2& p : c) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsWorldPoint(Vec2 worldPoint) const {
  Vec2 local = transform().InverseTransformPoint(worldPoint);
  Rect r = LocalRect();
  return local.x >= r.x && local.y >= r.y && local.x <= r.x + r.w && local.y <= r.y + r.h;
}

Vec2 RectTransform::ComputeLocalPosition() const {
  if (isRootCanvas_) return transform().LocalPosition();
  Rect parentRect{0, 0, 0, 0};
  if (RectTransform* parent = ParentRect()) {
    parentRect = parent->LocalRect();
  } else {
    Vec2 canvas = UISystem::Get().CanvasSize();
    parentRect = {0, 0, canvas.x, canvas.y};
  }
  Vec2 parentSize{parentRect.w, parentRect.h};
  // Positions count from the parent's pivot. A 200 wide parent with a centred pivot starts at
  // -100, so anchors at 1 refer to 100, and an anchoredPosition of -20 gives 80.
  Vec2 refMin = Vec2{parentRect.x, parentRect.y} + parentSize * anchorMin;
  Vec2 span = parentSize * (anchorMax - anchorMin);
  return refMin + span * pivot + anchoredPosition;
}

void RectTransform::ApplyLayout() {
  if (isRootCanvas_) return;
  Engine::Transform& t = transform();
  // A position that differs from the last one written was set by other code, so the difference is
  // added to the anchoredPosition: 80 moved to 95 adds 15, and the recomputed position is 95
  // again. The first pass has nothing to compare with and simply applies the anchors.
  if (hasWritten_ && !(t.LocalPosition() == written_)) {
    anchoredPosition += t.LocalPosition() - written_;  // moved from outside since last pass
  }
  written_ = ComputeLocalPosition();
  hasWritten_ = true;
  if (!(t.LocalPosition() == written_)) t.SetLocalPosition(written_);
}

}  // namespace UI
