/*
 * Supplies the defaults that drawables share: colour, hit area and the corner maths for their
 * quads. A Draw method can hand its local rectangle to DrawEffectQuad, which gets world points
 * from Corners and then draws a flat or a gradient quad.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace UI {

void Graphic::Awake() {
  if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

// Looked up once, then cached. A missing RectTransform is added, so even this const call can
// change the object.
RectTransform& Graphic::rectTransform() const {
  if (!rect_) {
    rect_ = gameObject()->GetComponent<RectTransform>();
    if (!rect_) rect_ = gameObject()->AddComponent<RectTransform>();
  }
  return *rect_;
}

Engine::Color Graphic::DrawColor() const { return Engine::Multiply(color, stateTint); }

bool Graphic::CoversOpaquely(const Engine::Rect&, float) const { return false; }

// Tests the plain rectangle; cornerOffsets do not move the hit area.
bool Graphic::HitTest(Engine::Vec2 worldPoint) const {
  return rectTransform().ContainsWorldPoint(worldPoint);
}

std::array<SDL_FPoint, 4> Graphic::Corners(const Engine::Affine2& m, const Engine::Rect& r,
                                           bool withOffsets) const {
  auto p = [&](float x, float y, int corner) {
    Engine::Vec2 local{x, y};
    // Added before the transform, so the offset turns and scales with the element: (10, 0) on a
    // corner at (100, 0) puts (110, 0) through m.
    if (withOffsets) local += cornerOffsets[corner];
    Engine::Vec2 w = m.Apply(local);
    return SDL_FPoint{w.x, w.y};
  };
  return {p(r.x, r.y, 0), p(r.x + r.w, r.y, 1), p(r.x + r.w, r.y + r.h, 2), p(r.x, r.y + r.h, 3)};
}

void Graphic::DrawEffectQuad(DrawArgs& args, Engine::Texture& texture, const SDL_FRect& src,
                             const Engine::Affine2& m, const Engine::Rect& local,
                             Engine::Color tint) const {
  auto corners = Corners(m, local, true);
  if (!cornerColors) {
    args.context.DrawQuad(texture, src, corners.data(), tint, /*kept=*/true);
    return;
  }
  Engine::Color colors[4];
  for (int i = 0; i < 4; ++i) colors[i] = Engine::Multiply(tint, (*cornerColors)[i]);
  args.context.DrawQuadGradient(texture, src, corners.data(), colors);
}

}  // namespace UI
