/*
 * Runs the debug windows as an overlay inside the game's own frame. Incoming events reach Capture,
 * which claims the console's share and latches F1 and Escape; Update hands those latches to the
 * menu and refits the layout to the renderer's output size; Draw, hooked late in the draw phase,
 * builds and renders the ImGui frame. Draw also stores the window rectangles and the pointer scale
 * that the next Capture tests against, so hit tests refer to the last drawn frame. The ImGui
 * context is made by the first visible Draw, not by Awake.
 */
#include "console/DebugConsole.h"

#include <imgui.h>
#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cfloat>
#include <string>

#include "client/core/Settings.h"
#include "console/HarmPanel.h"
#include "engine/app/App.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/GameObject.h"

namespace Console {

namespace {

bool& Requested() {
  static bool requested = false;
  return requested;
}

Engine::Handle<DebugConsole>& Instance() {
  static Engine::Handle<DebugConsole> instance;
  return instance;
}

constexpr float kFontPixels = 32;  // the atlas size; drawn at 18 design units
constexpr float kFontDesign = 18;
constexpr float kPanelFontPixels = 64;  // the damage panel's atlas size (drawn at 50 and 60)

}  // namespace

// Stores the flag and nothing else: Create reads it through Enabled, so a later change neither
// builds nor removes a console.
void DebugConsole::SetRequested(bool requested) { Requested() = requested; }

bool DebugConsole::Enabled() {
#ifdef GAME_DEBUG_TOOLS
  return true;
#else
  return Requested() || GameClient::Settings::GetBool(kSetting, false);
#endif
}

DebugConsole* DebugConsole::Ins() { return Instance().Get(); }

DebugConsole* DebugConsole::Create() {
  // Both refusals return nullptr; a caller can tell them apart through Ins(), which is set when a
  // console already exists.
  if (!Enabled()) return nullptr;
  if (Ins()) {
    Engine::Log::Error("ClientDebugGUI has been created mutiple times!");
    return nullptr;
  }
  Engine::GameObject* object = Engine::GameObject::Create("ClientGUI");
  Engine::GameObject::DontDestroyOnLoad(object);
  return object->AddComponent<DebugConsole>();
}

void DebugConsole::Awake() {
  Instance() = Engine::Handle<DebugConsole>(this);
  // The menu is built before the two subscriptions because both callbacks reach code that
  // dereferences menu_.
  menu_ = std::make_unique<GMMenu>(gui_);
  // The high order puts the console after draw hooks of lower order, yet before the App's closing
  // hook at INT_MAX, so a screenshot taken there includes the console.
  drawHook_ = Engine::PhaseHook(Engine::FramePhase::Draw, [this] { Draw(); }, 1'000'000);
  eventListener_ = Engine::Input::SubscribeCapture([this](const SDL_Event& event) { return Capture(event); });
}

bool DebugConsole::Capture(const SDL_Event& event) {
  const bool shown = gui_.ShowGUI;
  const bool live = shown && imgui_;
  if (live) {
    ImGui::SetCurrentContext(imgui_);
    ImGui_ImplSDL2_ProcessEvent(&event);
  }
  // The GUI's wishes as of its last frame; nothing while it is hidden.
  const ImGuiIO* io = live ? &ImGui::GetIO() : nullptr;
  const bool wantsPointer = io && io->WantCaptureMouse;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
      pointer_ = {event.button.x, event.button.y};
      // WantCaptureMouse dates from the last ImGui frame, so a tap without earlier motion may not
      // be reflected in it yet; the rectangle test catches that press.
      const bool take = shown && (wantsPointer || OverWindow(event.button.x, event.button.y));
      // SDL numbers buttons from 1: the left button (1) gives bit 0, the right one (3) bit 2. The
      // mask keeps the shift below the 32 bits of the word.
      const std::uint32_t bit = 1u << ((event.button.button - 1) & 31);
      if (take) takenButtons_ |= bit;
      return take;
    }
    case SDL_MOUSEBUTTONUP: {
      pointer_ = {event.button.x, event.button.y};
      const std::uint32_t bit = 1u << ((event.button.button - 1) & 31);
      // The release follows the mark set by its press, not the present state of the GUI, so hiding
      // the console in between does not hand the game a release without a press.
      const bool take = (takenButtons_ & bit) != 0;
      takenButtons_ &= ~bit;
      return take;
    }
    case SDL_MOUSEMOTION:
      pointer_ = {event.motion.x, event.motion.y};
      // A press the game holds keeps its drag, even across the console.
      return takenButtons_ != 0 || (wantsPointer && event.motion.state == 0);
    case SDL_MOUSEWHEEL:
      // The wheel is tested at the last position seen in a button or motion event; before the
      // first one that is (-1, -1).
      return shown && (wantsPointer || OverWindow(pointer_.x, pointer_.y));
    case SDL_KEYDOWN: {
      const SDL_Scancode code = event.key.keysym.scancode;
      // Keeps the index inside takenKeys_, whose set() throws when out of range.
      if (code < 0 || code >= SDL_NUM_SCANCODES) return false;
      bool take = true;
      if (code == SDL_SCANCODE_F1) {
        // Key repeats are taken from the game but do not latch, so holding F1 toggles once. The OR
        // keeps a press until Update even if a repeat follows it.
        f1Pressed_ |= !event.key.repeat;
      } else if (io && io->WantCaptureKeyboard) {
        // A field is being edited: its keys (Escape ends the edit) are the console's.
      } else if (code == SDL_SCANCODE_ESCAPE && gui_.IsWindowOpen(*menu_)) {
        // Reached only when no field has the keyboard, so the Escape that ends an edit does not
        // also close the menu.
        escapePressed_ |= !event.key.repeat;
      } else {
        take = false;
      }
      if (take) takenKeys_.set(code);
      return take;
    }
    case SDL_KEYUP: {
      const SDL_Scancode code = event.key.keysym.scancode;
      // By now Update may have closed the menu on this Escape; the mark still claims the release.
      if (code < 0 || code >= SDL_NUM_SCANCODES || !takenKeys_.test(code)) return false;
      takenKeys_.reset(code);
      return true;
    }
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
      return io && io->WantTextInput;
    default:
      return false;
  }
}

bool DebugConsole::OverWindow(int x, int y) const {
  // Window points become output pixels first: at 2 pixels per point, (100, 50) tests as (200,
  // 100). Right and bottom edges are excluded, so a window at x 200 with width 300 ends before
  // 500.
  const SDL_FPoint at{x * pixelsPerPoint_, y * pixelsPerPoint_};
  for (const SDL_FRect& rect : drawnWindows_) {
    if (at.x >= rect.x && at.y >= rect.y && at.x < rect.x + rect.w && at.y < rect.y + rect.h) return true;
  }
  return false;
}

void DebugConsole::OnDestroy() {
  Engine::Input::UnsubscribeRaw(eventListener_);
  if (imgui_) {
    // Both back ends work on the current context and must shut down before it is destroyed. The
    // font belongs to the context's atlas, so its pointer is dropped too.
    ImGui::SetCurrentContext(imgui_);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(imgui_);
    imgui_ = nullptr;
    panelFont_ = nullptr;
  }
  if (Instance().Get() == this) Instance().Reset();
}

void DebugConsole::Update() {
  const int touches = static_cast<int>(Engine::Input::Touches().size());
  // The menu runs before gui_.Frame(), which therefore sees a toggle or close from this same
  // Update. Clearing the latches afterwards makes a press count once.
  menu_->Frame(f1Pressed_, escapePressed_, touches);
  f1Pressed_ = escapePressed_ = false;
  gui_.Frame();
  if (Engine::App* app = Engine::App::Current(); app && app->Renderer()) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(app->Renderer(), &width, &height);
    // A portrait screen fits the design width, a landscape one its height.
    const ScreenFixMode mode = width < height ? ScreenFixMode::FixedWidth : ScreenFixMode::FixedHeight;
    if (mode != gui_.ScreenMode) {
      gui_.ScreenMode = mode;
      gui_.ChangeDesignResolution(gui_.DesignResolution.x, gui_.DesignResolution.y);
    }
    gui_.AdjustScreen({static_cast<float>(width), static_cast<float>(height)});
  }
}

bool DebugConsole::EnsureImGui() {
  if (imgui_) return true;
  Engine::App* app = Engine::App::Current();
  // A missing App or renderer is not recorded, so a later Draw tries again.
  if (imguiFailed_ || !app || !app->Renderer()) return false;
  imgui_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(imgui_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing written to the data folder
  ImFontGlyphRangesBuilder ranges;
  ranges.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
  for (const std::string& name : menu_->Buttons()) ranges.AddText(name.c_str());
  // ImGui keeps the pointer to the ranges until the atlas is built, after this function has
  // returned, hence static storage. BuildRanges appends, so a second console must start from an
  // emptied vector.
  static ImVector<ImWchar> glyphs;
  glyphs.clear();
  ranges.BuildRanges(&glyphs);
  if (!io.Fonts->AddFontFromFileTTF(Engine::FontLibrary::CjkPath(), kFontPixels, nullptr, glyphs.Data)) {
    Engine::Log::Warning("[Console] no CJK font at ", Engine::FontLibrary::CjkPath(), "; Latin only");
    io.Fonts->AddFontDefault();
  } else {
    // The damage panel's large text, sharp at its size: only the characters it draws.
    ImFontGlyphRangesBuilder panelRanges;
    panelRanges.AddRanges(io.Fonts->GetGlyphRangesDefault());
    panelRanges.AddText(kHarmPanelGlyphs);
    static ImVector<ImWchar> panelGlyphs;
    panelGlyphs.clear();
    panelRanges.BuildRanges(&panelGlyphs);
    panelFont_ = io.Fonts->AddFontFromFileTTF(Engine::FontLibrary::CjkPath(), kPanelFontPixels, nullptr,
                                              panelGlyphs.Data);
  }
  if (!ImGui_ImplSDL2_InitForSDLRenderer(app->Window()) || !ImGui_ImplSDLRenderer_Init(app->Renderer())) {
    Engine::Log::Error("[Console] the GUI back ends could not start; the console stays hidden");
    imguiFailed_ = true;
    return false;
  }
  return true;
}

void DebugConsole::Draw() {
  // Cleared before the early return: a hidden console leaves no rectangles to claim presses.
  drawnWindows_.clear();
  if (!gui_.ShowGUI || !EnsureImGui()) return;
  Engine::App* app = Engine::App::Current();
  SDL_Renderer* renderer = app->Renderer();
  app->PaintCanvas();
  ImGui::SetCurrentContext(imgui_);
  const ConsoleFit& fit = gui_.Fit();

  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // The console draws in output pixels; the pointer comes in window units.
  ImGuiIO& io = ImGui::GetIO();
  const Engine::Vec2 screen{fit.visible.x * fit.scale, fit.visible.y * fit.scale};
  // Runs after the SDL2 back end has set DisplaySize to the window size and before that is
  // overwritten below. With a width of 540 and a screen of 1080, x 100 becomes 200. ImGui marks an
  // absent pointer with -FLT_MAX.
  if (io.DisplaySize.x > 0 && io.DisplaySize.y > 0 && io.MousePos.x > -FLT_MAX) {
    io.MousePos.x *= screen.x / io.DisplaySize.x;
    io.MousePos.y *= screen.y / io.DisplaySize.y;
  }
  io.DisplaySize = ImVec2(screen.x, screen.y);
  int windowW = 0;
  int windowH = 0;
  if (app->Window()) SDL_GetWindowSize(app->Window(), &windowW, &windowH);
  pixelsPerPoint_ = windowW > 0 ? screen.x / static_cast<float>(windowW) : 1.0f;  // headless: 1
  io.DisplayFramebufferScale = ImVec2(1, 1);
  // At a fit scale of 2 this gives 2 * 18 / 32 = 1.125, so 32-pixel glyphs are drawn 36 pixels
  // high.
  io.FontGlobalScale = fit.scale * kFontDesign / kFontPixels;
  if (styleScale_ != fit.scale) {
    // ScaleAllSizes multiplies the current values, so the style restarts from its defaults;
    // otherwise scales of 1.5 and then 2 would compound to 3.
    ImGui::GetStyle() = ImGuiStyle();
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(fit.scale);
    styleScale_ = fit.scale;
  }
  SetDrawScale(fit.scale);
  ImGui::NewFrame();

  if (gui_.BlackAlpha > 0) {  // the game dimmed behind the windows
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(screen.x, screen.y));
    ImGui::SetNextWindowBgAlpha(std::min(gui_.BlackAlpha, 1.0f));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, 1));
    ImGui::Begin("##dim", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoSavedSettings);
    ImGui::GetWindowDrawList()->AddRectFilled(
        ImVec2(0, 0), ImVec2(screen.x, screen.y),
        IM_COL32(0, 0, 0, static_cast<int>(255 * std::min(gui_.BlackAlpha, 1.0f))));
    ImGui::End();
    ImGui::PopStyleColor();
  }
  bool modalTaken = false;
  // The loop walks its own vector because a WinFunc can open or close windows, as the menu's
  // buttons do.
  const std::vector<GUIModule*> open = gui_.OpenWindows();
  for (GUIModule* module : open) {
    GUIWindow& window = module->Window();
    const Engine::Vec2 at = fit.ToScreen({window.WinRect.x, window.WinRect.y});
    // A draggable window is placed when it appears and then keeps the position ImGui gives it; a
    // fixed one is placed again each frame.
    ImGui::SetNextWindowPos(ImVec2(at.x, at.y), window.Dragable ? ImGuiCond_Appearing : ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(window.WinRect.w * fit.scale, window.WinRect.h * fit.scale),
                             ImGuiCond_Always);
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize;
    if (!window.Dragable) flags |= ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoTitleBar;
    const bool modal = window.IsModel && !modalTaken;
    if (modal) {
      modalTaken = true;
      ImGui::SetNextWindowFocus();
    }
    // ImGui takes the window's identity from the part after "###", so a title can change without
    // losing the window's state.
    const std::string label = window.WinTitle + "###" + std::to_string(window.WinID);
    if (ImGui::Begin(label.c_str(), nullptr, flags)) module->WinFunc();
    const ImVec2 pos = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    drawnWindows_.push_back({pos.x, pos.y, size.x, size.y});
    // Stores a drag back in design units: pixel 300 at scale 2 with origin 10 gives 160.
    window.WinRect.x = pos.x / fit.scale + fit.origin.x;
    window.WinRect.y = pos.y / fit.scale + fit.origin.y;
    ImGui::End();
  }
  ImGui::Render();
  // The game draws through a logical size; the console draws in output pixels.
  int logicalW = 0;
  int logicalH = 0;
  SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer, &viewport);
  float scaleX = 1;
  float scaleY = 1;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  SDL_RenderSetLogicalSize(renderer, 0, 0);
  SDL_RenderSetScale(renderer, 1, 1);
  SDL_RenderSetViewport(renderer, nullptr);
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  // Restored in this order because setting the logical size alters scale and viewport, and SDL
  // reads the viewport rectangle in units of the current scale.
  if (logicalW > 0) SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
  SDL_RenderSetScale(renderer, scaleX, scaleY);
  SDL_RenderSetViewport(renderer, &viewport);
}

}  // namespace Console
