/*
 * Starts SDL with a window or a software canvas, then drives the runtime one frame at a time. Init
 * hangs the event pump on the input phase and puts BeginDraw and FinishDraw at the two ends of the
 * draw phase. Clearing is deferred to Paint, so a draw phase that paints nothing can leave the
 * last presented picture on screen. The painted_, kept_ and canvasShown_ flags carry that decision
 * from BeginDraw to RunFrame, and window events reset canvasShown_ when the picture must be drawn
 * whole again.
 */
#include "engine/app/App.h"

#include <SDL_image.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/SystemLibraryLog.h"

// Index
//   1. Start-up and shutdown of SDL, the window or headless canvas, the renderer
//   2. The loop: frames, the event pump, window notices
//   3. Drawing set-up and screenshots

namespace Engine {
namespace {

App* gCurrentApp = nullptr;

void SetColor(SDL_Renderer* renderer, Color c) { SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a); }

}  // namespace

// ---- 1. Start-up and shutdown ----------------------------------------------------------------

App::App(AppConfig config) : config_(std::move(config)), previous_(gCurrentApp) { gCurrentApp = this; }

App::~App() {
  // Objects go first: their OnDestroy may still release textures of this renderer.
  runtime_.GetWorld().Clear();
  // The hooks call back into this object and use the renderer, so they are released before it is
  // destroyed.
  inputHook_.Reset();
  drawHook_.Reset();
  drawEndHook_.Reset();
  // The renderer goes before the surface or window it draws to.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (canvas_) SDL_FreeSurface(canvas_);
  if (window_) SDL_DestroyWindow(window_);
  if (gamepadsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (sdlStarted_) {
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
  }
  // An App made while another was current gives that place back when it ends.
  if (gCurrentApp == this) gCurrentApp = previous_;
}

App* App::Current() { return gCurrentApp; }

bool App::Init() {
  if (sdlStarted_) return true;
  if (config_.headless) {
    // What the caller set wins (CI sets offscreen); otherwise no display is needed at all.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  RouteSystemLibraryMessages();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Log::Error("SDL could not start (video driver ", (getenv("SDL_VIDEODRIVER") ? getenv("SDL_VIDEODRIVER") : "default"),
               "): ", SDL_GetError(), config_.headless ? "" : " (no display? try --headless)");
    return false;
  }
  sdlStarted_ = true;
  // Missing gamepad support does not stop the start; the flag lets the destructor quit the
  // subsystem only if it was started.
  if (!config_.headless) gamepadsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!config_.headless && config_.requireDisplay && FailWithoutDisplay()) return false;
  IMG_Init(IMG_INIT_PNG);

  if (config_.headless) {
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32,
                                             SDL_PIXELFORMAT_ARGB8888);
    renderer_ = canvas_ ? SDL_CreateSoftwareRenderer(canvas_) : nullptr;
    if (!renderer_) {
      Log::Error("headless canvas could not be made: ", SDL_GetError());
      return false;
    }
    // Set once here, because BeginDraw updates the viewport only when there is a window.
    viewport_.Update(kReferenceWidth, kReferenceHeight, kReferenceWidth, kReferenceHeight);
  } else {
    // SDL reads this hint when a texture is created, so it is set before anything can load one.
    // "1" selects linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config_.windowWidth, config_.windowHeight,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      Log::Error("the window could not be opened: ", SDL_GetError(),
                 " (no display? try --headless)");
      return false;
    }
    SDL_SetWindowMinimumSize(window_, 270, 480);
    const Uint32 flags = static_cast<Uint32>(SDL_RENDERER_ACCELERATED) |
                        (config_.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) {
      Log::Warning("no accelerated renderer (", SDL_GetError(), "); using the software renderer");
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
      Log::Error("no renderer: ", SDL_GetError());
      return false;
    }
    // Needs both the window, for its display, and the renderer, for its vsync flag.
    UpdateFrameCap();
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  Input::State();  // the snapshot exists from the first frame
  inputHook_ = PhaseHook(runtime_, FramePhase::Input, [this] { PumpEvents(); }, InputState::kPumpOrder);
  // The extreme orders bracket the other draw hooks: the viewport is ready before they run, and
  // the default clear and the screenshot come after them.
  drawHook_ = PhaseHook(runtime_, FramePhase::Draw, [this] { BeginDraw(); }, INT_MIN);
  drawEndHook_ = PhaseHook(runtime_, FramePhase::Draw, [this] { FinishDraw(); }, INT_MAX);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  Log::Info("video ", SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?", ", renderer ",
            info.name ? info.name : "?", config_.headless ? " (headless 1080x1920)" : "");
  return true;
}

// Only the offscreen or dummy driver started: SDL found no display and fell back to drawing
// nowhere, which would leave the game running unseen.
bool App::FailWithoutDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (name != "offscreen" && name != "dummy") return false;
  Log::Error("no display to open a window on (video driver ", name.empty() ? "none" : name,
             "); to play or test without one, run with --headless");
  return true;
}

void App::UpdateFrameCap() {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  const int displayHz =
      display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
  SDL_RendererInfo info{};
  // Asks the renderer what it really uses instead of trusting the configuration, since the
  // software fallback is created without the vsync flag. An unknown refresh rate is passed on as
  // 0.
  const bool vsync =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  const double rate = FramePacer::WindowRate(displayHz, vsync);
  pacer_.SetRate(rate);
  Log::Info("frame cap ", static_cast<int>(rate), " a second (display ",
            displayHz > 0 ? std::to_string(displayHz) + " Hz" : "rate unknown",
            vsync ? ", vsync)" : ", no vsync)");
}

// ---- 2. The loop -----------------------------------------------------------------------------

int App::Run(int maxFrames) {
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  // Stands in for the first frame, before there is a measured time.
  double dt = 1.0 / 60.0;
  for (int frame = 0; !runtime_.QuitRequested() && (maxFrames <= 0 || frame < maxFrames); ++frame) {
    // Headless frames advance by a fixed step, so their game time does not depend on the speed of
    // the machine. A maxFrames of 0 or less runs until quit is requested.
    RunFrame(config_.headless ? config_.headlessFrameSeconds : dt);
    if (!config_.headless) {
      if (minimized_) SDL_Delay(16);  // no vsync while hidden: do not spin
      pacer_.WaitForNextFrame();
      const Uint64 now = SDL_GetPerformanceCounter();
      // Measured after the wait, so the next step receives the full length of this frame, pacing
      // included.
      dt = static_cast<double>(now - last) / frequency;
      last = now;
    }
  }
  return 0;
}

void App::RunFrame(double realSeconds) {
  // BeginDraw sets this again during Step. If it stays false, the painted_ test below is skipped
  // and the frame is presented anyway.
  drawPhase_ = false;
  runtime_.Step(realSeconds);
  skipNextClear_ = false;  // a frame that drew nothing leaves no promise for the next
  if (!renderer_) return;
  if (drawPhase_) {
    if (!painted_) return;  // the UI kept the last frame: it stays shown
    // Records what the presented picture holds: BeginDraw compares the letterbox next time, and
    // KeptFrameCanvas checks whether others drew on it.
    canvasShown_ = true;
    shownByOthers_ = othersPainted_;
    shownLetterbox_ = viewport_.Letterbox();
  }
  ++presentedFrames_;
  if (config_.headless) {
    SDL_RenderFlush(renderer_);
  } else {
    SDL_RenderPresent(renderer_);
  }
}

void App::RunFrames(int frames, double realSeconds) {
  // Uses the caller's time step without pacing, and stops early once quit is requested.
  for (int i = 0; i < frames && !runtime_.QuitRequested(); ++i) RunFrame(realSeconds);
}

void App::PumpEvents() {
  if (!sdlStarted_) return;
  InputState& input = runtime_.Service<InputState>();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Window state comes first, so a quit or pause notice reaches the runtime before input handles
    // the same event.
    HandleWindowEvent(event);
    input.HandleEvent(event);
  }
}

void App::HandleWindowEvent(const SDL_Event& event) {
  bool changed = false;
  switch (event.type) {
    case SDL_QUIT:
      runtime_.NotifyQuit();
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      minimized_ = true;
      changed = true;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      minimized_ = false;
      changed = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        // Not HIDDEN: SDL reports a hide and show while it opens a window.
        case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; changed = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimized_ = false; changed = true; canvasShown_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; changed = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; changed = true; break;
        case SDL_WINDOWEVENT_CLOSE: runtime_.NotifyQuit(); return;
        // The new display may refresh at another rate, so the cap is worked out again.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: UpdateFrameCap(); canvasShown_ = false; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: canvasShown_ = false; break;  // drawn again whole
        default: break;
      }
      break;
    default:
      break;
  }
  // Either condition alone pauses: a window restored without focus stays paused until it gains
  // focus.
  if (changed) runtime_.NotifyPause(minimized_ || !focused_);
}

// ---- 3. Drawing and screenshots --------------------------------------------------------------

void App::BeginDraw() {
  if (!renderer_) return;
  if (window_) {
    int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    // Read each frame because the window can be resized, and window size and output pixels differ
    // on high-density displays.
    viewport_.Update(windowW, windowH, outputW, outputH);
  }
  runtime_.Service<InputState>().SetViewport(viewport_);
  drawPhase_ = true;
  // Takes the promise of full cover and resets it, so it holds for a single draw.
  covered_ = std::exchange(skipNextClear_, false);
  painted_ = kept_ = othersPainted_ = false;
  keptRepaint_ = nullptr;
  const Rect& box = viewport_.Letterbox();
  // A moved or resized canvas no longer matches the presented picture, and a screenshot needs
  // pixels drawn this frame, since the back buffer is not dependable after a present.
  if (!(box == shownLetterbox_) || !pendingScreenshot_.empty()) canvasShown_ = false;

  // The viewport is given in output pixels at scale 1; the scale then maps reference units.
  SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Rect pixels{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                        static_cast<int>(std::lround(box.w)), static_cast<int>(std::lround(box.h))};
  SDL_RenderSetViewport(renderer_, &pixels);
  SDL_RenderSetScale(renderer_, viewport_.Scale(), viewport_.Scale());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Clears the output with the bar colour and the canvas with the clear colour, once a frame;
// `covered`: the drawing paints the whole canvas, only the bars are painted.
void App::Paint(bool covered) {
  // Later calls in the same frame do nothing; a second clear would erase what has been drawn.
  if (!drawPhase_ || painted_) return;
  painted_ = true;
  // Taken out of the member now but run last, on the prepared canvas. As painted_ is already true,
  // a prepare call from inside the repaint returns at once.
  std::function<void()> repaint = std::exchange(keptRepaint_, nullptr);
  if (repaint) covered = false;  // the kept frame is drawn again from its start
  covered = covered || (covered_ && !repaint);
  const Rect& box = viewport_.Letterbox();
  // Half a pixel is the point where BeginDraw's rounding yields a visible bar: 0.4 rounds to 0,
  // 0.5 to 1.
  const bool bars = box.x >= 0.5f || box.y >= 0.5f;
  // A clear ignores the viewport: with no bars it paints the canvas colour directly.
  SetColor(renderer_, bars ? config_.barColor : config_.clearColor);
  // With bars the whole output takes the bar colour and the canvas is filled separately below;
  // without bars, a covered canvas needs no clear.
  if (bars || !covered) SDL_RenderClear(renderer_);
  if (bars && !covered) {
    // Without blending, a translucent clear colour replaces the bar colour instead of mixing with
    // it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SetColor(renderer_, config_.clearColor);
    const SDL_FRect canvas{0.0f, 0.0f, static_cast<float>(kReferenceWidth), static_cast<float>(kReferenceHeight)};
    SDL_RenderFillRectF(renderer_, &canvas);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (repaint) repaint();
}

FrameCanvas App::KeptFrameCanvas() {
  FrameCanvas canvas;
  // True only if the presented canvas is still valid, nobody else drew on it, and nothing has been
  // painted this frame.
  canvas.showsLastFrame = canvasShown_ && !shownByOthers_ && !painted_;
  canvas.screen = {0.0f, 0.0f, static_cast<float>(kReferenceWidth), static_cast<float>(kReferenceHeight)};
  canvas.clearColour = config_.clearColor;
  // Both callbacks hold this App by pointer, so the returned canvas must not outlive it.
  canvas.prepare = [this](bool covered) { Paint(covered); };
  canvas.keep = [this](std::function<void()> repaint) {
    // Keeping paints nothing: FinishDraw then skips its default clear and RunFrame does not
    // present. If something else paints later in the frame, Paint first runs the stored repaint to
    // restore the kept picture beneath it.
    kept_ = true;
    keptRepaint_ = std::move(repaint);
  };
  return canvas;
}

void App::FinishDraw() {
  if (renderer_ && !painted_ && !kept_) Paint(false);  // nothing drew: the clear canvas shows
  if (pendingScreenshot_.empty() || !renderer_) return;
  const std::string path = std::move(pendingScreenshot_);
  // A moved-from string has unspecified contents, so it is emptied explicitly for the empty()
  // tests of later frames.
  pendingScreenshot_.clear();
  WriteCanvasPng(path);
}

bool App::SaveScreenshot(const std::string& path) {
  if (!renderer_) {
    Log::Error("screenshot ", path, ": the App has no renderer (Init failed or was not called)");
    return false;
  }
  if (config_.headless) return WriteCanvasPng(path);
  // With a window, true means queued, not written: FinishDraw saves the file, and another request
  // before then replaces the path. Headless can write at once because its surface keeps the
  // pixels.
  pendingScreenshot_ = path;
  return true;
}

bool App::WriteCanvasPng(const std::string& path) {
  bool ok = false;
  if (canvas_) {
    // SDL batches draw commands; the flush puts them into the surface before it is saved.
    SDL_RenderFlush(renderer_);
    ok = IMG_SavePNG(canvas_, path.c_str()) == 0;
  } else {
    // Reads the current viewport (the letterbox) in output pixels.
    SDL_Rect area{};
    SDL_RenderGetViewport(renderer_, &area);
    const float scale = viewport_.Scale();
    // SDL reports the viewport in scaled units, so the scale turns it back into pixels: 1080 by
    // 1920 at 0.5 makes a 540 by 960 image.
    const int w = static_cast<int>(std::lround(area.w * scale));
    const int h = static_cast<int>(std::lround(area.h * scale));
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0) {
      ok = IMG_SavePNG(shot, path.c_str()) == 0;
    }
    if (shot) SDL_FreeSurface(shot);
  }
  if (ok) {
    Log::Info("screenshot saved: ", path);
  } else {
    Log::Error("screenshot ", path, " could not be written: ", SDL_GetError());
  }
  return ok;
}

}  // namespace Engine
