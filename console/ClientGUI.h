#pragma once
// The debug console's host: fits its design area to the screen (ConsoleFit), keeps the open
// console windows in opening order, dims the game behind them and draws them with Dear ImGui
// (ConsoleView draws; this class only decides).
//
//   gui.ShowWindow(menu, false);      // opens (or re-ids) a window module
//   gui.Frame();                      // once per frame: hides an empty console, or closes all
//
// Window ids grow for the life of the host; a closed window has id -1.

#include <string>
#include <vector>

#include "console/ConsoleFit.h"
#include "engine/core/Math.h"

namespace Console {

// Design units to GUI pixels while the console draws (ConsoleView sets the scale each pass).
float Units(float designUnits);
void SetDrawScale(float scale);

struct GUIWindow {
  GUIWindow() = default;
  GUIWindow(std::string title, float width, float height, bool dragable)
      : WinTitle(std::move(title)), WinRect{0, 0, width, height}, Dragable(dragable) {}

  int WinID = -1;
  std::string WinTitle;
  Engine::Rect WinRect;  // design units
  bool Dragable = false;
  bool IsModel = false;

  // A new size with the same centre.
  void SetSize(float width, float height);
};

// One console window: its record and what it draws.
class GUIModule {
 public:
  virtual ~GUIModule() = default;
  virtual GUIWindow& Window() = 0;
  virtual void WinFunc() = 0;
  virtual void OnWinOpen() {}
  virtual void OnWinClose() {}
};

class ClientGUI {
 public:
  bool ShowGUI = false;
  float BlackAlpha = 0.7f;
  ScreenFixMode ScreenMode = ScreenFixMode::FixedHeight;
  Engine::Vec2 DesignResolution{800, 600};

  // Recomputes the fit when the screen size changed (or the design size was changed).
  void AdjustScreen(Engine::Vec2 screen);
  void ChangeDesignResolution(float width, float height);
  const ConsoleFit& Fit() const { return fit_; }

  bool ShowWindow(GUIModule& module, bool isModel);
  void CloseWindow(GUIModule& module);
  void CloseAllWindow();
  bool IsWindowOpen(const GUIModule& module) const;
  GUIWindow* GetWindow(GUIModule& module);
  // The open windows in opening order.
  const std::vector<GUIModule*>& OpenWindows() const { return open_; }

  // Once per frame: a shown console without windows hides; a hidden one closes its windows.
  void Frame();

 private:
  ConsoleFit fit_;
  Engine::Vec2 screen_{0, 0};
  std::vector<GUIModule*> open_;
  int nowWinID_ = 0;
};

}  // namespace Console
