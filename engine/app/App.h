#pragma once
// The game's host: SDL, a window with an SDL_Renderer (or a headless software canvas), the
// event pump, and the loop that steps the Runtime.
//
//   Engine::AppConfig config;
//   config.headless = true;                   // tests: no window, software renderer, 1080x1920
//   Engine::App app(config);
//   if (!app.Init()) return 1;
//   Engine::SceneManager::LoadScene("Menu");
//   app.RunFrames(3, 1.0 / 60.0);             // step by hand (headless)
//   app.SaveScreenshot("/tmp/frame.png");
//
// Drawing: everything is drawn in reference units (1080 x 1920, y down). In the Draw phase the
// App sets the viewport to the letterbox and the render scale to Viewport::Scale() (order
// INT_MIN), then the Draw hooks run (order < 0 below, >= 0 above). The first painter of a frame
// calls PaintCanvas(), which clears the output with the bar colour and the canvas with the clear
// colour. The UI draws only frames that change (engine/render/FrameKeeper.h): when it keeps the
// last frame and nobody else paints, the frame is not presented (a window keeps showing the last
// one, the headless canvas keeps its pixels). A frame nobody paints or keeps is cleared. Drawing
// layers take the renderer from App::Current()->Renderer().
// Headless: the renderer draws into a 1080 x 1920 surface, scale 1, no bars; SDL's video
// driver is "offscreen" (or what SDL_VIDEODRIVER says), audio "dummy".

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/app/FramePacer.h"
#include "engine/app/FramePhases.h"
#include "engine/app/Runtime.h"
#include "engine/core/Math.h"
#include "engine/platform/Viewport.h"
#include "engine/render/FrameKeeper.h"

namespace Engine {

struct AppConfig {
  bool headless = false;
  std::string title = "Merge Defence";
  int windowWidth = 540;    // points; the window is resizable
  int windowHeight = 960;
  bool vsync = true;
  // A window needs a display: without one Init fails with a line that points to --headless.
  // Tests that draw into a window on SDL's offscreen driver turn this off.
  bool requireDisplay = true;
  double headlessFrameSeconds = 1.0 / 60.0;  // dt of each frame of Run() when headless
  Color clearColor = Color::Hex(0xF6E7C1);   // parchment
  Color barColor = Color::Hex(0x2B1D14);
};

class App {
 public:
  explicit App(AppConfig config = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The App alive now, or nullptr (tests without a window).
  static App* Current();

  // Initialises SDL video and events, the window (or headless canvas) and the renderer.
  // Returns false with a logged reason on failure.
  bool Init();
  bool IsHeadless() const { return config_.headless; }

  // Runs frames until quit, or until `maxFrames` frames (when > 0) have run. Windowed: real
  // time between frames, capped at the display's refresh rate (engine/app/FramePacer.h);
  // headless: headlessFrameSeconds per frame, as fast as they run. Returns 0.
  int Run(int maxFrames = 0);
  // One frame of `realSeconds`: input, the Runtime's phases, present, screenshot requests.
  void RunFrame(double realSeconds);
  void RunFrames(int frames, double realSeconds);

  // Saves the most recently drawn frame as PNG (the canvas only, at output resolution).
  // Headless: at once. Windowed: at the end of the next frame's Draw phase (so the frame is
  // still in the back buffer); returns true when it was queued.
  bool SaveScreenshot(const std::string& path);

  // Says that the coming frame's drawing paints the whole canvas opaquely, so its clear is left
  // out (letterbox bars are still painted). Good for one frame; the UI says it after its layout.
  void SkipNextClear() { skipNextClear_ = true; }
  // Before a painter other than the UI draws onto the canvas this frame: the canvas is cleared
  // once a frame (or the frame the UI kept is drawn again first).
  void PaintCanvas() {
    othersPainted_ = true;
    Paint(false);
  }
  // The canvas as the UI's kept frames see it (FrameKeeper.h).
  FrameCanvas KeptFrameCanvas();
  // Frames presented so far (a kept frame is not presented).
  std::uint64_t PresentedFrames() const { return presentedFrames_; }

  Runtime& GetRuntime() { return runtime_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  SDL_Window* Window() const { return window_; }
  const Viewport& GetViewport() const { return viewport_; }
  const AppConfig& Config() const { return config_; }

 private:
  void PumpEvents();
  void HandleWindowEvent(const SDL_Event& event);
  void BeginDraw();
  void Paint(bool covered);
  void FinishDraw();
  bool WriteCanvasPng(const std::string& path);
  bool FailWithoutDisplay();
  void UpdateFrameCap();

  AppConfig config_;
  Runtime runtime_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* canvas_ = nullptr;  // headless target
  Viewport viewport_;
  SteadyPacerClock pacerClock_;
  FramePacer pacer_{FramePacer::kDefaultRate, pacerClock_};
  PhaseHook inputHook_;
  PhaseHook drawHook_;
  PhaseHook drawEndHook_;
  std::string pendingScreenshot_;
  bool skipNextClear_ = false;
  // This frame's painting (BeginDraw resets it).
  bool drawPhase_ = false;       // the Draw phase ran
  bool covered_ = false;         // the UI paints the whole canvas opaquely: no clear
  bool painted_ = false;         // somebody painted (cleared) the canvas
  bool kept_ = false;            // the UI kept the last frame
  bool othersPainted_ = false;   // a painter other than the UI painted
  std::function<void()> keptRepaint_;
  // The last presented frame: still shown untouched, and painted by the UI alone.
  bool canvasShown_ = false;
  bool shownByOthers_ = false;
  Rect shownLetterbox_{};
  std::uint64_t presentedFrames_ = 0;
  App* previous_ = nullptr;
  bool sdlStarted_ = false;
  bool gamepadsStarted_ = false;  // game pads drive the UI focus like the arrow keys
  bool minimized_ = false;
  bool focused_ = true;
};

}  // namespace Engine
