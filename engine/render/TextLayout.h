#pragma once
// Text measurement and rasterising: UTF-8, rich colour tags ("<color=yellow>1</color>",
// "<color=#FFEA00>x2</color>", nested), "\n" line breaks, word wrapping (Chinese wraps at
// any character), left/centre/right alignment and line spacing. All sizes are pixels.
//
// RasterizeText draws one texture for the whole block; callers keep it until the text or its
// style changes (the UI Text element does), so unchanged text costs nothing per frame.
// TextRasterizeCount() counts rasterisations so tests can prove that.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class TextHAlign { Left, Center, Right };

struct TextStyle {
  int pixelSize = 32;
  bool bold = false;
  Color color = Palette::White;   // colour of text outside colour tags (alpha kept apart)
  TextHAlign align = TextHAlign::Left;
  float lineSpacing = 1.0f;      // multiplies the font's line height
  bool richText = true;          // read <color> tags; otherwise they are plain characters
  int wrapWidth = 0;             // pixels; 0 or less: no wrapping
  int letterSpacing = 0;         // extra pixels between consecutive characters of a line
  // Columns instead of lines: each line runs downwards, the first line is the rightmost column;
  // characters and columns are lineSpacing x pixelSize apart, each glyph centred in its cell.
  // Wrapping does not apply.
  bool vertical = false;
  bool operator==(const TextStyle&) const = default;
};

struct TextMetrics {
  int width = 0;       // widest line, pixels
  int height = 0;      // all lines, pixels
  int lineCount = 0;
  int lineHeight = 0;  // one line, before spacing
};

TextMetrics MeasureText(const std::string& text, const TextStyle& style);

struct RenderedText {
  std::shared_ptr<Texture> texture;  // null for empty text
  TextMetrics metrics;
  // The surface is `boxWidth` wide when wrapping (so alignment holds), else the text's width.
};
RenderedText RasterizeText(const std::string& text, const TextStyle& style);

// The text without its rich tags ("<color=red>5</color>" -> "5").
std::string StripRichTags(const std::string& text);

// Number of RasterizeText calls since start (tests prove caching with it).
uint64_t TextRasterizeCount();

}  // namespace Engine
