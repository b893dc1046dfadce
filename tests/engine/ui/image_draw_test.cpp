#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Runtime.h"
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
