/*
 * Follows SVG pictures from their text to the texels that get drawn. The first tests take the
 * steps singly: reading the root tag's size, fitting it to a pixel box, rasterising it, and
 * repeating edge texels into the gutter. The later ones load whole atlases and loose textures,
 * where pixels are made on demand and a budget limits their total. Several depend on the authored
 * pictures under Atlas/Common and Atlas/Chapter being found through the resource roots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/Atlas.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SvgRasterizer.h"
#include "tests/engine/support/ErrorLines.h"

namespace {

TEST(SvgRasterizer, ReadsSizeFromAttributesOrViewBoxAndRasterisesAtTheAskedSize) {
  ::Testing::ExpectErrorLines({"Atlas/Bad/Broken.svg"});
  EXPECT_EQ(Engine::ReadSvgSize(R"(<svg width="128" height="64px">)").width, 128);
  // A percentage gives no size, so both sides come from the last two viewBox numbers.
  Engine::SvgSize fromViewBox = Engine::ReadSvgSize(R"(<svg viewBox="0 0 240 120" width="100%">)");
  EXPECT_EQ(fromViewBox.width, 240);
  EXPECT_EQ(fromViewBox.height, 120);
  EXPECT_EQ(Engine::ReadSvgSize("<g/>").width, 0);

  const std::string square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                             R"(<rect width="10" height="10" fill="#FF0000"/></svg>)";
  // The asked 40 x 20 decides the surface size, not the 10 x 10 the picture declares.
  auto surface = Engine::RasterizeSvg(square, 40, 20, "test");
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->w, 40);
  EXPECT_EQ(surface->h, 20);
  // The pitch counts bytes, so a quarter of it is the step between rows of 32-bit texels. Row 10,
  // column 20 is the middle.
  uint32_t centre = static_cast<uint32_t*>(surface->pixels)[10 * (surface->pitch / 4) + 20];
  EXPECT_EQ(centre, 0xFFFF0000u);  // opaque red, ARGB

  Engine::Log::Capture capture;
  EXPECT_FALSE(Engine::RasterizeSvg("not svg at all", 8, 8, "Atlas/Bad/Broken.svg"));
  EXPECT_TRUE(capture.Contains("Atlas/Bad/Broken.svg"));
}

TEST(SvgRasterizer, ReadsTheRootSizeOnlyFromPlainNumbersOfTheRootTag) {
  struct Case {
    const char* text;
    float width, height;
  };
  const Case cases[] = {
      {R"(<svg width='30' height='20'>)", 30, 20},
      {R"(<svg stroke-width="3" width = " 12 px" height="8">)", 12, 8},   // not stroke-width
      {R"(<svg width="50%" height="10" viewBox="-5,-5, 64,32">)", 64, 32},  // % has no size
      {R"(<svg viewBox="0 0 10">)", 0, 0},                                // three numbers
      {R"(<svg width="10"><rect height="10"/></svg>)", 10, 0},            // child tags do not count
      {R"(<?xml version="1.0"?><svg xmlns="x" width="7" height="9">)", 7, 9},
      // A width beyond any float is no width (it once reached an int as NaN).
      {R"(<svg width="12345678901234567890123456789012345678901234567890" height="64">)", 0, 64},
  };
  for (const Case& c : cases) {
    const Engine::SvgSize size = Engine::ReadSvgSize(c.text);
    EXPECT_EQ(size.width, c.width) << c.text;
    EXPECT_EQ(size.height, c.height) << c.text;
  }
}

TEST(SvgRasterizer, CapsADeclaredSizeAtTheLongestSideAndNamesTheFile) {
  Engine::Log::Capture capture;
  // 100 x 50 units at 1.5 pixels each make 150 x 75, well under the cap, so nothing is logged.
  const Engine::SvgPixels normal = Engine::PixelSizeFor({100, 50}, 1.5f, "Atlas/Ok/Fine.svg");
  EXPECT_EQ(normal.width, 150);
  EXPECT_EQ(normal.height, 75);
  EXPECT_FALSE(capture.Contains("Fine.svg"));

  const Engine::SvgPixels huge = Engine::PixelSizeFor({100000, 500}, 1, "Atlas/Big/Huge.svg");
  EXPECT_EQ(huge.width, Engine::kMaxSvgSide);
  // The density drops so that the long side just fits, and the short side follows it. With a cap
  // of 8192 it becomes about 0.082, and 500 units round up to 41 pixels.
  EXPECT_EQ(huge.height, static_cast<int>(std::ceil(500 * huge.pixelsPerUnit)));
  EXPECT_LT(huge.pixelsPerUnit, 1);
  EXPECT_TRUE(capture.Contains("Atlas/Big/Huge.svg"));

  // A density that overflows the cap is capped just the same; nothing is ever 0 pixels.
  const Engine::SvgPixels dense = Engine::PixelSizeFor({64, 0.001f}, 1e30f, "Atlas/Big/Dense.svg");
  EXPECT_EQ(dense.width, Engine::kMaxSvgSide);
  // Fitting 64 units to the cap leaves 128 pixels per unit, so the height is 0.128 of a pixel and
  // rounds up to 1.
  EXPECT_EQ(dense.height, 1);
  EXPECT_TRUE(capture.Contains("Atlas/Big/Dense.svg"));

  // Sizes no reader gives still make a box of whole pixels.
  const float inf = std::numeric_limits<float>::infinity();
  // Converting an infinite or NaN float to int is undefined in C++, and comparisons with NaN are
  // false, so a plain range check can let it through. These sizes must be caught before the
  // conversion.
  for (const Engine::SvgSize odd : {Engine::SvgSize{inf, 64}, Engine::SvgSize{NAN, NAN}, Engine::SvgSize{-5, 0}}) {
    const Engine::SvgPixels pixels = Engine::PixelSizeFor(odd, 1, "Atlas/Odd/Odd.svg");
    EXPECT_GE(pixels.width, 1);
    EXPECT_LE(pixels.width, Engine::kMaxSvgSide);
    EXPECT_GE(pixels.height, 1);
    EXPECT_LE(pixels.height, Engine::kMaxSvgSide);
  }
}

// Works for 32-bit surfaces only and checks no bounds, so callers keep x and y within the surface.
// Rows may be padded, which is why the step comes from the pitch and not the width.
uint32_t TexelAt(const SDL_Surface& surface, int x, int y) {
  return static_cast<const uint32_t*>(surface.pixels)[y * (surface.pitch / 4) + x];
}

TEST(AtlasPacker, ExtrudeEdgesRepeatsTheEdgeTexelsOutwardsAndStopsAtThePage) {
  // The page is larger than the rect and its gutter together, so rows 0 and 8 and the columns from
  // 7 on must stay clear.
  Engine::SurfacePtr page(SDL_CreateRGBSurfaceWithFormat(0, 12, 9, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(page);
  SDL_FillRect(page.get(), nullptr, 0);
  const SDL_Rect rect{1, 3, 4, 3};  // one texel from the left page edge: a clipped gutter
  // The colour encodes the position, and x stays below 16, so no two texels share a value and a
  // copy from the wrong place shows. The opaque alpha sets them apart from the cleared page.
  auto picture = [&](int x, int y) { return 0xFF000000u | static_cast<uint32_t>(y * 16 + x); };
  for (int y = rect.y; y < rect.y + rect.h; ++y)
    for (int x = rect.x; x < rect.x + rect.w; ++x)
      static_cast<uint32_t*>(page->pixels)[y * (page->pitch / 4) + x] = picture(x, y);

  Engine::ExtrudeEdges(*page, rect, 2);

  for (int y = 0; y < page->h; ++y) {
    for (int x = 0; x < page->w; ++x) {
      const bool inGutter = x >= rect.x - 2 && x < rect.x + rect.w + 2 && y >= rect.y - 2 &&
                            y < rect.y + rect.h + 2;
      // Clamping gives the nearest texel of the rect, which for a gutter corner is the rect's
      // corner. Texel (6, 7) clamps to (4, 5) and expects 0xFF000054.
      const int nx = std::clamp(x, rect.x, rect.x + rect.w - 1);
      const int ny = std::clamp(y, rect.y, rect.y + rect.h - 1);
      const uint32_t expected = inGutter ? picture(nx, ny) : 0u;
      EXPECT_EQ(TexelAt(*page, x, y), expected) << "texel " << x << "," << y;
    }
  }
}

// Every sprite of the chrome atlas, at the window's usual densities: the gutter around its rect
// holds copies of its edge texels (so linear filtering never blends in clear texels) and the
// rect is exactly the rasterised size (UVs and 9-slice borders stay where they were).
TEST(Atlas, GutterAroundEverySpriteRepeatsItsEdgeTexels) {
  for (float density : {1.0f, 0.5f, 1.37f}) {
    auto atlas = Engine::Atlas::Load("Atlas/Common", density);
    ASSERT_GT(atlas->SpriteNames().size(), 10u);
    int checked = 0;
    for (const std::string& name : atlas->SpriteNames()) {
      auto sprite = atlas->GetSprite(name);
      const SDL_Surface& page = *sprite->page->Surface();
      const SDL_Rect& r = sprite->rect;
      // Partial pixels round up: Panel is 160 units wide, so at density 1.37 its 219.2 pixels
      // become 220.
      EXPECT_EQ(r.w, static_cast<int>(std::ceil(sprite->width * density))) << name;
      EXPECT_EQ(r.h, static_cast<int>(std::ceil(sprite->height * density))) << name;
      for (int y = r.y - 2; y < r.y + r.h + 2; ++y) {
        for (int x = r.x - 2; x < r.x + r.w + 2; ++x) {
          const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
          // The gutter is cut off at the page edge, so positions beyond it have no texel to
          // compare.
          if (inside || x < 0 || y < 0 || x >= page.w || y >= page.h) continue;
          const int nx = std::clamp(x, r.x, r.x + r.w - 1);
          const int ny = std::clamp(y, r.y, r.y + r.h - 1);
          ASSERT_EQ(TexelAt(page, x, y), TexelAt(page, nx, ny))
              << name << " at density " << density << ", gutter texel " << x << "," << y;
          ++checked;
        }
      }
    }
    // Without this the test would also pass if the loops had compared nothing.
    EXPECT_GT(checked, 0);
    // The stretched white square: its whole gutter is opaque white, like its edge.
    auto white = atlas->GetSprite("White");
    ASSERT_TRUE(white);
    const SDL_Rect& r = white->rect;
    EXPECT_EQ(TexelAt(*white->page->Surface(), r.x - 1, r.y - 1), 0xFFFFFFFFu);
    // This is the second texel past the right edge, the outermost one of the gutter.
    EXPECT_EQ(TexelAt(*white->page->Surface(), r.x + r.w + 1, r.y + r.h / 2), 0xFFFFFFFFu);
    // A 9-slice keeps its borders in reference units, whatever the density.
    EXPECT_EQ(atlas->GetSprite("Panel")->border.left, 48);
  }
}

TEST(Atlas, LoadsTheCommonChromeWithNineSliceBordersFromFileNames) {
  auto atlas = Engine::Sprites::GetAtlas("Atlas/Common");
  ASSERT_TRUE(atlas);
  auto panel = atlas->GetSprite("Panel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->width, 160);
  EXPECT_EQ(panel->border.left, 48);
  EXPECT_EQ(panel->border.bottom, 48);
  EXPECT_TRUE(atlas->GetSprite("IconCoin")->border.IsZero());
  // The last part of the path names the sprite and the rest names its atlas.
  EXPECT_EQ(Engine::Sprites::Load("Atlas/Common/ButtonGreen")->border.right, 56);
  for (const std::string& name : atlas->SpriteNames()) {
    auto sprite = atlas->GetSprite(name);
    // A rect reaching past its page would draw texels that don't belong to the sprite.
    EXPECT_LE(sprite->rect.x + sprite->rect.w, sprite->page->Width()) << name;
    EXPECT_LE(sprite->rect.y + sprite->rect.h, sprite->page->Height()) << name;
  }
}

// Loading an atlas rasterises nothing; a sprite's pixels are made when first drawn, go once
// the renderer holds them, and come back (and stay) for an alpha hit test.
TEST(Atlas, RasterisesASpriteWhenFirstDrawnAndKeepsItsPixelsOnlyWhenRead) {
  // The checks below need an atlas that nothing has drawn from yet.
  auto atlas = Engine::Atlas::Load("Atlas/Common", 1.0f);
  for (const std::string& name : atlas->SpriteNames()) {
    EXPECT_FALSE(atlas->GetSprite(name)->page->HasPixels()) << name;
  }
  auto heart = atlas->GetSprite("IconHeart");
  auto coin = atlas->GetSprite("IconCoin");
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  // The software renderer draws into the canvas surface, so the canvas has to outlive it and is
  // freed last.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
  {
    // The inner block ends the context before the renderer it uses is destroyed.
    Engine::DrawContext context(renderer);
    ASSERT_TRUE(context.Upload(*heart->page));
    EXPECT_FALSE(heart->page->HasPixels());  // the renderer's copy is the only one
    EXPECT_FALSE(coin->page->HasPixels());   // never drawn, never made

    const SDL_Rect& r = heart->rect;
    // Reading alpha needs pixels in main memory, so the page rasterises them again after the
    // upload dropped them.
    EXPECT_GT(heart->page->AlphaAt(r.x + r.w / 2.0f, r.y + r.h / 2.0f), 0.5f);  // made again
    EXPECT_LT(heart->page->AlphaAt(0, 0), 0.5f);
    // Marks the page for another upload, which this time must leave the pixels in place.
    heart->page->MarkChanged();
    ASSERT_TRUE(context.Upload(*heart->page));
    EXPECT_TRUE(heart->page->HasPixels());  // hit tests read them: kept
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(canvas);
}

// A resource root of its own holding pictures that each declare `side` x `side`.
struct HugePictures : ::testing::Test {
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("atlas_budget_" + std::to_string(::getpid()));
  std::vector<std::filesystem::path> savedRoots = Engine::Paths::ResourceRoots();

  // The new root goes in front of the others and does not replace them, so the authored atlases
  // can still be loaded in these tests.
  void SetUp() override { Engine::Paths::PrependResourceRoot(root); }
  void TearDown() override {
    // Drops the textures loaded from this root before its files go, so later tests don't meet
    // them.
    Engine::Sprites::Clear();
    Engine::Paths::SetResourceRoots(savedRoots);
    std::filesystem::remove_all(root);
  }
  // A single rect fills the picture, so the file stays tiny on disk however large a side it
  // declares.
  void Write(const std::string& file, int side) {
    std::filesystem::create_directories((root / file).parent_path());
    std::ofstream(root / file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\""
                               << side << "\"><rect width=\"" << side << "\" height=\"" << side
                               << "\" fill=\"#3070C0\"/></svg>";
  }
};

// Twenty-three pictures of 8192 x 8192 (each within the per-file cap) once took 4 GB to draw.
TEST_F(HugePictures, AnAtlasPastItsPixelBudgetIsRasterisedSmallerWithOneWarning) {
  // Each picture is exactly at the cap for one file, so only their sum can cause the shrinking.
  for (int i = 0; i < 23; ++i) Write("Atlas/Huge/Picture" + std::to_string(i) + ".svg", Engine::kMaxSvgSide);
  Engine::Log::Capture capture;
  auto atlas = Engine::Atlas::Load("Atlas/Huge", 1.0f);
  ASSERT_EQ(atlas->SpriteNames().size(), 23u);
  double pixels = 0;
  for (const std::string& name : atlas->SpriteNames()) {
    const auto sprite = atlas->GetSprite(name);
    pixels += static_cast<double>(sprite->rect.w) * sprite->rect.h;
    EXPECT_EQ(sprite->width, Engine::kMaxSvgSide) << "the sprite keeps its size in units";
    // A picture's area falls with the square of the density, so below 0.25 each side is under a
    // quarter and the area under a sixteenth of what was declared.
    EXPECT_LT(sprite->pixelsPerUnit, 0.25f);
  }
  // Within the budget but for the sides rounded up to whole pixels.
  EXPECT_LE(pixels, 1.01 * Engine::Atlas::kPixelBudget);
  // The lower bound shows that the pictures shrink only as far as the budget demands.
  EXPECT_GT(pixels, 0.95 * Engine::Atlas::kPixelBudget);
  // The warning belongs to the atlas as a whole, not to each of its 23 pictures.
  EXPECT_EQ(capture.Count("Atlas/Huge"), 1) << capture.Text();
  EXPECT_TRUE(capture.Contains("more than its budget")) << capture.Text();

  // One picture, drawn, is the smaller one.
  const auto first = atlas->GetSprite("Picture0");
  SDL_Surface* drawn = first->page->Surface();
  ASSERT_NE(drawn, nullptr);
  // The page is the picture plus a gutter of two texels on either side, hence the 4.
  EXPECT_EQ(drawn->w, first->rect.w + 4);

  // The authored atlases stay within it.
  capture.Clear();
  // Only the log matters here, so the loaded atlas is dropped at once.
  Engine::Atlas::Load("Atlas/Chapter", 1.0f);
  EXPECT_FALSE(capture.Contains("budget")) << capture.Text();
}

TEST_F(HugePictures, LoosePicturesPastTheirBudgetAreRasterisedSmallerWithOneWarning) {
  // Loose textures belong to no atlas and draw on a budget they share through Sprites.
  for (int i = 0; i < 3; ++i) Write("Textures/Loose" + std::to_string(i) + ".svg", Engine::kMaxSvgSide);
  Engine::Log::Capture capture;
  double pixels = 0;
  for (int i = 0; i < 3; ++i) {
    const auto texture = Engine::Sprites::LoadTexture("Textures/Loose" + std::to_string(i));
    ASSERT_NE(texture, nullptr);
    pixels += static_cast<double>(texture->Width()) * texture->Height();
  }
  // Rounding both sides up adds at most about one row and one column to a picture, which two
  // longest sides for each of the three cover.
  EXPECT_LE(pixels, Engine::Sprites::kPictureBudget + 3 * 2 * Engine::kMaxSvgSide);
  // The count spans all three loads, so a later picture must not repeat the warning.
  EXPECT_EQ(capture.Count("rasterised smaller"), 1) << capture.Text();
}

TEST(Atlas, MissingSpritesAndFoldersAreLoggedByName) {
  ::Testing::ExpectErrorLines({"NoSuchSprite", "Atlas/NoSuchAtlas", "../etc"});
  Engine::Log::Capture capture;
  EXPECT_FALSE(Engine::Sprites::Load("Atlas/Common/NoSuchSprite"));
  // The line names both the atlas and the sprite, which tells a missing picture from a missing
  // folder.
  EXPECT_TRUE(capture.Contains("Atlas/Common: no sprite NoSuchSprite"));
  EXPECT_FALSE(Engine::Sprites::Load("Atlas/NoSuchAtlas/Gold"));
  EXPECT_TRUE(capture.Contains("Atlas/NoSuchAtlas"));
  EXPECT_FALSE(Engine::Sprites::Load("../etc/passwd"));
}

TEST(Texture, GreyCopyIsDesaturatedAndKeepsAlpha) {
  auto sprite = Engine::Sprites::Load("Atlas/Common/IconHeart");
  ASSERT_TRUE(sprite);
  // The grey page has the same layout as the colour page, so the sprite's rect and the centre
  // computed from it hold for both.
  Engine::Texture& grey = sprite->PageFor(true);
  const SDL_Surface* colour = sprite->page->Surface();
  int cx = sprite->rect.x + sprite->rect.w / 2, cy = sprite->rect.y + sprite->rect.h / 2;
  uint32_t original = static_cast<uint32_t*>(colour->pixels)[cy * (colour->pitch / 4) + cx];
  uint32_t desaturated = static_cast<uint32_t*>(grey.Surface()->pixels)[cy * (grey.Surface()->pitch / 4) + cx];
  // In ARGB order red is bits 16 to 23 and blue the lowest eight. They must differ here, since a
  // centre that was grey already would prove nothing.
  EXPECT_NE((original >> 16) & 0xFF, original & 0xFF);  // the heart is red
  EXPECT_EQ((desaturated >> 16) & 0xFF, desaturated & 0xFF);
  // Together with the line before, this makes red, green and blue all equal.
  EXPECT_EQ((desaturated >> 8) & 0xFF, desaturated & 0xFF);
  EXPECT_EQ(desaturated >> 24, original >> 24);
}

}  // namespace
