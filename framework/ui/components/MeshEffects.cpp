/*
 * Tints and reshapes UI graphics in two ways: ApplyTo writes corner colours, corner offsets or
 * letter spacing into the graphic, and ModifyMesh edits a triangle list in place. LateUpdate
 * drives the first path; the second serves a caller that holds its own vertices. ApplyTo
 * overwrites the graphic's settings, so repeating it does no harm, while the gradients in
 * ModifyMesh multiply the colours they find, so a list passed through twice is tinted twice.
 */
#include "framework/ui/components/MeshEffects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI {
namespace {

struct Bounds {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float W() const { return x1 - x0; }
  float H() const { return y1 - y0; }
};

// Starts from an inverted box so that the first vertex sets all four sides. An empty range returns
// that inverted box with a negative size, which is why the reshapers return early on an empty
// list.
Bounds BoundsOf(const std::vector<SDL_Vertex>& v, size_t first, size_t count) {
  Bounds b{1e30f, 1e30f, -1e30f, -1e30f};
  for (size_t i = first; i < first + count && i < v.size(); ++i) {
    b.x0 = std::min(b.x0, v[i].position.x);
    b.y0 = std::min(b.y0, v[i].position.y);
    b.x1 = std::max(b.x1, v[i].position.x);
    b.y1 = std::max(b.y1, v[i].position.y);
  }
  return b;
}

// Fractions across the bounds: 0 at the top / left, 1 at the bottom / right, shifted.
float Across(float p, float lo, float size, float offset) {
  // A flat group has no extent to divide by, so it takes the middle of the gradient and ignores
  // the offset. Otherwise p 70 in a span from 10 of size 80 with offset 0.25 gives 0.75 - 0.25 =
  // 0.5.
  if (size <= 0) return 0.5f;
  return std::clamp((p - lo) / size - offset, 0.0f, 1.0f);
}

// Rounds to nearest, so 255 * 0.5 gives 128, and clamps because the factors are unchecked public
// floats: 200 * 1.5 gives 255 rather than wrapping.
Uint8 Mul(Uint8 a, float f) {
  return static_cast<Uint8>(std::clamp(std::lround(a * f), 0L, 255L));
}

// Calls f(vertex, bounds) over the whole mesh or per text character.
template <typename F> void ForEachGroup(std::vector<SDL_Vertex>& v, bool split, F f) {
  // When splitting, the list must hold whole characters of 6 vertices in order; a shorter
  // remainder at the end is treated as a group of its own.
  const size_t group = split ? GradientColor::ONE_TEXT_VERTEX : v.size();
  if (group == 0) return;
  for (size_t first = 0; first < v.size(); first += group) {
    const Bounds b = BoundsOf(v, first, group);
    for (size_t i = first; i < std::min(v.size(), first + group); ++i) f(v[i], b);
  }
}

// Does not clamp t, so callers pass it through Shifted or Across first; a t outside 0..1 could
// leave the byte range.
Engine::Color Lerp(Engine::Color a, Engine::Color b, float t) {
  auto c = [t](Uint8 x, Uint8 y) {
    return static_cast<Uint8>(std::lround(x + (static_cast<float>(y) - x) * t));
  };
  return {c(a.r, b.r), c(a.g, b.g), c(a.b, b.b), c(a.a, b.a)};
}

// Logs on each failed call; a caller that runs every frame has to limit the message itself.
bool RequireSimple(bool simpleImage) {
  if (!simpleImage) Engine::Log::Error("这个组件只能用在simple的image上");
  return simpleImage;
}

// Corner fractions (top-left, top-right, bottom-right, bottom-left) of the gradients.
constexpr float kCornerX[4] = {0, 1, 1, 0};
// Y grows downward, so 0 is the top edge. CornerAlpha's index and the arrays given to the graphic
// rely on this same clockwise order.
constexpr float kCornerY[4] = {0, 0, 1, 1};

// Offset 0.25 turns the corner fractions 0 and 1 into 0 and 0.75, so the far end never reaches its
// full colour; offset -0.25 gives 0.25 and 1.
float Shifted(float t, float offset) { return std::clamp(t - offset, 0.0f, 1.0f); }

}  // namespace

// Repeats every frame so that changed fields show without a setter. The result of ApplyTo is
// ignored, and effects on one object that write the same graphic field replace each other, the
// last to run winning.
void BaseMeshEffect::LateUpdate() {
  if (Graphic* graphic = gameObject()->GetComponent<Graphic>()) ApplyTo(*graphic);
}

// Multiplies the vertical and horizontal colour at each corner, so white on one axis leaves the
// other unchanged. Colour channels truncate (128 * 128 / 255 = 64), while alpha is kept as a float
// until Mul rounds it.
bool GradientColor::ApplyTo(Graphic& graphic) {
  const GradientAlpha* alpha = gameObject()->GetComponent<GradientAlpha>();
  std::array<Engine::Color, 4> corners;
  for (int i = 0; i < 4; ++i) {
    const Engine::Color v = Lerp(m_colorTop, m_colorBottom, Shifted(kCornerY[i], m_gradientOffsetVertical));
    const Engine::Color h = Lerp(m_colorLeft, m_colorRight, Shifted(kCornerX[i], m_gradientOffsetHorizontal));
    float a = (v.a / 255.0f) * (h.a / 255.0f);
    // Both gradients write cornerColors, so a GradientAlpha on the same object is merged here and
    // its own ApplyTo stands back.
    if (alpha != nullptr) a *= alpha->CornerAlpha(i);
    corners[i] = {static_cast<Uint8>(v.r * h.r / 255), static_cast<Uint8>(v.g * h.g / 255),
                  static_cast<Uint8>(v.b * h.b / 255), Mul(255, a)};
  }
  graphic.cornerColors = corners;
  return true;
}

// Multiplies the two axes: with bottom and right at 0.5, the rest at 1 and no offsets, corner 2
// gets 0.25 and corners 1 and 3 get 0.5. The index is not checked and must be 0..3.
float GradientAlpha::CornerAlpha(int corner) const {
  const float tv = Shifted(kCornerY[corner], m_gradientOffsetVertical);
  const float th = Shifted(kCornerX[corner], m_gradientOffsetHorizontal);
  return (m_alphaTop + (m_alphaBottom - m_alphaTop) * tv) *
         (m_alphaLeft + (m_alphaRight - m_alphaLeft) * th);
}

bool GradientAlpha::ApplyTo(Graphic& graphic) {
  if (gameObject()->GetComponent<GradientColor>() != nullptr) return true;  // folded in there
  std::array<Engine::Color, 4> corners;
  // White keeps the colour channels neutral, so only alpha carries the gradient.
  for (int i = 0; i < 4; ++i) corners[i] = {255, 255, 255, Mul(255, CornerAlpha(i))};
  graphic.cornerColors = corners;
  return true;
}

bool BlendColor::ApplyTo(Graphic& graphic) {
  if (m_blendMode != BLEND_MODE::Multiply) return false;  // needs per-vertex blending
  graphic.cornerColors = std::array<Engine::Color, 4>{m_color, m_color, m_color, m_color};
  return true;
}

bool ClipImageByMoveVert::ApplyTo(Graphic& graphic) {
  const Image* image = dynamic_cast<const Image*>(&graphic);
  if (image == nullptr || image->type != Image::Type::Simple) {
    // LateUpdate comes back here every frame, so the flag keeps the error to one line per
    // component. It does not block later attempts: an image that becomes Simple is still reshaped.
    if (!reported_) RequireSimple(false);
    reported_ = true;
    return false;
  }
  // Clockwise from the top left, which differs from the order in which the fields are declared.
  graphic.cornerOffsets = {LT, RT, RB, LB};
  return true;
}

bool TextSpacing::ApplyTo(Graphic& graphic) {
  Text* text = dynamic_cast<Text*>(&graphic);
  if (text == nullptr) return false;
  text->letterSpacing = Spacing;
  return true;
}

// Evaluates the gradient at each vertex's own position, so vertices inside the bounds get
// intermediate colours. A GradientAlpha is not merged on this path; it has to be run on the list
// as well.
void GradientColor::ModifyMesh(std::vector<SDL_Vertex>& v, bool) {
  ForEachGroup(v, m_splitTextGradient, [this](SDL_Vertex& vertex, const Bounds& b) {
    const float tv = Across(vertex.position.y, b.y0, b.H(), m_gradientOffsetVertical);
    const float th = Across(vertex.position.x, b.x0, b.W(), m_gradientOffsetHorizontal);
    const Engine::Color vertical = Lerp(m_colorTop, m_colorBottom, tv);
    const Engine::Color horizontal = Lerp(m_colorLeft, m_colorRight, th);
    auto mul = [](Uint8 base, Uint8 a, Uint8 b) { return Mul(base, a / 255.0f * (b / 255.0f)); };
    vertex.color = {mul(vertex.color.r, vertical.r, horizontal.r),
                    mul(vertex.color.g, vertical.g, horizontal.g),
                    mul(vertex.color.b, vertical.b, horizontal.b),
                    mul(vertex.color.a, vertical.a, horizontal.a)};
  });
}

void GradientAlpha::ModifyMesh(std::vector<SDL_Vertex>& v, bool) {
  ForEachGroup(v, m_splitTextGradient, [this](SDL_Vertex& vertex, const Bounds& b) {
    const float tv = Across(vertex.position.y, b.y0, b.H(), m_gradientOffsetVertical);
    const float th = Across(vertex.position.x, b.x0, b.W(), m_gradientOffsetHorizontal);
    const float vertical = m_alphaTop + (m_alphaBottom - m_alphaTop) * tv;
    const float horizontal = m_alphaLeft + (m_alphaRight - m_alphaLeft) * th;
    vertex.color.a = Mul(vertex.color.a, vertical * horizontal);
  });
}

void BlendColor::ModifyMesh(std::vector<SDL_Vertex>& v, bool) {
  for (SDL_Vertex& vertex : v) {
    SDL_Color& c = vertex.color;
    auto each = [this](Uint8& channel, Uint8 with) {
      // Widened to int so that sums and differences can leave the byte range before the clamp: 200
      // + 100 becomes 255 and 50 - 100 becomes 0.
      int value = channel;
      switch (m_blendMode) {
        case BLEND_MODE::Multiply: value = channel * with / 255; break;
        case BLEND_MODE::Additive: value = channel + with; break;
        case BLEND_MODE::Subtractive: value = channel - with; break;
        case BLEND_MODE::Override: value = with; break;
      }
      channel = static_cast<Uint8>(std::clamp(value, 0, 255));
    };
    each(c.r, m_color.r);
    each(c.g, m_color.g);
    each(c.b, m_color.b);
    // Additive and Subtractive leave alpha alone; with an opaque m_color they would otherwise make
    // each vertex fully opaque or fully transparent.
    if (m_blendMode == BLEND_MODE::Multiply || m_blendMode == BLEND_MODE::Override) {
      each(c.a, m_color.a);
    }
  }
}

void ClipImageByMoveVert::ModifyMesh(std::vector<SDL_Vertex>& v, bool simpleImage) {
  if (!RequireSimple(simpleImage) || v.empty()) return;
  // Measured before anything moves, so shifting one vertex cannot change which corner a later one
  // belongs to. Vertices of both triangles that share a corner get the same offset and stay
  // joined.
  const Bounds b = BoundsOf(v, 0, v.size());
  const float midX = (b.x0 + b.x1) / 2, midY = (b.y0 + b.y1) / 2;
  for (SDL_Vertex& vertex : v) {
    const bool left = vertex.position.x < midX;
    const bool top = vertex.position.y < midY;
    const Engine::Vec2 d = top ? (left ? LT : RT) : (left ? LB : RB);
    vertex.position.x += d.x;
    vertex.position.y += d.y;
  }
}

void SoulStoneClipEffect::ModifyMesh(std::vector<SDL_Vertex>& v, bool simpleImage) {
  if (!RequireSimple(simpleImage) || v.empty()) return;
  const Bounds b = BoundsOf(v, 0, v.size());
  // Texture bounds are scaled by the same fractions as the positions, so the hexagon cuts the
  // picture out without stretching it.
  const Bounds uv = [&] {
    Bounds u{1e30f, 1e30f, -1e30f, -1e30f};
    for (const SDL_Vertex& x : v) {
      u.x0 = std::min(u.x0, x.tex_coord.x);
      u.y0 = std::min(u.y0, x.tex_coord.y);
      u.x1 = std::max(u.x1, x.tex_coord.x);
      u.y1 = std::max(u.y1, x.tex_coord.y);
    }
    return u;
  }();
  // Must be read before the list is cleared. The whole gem takes this one colour, so a per-vertex
  // tint has to run after this effect to survive.
  const SDL_Color color = v.front().color;
  auto at = [&](float fx, float fy) {
    SDL_Vertex out;
    out.position = {b.x0 + b.W() * fx, b.y0 + b.H() * fy};
    out.color = color;
    out.tex_coord = {uv.x0 + uv.W() * fx, uv.y0 + uv.H() * fy};
    return out;
  };
  const float mid = 1.0f / half;
  const SDL_Vertex centre = at(mid, 0.5f);
  // Clockwise from the top point. A 100 x 200 quad at the origin gives (50,0), (100,50),
  // (100,150), (50,200), (0,150), (0,50).
  const SDL_Vertex ring[6] = {at(mid, 0), at(1, sort), at(1, longer),
                              at(mid, 1), at(0, longer), at(0, sort)};
  v.clear();
  // Fans six triangles around the centre, 18 vertices in all; the modulo joins the last point to
  // the first.
  for (int i = 0; i < 6; ++i) {
    v.push_back(centre);
    v.push_back(ring[i]);
    v.push_back(ring[(i + 1) % 6]);
  }
}

void TextSpacing::Awake() {
  if (gameObject()->GetComponent<Text>() == nullptr) Engine::Log::Error("Missing Text component");
}

void TextSpacing::ModifyMesh(std::vector<SDL_Vertex>& v, bool) {
  const int characters = static_cast<int>(v.size()) / GradientColor::ONE_TEXT_VERTEX;
  // Works on a copy so that the default line can be added without changing the component's own
  // list.
  std::vector<Line> all = lines;
  if (all.empty()) all.push_back({0, characters, LineAlign::Left});
  for (const Line& line : all) {
    // A line of n characters has n - 1 gaps. With Spacing 4 and 5 characters it grows by 16;
    // centred, the shift is -8 and the characters move by -8, -4, 0, 4 and 8.
    const float added = Spacing * static_cast<float>(std::max(0, line.characterCount - 1));
    const float shift = line.align == LineAlign::Center ? -added / 2
                        : line.align == LineAlign::Right ? -added : 0.0f;
    for (int k = 0; k < line.characterCount; ++k) {
      const int ch = line.firstCharacter + k;
      // Line data may be longer than the mesh; this ends the current line only, and later lines
      // are still tried.
      if (ch < 0 || ch >= characters) break;
      const float dx = Spacing * static_cast<float>(k) + shift;
      for (int j = 0; j < GradientColor::ONE_TEXT_VERTEX; ++j) {
        v[static_cast<size_t>(ch * GradientColor::ONE_TEXT_VERTEX + j)].position.x += dx;
      }
    }
  }
}

}  // namespace UI
