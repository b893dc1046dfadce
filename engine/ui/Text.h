#pragma once
// A text element: Latin and Chinese text with wrapping, alignment, line spacing, rich colour
// tags and an optional outline.
//
//   auto* label = object->AddComponent<UI::Text>();
//   label->text = "第<color=yellow>1</color>天";
//   label->fontSize = 40; label->alignment = UI::Text::Anchor::MiddleCenter;
//
// Fields may be set at any time. The text is rasterised once into a texture at the size it is
// shown at, and again only when something that changes its pixels changes (text, size, colour,
// wrap width, style); alpha and movement never re-rasterise. Text is not a raycast target by
// default (labels are decorative).

#include <memory>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace UI {

class Text : public Graphic {
 public:
  enum class Anchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
  };

  Text() { raycastTarget = false; }

  std::string text;
  int fontSize = 36;           // reference units
  bool bold = false;
  Anchor alignment = Anchor::UpperLeft;
  float lineSpacing = 1.0f;
  bool wrap = true;            // wrap at the rectangle's width; false: one long line per \n
  bool richText = true;
  Engine::Color outlineColor = Engine::Color::Hex(0x2B1D14);
  float outlineWidth = 0;      // reference units; 0: no outline
  float letterSpacing = 0;     // reference units between consecutive characters
  bool vertical = false;       // lines become columns, right to left (see TextLayout.h)

  // Size of the text at fontSize, unscaled: width without wrapping, height when wrapped at
  // `width` (<= 0: no wrapping). Measures only; nothing is rasterised.
  float PreferredWidth() const;
  float PreferredHeight(float width) const;
  Engine::Vec2 PreferredSize() const override;

  void Draw(DrawArgs& args) override;

  // The texture of the last drawing (null before the first draw or for empty text).
  const Engine::Texture* RenderedTexture() const { return rendered_.texture.get(); }
  // Times this element rasterised its text (the cache is working when it stays put).
  int RasterizeCount() const { return rasterizeCount_; }

 private:
  Engine::TextStyle StyleAt(float pixelsPerUnit, float widthUnits) const;

  std::string cachedText_;
  Engine::TextStyle cachedStyle_;
  Engine::Color cachedOutline_{};
  float cachedOutlineWidth_ = -1;
  Engine::RenderedText rendered_;
  Engine::RenderedText outline_;
  float cachedPixelsPerUnit_ = 0;
  float cachedBase_ = 0;
  int rasterizeCount_ = 0;
};

}  // namespace UI
