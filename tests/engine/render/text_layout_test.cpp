/*
 * Measures and rasterises short strings and judges them by line counts, by one width or height
 * against another, and by counting inked pixels, so that few checks depend on the exact shapes of
 * the glyphs. Style supplies the settings the tests vary, and finished textures are read back
 * through their alpha or their raw ARGB pixels. Exact numbers appear where they follow from the
 * settings alone, such as the cells of vertical text. The colour parser behind the tags is also
 * checked by itself.
 */
#include <gtest/gtest.h>

#include "engine/render/Color.h"
#include "engine/render/TextLayout.h"

namespace {

// A wrap of 0 sets no limit: the wrapping test measures its whole sentence on one line that way.
Engine::TextStyle Style(int size, int wrap = 0) {
  Engine::TextStyle style;
  style.pixelSize = size;
  style.wrapWidth = wrap;
  return style;
}

// Samples at texel centres, hence the 0.5 offsets, and adds 1 for each texel more than half
// opaque, so faint glyph edges do not count.
int InkedPixels(const Engine::Texture& texture) {
  int inked = 0;
  for (int y = 0; y < texture.Height(); ++y) {
    for (int x = 0; x < texture.Width(); ++x) inked += texture.AlphaAt(x + 0.5f, y + 0.5f) > 0.5f;
  }
  return inked;
}

TEST(TextLayout, ChineseAndLatinTextRenderWithGlyphs) {
  for (const char* text : {"英雄与怪物", "Heroes", "第3天 Day 3"}) {
    auto rendered = Engine::RasterizeText(text, Style(32));
    ASSERT_TRUE(rendered.texture) << text;
    // Catches a texture that was created but holds almost no ink, which the check above would let
    // pass.
    EXPECT_GT(InkedPixels(*rendered.texture), 80) << text;
    EXPECT_EQ(rendered.metrics.lineCount, 1);
  }
}

TEST(TextLayout, WrapsWordsAtTheWidthAndChineseBetweenAnyCharacters) {
  auto one = Engine::MeasureText("alpha beta gamma delta", Style(32));
  EXPECT_EQ(one.lineCount, 1);
  // Half the line plus 10 is less than the whole once the line is wider than 20 pixels, so a break
  // is forced.
  auto wrapped = Engine::MeasureText("alpha beta gamma delta", Style(32, one.width / 2 + 10));
  EXPECT_GE(wrapped.lineCount, 2);
  EXPECT_LE(wrapped.width, one.width / 2 + 10);
  EXPECT_GT(wrapped.height, one.height);

  auto chinese = Engine::MeasureText("中文没有空格也能换行的文本", Style(32, 100));
  // If a character is as wide as the 32 pixel size, three fit into 100 (96) and the thirteen need
  // five lines; four is the looser floor.
  EXPECT_GE(chinese.lineCount, 4);
  EXPECT_LE(chinese.width, 100);

  // The empty line between the two adjacent breaks counts too: "one", "two", "", "four".
  auto breaks = Engine::MeasureText("one\ntwo\n\nfour", Style(32));
  EXPECT_EQ(breaks.lineCount, 4);

  Engine::TextStyle spaced = Style(32);
  spaced.lineSpacing = 2.0f;
  EXPECT_GT(Engine::MeasureText("a\nb", spaced).height, Engine::MeasureText("a\nb", Style(32)).height);

  // A word longer than the line is cut between characters rather than overflowing.
  EXPECT_LE(Engine::MeasureText("Supercalifragilistic", Style(32, 80)).width, 80);
}

TEST(TextLayout, ColourTagsTintTheirCharactersAndAreNotDrawn) {
  EXPECT_EQ(Engine::StripRichTags("第<color=yellow>1</color>天"), "第1天");
  EXPECT_EQ(Engine::StripRichTags("<color=#FFEA00>x2</color> <b>"), "x2 <b>");
  EXPECT_EQ(Engine::MeasureText("<color=red>12</color>", Style(32)).width,
            Engine::MeasureText("12", Style(32)).width);
  Engine::TextStyle plain = Style(32);
  // With rich text off the tags are ordinary characters, so they take up width.
  plain.richText = false;
  EXPECT_GT(Engine::MeasureText("<color=red>12</color>", plain).width,
            Engine::MeasureText("12", plain).width);

  Engine::TextStyle white = Style(40);
  // The same letters on both sides put the colour border at the middle of the picture.
  auto rendered = Engine::RasterizeText("<color=#FF0000>ll</color>ll", white);
  ASSERT_TRUE(rendered.texture);
  const SDL_Surface* s = rendered.texture->Surface();
  int reds = 0, whites = 0;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      uint32_t p = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
      // Blended glyph edges are skipped, leaving pixels solid enough to be told apart by colour.
      // White fails the red test through its high blue.
      if ((p >> 24) < 200) continue;
      bool red = ((p >> 16) & 0xFF) > 200 && (p & 0xFF) < 60;
      (red ? reds : whites) += 1;
      if (red) {
        EXPECT_LT(x, s->w / 2 + 2);
      }
    }
  }
  EXPECT_GT(reds, 20);
  EXPECT_GT(whites, 20);
}

TEST(TextLayout, LetterSpacingWidensLinesAndVerticalTextTurnsLinesIntoColumns) {
  Engine::TextStyle spaced = Style(32);
  spaced.letterSpacing = 10;
  // Spacing goes between letters only: four letters have three gaps, 3 * 10 = 30.
  EXPECT_EQ(Engine::MeasureText("abcd", spaced).width, Engine::MeasureText("abcd", Style(32)).width + 30);

  Engine::TextStyle vertical = Style(40);
  vertical.vertical = true;
  auto columns = Engine::MeasureText("第一行\n二行", vertical);
  // A column is one 40 pixel cell wide, and the height is that of the longest line, three
  // characters.
  EXPECT_EQ(columns.width, 2 * 40);
  EXPECT_EQ(columns.height, 3 * 40);
  auto rendered = Engine::RasterizeText("第一行\n二", vertical);
  ASSERT_TRUE(rendered.texture);
  // The first line is the right column: the left column has ink only in its first cell.
  const Engine::Texture& t = *rendered.texture;
  auto inkIn = [&t](int x0, int y0) {
    int ink = 0;
    for (int y = y0; y < y0 + 40; ++y) {
      for (int x = x0; x < x0 + 40; ++x) ink += t.AlphaAt(x + 0.5f, y + 0.5f) > 0.5f;
    }
    return ink;
  };
  EXPECT_GT(inkIn(40, 80), 10);  // right column, third cell: 行
  EXPECT_GT(inkIn(0, 0), 10);    // left column, first cell: 二
  EXPECT_EQ(inkIn(0, 80), 0);
}

TEST(TextLayout, ColourNamesAndHexParse) {
  EXPECT_EQ(Engine::ParseColor("yellow"), Engine::Color::Hex(0xFFFF00));
  EXPECT_EQ(Engine::ParseColor("#FFEA00"), Engine::Color::Hex(0xFFEA00));
  // Eight digits carry the alpha in the last two.
  EXPECT_EQ(Engine::ParseColor("#2B1D1480"), Engine::Color::Hex(0x2B1D14, 0x80));
  EXPECT_FALSE(Engine::ParseColor("#12"));
  EXPECT_FALSE(Engine::ParseColor("mauve-ish"));
}

}  // namespace
