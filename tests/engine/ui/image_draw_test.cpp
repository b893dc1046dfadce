#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Runtime.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace {

// Draws onto a 200x200 software canvas (1 unit = 1 pixel) and reads pixels back.
class ImageDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    context_ = std::make_unique<Engine::DrawContext>(renderer_);
    ui_.SetAutoDraw(false);
    ui_.SetScreenSize({200, 200});
    canvas_->GetComponent<UI::CanvasScaler>()->SetEnabled(false);  // 1 unit = 1 pixel
  }
  void TearDown() override {
    context_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  UI::Image* Square(const char* sprite) {
    Engine::GameObject* object = UI::Factory::Element("Square", canvas_, {200, 200});
    object->GetComponent<UI::RectTransform>()->Stretch();
    return UI::Factory::AddImage(object, sprite);
  }
  void Render() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    ui_.UpdateLayout();
    ui_.Draw(*context_);
    SDL_RenderPresent(renderer_);
  }
  uint32_t Pixel(int x, int y) const {
    return static_cast<uint32_t*>(surface_->pixels)[y * (surface_->pitch / 4) + x] & 0xFFFFFF;
  }
  bool Lit(int x, int y) const { return Pixel(x, y) != 0; }
  // Channels of two pictures that differ by more than 1 (blending may round the other way).
  static int DifferingChannels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int differing = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
      for (int shift : {0, 8, 16}) {
        const int da = static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF);
        differing += da > 1 || da < -1;
      }
    }
    return differing;
  }

  Engine::Runtime runtime_;
  UI::UISystem& ui_ = UI::UISystem::Get();
  Engine::GameObject* canvas_ = UI::Factory::RootCanvas("Canvas");
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Engine::DrawContext> context_;
};

TEST_F(ImageDrawTest, RadialFillCoversItsShareClockwiseFromTheOrigin) {
  UI::Image* image = Square("Atlas/Common/White");
  image->type = UI::Image::Type::Filled;
  image->fillMethod = UI::Image::FillMethod::Radial360;
  image->fillOrigin = 2;  // top
  image->fillAmount = 0.25f;
  Render();
  EXPECT_TRUE(Lit(150, 50));   // top-right quarter
  EXPECT_FALSE(Lit(50, 50));   // top-left
  EXPECT_FALSE(Lit(150, 150));
  image->fillAmount = 0.75f;
  Render();
  EXPECT_TRUE(Lit(150, 150));
  EXPECT_TRUE(Lit(50, 150));
  EXPECT_FALSE(Lit(50, 50));
  image->fillClockwise = false;
  Render();
  EXPECT_TRUE(Lit(50, 50));
  EXPECT_FALSE(Lit(150, 50));
}

TEST_F(ImageDrawTest, LinearFillsKeepTheirOriginSide) {
  UI::Image* image = Square("Atlas/Common/White");
  image->type = UI::Image::Type::Filled;
  image->fillAmount = 0.3f;
  Render();
  EXPECT_TRUE(Lit(50, 100));
  EXPECT_FALSE(Lit(70, 100));
  image->fillMethod = UI::Image::FillMethod::Vertical;  // origin 0: from the bottom
  Render();
  EXPECT_TRUE(Lit(100, 180));
  EXPECT_FALSE(Lit(100, 120));
}

TEST_F(ImageDrawTest, CornerColoursBlendAcrossTheQuad) {
  UI::Image* image = Square("Atlas/Common/White");
  Engine::Color red = Engine::Color::Hex(0xFF0000), blue = Engine::Color::Hex(0x0000FF);
  image->cornerColors = std::array<Engine::Color, 4>{red, red, blue, blue};
  Render();
  EXPECT_GT((Pixel(100, 3) >> 16) & 0xFF, 220u);
  EXPECT_GT(Pixel(100, 196) & 0xFF, 220u);
  uint32_t middle = Pixel(100, 100);
  EXPECT_NEAR(static_cast<int>((middle >> 16) & 0xFF), 128, 20);
  EXPECT_NEAR(static_cast<int>(middle & 0xFF), 128, 20);
}

TEST_F(ImageDrawTest, SlicedImageKeepsItsBordersAtAnySize) {
  // The panel's outline is 6 units from each edge, whatever the stretch.
  UI::Image* image = Square("Atlas/Common/Panel");
  image->type = UI::Image::Type::Sliced;
  Render();
  uint32_t outline = Pixel(100, 4), inside = Pixel(100, 100);
  EXPECT_LT((outline >> 16) & 0xFF, 80u);   // dark outline
  EXPECT_GT((inside >> 16) & 0xFF, 200u);   // parchment
  EXPECT_LT((Pixel(4, 100) >> 16) & 0xFF, 80u);
}

}  // namespace

// A one-colour sprite stretched into a coloured area is drawn as a fill: the same pixels as
// copying its texels, at full and partial alpha and at a fractional position.
TEST_F(ImageDrawTest, AOneColourSpriteIsFilledWithTheSamePixelsAsACopy) {
  auto white = Engine::Sprites::Load("Atlas/Common/White");
  ASSERT_TRUE(white);
  // The same texels in a texture made from a surface: never known as one colour, so copied.
  auto copied = std::make_shared<Engine::Texture>(
      Engine::SurfacePtr(SDL_DuplicateSurface(white->page->Surface())));
  ASSERT_TRUE(white->page->OpaqueColour());
  ASSERT_FALSE(copied->OpaqueColour());
  const SDL_FRect src{static_cast<float>(white->rect.x), static_cast<float>(white->rect.y),
                      static_cast<float>(white->rect.w), static_cast<float>(white->rect.h)};
  const SDL_FPoint corners[4] = {{10.4f, 20.6f}, {150.5f, 20.6f}, {150.5f, 90.2f}, {10.4f, 90.2f}};
  for (Engine::Color tint : {Engine::Color::Hex(0x72BCE5), Engine::Color::Hex(0x5A3718, 128)}) {
    std::vector<uint32_t> pictures[2];
    for (int path = 0; path < 2; ++path) {
      SDL_SetRenderDrawColor(renderer_, 40, 80, 120, 255);
      SDL_RenderClear(renderer_);
      context_->DrawQuad(path == 0 ? *white->page : *copied, src, corners, tint);
      SDL_RenderFlush(renderer_);
      for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) pictures[path].push_back(Pixel(x, y));
    }
    const int differing = DifferingChannels(pictures[0], pictures[1]);
    EXPECT_EQ(differing, 0) << "tint alpha " << int(tint.a);
    EXPECT_EQ(Pixel(80, 50), pictures[1][50 * 200 + 80]);
    EXPECT_EQ(Pixel(5, 50), 0x285078u);  // outside: untouched
  }
}

// Whatever lies under a graphic that paints the whole screen opaquely is not drawn at all; a
// translucent or partial cover leaves it drawn.
TEST_F(ImageDrawTest, GraphicsUnderAnOpaqueFullScreenCoverAreNotDrawn) {
  Square("Atlas/Common/IconHeart");
  Square("Atlas/Common/IconCoin");
  UI::Image* cover = Square("Atlas/Common/White");
  cover->color = Engine::Color::Hex(0x7CC65A);
  Render();  // the cover's pixels are made on its first draw; from then on it is known opaque
  Render();
  EXPECT_EQ(ui_.GraphicsDrawnLastFrame(), 1);
  EXPECT_EQ(Pixel(100, 100), 0x7CC65Au);

  cover->color = Engine::Color::Hex(0x7CC65A, 200);
  Render();
  EXPECT_EQ(ui_.GraphicsDrawnLastFrame(), 3);

  cover->color = Engine::Color::Hex(0x7CC65A);
  cover->rectTransform().sizeDelta = {-2, 0};  // one unit short each side
  Render();
  EXPECT_EQ(ui_.GraphicsDrawnLastFrame(), 3);
}

// The plain parts of a 9-slice (its middle, its edges) are filled when stretched: the same
// pixels as stretching their texels; a part with any other texel is still copied.
TEST_F(ImageDrawTest, PlainPartsOfASlicedPictureAreFilledWithTheSamePixels) {
  auto picture = [] {
    Engine::SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(pixels.get(), nullptr, 0xFF8C5A2Bu);
    const SDL_Rect corner{0, 0, 10, 10};
    SDL_FillRect(pixels.get(), &corner, 0x80FFFFFFu);
    return pixels;
  };
  Engine::Texture learnt(30, 30, picture);
  Engine::Texture copied(picture());
  const SDL_Rect parts[2] = {{10, 10, 10, 10}, {0, 0, 10, 10}};
  learnt.LearnRegions(parts, 2);
  ASSERT_TRUE(learnt.RegionColour(parts[0]));
  EXPECT_FALSE(learnt.RegionColour(parts[1]));  // translucent: copied
  const SDL_FPoint corners[4] = {{20, 30}, {170, 30}, {170, 130}, {20, 130}};
  const Engine::Color tint = Engine::Color::Hex(0xC0E0FF, 200);
  std::vector<uint32_t> pictures[2];
  for (int path = 0; path < 2; ++path) {
    SDL_SetRenderDrawColor(renderer_, 40, 80, 120, 255);
    SDL_RenderClear(renderer_);
    context_->DrawQuad(path == 0 ? learnt : copied, {10, 10, 10, 10}, corners, tint);
    SDL_RenderFlush(renderer_);
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) pictures[path].push_back(Pixel(x, y));
  }
  const int differing = DifferingChannels(pictures[0], pictures[1]);
  EXPECT_EQ(differing, 0);
  EXPECT_NE(pictures[0][80 * 200 + 90], 0x285078u);  // drawn at all
}
