#pragma once
// The debug console in the scene: a component that owns the console host (ClientGUI) and its
// menu (GMMenu), reads F1, Escape and the number of touches each frame, and draws the open
// windows with Dear ImGui (SDL2 and SDL_Renderer back ends) over the game, with CJK text.
// What the console uses is kept from the game beneath (an input capture): presses on its
// windows (with their moves and releases), the pointer and keys while the GUI wants them, text
// while one of its fields is being edited, F1, and Escape while its menu is open.
//
//   Console::DebugConsole::Create();   // nothing unless switched on
//
// It exists only when switched on: a debug build (GAME_DEBUG_TOOLS), the stored setting
// "DebugConsole", or --debug-console. It survives scene loads; a second one is refused.
// Without a window (headless) it keeps its state and draws into the software canvas.

#include <SDL.h>

#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

#include "console/ClientGUI.h"
#include "console/GMMenu.h"
#include "engine/app/FramePhases.h"
#include "engine/scene/Component.h"

struct ImGuiContext;
struct ImFont;

namespace Console {

class DebugConsole final : public Engine::Component {
 public:
  static constexpr const char* kSetting = "DebugConsole";

  // --debug-console (main sets it before the first scene).
  static void SetRequested(bool requested);
  static bool Enabled();
  // The console object (kept across scene loads); nullptr when it is switched off or one exists
  // already.
  static DebugConsole* Create();
  static DebugConsole* Ins();

  ClientGUI& Host() { return gui_; }
  GMMenu& Menu() { return *menu_; }
  // The large font of the damage panel (its own glyphs only); null before the first draw or
  // without the CJK font.
  ImFont* PanelFont() const { return panelFont_; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Draw();
  bool EnsureImGui();
  // True when the event is the console's (the game does not see it).
  bool Capture(const SDL_Event& event);
  bool OverWindow(int x, int y) const;  // window points

  ClientGUI gui_;
  std::unique_ptr<GMMenu> menu_;
  Engine::PhaseHook drawHook_;
  int eventListener_ = 0;
  // Filled by Capture for the next Update.
  bool f1Pressed_ = false;
  bool escapePressed_ = false;
  // Presses and keys taken on their way down, so their releases are taken too.
  std::uint32_t takenButtons_ = 0;
  std::bitset<SDL_NUM_SCANCODES> takenKeys_;
  SDL_Point pointer_{-1, -1};
  // The windows drawn last frame, in output pixels, and output pixels per window point.
  std::vector<SDL_FRect> drawnWindows_;
  float pixelsPerPoint_ = 1;
  ImGuiContext* imgui_ = nullptr;
  ImFont* panelFont_ = nullptr;
  bool imguiFailed_ = false;
  float styleScale_ = 0;
};

}  // namespace Console
