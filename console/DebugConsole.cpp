#include "console/DebugConsole.h"

#include <imgui.h>
#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cfloat>
#include <string>

#include "client/core/Settings.h"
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

}  // namespace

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
  menu_ = std::make_unique<GMMenu>(gui_);
  drawHook_ = Engine::PhaseHook(Engine::FramePhase::Draw, [this] { Draw(); }, 1'000'000);
  eventListener_ = Engine::Input::SubscribeRaw([this](const SDL_Event& event) {
    if (!imgui_ || !gui_.ShowGUI) return;
    ImGui::SetCurrentContext(imgui_);
    ImGui_ImplSDL2_ProcessEvent(&event);
  });
}

void DebugConsole::OnDestroy() {
  Engine::Input::UnsubscribeRaw(eventListener_);
  if (imgui_) {
    ImGui::SetCurrentContext(imgui_);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(imgui_);
    imgui_ = nullptr;
  }
  if (Instance().Get() == this) Instance().Reset();
}

void DebugConsole::Update() {
  const int touches = static_cast<int>(Engine::Input::Touches().size());
  menu_->Frame(Engine::Input::KeyDown(SDL_SCANCODE_F1), Engine::Input::KeyDown(SDL_SCANCODE_ESCAPE),
               touches);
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
  if (imguiFailed_ || !app || !app->Renderer()) return false;
  imgui_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(imgui_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing written to the data folder
  ImFontGlyphRangesBuilder ranges;
  ranges.AddRanges(io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
  for (const std::string& name : menu_->Buttons()) ranges.AddText(name.c_str());
  static ImVector<ImWchar> glyphs;
  glyphs.clear();
  ranges.BuildRanges(&glyphs);
  if (!io.Fonts->AddFontFromFileTTF(Engine::FontLibrary::CjkPath(), kFontPixels, nullptr, glyphs.Data)) {
    Engine::Log::Warning("[Console] no CJK font at ", Engine::FontLibrary::CjkPath(), "; Latin only");
    io.Fonts->AddFontDefault();
  }
  if (!ImGui_ImplSDL2_InitForSDLRenderer(app->Window()) || !ImGui_ImplSDLRenderer_Init(app->Renderer())) {
    Engine::Log::Error("[Console] the GUI back ends could not start; the console stays hidden");
    imguiFailed_ = true;
    return false;
  }
  return true;
}

void DebugConsole::Draw() {
  if (!gui_.ShowGUI || !EnsureImGui()) return;
  SDL_Renderer* renderer = Engine::App::Current()->Renderer();
  ImGui::SetCurrentContext(imgui_);
  const ConsoleFit& fit = gui_.Fit();

  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // The console draws in output pixels; the pointer comes in window units.
  ImGuiIO& io = ImGui::GetIO();
  const Engine::Vec2 screen{fit.visible.x * fit.scale, fit.visible.y * fit.scale};
  if (io.DisplaySize.x > 0 && io.DisplaySize.y > 0 && io.MousePos.x > -FLT_MAX) {
    io.MousePos.x *= screen.x / io.DisplaySize.x;
    io.MousePos.y *= screen.y / io.DisplaySize.y;
  }
  io.DisplaySize = ImVec2(screen.x, screen.y);
  io.DisplayFramebufferScale = ImVec2(1, 1);
  io.FontGlobalScale = fit.scale * kFontDesign / kFontPixels;
  if (styleScale_ != fit.scale) {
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
  const std::vector<GUIModule*> open = gui_.OpenWindows();
  for (GUIModule* module : open) {
    GUIWindow& window = module->Window();
    const Engine::Vec2 at = fit.ToScreen({window.WinRect.x, window.WinRect.y});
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
    const std::string label = window.WinTitle + "###" + std::to_string(window.WinID);
    if (ImGui::Begin(label.c_str(), nullptr, flags)) module->WinFunc();
    const ImVec2 pos = ImGui::GetWindowPos();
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
  if (logicalW > 0) SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
  SDL_RenderSetScale(renderer, scaleX, scaleY);
  SDL_RenderSetViewport(renderer, &viewport);
}

}  // namespace Console
