#pragma once
// How the 1080 x 1920 portrait reference canvas sits in the window: scaled uniformly to fit,
// centred, with bars on the two remaining sides (letterbox or pillarbox).
//
// Three spaces: reference units (what game code uses), output pixels (the renderer's drawable,
// larger than the window on high-density screens) and window points (mouse event coordinates).

#include "engine/core/Math.h"

namespace Engine {

inline constexpr int kReferenceWidth = 1080;
inline constexpr int kReferenceHeight = 1920;

class Viewport {
 public:
  Viewport() { Update(kReferenceWidth, kReferenceHeight, kReferenceWidth, kReferenceHeight); }

  // Recomputes for a window of windowW x windowH points whose drawable is outputW x outputH.
  void Update(int windowW, int windowH, int outputW, int outputH);

  // The reference canvas in output pixels.
  const Rect& Letterbox() const { return letterbox_; }
  // Output pixels per reference unit.
  float Scale() const { return scale_; }
  int OutputWidth() const { return outputW_; }
  int OutputHeight() const { return outputH_; }

  Vec2 WindowToReference(Vec2 windowPoint) const;
  Vec2 ReferenceToWindow(Vec2 referencePoint) const;
  // Output pixels <-> reference units.
  Vec2 OutputToReference(Vec2 outputPoint) const;
  Vec2 ReferenceToOutput(Vec2 referencePoint) const;
  // SDL touch coordinates (0..1 of the window) to reference units.
  Vec2 NormalizedToReference(Vec2 normalized) const;
  // Whether a reference point lies on the canvas (not on a bar).
  static bool OnCanvas(Vec2 referencePoint) {
    return referencePoint.x >= 0 && referencePoint.y >= 0 && referencePoint.x < kReferenceWidth &&
           referencePoint.y < kReferenceHeight;
  }

 private:
  Rect letterbox_{};
  float scale_ = 1.0f;
  float outputPerWindowX_ = 1.0f;
  float outputPerWindowY_ = 1.0f;
  int windowW_ = kReferenceWidth;
  int windowH_ = kReferenceHeight;
  int outputW_ = kReferenceWidth;
  int outputH_ = kReferenceHeight;
};

}  // namespace Engine
