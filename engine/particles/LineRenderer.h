#pragma once
// LineRenderer: a polyline of a given width and colour, drawn by its canvas like any graphic.
//
//   auto* line = object->AddComponent<Engine::LineRenderer>();
//   line->SetPoints({{0, 0}, {200, 80}, {400, 0}});
//   line->width = 8; line->color = Engine::Color::Hex(0xFFD34D);
//
// Points are in the object's local space (or world space with useWorldSpace). Each segment is a
// quad of `width` units; joins between segments are filled so bends show no gaps. `loop`
// closes the line back to its first point.

#include <vector>

#include "engine/ui/Graphic.h"

namespace Engine {

class LineRenderer : public UI::Graphic {
 public:
  LineRenderer() { raycastTarget = false; }

  float width = 4.0f;
  bool useWorldSpace = false;
  bool loop = false;

  void SetPoints(std::vector<Vec2> points) { points_ = std::move(points); }
  void SetPosition(int index, Vec2 point);
  void SetPositionCount(int count) { points_.resize(static_cast<size_t>(std::max(0, count))); }
  int PositionCount() const { return static_cast<int>(points_.size()); }
  const std::vector<Vec2>& Points() const { return points_; }

  // The triangles that Draw would submit, in world units (for tests and hit tools).
  std::vector<Vec2> BuildTriangles() const;

  void Draw(UI::DrawArgs& args) override;
  bool HitTest(Vec2) const override { return false; }

 private:
  std::vector<Vec2> points_;
};

}  // namespace Engine
