/*
 * Turns UTF-8 text with colour tags into measured lines and then into one texture. Parse makes a
 * flat list of glyphs, each with its colour index, font face and advance; BreakLines cuts that
 * list into index ranges; LayOut joins the two and adds the block's metrics. MeasureText stops
 * there, while RasterizeText draws from the same Block, so the drawn lines break exactly where the
 * measured ones do. Fonts come from the shared FontLibrary, and the only state kept here is the
 * rasterise counter.
 */
#include "engine/render/TextLayout.h"

// Index: 1. UTF-8 and rich tags  2. line breaking  3. measurement  4. rasterising

#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/render/Utf8.h"

namespace Engine {
namespace {

// Raised at the start of RasterizeText, so a call that ends without a texture counts too;
// measuring leaves it alone.
std::atomic<uint64_t> gRasterizeCount{0};

// ---- 1. UTF-8 and rich tags -------------------------------------------------------------

struct Glyph {
  uint32_t cp;
  int colorIndex;  // into Parsed::colors; 0 is the style's colour
  FontFace face;
  // Pixels to the next glyph, letter spacing included; 0 for a newline.
  int advance;
};

// The glyphs hold newlines but no tags or carriage returns. Colours are only appended, so an index
// stored in a glyph stays valid.
struct Parsed {
  std::vector<Glyph> glyphs;
  std::vector<Color> colors;
};

// Reads a tag starting at text[i] == '<'. Returns its length (0: not a tag we know).
size_t ReadTag(const std::string& text, size_t i, bool& opening, std::string& value) {
  size_t close = text.find('>', i);
  if (close == std::string::npos) return 0;
  // For "<color=red>" at i = 0, close is 10, the body is "color=red" and the length returned is
  // 11.
  std::string body = text.substr(i + 1, close - i - 1);
  if (body == "/color") {
    opening = false;
    return close - i + 1;
  }
  if (body.rfind("color=", 0) == 0) {
    value = body.substr(6);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
      value = value.substr(1, value.size() - 2);
    }
    // An unreadable colour rejects the whole tag, which then shows as plain text. Parse relies on
    // this test when it dereferences the same colour.
    if (!ParseColor(value)) return 0;
    opening = true;
    return close - i + 1;
  }
  return 0;
}

Parsed Parse(const std::string& text, const TextStyle& style) {
  Parsed parsed;
  parsed.colors.push_back(style.color);
  // Indices into parsed.colors of the tags now open. The bottom entry, the style's colour, is
  // never popped, so back() stays valid after a stray closing tag.
  std::vector<int> stack{0};
  FontLibrary& fonts = FontLibrary::Instance();
  size_t i = 0;
  while (i < text.size()) {
    if (style.richText && text[i] == '<') {
      bool opening = false;
      std::string value;
      if (size_t length = ReadTag(text, i, opening, value)) {
        if (opening) {
          Color c = *ParseColor(value);
          // The text's own alpha fades tagged parts as well: 128 in the tag and 128 in the style
          // give 128 * 128 / 255 = 64.
          c.a = static_cast<uint8_t>(c.a * style.color.a / 255);
          parsed.colors.push_back(c);
          stack.push_back(static_cast<int>(parsed.colors.size()) - 1);
        } else if (stack.size() > 1) {
          stack.pop_back();
        }
        i += length;
        continue;
      }
    }
    uint32_t cp = Engine::Utf8::Next(text, i);
    // Dropped so that "\r\n" breaks the line once and no glyph is looked up for it.
    if (cp == '\r') continue;
    FontFace face = cp == '\n' ? FontFace::Latin : fonts.FaceFor(cp);
    // The conditional covers the whole sum, so a newline gets neither an advance nor letter
    // spacing.
    int advance = cp == '\n' ? 0 : fonts.Advance(face, style.pixelSize, style.bold, cp) +
                                       style.letterSpacing;
    parsed.glyphs.push_back({cp, stack.back(), face, advance});
  }
  return parsed;
}

// ---- 2. line breaking -------------------------------------------------------------------

bool IsSpace(uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }
// Characters after which a line may break without a space (CJK ideographs, kana, CJK
// punctuation, full-width forms).
bool IsCjk(uint32_t cp) {
  // The first range also holds the wide space 0x3000; BreakLines tests IsSpace first, so that one
  // is treated as a space.
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FA1F);
}

struct Line {
  size_t begin = 0, end = 0;  // glyph range, trailing spaces excluded
  int width = 0;
};

// Greedy filling, one unit at a time. With 10-pixel glyphs and wrapWidth 50, "abc def" reaches 40
// after the space; "def" would make 70, so the first line is closed, trimmed to "abc" with width
// 30, and the second begins at glyph 4.
std::vector<Line> BreakLines(const std::vector<Glyph>& glyphs, int wrapWidth) {
  std::vector<Line> lines;
  Line line;
  size_t i = 0;
  auto finish = [&](size_t end) {
    line.end = end;
    while (line.end > line.begin && IsSpace(glyphs[line.end - 1].cp)) {
      line.width -= glyphs[--line.end].advance;
    }
    lines.push_back(line);
  };
  while (i < glyphs.size()) {
    if (glyphs[i].cp == '\n') {
      finish(i);
      // The next line starts past the newline, which belongs to no line. Text ending in a newline
      // therefore gets a last, empty line from the final finish().
      line = {i + 1, i + 1, 0};
      ++i;
      continue;
    }
    // One unit: a run of spaces, one CJK character, or a word up to the next break chance.
    size_t j = i;
    int unitWidth = 0;
    if (IsSpace(glyphs[i].cp)) {
      while (j < glyphs.size() && IsSpace(glyphs[j].cp)) unitWidth += glyphs[j++].advance;
    } else if (IsCjk(glyphs[i].cp)) {
      unitWidth = glyphs[j++].advance;
    } else {
      while (j < glyphs.size() && glyphs[j].cp != '\n' && !IsSpace(glyphs[j].cp) &&
             !IsCjk(glyphs[j].cp)) {
        unitWidth += glyphs[j++].advance;
      }
    }
    bool fits = wrapWidth <= 0 || line.width + unitWidth <= wrapWidth;
    bool lineEmpty = line.end == line.begin && i == line.begin;
    // Spaces join the line even past the wrap width, since finish() trims them from the range and
    // the width if the line ends there.
    if (fits || IsSpace(glyphs[i].cp)) {
      line.width += unitWidth;
      i = j;
      line.end = i;
      continue;
    }
    if (!lineEmpty) {  // wrap before this unit
      finish(i);
      // i stays put, so the same unit is measured again on the fresh line; lineEmpty is then true,
      // which keeps this from repeating forever.
      line = {i, i, 0};
      continue;
    }
    // A word wider than the whole line: break it between characters.
    while (i < j) {
      // The second test puts at least one glyph on each line, even one wider than wrapWidth. Ten
      // 10-pixel letters at wrapWidth 35 split into 3, 3, 3 and 1; the last piece stays open for
      // the units that follow.
      if (line.width + glyphs[i].advance > wrapWidth && line.end > line.begin) {
        finish(i);
        line = {i, i, 0};
      }
      line.width += glyphs[i].advance;
      ++i;
      line.end = i;
    }
  }
  finish(glyphs.size());
  // Spaces that opened a wrapped line are not drawn.
  for (size_t k = 1; k < lines.size(); ++k) {
    Line& l = lines[k];
    if (l.begin > 0 && glyphs[l.begin - 1].cp == '\n') continue;
    while (l.begin < l.end && IsSpace(glyphs[l.begin].cp)) l.width -= glyphs[l.begin++].advance;
  }
  return lines;
}

// ---- 3. measurement ---------------------------------------------------------------------

struct FaceMetrics {
  int ascent = 0, lineHeight = 0;
};

FaceMetrics MetricsOf(FontFace face, const TextStyle& style) {
  TTF_Font* font = FontLibrary::Instance().Get(face, style.pixelSize, style.bold);
  // Without a font the pixel size stands in for both values, so the layout still has a height.
  if (!font) return {style.pixelSize, style.pixelSize};
  return {TTF_FontAscent(font), TTF_FontHeight(font)};
}

struct Block {
  Parsed parsed;
  std::vector<Line> lines;
  TextMetrics metrics;
  // From a line's top down to the baseline shared by both faces.
  int ascent = 0;
  // Distance between the tops of two lines, or the side of a square cell in vertical text.
  int lineStep = 0;
};

Block LayOut(const std::string& text, const TextStyle& style) {
  Block block;
  block.parsed = Parse(text, style);
  // Empty text, or text made of tags alone, keeps zero metrics; a lineCount of 0 tells
  // RasterizeText to draw nothing.
  if (block.parsed.glyphs.empty()) return block;
  block.lines = BreakLines(block.parsed.glyphs, style.vertical ? 0 : style.wrapWidth);
  for (Line& line : block.lines) {
    // Spacing goes between characters, not after the last one.
    if (line.end > line.begin) line.width -= style.letterSpacing;
  }
  bool usesCjk = false;
  for (const Glyph& g : block.parsed.glyphs) usesCjk = usesCjk || g.face == FontFace::Cjk;
  FaceMetrics latin = MetricsOf(FontFace::Latin, style);
  FaceMetrics face = latin;
  if (usesCjk) {
    FaceMetrics cjk = MetricsOf(FontFace::Cjk, style);
    // The larger of each value leaves room for both faces on one baseline. It holds for the whole
    // block, so lines without CJK glyphs are as tall as the rest.
    face = {std::max(latin.ascent, cjk.ascent), std::max(latin.lineHeight, cjk.lineHeight)};
  }
  block.ascent = face.ascent;
  block.lineStep = static_cast<int>(std::lround(face.lineHeight * style.lineSpacing));
  int count = static_cast<int>(block.lines.size());
  block.metrics.lineCount = count;
  block.metrics.lineHeight = face.lineHeight;
  // The line spacing counts only between lines: height 40 at spacing 1.5 gives a step of 60, and
  // three lines take 40 + 2 * 60 = 160.
  block.metrics.height = face.lineHeight + (count - 1) * block.lineStep;
  for (const Line& line : block.lines) {
    block.metrics.width = std::max(block.metrics.width, line.width);
  }
  if (style.vertical) {
    int step = std::max(1, static_cast<int>(std::lround(style.pixelSize * style.lineSpacing)));
    size_t longest = 0;
    for (const Line& line : block.lines) longest = std::max(longest, line.end - line.begin);
    // Vertical text replaces the sizes above with whole cells: at step 40, two lines of 3 and 5
    // characters make 80 x 200.
    block.metrics.width = step * count;
    block.metrics.height = step * static_cast<int>(longest);
    block.lineStep = step;
  }
  return block;
}

}  // namespace

TextMetrics MeasureText(const std::string& text, const TextStyle& style) {
  return LayOut(text, style).metrics;
}

// ---- 4. rasterising ---------------------------------------------------------------------

RenderedText RasterizeText(const std::string& text, const TextStyle& style) {
  ++gRasterizeCount;
  RenderedText result;
  Block block = LayOut(text, style);
  result.metrics = block.metrics;
  // Text of newlines or trimmed spaces has lines but no width; it returns its metrics without a
  // texture.
  if (block.metrics.lineCount == 0 || block.metrics.width <= 0 || block.metrics.height <= 0) {
    return result;
  }
  int surfaceWidth = style.wrapWidth > 0 && !style.vertical
                         ? std::max(style.wrapWidth, block.metrics.width)
                         : block.metrics.width;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, surfaceWidth, block.metrics.height, 32,
                                                    SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return result;
  SDL_FillRect(surface.get(), nullptr, 0);
  FontLibrary& fonts = FontLibrary::Instance();
  const auto& glyphs = block.parsed.glyphs;
  if (style.vertical) {
    int step = block.lineStep, columns = static_cast<int>(block.lines.size());
    for (int column = 0; column < columns; ++column) {
      const Line& line = block.lines[column];
      // Counted from the right: with three columns of 40, column 0 starts at x = 80.
      int cellX = (columns - 1 - column) * step;
      for (size_t i = line.begin; i < line.end; ++i) {
        TTF_Font* font = fonts.Get(glyphs[i].face, style.pixelSize, style.bold);
        if (!font || IsSpace(glyphs[i].cp)) continue;
        std::string one;
        Utf8::Append(one, glyphs[i].cp);
        const Color& c = block.parsed.colors[glyphs[i].colorIndex];
        SurfacePtr glyph(TTF_RenderUTF8_Blended(font, one.c_str(), SDL_Color{c.r, c.g, c.b, c.a}));
        if (!glyph) continue;
        // Copies the glyph's colour and alpha as they are. Blending onto the clear surface would
        // multiply the colour by alpha here and again when the texture is drawn, darkening soft
        // edges.
        SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_NONE);
        // Skipped spaces still count in i, so they leave an empty cell.
        int cellY = static_cast<int>(i - line.begin) * step;
        SDL_Rect dst{cellX + (step - glyph->w) / 2, cellY + (step - glyph->h) / 2, glyph->w, glyph->h};
        SDL_BlitSurface(glyph.get(), nullptr, surface.get(), &dst);
      }
    }
    result.texture = std::make_shared<Texture>(std::move(surface));
    return result;
  }
  for (size_t lineIndex = 0; lineIndex < block.lines.size(); ++lineIndex) {
    const Line& line = block.lines[lineIndex];
    int x = 0;
    // The slack is shared out: a 120-pixel line on a 200-pixel surface starts at 40 when centred
    // and at 80 when right-aligned.
    if (style.align == TextHAlign::Center) x = (surfaceWidth - line.width) / 2;
    if (style.align == TextHAlign::Right) x = surfaceWidth - line.width;
    int top = static_cast<int>(lineIndex) * block.lineStep;
    size_t i = line.begin;
    while (i < line.end) {
      // One run: same face and colour.
      size_t j = i;
      std::string utf8;
      int runWidth = 0;
      while (j < line.end && glyphs[j].face == glyphs[i].face &&
             glyphs[j].colorIndex == glyphs[i].colorIndex) {
        Utf8::Append(utf8, glyphs[j].cp);
        runWidth += glyphs[j].advance;
        ++j;
      }
      TTF_Font* font = fonts.Get(glyphs[i].face, style.pixelSize, style.bold);
      const Color& c = block.parsed.colors[glyphs[i].colorIndex];
      if (font) {
        SDL_Color color{c.r, c.g, c.b, c.a};
        SurfacePtr run(TTF_RenderUTF8_Blended(font, utf8.c_str(), color));
        if (run) {
          SDL_SetSurfaceBlendMode(run.get(), SDL_BLENDMODE_NONE);
          // Lowers a face with a smaller ascent to the common baseline: 32 in a block of 40 starts
          // 8 pixels further down.
          SDL_Rect dst{x, top + block.ascent - TTF_FontAscent(font), run->w, run->h};
          // Keep the run inside its measured box so neighbours are not overwritten.
          SDL_Rect src{0, 0, std::min(run->w, runWidth + 2), run->h};
          dst.w = src.w;
          SDL_BlitSurface(run.get(), &src, surface.get(), &dst);
        }
      }
      // Moves by the measured width, not the rendered one, so later runs keep their places even
      // when this one could not be drawn.
      x += runWidth;
      i = j;
    }
  }
  result.texture = std::make_shared<Texture>(std::move(surface));
  return result;
}

// Uses the same ReadTag as Parse, so unknown tags stay in the text. Other bytes are copied one by
// one, which keeps multi-byte characters whole because '<' never occurs inside one.
std::string StripRichTags(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      bool opening;
      std::string value;
      if (size_t length = ReadTag(text, i, opening, value)) {
        i += length;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

uint64_t TextRasterizeCount() { return gRasterizeCount.load(); }

}  // namespace Engine
