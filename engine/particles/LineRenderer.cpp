/*
 * Turns a list of points into triangles for a thick polyline and submits them to the canvas.
 * BuildTriangles redoes the geometry on each Draw and keeps no cache, so changed points or width
 * show at the next draw.
 */
#include "engine/particles/LineRenderer.h"

#include <algorithm>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void LineRenderer::SetPosition(int index, Vec2 point) {
  if (index >= 0 && index < PositionCount()) points_[static_cast<size_t>(index)] = point;
}

std::vector<Vec2> LineRenderer::BuildTriangles() const {
  std::vector<Vec2> out;
  if (points_.size() < 2 || width <= 0.0f) return out;
  std::vector<Vec2> pts = points_;
  if (!useWorldSpace) {
    const Affine2& m = transform().LocalToWorld();
    // The width is applied after this transform, so the object's scale spreads the points but does
    // not thicken the line.
    for (Vec2& p : pts) p = m.Apply(p);
  }
  if (loop && pts.size() > 2) pts.push_back(pts.front());
  const float half = width * 0.5f;
  auto quad = [&out](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    for (Vec2 v : {a, b, c, a, c, d}) out.push_back(v);
  };
  Vec2 prevNormal{};
  bool havePrev = false;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const Vec2 dir = pts[i + 1] - pts[i];
    const float len = dir.Length();
    // Skips repeated points, whose direction would divide by zero; prevNormal stays, so the next
    // join still bridges the two real segments.
    if (len <= 1e-6f) continue;
    // The direction turned by 90 degrees and scaled to half the width: from (0, 0) to (10, 0) with
    // width 4, n is (0, 2), so the edges lie at y = 2 and y = -2.
    const Vec2 n{-dir.y / len * half, dir.x / len * half};
    quad(pts[i] + n, pts[i + 1] + n, pts[i + 1] - n, pts[i] - n);
    if (havePrev) {
      // Fill the wedge at the bend on both sides (one of them is inside the segments).
      out.push_back(pts[i]);
      out.push_back(pts[i] + prevNormal);
      out.push_back(pts[i] + n);
      out.push_back(pts[i]);
      out.push_back(pts[i] - prevNormal);
      out.push_back(pts[i] - n);
    }
    prevNormal = n;
    havePrev = true;
  }
  return out;
}

void LineRenderer::Draw(UI::DrawArgs& args) {
  const Color c = FadeAlpha(color, args.alpha);
  if (c.a == 0) return;
  const std::vector<Vec2> triangles = BuildTriangles();
  if (triangles.empty()) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(triangles.size());
  const SDL_Color sc{c.r, c.g, c.b, c.a};
  for (Vec2 v : triangles) vertices.push_back({{v.x, v.y}, sc, {0, 0}});
  args.context.DrawTriangles(nullptr, vertices);
}

}  // namespace Engine
