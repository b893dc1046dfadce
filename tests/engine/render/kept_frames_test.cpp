// Frames drawn only when they change (engine/render/FrameKeeper.h), through a headless App:
// a still frame is not presented and its pixels stay; a dialog over a still page draws the
// page from its kept picture with the same pixels as a whole drawing; a painter of its own
// drawing over a kept frame finds the kept frame under it.

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/App.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

Uint32 PixelAt(SDL_Renderer* renderer, int x, int y) {
  Uint32 pixel = 0;
  const SDL_Rect one{x, y, 1, 1};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGB888, &pixel, 4);
  return pixel & 0xFFFFFF;
}

// Every pixel of the canvas, for comparing whole frames.
std::vector<Uint32> Canvas(SDL_Renderer* renderer) {
  std::vector<Uint32> pixels(1080 * 1920);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), 1080 * 4);
  return pixels;
}

class KeptFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::AppConfig config;
    config.headless = true;
    app_ = std::make_unique<Engine::App>(config);
    ASSERT_TRUE(app_->Init());
    canvas_ = UI::Factory::RootCanvas("Canvas");
  }
  void TearDown() override { app_.reset(); }

  // A picture `size` units wide at (x, y) from the top-left corner.
  UI::Image* Picture(const char* name, Engine::Vec2 at, Engine::Vec2 size, std::uint32_t rgb, std::uint8_t alpha = 255) {
    Engine::GameObject* object = UI::Factory::Element(name, canvas_, size);
    auto* rect = object->GetComponent<UI::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->pivot = {0, 0};
    rect->anchoredPosition = at;
    UI::Image* image = UI::Factory::AddImage(object, "Atlas/Common/White");
    image->color = Engine::Color::Hex(rgb, alpha);
    return image;
  }
  SDL_Renderer* Renderer() const { return app_->Renderer(); }

  std::unique_ptr<Engine::App> app_;
  Engine::GameObject* canvas_ = nullptr;
};

TEST_F(KeptFramesTest, AStillFrameIsNotPresentedAndKeepsItsPixels) {
  Picture("Page", {0, 0}, {1080, 1920}, 0x3060A0);
  UI::Image* badge = Picture("Badge", {100, 200}, {50, 50}, 0xFFC93C);
  app_->RunFrames(2, kFrame);
  const std::uint64_t presented = app_->PresentedFrames();
  app_->RunFrames(5, kFrame);
  EXPECT_EQ(app_->PresentedFrames(), presented);
  EXPECT_EQ(PixelAt(Renderer(), 120, 220), 0xFFC93Cu);
  EXPECT_EQ(PixelAt(Renderer(), 10, 10), 0x3060A0u);

  // Each kind of change is drawn at once: a colour, a move, a hidden element.
  badge->color = Engine::Color::Hex(0xE5484D);
  app_->RunFrame(kFrame);
  EXPECT_EQ(app_->PresentedFrames(), presented + 1);
  EXPECT_EQ(PixelAt(Renderer(), 120, 220), 0xE5484Du);
  badge->rectTransform().anchoredPosition = {300, 200};
  app_->RunFrame(kFrame);
  EXPECT_EQ(PixelAt(Renderer(), 120, 220), 0x3060A0u);
  EXPECT_EQ(PixelAt(Renderer(), 320, 220), 0xE5484Du);
  badge->gameObject()->SetActive(false);
  app_->RunFrame(kFrame);
  EXPECT_EQ(PixelAt(Renderer(), 320, 220), 0x3060A0u);
  EXPECT_EQ(app_->PresentedFrames(), presented + 3);
}

TEST_F(KeptFramesTest, ADialogOverAStillPageDrawsThePageFromItsPictureWithTheSamePixels) {
  Picture("Page", {0, 0}, {1080, 1920}, 0x3060A0);
  Picture("PageBadge", {100, 200}, {50, 50}, 0xFFC93C, 200);
  Picture("Backdrop", {0, 0}, {1080, 1920}, 0x000000, 150);
  UI::Image* dialog = Picture("Dialog", {200, 600}, {600, 400}, 0xF6E7C1, 230);
  auto colourAt = [&](int frame) { return frame % 2 == 0 ? 0xF6E7C1u : 0x7CC65Au; };
  // The dialog changes every frame; the page under its backdrop stands still.
  std::vector<std::vector<Uint32>> frames;
  for (int frame = 0; frame < 4; ++frame) {
    dialog->color = Engine::Color::Hex(colourAt(frame), 230);
    app_->RunFrame(kFrame);
    frames.push_back(Canvas(Renderer()));
  }
  // Frame 0 was drawn whole; frames 2 and 3 took the page from its picture.
  const Engine::FrameKeeper* kept = UI::UISystem::Get().KeptFrames();
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->HoldsPagePicture());
  EXPECT_EQ(kept->LastDrawn(), Engine::FrameKeeper::Drawn::AfterBackdrop);
  EXPECT_EQ(frames[2], frames[0]);
  EXPECT_NE(frames[1], frames[0]);
  EXPECT_EQ(frames[3], frames[1]);

  // The page moves: the whole frame is drawn and the picture is no longer the page.
  Engine::GameObject* badge = canvas_->Find("PageBadge");
  ASSERT_NE(badge, nullptr);
  badge->GetComponent<UI::RectTransform>()->anchoredPosition = {300, 200};
  app_->RunFrame(kFrame);
  EXPECT_EQ(kept->LastDrawn(), Engine::FrameKeeper::Drawn::Whole);
  EXPECT_FALSE(kept->HoldsPagePicture());
}

TEST_F(KeptFramesTest, APainterOfItsOwnFindsTheKeptFrameUnderItsDrawing) {
  Picture("Page", {0, 0}, {1080, 1920}, 0x3060A0);
  app_->RunFrames(3, kFrame);
  bool paint = true;
  Engine::PhaseHook square(Engine::FramePhase::Draw, [&] {
    if (!paint) return;
    app_->PaintCanvas();
    SDL_SetRenderDrawColor(Renderer(), 0xFF, 0xC9, 0x3C, 0xFF);
    const SDL_FRect rect{100, 200, 50, 50};
    SDL_RenderFillRectF(Renderer(), &rect);
  }, 2000);
  app_->RunFrame(kFrame);
  EXPECT_EQ(PixelAt(Renderer(), 120, 220), 0xFFC93Cu);
  EXPECT_EQ(PixelAt(Renderer(), 10, 10), 0x3060A0u);
  // Once the other painter stops, the UI's frame is drawn again without its square.
  paint = false;
  app_->RunFrame(kFrame);
  EXPECT_EQ(PixelAt(Renderer(), 120, 220), 0x3060A0u);
}

}  // namespace
