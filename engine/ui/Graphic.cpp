#include "engine/ui/Graphic.h"

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace UI {

void Graphic::Awake() {
  if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform& Graphic::rectTransform() const {
  if (!rect_) {
    rect_ = gameObject()->GetComponent<RectTransform>();
    if (!rect_) rect_ = gameObject()->AddComponent<RectTransform>();
  }
  return *rect_;
}

Engine::Color Graphic::DrawColor() const { return Engine::Multiply(color, stateTint); }

bool Graphic::HitTest(Engine::Vec2 worldPoint) const {
  return rectTransform().ContainsWorldPoint(worldPoint);
}

std::array<SDL_FPoint, 4> Graphic::Corners(const Engine::Affine2& m, const Engine::Rect& r) {
  auto p = [&](float x, float y) {
    Engine::Vec2 w = m.Apply({x, y});
    return SDL_FPoint{w.x, w.y};
  };
  return {p(r.x, r.y), p(r.x + r.w, r.y), p(r.x + r.w, r.y + r.h), p(r.x, r.y + r.h)};
}

}  // namespace UI
