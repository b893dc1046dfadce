#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include <unistd.h>

#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/platform/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace fs = std::filesystem;

namespace {

// Draws a gold square at the reference point (100, 200), 50 units wide, as a painter of its
// own (it asks for the canvas first).
struct SquareView : Engine::Component {
  Engine::PhaseHook hook;
  int draws = 0;
  void OnEnable() override {
    hook = Engine::PhaseHook(Engine::FramePhase::Draw, [this] {
      Engine::App::Current()->PaintCanvas();
      SDL_Renderer* r = Engine::App::Current()->Renderer();
      SDL_SetRenderDrawColor(r, 0xFF, 0xC9, 0x3C, 0xFF);
      const SDL_FRect rect{100, 200, 50, 50};
      SDL_RenderFillRectF(r, &rect);
      ++draws;
    });
  }
  void OnDisable() override { hook.Reset(); }
};

Uint32 PixelAt(SDL_Surface* surface, int x, int y) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA8888, 0);
  const Uint32 pixel = static_cast<Uint32*>(rgba->pixels)[y * (rgba->pitch / 4) + x];
  SDL_FreeSurface(rgba);
  return pixel;
}

}  // namespace

TEST(HeadlessApp, StepsFramesByHandAndSavesAPng) {
  const fs::path dir = fs::temp_directory_path() / ("headless_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path png = dir / "frame.png";
  {
    Engine::AppConfig config;
    config.headless = true;
    Engine::App app(config);
    ASSERT_TRUE(app.Init());
    EXPECT_EQ(Engine::App::Current(), &app);
    EXPECT_FLOAT_EQ(app.GetViewport().Scale(), 1.0f);
    auto* view = Engine::GameObject::Create("Square")->AddComponent<SquareView>();

    app.RunFrames(3, 0.5);
    EXPECT_EQ(view->draws, 3);
    EXPECT_EQ(Engine::Time::FrameCount(), 3);
    EXPECT_NEAR(Engine::Time::TimeSinceStart(), 1.0, 1e-6);  // 3 x 0.5 s clamped to 1/3 s
    ASSERT_TRUE(app.SaveScreenshot(png.string()));
  }
  SDL_Surface* shot = IMG_Load(png.string().c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 1080);
  EXPECT_EQ(shot->h, 1920);
  EXPECT_EQ(PixelAt(shot, 120, 220), 0xFFC93CFFu);  // the square
  EXPECT_EQ(PixelAt(shot, 10, 10), 0xF6E7C1FFu);    // the parchment clear colour
  SDL_FreeSurface(shot);
  fs::remove_all(dir);
}

// A frame whose UI paints the whole canvas opaquely is not cleared first (the clear would be
// painted over); the promise holds for that frame only, also across frames that drew nothing.
TEST(HeadlessApp, OnlyAFrameTheUiCoversWholeLeavesItsClearOut) {
  const fs::path png = fs::temp_directory_path() / ("cover_test_" + std::to_string(::getpid()) + ".png");
  Engine::AppConfig config;
  config.headless = true;
  Engine::App app(config);
  ASSERT_TRUE(app.Init());
  Engine::GameObject* object =
      UI::Factory::Element("Cover", UI::Factory::RootCanvas("Canvas"), {100, 100});
  object->GetComponent<UI::RectTransform>()->Stretch();
  UI::Image* cover = UI::Factory::AddImage(object, "Atlas/Common/White");
  cover->color = Engine::Color::Hex(0x3060A0);
  auto centre = [&] {
    EXPECT_TRUE(app.SaveScreenshot(png.string()));
    SDL_Surface* shot = IMG_Load(png.string().c_str());
    if (!shot) return Uint32{0};
    const Uint32 pixel = PixelAt(shot, shot->w / 2, shot->h / 2) >> 8;
    SDL_FreeSurface(shot);
    return pixel;
  };
  app.RunFrames(3, 1.0 / 60);
  EXPECT_EQ(centre(), 0x3060A0u);
  // A frame laid out under the cover but not drawn, then one with no cover: it is cleared.
  app.GetRuntime().SetDrawEnabled(false);
  app.RunFrame(1.0 / 60);
  app.GetRuntime().SetDrawEnabled(true);
  object->SetActive(false);
  app.RunFrame(1.0 / 60);
  EXPECT_EQ(centre(), 0xF6E7C1u);
  fs::remove(png);
}

TEST(HeadlessApp, PumpsQueuedSdlEventsIntoTheInputSnapshotAndNotices) {
  Engine::AppConfig config;
  config.headless = true;
  Engine::App app(config);
  ASSERT_TRUE(app.Init());
  std::vector<Engine::AppNotice> notices;
  Engine::Application::Subscribe([&](Engine::AppNotice n) { notices.push_back(n); });

  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 300;
  down.button.y = 400;
  SDL_PushEvent(&down);
  app.RunFrame(1.0 / 60.0);
  EXPECT_TRUE(Engine::Input::MouseButtonDown(SDL_BUTTON_LEFT));
  EXPECT_TRUE(Engine::Input::MouseButton(SDL_BUTTON_LEFT));
  EXPECT_FLOAT_EQ(Engine::Input::MousePosition().x, 300.0f);
  app.RunFrame(1.0 / 60.0);
  EXPECT_FALSE(Engine::Input::MouseButtonDown(SDL_BUTTON_LEFT));  // only in its frame
  EXPECT_TRUE(Engine::Input::MouseButton(SDL_BUTTON_LEFT));

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(app.Run(100), 0);  // stops after the frame that saw the quit
  EXPECT_EQ(Engine::Time::FrameCount(), 3);
  EXPECT_EQ(notices, std::vector<Engine::AppNotice>{Engine::AppNotice::Quit});
}

TEST(WindowedApp, LetterboxesTheCanvasIntoAWideWindow) {
  // A window through SDL's offscreen driver (CI has no display): 800 x 600 points.
  Engine::AppConfig config;
  config.windowWidth = 800;
  config.windowHeight = 600;
  config.vsync = false;
  config.requireDisplay = false;
  // The software renderer: the same pixels everywhere, and no GPU driver in the process (nor
  // one that SDL would load to show the window's surface).
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Engine::App app(config);
  const bool started = app.Init();
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "");
  if (!started) GTEST_SKIP() << "no window possible here";
  auto* view = Engine::GameObject::Create("Square")->AddComponent<SquareView>();
  (void)view;
  const fs::path png = fs::temp_directory_path() / ("windowed_test_" + std::to_string(::getpid()) + ".png");
  app.RunFrame(1.0 / 60.0);
  ASSERT_TRUE(app.SaveScreenshot(png.string()));  // taken during the next frame's draw
  app.RunFrame(1.0 / 60.0);

  const Engine::Rect box = app.GetViewport().Letterbox();
  EXPECT_NEAR(box.h, static_cast<float>(app.GetViewport().OutputHeight()), 0.5f);
  EXPECT_GT(box.x, 0.0f);  // bars left and right
  SDL_Surface* shot = IMG_Load(png.string().c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_NEAR(shot->w, box.w, 1.0f);
  EXPECT_NEAR(shot->h, box.h, 1.0f);
  // The square at reference (100..150, 200..250) lands scaled inside the canvas.
  const float s = app.GetViewport().Scale();
  EXPECT_EQ(PixelAt(shot, static_cast<int>(125 * s), static_cast<int>(225 * s)), 0xFFC93CFFu);
  EXPECT_EQ(PixelAt(shot, static_cast<int>(60 * s), static_cast<int>(225 * s)), 0xF6E7C1FFu);
  SDL_FreeSurface(shot);
  fs::remove(png);
}
