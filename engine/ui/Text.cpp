/*
 * Rasterises a string into a texture and draws it as a quad placed by the alignment, over an
 * optional outline. StyleAt converts reference units to pixels for both measuring and drawing, so
 * the two agree on the style. Draw first picks a pixel density, then compares the resulting style
 * and text with the cached ones, and rasterises only on a difference. Positions are worked out in
 * local units and the object's matrix carries them to the canvas.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"

namespace UI {

Engine::TextStyle Text::StyleAt(float pixelsPerUnit, float widthUnits) const {
  Engine::TextStyle style;
  style.pixelSize = std::max(2, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
  style.bold = bold;
  Engine::Color c = DrawColor();
  // Keeping alpha out of the style means a fade does not count as a change and the cached texture
  // stays in use.
  style.color = {c.r, c.g, c.b, 255};  // alpha is applied when drawing
  // Anchor lists three columns per row, so MiddleRight, number 5, gives column 2 here and row 1 in
  // Draw.
  int column = static_cast<int>(alignment) % 3;
  style.align = column == 0   ? Engine::TextHAlign::Left
                : column == 1 ? Engine::TextHAlign::Center
                              : Engine::TextHAlign::Right;
  style.lineSpacing = lineSpacing;
  style.richText = richText;
  style.letterSpacing = static_cast<int>(std::lround(letterSpacing * pixelsPerUnit));
  style.vertical = vertical;
  // 0 stands for no wrapping, so a very narrow rectangle is held at 1 pixel or more to go on
  // wrapping.
  style.wrapWidth = wrap && widthUnits > 0
                        ? std::max(1, static_cast<int>(std::floor(widthUnits * pixelsPerUnit)))
                        : 0;
  return style;
}

float Text::PreferredWidth() const {
  // At a density of 1, pixels equal reference units, and a width of 0 switches wrapping off.
  return static_cast<float>(Engine::MeasureText(text, StyleAt(1, 0)).width);
}

float Text::PreferredHeight(float width) const {
  return static_cast<float>(Engine::MeasureText(text, StyleAt(1, width)).height);
}

Engine::Vec2 Text::PreferredSize() const {
  auto metrics = Engine::MeasureText(text, StyleAt(1, 0));
  return {static_cast<float>(metrics.width), static_cast<float>(metrics.height)};
}

void Text::Draw(DrawArgs& args) {
  if (text.empty()) return;
  Engine::Rect r = rectTransform().LocalRect();
  Engine::Vec2 scale = transform().LossyScale();
  // Density follows the horizontal scale only. The absolute value serves mirrored objects, and the
  // lower limit keeps later divisions by it away from zero.
  float wanted = args.pixelsPerUnit * std::max(1e-3f, std::fabs(scale.x));
  // A scale tween (a punch on a button) would re-rasterise every frame; keep the last density
  // while the scale stays within a quarter of it and let the renderer scale the texture.
  float ppu = wanted;
  // Text rasterised at 2 is kept for a wanted 2.4 (ratio 1.2) but redone for 2.6 (1.3). A change
  // in the canvas density itself always takes the new value.
  if (cachedPixelsPerUnit_ > 0 && cachedBase_ == args.pixelsPerUnit &&
      wanted / cachedPixelsPerUnit_ > 0.8f && wanted / cachedPixelsPerUnit_ < 1.25f) {
    ppu = cachedPixelsPerUnit_;
  }
  cachedBase_ = args.pixelsPerUnit;
  Engine::TextStyle style = StyleAt(ppu, r.w);
  if (!(style == cachedStyle_) || text != cachedText_ || ppu != cachedPixelsPerUnit_ ||
      !rendered_.texture || outlineColor != cachedOutline_ ||
      outlineWidth != cachedOutlineWidth_) {
    rendered_ = Engine::RasterizeText(text, style);
    outline_ = {};
    if (outlineWidth > 0) {
      Engine::TextStyle plain = style;
      plain.color = {outlineColor.r, outlineColor.g, outlineColor.b, 255};
      // Colour tags would override the outline colour, so the ring is made from the text with its
      // tags stripped.
      plain.richText = false;
      outline_ = Engine::RasterizeText(richText ? Engine::StripRichTags(text) : text, plain);
    }
    cachedText_ = text;
    cachedStyle_ = style;
    cachedPixelsPerUnit_ = ppu;
    cachedOutline_ = outlineColor;
    cachedOutlineWidth_ = outlineWidth;
    ++rasterizeCount_;
  }
  if (!rendered_.texture) return;
  Engine::Texture& texture = IsGrey() ? *rendered_.texture->Grey() : *rendered_.texture;
  // Dividing by the density the texture was made at gives its size in units, which stays right
  // when an older density is kept.
  float w = texture.Width() / ppu, h = texture.Height() / ppu;
  int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  float x = r.x, y = r.y;
  // Only unwrapped text is shifted by column here. Wrapped text starts at the left edge and has
  // its lines aligned within the wrap width by style.align.
  if (style.wrapWidth == 0) x = column == 0 ? r.x : column == 1 ? r.x + (r.w - w) / 2 : r.x + r.w - w;
  if (row == 1) y = r.y + (r.h - h) / 2;
  if (row == 2) y = r.y + r.h - h;
  // Snap to whole output pixels so glyphs stay crisp.
  x = std::round(x * ppu) / ppu;
  y = std::round(y * ppu) / ppu;
  const Engine::Affine2& m = transform().LocalToWorld();
  // The colour is already in the texture, so the tint is white and carries only the alpha.
  Engine::Color tint = Engine::FadeAlpha({255, 255, 255, DrawColor().a}, args.alpha);
  SDL_FRect src{0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
  if (outline_.texture) {
    Engine::Texture& ring = IsGrey() ? *outline_.texture->Grey() : *outline_.texture;
    float o = outlineWidth;
    const float kDirections[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1},
                                     {-0.7f, -0.7f}, {0.7f, -0.7f}, {-0.7f, 0.7f}, {0.7f, 0.7f}};
    // The ring is the same text drawn eight times around the centre, before the main quad so that
    // it lies beneath. The 0.7 steps give diagonals a length of about 0.99, close to the straight
    // ones, for an even outline.
    for (const auto& d : kDirections) {
      auto corners = Corners(m, {x + d[0] * o, y + d[1] * o, w, h});
      args.context.DrawQuad(ring, src, corners.data(), tint);
    }
  }
  DrawEffectQuad(args, texture, src, m, {x, y, w, h}, tint);
}

}  // namespace UI
