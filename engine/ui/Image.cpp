/*
 * Draws canvas pictures: a sprite shown whole, cut into nine parts, partly filled or swept around
 * its centre, or a region of a plain texture. Drawing starts from the local rectangle, leaves
 * early when that is empty or the tint is fully transparent, then picks one path from the sprite,
 * type and fill fields. Source areas are measured in page pixels; only the radial path converts
 * them to 0..1 texture coordinates itself. The local-to-world matrix is applied last, so all the
 * cutting and fitting is done in unrotated local units. The hit and cover queries read the same
 * fields and change nothing.
 */
#include "engine/ui/Image.h"

// Index: 1. sprite and size  2. simple and filled  3. sliced  4. radial  5. hits  6. raw image

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"

namespace UI {
namespace {

using Engine::Rect;
using Engine::Vec2;

SDL_FPoint ToSdl(Vec2 v) { return {v.x, v.y}; }

Engine::Color Tinted(Engine::Color c, float alpha) { return Engine::FadeAlpha(c, alpha); }

// Fits the sprite's aspect inside `r` (centred).
Rect FitAspect(const Rect& r, float spriteW, float spriteH) {
  // An empty sprite or rectangle has no aspect to keep, and returning here also avoids dividing by
  // zero.
  if (spriteW <= 0 || spriteH <= 0 || r.w <= 0 || r.h <= 0) return r;
  // The smaller ratio wins so that neither side overflows: a 200x100 sprite in a 100x100 rectangle
  // gets min(0.5, 1) = 0.5, becomes 100x50 and starts 25 below the top.
  float scale = std::min(r.w / spriteW, r.h / spriteH);
  float w = spriteW * scale, h = spriteH * scale;
  return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

void DrawFlat(Engine::DrawContext& context, const Engine::Affine2& m, const Rect& r,
              Engine::Color c) {
  // Without rotation, skew or mirroring the result is still an upright rectangle, so one corner
  // and two scales describe it. A negative scale would give a negative width or height, so it
  // takes the triangle path.
  if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
    Vec2 p = m.Apply({r.x, r.y});
    context.FillRect({p.x, p.y, r.w * m.a, r.h * m.d}, c);
    return;
  }
  SDL_Color sc{c.r, c.g, c.b, c.a};
  Vec2 q[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
               m.Apply({r.x, r.y + r.h})};
  std::vector<SDL_Vertex> v;
  // The corners run clockwise from the top left, and the two triangles share the diagonal from
  // corner 0 to corner 2. The zero texture coordinates don't matter because no texture is passed.
  for (int i : {0, 1, 2, 0, 2, 3}) v.push_back({ToSdl(q[i]), sc, {0, 0}});
  context.DrawTriangles(nullptr, v);
}

}  // namespace

// ---- 1. sprite and size -------------------------------------------------------------------

bool Image::SetSprite(const std::string& spritePath) {
  auto loaded = Engine::Sprites::Load(spritePath);
  if (!loaded) return false;
  sprite = std::move(loaded);
  return true;
}

void Image::SetNativeSize() {
  if (!sprite) return;
  // Goes through SetSize instead of writing sizeDelta, because with anchors apart the parent's
  // share has to be subtracted first.
  rectTransform().SetSize({sprite->width, sprite->height});
}

Engine::Vec2 Image::PreferredSize() const {
  return sprite ? Vec2{sprite->width, sprite->height} : Vec2{};
}

bool Image::CoversOpaquely(const Rect& area, float alpha) const {
  const bool wholeRect = type == Type::Simple ? !preserveAspect : type == Type::Sliced && fillCenter;
  if (!wholeRect || cornerColors || Tinted(DrawColor(), alpha).a < 255) return false;
  for (const Vec2& offset : cornerOffsets) {
    if (offset.x != 0 || offset.y != 0) return false;
  }
  // The question goes to the page, not to the sprite's own region of it, so even a solid sprite
  // can get false here.
  if (sprite && !sprite->page->IsOpaque()) return false;
  const Engine::Affine2& m = transform().LocalToWorld();
  if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
  const Rect r = rectTransform().LocalRect();
  // Only positive scale and translation are left at this point, so two opposite corners give the
  // world bounds. Edges that just touch the area's edges count as covering it.
  const Vec2 min = m.Apply({r.x, r.y}), max = m.Apply({r.x + r.w, r.y + r.h});
  return min.x <= area.x && min.y <= area.y && max.x >= area.x + area.w &&
         max.y >= area.y + area.h;
}

// ---- 2. simple and filled -----------------------------------------------------------------

void Image::Draw(DrawArgs& args) {
  Rect r = rectTransform().LocalRect();
  if (r.w <= 0 || r.h <= 0) return;
  const Engine::Affine2& m = transform().LocalToWorld();
  Engine::Color tint = Tinted(DrawColor(), args.alpha);
  if (tint.a == 0) return;
  if (!sprite) {
    Engine::Color flat = tint;
    if (IsGrey()) {
      // The weights add up to 1000, so white stays 255 and pure red gives 255 * 299 / 1000 = 76.
      // Flat colours are greyed here because there is no page whose grey variant could be drawn.
      auto l = static_cast<uint8_t>((flat.r * 299 + flat.g * 587 + flat.b * 114) / 1000);
      flat = {l, l, l, flat.a};
    }
    DrawFlat(args.context, m, r, flat);
    return;
  }
  // Tested before the aspect fit, so a bordered sliced sprite uses the full rectangle, while one
  // without borders goes on as a single quad.
  if (type == Type::Sliced && !sprite->border.IsZero()) {
    DrawSliced(args, m, r, tint);
    return;
  }
  if (preserveAspect) r = FitAspect(r, sprite->width, sprite->height);
  SDL_FRect src{static_cast<float>(sprite->rect.x), static_cast<float>(sprite->rect.y),
                static_cast<float>(sprite->rect.w), static_cast<float>(sprite->rect.h)};
  if (type == Type::Filled) {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
      // A full turn is the same picture as the whole quad, so amount 1 falls through to the
      // ordinary draw below.
      if (amount < 1) {
        DrawRadial(args, m, r, tint);
        return;
      }
    } else if (fillMethod == FillMethod::Horizontal) {
      // Rectangle and source lose the same fraction, so the picture is uncovered, not squeezed:
      // 200 units at amount 0.25 give a cut of 150, leaving 50 units that show a quarter of the
      // source.
      float cut = r.w * (1 - amount), srcCut = src.w * (1 - amount);
      if (fillOrigin == 1) {  // from the right
        r.x += cut;
        src.x += srcCut;
      }
      r.w -= cut;
      src.w -= srcCut;
    } else {
      float cut = r.h * (1 - amount), srcCut = src.h * (1 - amount);
      if (fillOrigin == 0) {  // from the bottom: keep the lower part
        // y grows downwards, so keeping the lower part moves the top edge: a height of 100 at
        // amount 0.25 moves it by 75 and leaves 25.
        r.y += cut;
        src.y += srcCut;
      }
      r.h -= cut;
      src.h -= srcCut;
    }
  }
  DrawEffectQuad(args, sprite->PageFor(IsGrey()), src, m, r, tint);
}

// ---- 3. sliced ----------------------------------------------------------------------------

void Image::DrawSliced(DrawArgs& args, const Engine::Affine2& m, const Rect& r,
                       Engine::Color tint) {
  const Engine::SpriteBorder& b = sprite->border;
  // Borders shrink together when the rectangle is smaller than both borders.
  float sx = std::min(1.0f, r.w / std::max(1e-3f, b.left + b.right));
  // The small minimum keeps the division defined when both borders are zero; the scale then has no
  // effect, as it multiplies zero.
  float sy = std::min(1.0f, r.h / std::max(1e-3f, b.top + b.bottom));
  // The four cut lines across the rectangle. Width 100 with borders 20 and 30 cuts at 0, 20, 70
  // and 100; width 25 gives sx = 0.5 and cuts at 0, 10, 10 and 25, so the middle column is empty.
  float xs[4] = {r.x, r.x + b.left * sx, r.x + r.w - b.right * sx, r.x + r.w};
  float ys[4] = {r.y, r.y + b.top * sy, r.y + r.h - b.bottom * sy, r.y + r.h};
  float ppu = sprite->pixelsPerUnit;
  float sr = static_cast<float>(sprite->rect.x), st = static_cast<float>(sprite->rect.y);
  float sw = static_cast<float>(sprite->rect.w), sh = static_cast<float>(sprite->rect.h);
  // Borders are in units, so pixelsPerUnit turns them into page pixels. They are not shrunk by sx
  // or sy: a small rectangle squeezes the whole border art instead of cropping it.
  float us[4] = {sr, sr + b.left * ppu, sr + sw - b.right * ppu, sr + sw};
  float vs[4] = {st, st + b.top * ppu, st + sh - b.bottom * ppu, st + sh};
  Engine::Texture& page = sprite->PageFor(IsGrey());
  SDL_Rect parts[9];
  for (int i = 0; i < 9; ++i) {
    const int col = i % 3, row = i / 3;
    // Rows come one after another, so i = 5 is column 2 of row 1. Sizes are rounded on their own,
    // separately from the positions.
    parts[i] = {static_cast<int>(std::lround(us[col])), static_cast<int>(std::lround(vs[row])),
                static_cast<int>(std::lround(us[col + 1] - us[col])),
                static_cast<int>(std::lround(vs[row + 1] - vs[row]))};
  }
  page.LearnRegions(parts, 9);  // plain parts are filled, not stretched
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter) continue;
      Rect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      SDL_FRect src{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
      // Parts without area are skipped, such as the middle of a rectangle no larger than its
      // borders, or the edge of a side whose border is zero.
      if (part.w <= 0 || part.h <= 0 || src.w <= 0 || src.h <= 0) continue;
      auto corners = Corners(m, part);
      args.context.DrawQuad(page, src, corners.data(), tint, /*kept=*/true);
    }
  }
}

// ---- 4. radial ----------------------------------------------------------------------------

void Image::DrawRadial(DrawArgs& args, const Engine::Affine2& m, const Rect& r,
                       Engine::Color tint) {
  // Angles in degrees clockwise on screen from "up"; direction (sin, -cos) (y is down).
  static const float kStart[4] = {180.0f, 90.0f, 0.0f, 270.0f};  // bottom, right, top, left
  // Out-of-range origins are clamped to keep the index inside the table, so 7 starts from the left
  // like 3.
  float start = kStart[std::clamp(fillOrigin, 0, 3)];
  float sweep = 360.0f * std::clamp(fillAmount, 0.0f, 1.0f) * (fillClockwise ? 1.0f : -1.0f);
  Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  float hw = r.w / 2, hh = r.h / 2;
  // Walks from the centre along the angle until the first side is met. With hw = 50 and hh = 30,
  // 90 degrees gives t = 50, the right edge; a direction almost parallel to a side gets 1e9 for it
  // so that the other side decides.
  auto boundary = [&](float degrees) {
    float rad = degrees * Engine::kDegToRad;
    Vec2 d{std::sin(rad), -std::cos(rad)};
    float t = std::min(std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e9f,
                       std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e9f);
    return centre + d * t;
  };
  // Sample the sweep, adding the corners' angles so edges stay straight.
  std::vector<float> angles;
  // A square gives 45 degrees; hw = 100 and hh = 50 give about 63.4, and the other three corners
  // follow by symmetry.
  float cornerAngle = std::atan2(hw, hh) / Engine::kDegToRad;  // from up to the top-right
  float corners[4] = {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle};
  angles.push_back(0);
  for (float c : corners) {
    // A corner's angle may lie a full turn away from the start, so each is tried one turn back, as
    // is, and one turn on. Starting at 180 clockwise with amount 0.25, the corner at 225 lands at
    // 45, inside the 90 degree sweep, and is kept.
    for (float k = -360; k <= 360; k += 360) {
      float offset = c + k - start;  // relative to the start, signed by direction
      float along = fillClockwise ? offset : -offset;
      if (along > 0 && along < std::fabs(sweep)) angles.push_back(along);
    }
  }
  angles.push_back(std::fabs(sweep));
  std::sort(angles.begin(), angles.end());
  float sr = static_cast<float>(sprite->rect.x), st = static_cast<float>(sprite->rect.y);
  float sw = static_cast<float>(sprite->rect.w), sh = static_cast<float>(sprite->rect.h);
  Engine::Texture& page = sprite->PageFor(IsGrey());
  float tw = static_cast<float>(page.Width()), th = static_cast<float>(page.Height());
  // Maps a local point to its place in the sprite, then divides by the page size. The centre of a
  // sprite at x = 64, 32 wide, on a 256 wide page gets u = 80 / 256 = 0.3125.
  auto vertex = [&](Vec2 local) {
    float u = (sr + (local.x - r.x) / r.w * sw) / tw;
    float v = (st + (local.y - r.y) / r.h * sh) / th;
    return SDL_Vertex{ToSdl(m.Apply(local)), {tint.r, tint.g, tint.b, tint.a}, {u, v}};
  };
  std::vector<SDL_Vertex> vertices;
  float sign = fillClockwise ? 1.0f : -1.0f;
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    // Two samples that nearly coincide, as when the sweep ends right at a corner, would only add a
    // sliver without visible area.
    if (angles[i + 1] - angles[i] < 1e-4f) continue;
    vertices.push_back(vertex(centre));
    vertices.push_back(vertex(boundary(start + sign * angles[i])));
    vertices.push_back(vertex(boundary(start + sign * angles[i + 1])));
  }
  args.context.DrawTriangles(&page, vertices);
}

// ---- 5. hits ------------------------------------------------------------------------------

bool Image::HitTest(Engine::Vec2 worldPoint) const {
  if (!Graphic::HitTest(worldPoint)) return false;
  if (alphaHitTestMinimumThreshold <= 0 || !sprite) return true;
  // Alpha runs from 0 to 1, so a higher threshold can't be met and the page isn't read.
  if (alphaHitTestMinimumThreshold > 1) return false;
  Vec2 local = transform().InverseTransformPoint(worldPoint);
  Rect r = rectTransform().LocalRect();
  float fx = (local.x - r.x) / std::max(1e-3f, r.w), fy = (local.y - r.y) / std::max(1e-3f, r.h);
  float alpha = sprite->page->AlphaAt(sprite->rect.x + fx * sprite->rect.w,
                                      sprite->rect.y + fy * sprite->rect.h);
  return alpha >= alphaHitTestMinimumThreshold;
}

// ---- 6. raw image -------------------------------------------------------------------------

void RawImage::Draw(DrawArgs& args) {
  Rect r = rectTransform().LocalRect();
  Engine::Color tint = Tinted(DrawColor(), args.alpha);
  if (r.w <= 0 || r.h <= 0 || tint.a == 0) return;
  const Engine::Affine2& m = transform().LocalToWorld();
  if (!texture) {
    DrawFlat(args.context, m, r, tint);
    return;
  }
  // Size and pixels must come from the same texture, so the grey variant is chosen before the
  // source area is worked out.
  Engine::Texture& source = IsGrey() ? *texture->Grey() : *texture;
  float tw = static_cast<float>(source.Width()), th = static_cast<float>(source.Height());
  // Fractions become pixels: uvRect {0.5, 0, 0.5, 1} on a 256x128 texture selects {128, 0, 128,
  // 128}, the right half.
  SDL_FRect src{uvRect.x * tw, uvRect.y * th, uvRect.w * tw, uvRect.h * th};
  DrawEffectQuad(args, source, src, m, r, tint);
}

Engine::Vec2 RawImage::PreferredSize() const {
  return texture ? Vec2{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}
                 : Vec2{};
}

}  // namespace UI
