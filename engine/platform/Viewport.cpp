/*
 * Computes one uniform scale and a centred rectangle in Update, then converts points with them.
 * Window points pass through output pixels on their way to reference units, and the way back runs
 * the same steps in reverse.
 */
#include "engine/platform/Viewport.h"

#include <algorithm>

namespace Engine {

void Viewport::Update(int windowW, int windowH, int outputW, int outputH) {
  // Sizes below 1 become 1, which keeps every later division away from zero.
  windowW_ = std::max(windowW, 1);
  windowH_ = std::max(windowH, 1);
  outputW_ = std::max(outputW, 1);
  outputH_ = std::max(outputH, 1);
  outputPerWindowX_ = static_cast<float>(outputW_) / static_cast<float>(windowW_);
  outputPerWindowY_ = static_cast<float>(outputH_) / static_cast<float>(windowH_);
  // The tighter side decides. An output of 1920 x 1080 gives min(1.778, 0.5625) = 0.5625, so the
  // canvas is 607.5 x 1080 and starts at x = 656.25.
  scale_ = std::min(static_cast<float>(outputW_) / kReferenceWidth,
                    static_cast<float>(outputH_) / kReferenceHeight);
  const float w = kReferenceWidth * scale_;
  const float h = kReferenceHeight * scale_;
  letterbox_ = {(static_cast<float>(outputW_) - w) * 0.5f, (static_cast<float>(outputH_) - h) * 0.5f, w, h};
}

Vec2 Viewport::OutputToReference(Vec2 p) const {
  return {(p.x - letterbox_.x) / scale_, (p.y - letterbox_.y) / scale_};
}

Vec2 Viewport::ReferenceToOutput(Vec2 p) const {
  return {p.x * scale_ + letterbox_.x, p.y * scale_ + letterbox_.y};
}

// A point on a bar comes out negative or past the canvas size; it is not clamped.
Vec2 Viewport::WindowToReference(Vec2 p) const {
  return OutputToReference({p.x * outputPerWindowX_, p.y * outputPerWindowY_});
}

Vec2 Viewport::ReferenceToWindow(Vec2 p) const {
  const Vec2 out = ReferenceToOutput(p);
  return {out.x / outputPerWindowX_, out.y / outputPerWindowY_};
}

Vec2 Viewport::NormalizedToReference(Vec2 n) const {
  return WindowToReference({n.x * static_cast<float>(windowW_), n.y * static_cast<float>(windowH_)});
}

}  // namespace Engine
