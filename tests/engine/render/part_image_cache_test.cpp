// Turned parts are turned once and copied after: the picture matches the geometry path within
// the cache's half-pixel and quarter-degree, one image serves every frame of a pose, and what
// is not a turned rectangle still goes through the geometry path.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"

namespace {

class PartImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, 240, 240, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(canvas_);
    context_ = std::make_unique<Engine::DrawContext>(renderer_);
    // A 64x48 picture: colour bands across, opaque.
    Engine::SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x)
        static_cast<uint32_t*>(pixels->pixels)[y * (pixels->pitch / 4) + x] =
            0xFF000000u | (x < 32 ? 0xD04020u : 0x2060E0u) | (y < 24 ? 0x00A000u : 0);
    part_ = std::make_unique<Engine::Texture>(std::move(pixels));
  }
  void TearDown() override {
    part_.reset();
    context_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(canvas_);
  }
  // The part turned by `degrees` around (120, 120), its corners tl, tr, br, bl.
  std::array<SDL_FPoint, 4> Turned(float degrees, float skew = 0) const {
    const float c = std::cos(degrees * Engine::kDegToRad), s = std::sin(degrees * Engine::kDegToRad);
    auto at = [&](float x, float y) { return SDL_FPoint{120 + x * c - y * s + skew * y, 120 + x * s + y * c}; };
    return {at(-32, -24), at(32, -24), at(32, 24), at(-32, 24)};
  }
  std::vector<uint32_t> Draw(const std::array<SDL_FPoint, 4>& corners) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    context_->DrawQuad(*part_, {0, 0, 64, 48}, corners.data(), Engine::Color::Hex(0xFFFFFF));
    SDL_RenderFlush(renderer_);
    const auto* texels = static_cast<const uint32_t*>(canvas_->pixels);
    return {texels, texels + 240 * 240};
  }
  // The same quad through the renderer's geometry path directly.
  std::vector<uint32_t> DrawAsGeometry(const std::array<SDL_FPoint, 4>& q) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Texture* texture = context_->Upload(*part_);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex v[4] = {{q[0], white, {0, 0}}, {q[1], white, {1, 0}}, {q[2], white, {1, 1}},
                             {q[3], white, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
    SDL_RenderFlush(renderer_);
    const auto* texels = static_cast<const uint32_t*>(canvas_->pixels);
    return {texels, texels + 240 * 240};
  }

  std::vector<uint32_t> Canvas() {
    SDL_RenderFlush(renderer_);
    const auto* texels = static_cast<const uint32_t*>(canvas_->pixels);
    return {texels, texels + 240 * 240};
  }
  void Background() {
    SDL_SetRenderDrawColor(renderer_, 30, 90, 50, 255);
    SDL_RenderClear(renderer_);
  }

  SDL_Surface* canvas_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Engine::DrawContext> context_;
  std::unique_ptr<Engine::Texture> part_;
};

TEST_F(PartImageTest, ATurnedPartLooksAsDrawnDirectlyAndOneImageServesThePose) {
  for (float degrees : {17.0f, 90.0f, 200.3f, 359.0f}) {
    const auto corners = Turned(degrees);
    const std::vector<uint32_t> expected = DrawAsGeometry(corners);
    EXPECT_EQ(Draw(corners), expected) << "a pose seen once is drawn directly";
    const std::vector<uint32_t> drawn = Draw(corners);  // the second time from its image
    long differing = 0, painted = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
      painted += (expected[i] & 0xFFFFFF) != 0;
      differing += (drawn[i] & 0xFFFFFF) != (expected[i] & 0xFFFFFF);
    }
    EXPECT_GT(painted, 2500) << degrees;
    // Only pixels along the edges and the band borders may move by the half pixel.
    EXPECT_LT(differing, painted / 10) << degrees;
  }
  const std::size_t images = context_->PartImages().ImageCount();
  EXPECT_EQ(images, 4u);
  Draw(Turned(17.0f));
  Draw(Turned(17.1f));  // the same half degree
  EXPECT_EQ(context_->PartImages().ImageCount(), images);
}

TEST_F(PartImageTest, SkewedQuadsTakeTheGeometryPathAndAGoneTextureTakesItsImages) {
  Draw(Turned(30.0f, /*skew=*/0.4f));
  EXPECT_EQ(context_->PartImages().ImageCount(), 0u);
  Draw(Turned(30.0f));
  Draw(Turned(30.0f));
  EXPECT_EQ(context_->PartImages().ImageCount(), 1u);
  part_.reset();
  EXPECT_EQ(context_->PartImages().ImageCount(), 0u);
  EXPECT_EQ(context_->PartImages().Bytes(), 0u);
}

// A picture mostly clear margin (a part in a box of its skeleton's size): drawn texel for pixel,
// leaving the margins out lands every pixel where the whole picture puts it.
TEST_F(PartImageTest, ClearMarginsAreLeftOutWithoutMovingAPixel) {
  auto margined = [] {
    Engine::SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, 100, 80, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(pixels.get(), nullptr, 0);
    for (int y = 30; y < 50; ++y)
      for (int x = 20; x < 70; ++x)
        static_cast<uint32_t*>(pixels->pixels)[y * (pixels->pitch / 4) + x] =
            (x == 20 ? 0x80000000u : 0xFF000000u) | static_cast<uint32_t>(x * 3 << 8 | y * 5);
    return pixels;
  };
  Engine::Texture whole(margined());                   // no source: drawn whole
  Engine::Texture trimmed(100, 80, [&] { return margined(); });
  ASSERT_TRUE(context_->Upload(trimmed));
  EXPECT_EQ(trimmed.ContentBounds().x, 20);
  EXPECT_EQ(trimmed.ContentBounds().w, 50);
  EXPECT_EQ(whole.ContentBounds().w, 100);
  const SDL_FPoint corners[4] = {{31, 17}, {131, 17}, {131, 97}, {31, 97}};
  std::vector<uint32_t> pictures[2];
  for (int i = 0; i < 2; ++i) {
    SDL_SetRenderDrawColor(renderer_, 10, 20, 30, 255);
    SDL_RenderClear(renderer_);
    context_->DrawQuad(i == 0 ? whole : trimmed, {0, 0, 100, 80}, corners,
                       Engine::Color::Hex(0xFFFFFF, 220));
    SDL_RenderFlush(renderer_);
    const auto* texels = static_cast<const uint32_t*>(canvas_->pixels);
    pictures[i].assign(texels, texels + 240 * 240);
  }
  EXPECT_TRUE(pictures[0] == pictures[1]);
}

}  // namespace

// A kept stretched part (a 9-slice edge) is stretched once, on its second draw at a size, and
// copied after: the pixels are exactly those of the renderer stretching it on every draw,
// opaque or translucent, tinted or not; of a stretch reaching off the canvas only the part that
// shows is kept.
TEST_F(PartImageTest, AStretchedPartLooksAsTheRendererStretchesItAndIsStretchedOnce) {
  Engine::SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, 16, 12, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x)
      static_cast<uint32_t*>(pixels->pixels)[y * (pixels->pitch / 4) + x] =
          static_cast<uint32_t>(40 + x * 13) << 24 | static_cast<uint32_t>(x * 15) << 16 |
          static_cast<uint32_t>(y * 20) << 8 | 0x60u;
  Engine::Texture translucent(std::move(pixels));
  struct Case {
    Engine::Texture* texture;
    SDL_FRect dst;
    uint32_t tint;
    uint8_t alpha;
    std::size_t images;  // cached images after drawing it twice
  };
  const std::vector<Case> cases = {
      {part_.get(), {10, 20, 150, 30}, 0xFFFFFF, 255, 1},   // opaque: replaces what is under it
      {&translucent, {5, 60, 200, 90}, 0xFFFFFF, 255, 2},   // blended
      {&translucent, {5, 60, 200, 90}, 0x80C0FF, 160, 2},   // tinted: the same image
      {&translucent, {-300, -90, 900, 800}, 0xFFFFFF, 255, 3},  // off the canvas: what shows is kept
  };
  for (const Case& c : cases) {
    Engine::Color tint = Engine::Color::Hex(c.tint);
    tint.a = c.alpha;
    const SDL_FPoint corners[4] = {{c.dst.x, c.dst.y},
                                   {c.dst.x + c.dst.w, c.dst.y},
                                   {c.dst.x + c.dst.w, c.dst.y + c.dst.h},
                                   {c.dst.x, c.dst.y + c.dst.h}};
    const SDL_FRect src{0, 0, static_cast<float>(c.texture->Width()),
                        static_cast<float>(c.texture->Height())};
    Background();
    SDL_Texture* handle = context_->Upload(*c.texture);
    ASSERT_TRUE(handle);
    SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(handle, tint.a);
    if (c.texture->IsOpaque()) SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer_, handle, nullptr, &c.dst);
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    const std::vector<uint32_t> expected = Canvas();
    for (int draw = 0; draw < 2; ++draw) {
      Background();
      context_->DrawQuad(*c.texture, src, corners, tint, /*kept=*/true);
      EXPECT_EQ(Canvas(), expected) << c.dst.w << "x" << c.dst.h << " draw " << draw;
    }
    EXPECT_EQ(context_->PartImages().ImageCount(), c.images) << c.dst.w << "x" << c.dst.h;
  }
  EXPECT_LE(context_->PartImages().Bytes(), (150u * 30u + 200u * 90u + 240u * 240u) * 4u);
}

// A kept part in a box mostly clear (a skeleton part over its skeleton's box) keeps only its
// painted pixels, stretched or turned: the picture is the renderer's own, texel for texel, and a
// part with nothing painted costs nothing.
TEST_F(PartImageTest, AKeptPartKeepsOnlyItsPaintedPixels) {
  auto boxed = [](bool painted) {
    Engine::SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, 100, 80, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(pixels.get(), nullptr, 0);
    for (int y = 30; painted && y < 50; ++y)
      for (int x = 20; x < 70; ++x)
        static_cast<uint32_t*>(pixels->pixels)[y * (pixels->pitch / 4) + x] =
            static_cast<uint32_t>(120 + x) << 24 | static_cast<uint32_t>(x * 3 << 8 | y * 5);
    return pixels;
  };
  Engine::Texture part(boxed(true)), clear(boxed(false));
  const SDL_FPoint stretched[4] = {{13, 9}, {163, 9}, {163, 129}, {13, 129}};
  Engine::Color tint = Engine::Color::Hex(0xC0E0FF);
  tint.a = 200;
  Background();
  context_->DrawQuad(part, {0, 0, 100, 80}, stretched, tint);  // not kept: the renderer's stretch
  const std::vector<uint32_t> expected = Canvas();
  for (int draw = 0; draw < 3; ++draw) {
    Background();
    context_->DrawQuad(part, {0, 0, 100, 80}, stretched, tint, /*kept=*/true);
    EXPECT_EQ(Canvas(), expected) << "draw " << draw;
  }
  ASSERT_EQ(context_->PartImages().ImageCount(), 1u);
  // The painted 50 x 20 texels stretched by 1.5, a texel of blur around them at most.
  EXPECT_LE(context_->PartImages().Bytes(), 78u * 33u * 4u);

  const auto turned = Turned(25.0f);  // 64 x 48 around (120, 120): the box's middle shows
  for (int draw = 0; draw < 2; ++draw) context_->DrawQuad(part, {18, 16, 64, 48}, turned.data(), tint);
  EXPECT_EQ(context_->PartImages().ImageCount(), 2u);
  const std::size_t bytes = context_->PartImages().Bytes();
  Background();
  const std::vector<uint32_t> before = Canvas();
  for (int draw = 0; draw < 2; ++draw) context_->DrawQuad(clear, {0, 0, 100, 80}, stretched, tint, true);
  EXPECT_EQ(Canvas(), before);
  EXPECT_EQ(context_->PartImages().ImageCount(), 3u);
  EXPECT_EQ(context_->PartImages().Bytes(), bytes);
}

// A kept panel whose middle is one opaque colour draws that middle as a fill of the tinted
// colour and copies only its rim: the pixels stay the renderer's own, whatever the tint.
TEST_F(PartImageTest, APlainMiddleIsFilledWithThePixelsOfTheTintedCopy) {
  Engine::SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const int rim = std::min(std::min(x, 39 - x), std::min(y, 39 - y));
      static_cast<uint32_t*>(pixels->pixels)[y * (pixels->pitch / 4) + x] =
          rim >= 4 ? 0xFFF6E7C1u
                   : static_cast<uint32_t>(rim * 60 + 20) << 24 | static_cast<uint32_t>(x * 6 << 16 | y * 6);
    }
  Engine::Texture panel(std::move(pixels));
  const SDL_FRect dst{7, 11, 220, 190};
  const SDL_FPoint corners[4] = {{dst.x, dst.y}, {dst.x + dst.w, dst.y}, {dst.x + dst.w, dst.y + dst.h}, {dst.x, dst.y + dst.h}};
  struct Case {
    uint32_t tint;
    uint8_t alpha;
  };
  // Over a band of another colour, so that the fill blends over pixels of two colours.
  auto under = [&] {
    Background();
    SDL_SetRenderDrawColor(renderer_, 200, 40, 90, 255);
    const SDL_Rect band{0, 0, 240, 100};
    SDL_RenderFillRect(renderer_, &band);
  };
  for (const Case& c : std::vector<Case>{{0xFFFFFF, 255}, {0x000000, 90}, {0xFFFFFF, 140}, {0x80C0FF, 255}, {0x3070A0, 200}}) {
    Engine::Color tint = Engine::Color::Hex(c.tint);
    tint.a = c.alpha;
    under();
    SDL_Texture* handle = context_->Upload(panel);
    ASSERT_TRUE(handle);
    SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(handle, tint.a);
    SDL_RenderCopyF(renderer_, handle, nullptr, &dst);
    const std::vector<uint32_t> expected = Canvas();
    for (int draw = 0; draw < 3; ++draw) {
      under();
      context_->DrawQuad(panel, {0, 0, 40, 40}, corners, tint, /*kept=*/true);
      EXPECT_EQ(Canvas(), expected) << std::hex << c.tint << std::dec << " alpha " << int(c.alpha) << " draw " << draw;
    }
  }
  EXPECT_EQ(context_->PartImages().ImageCount(), 1u);
}
