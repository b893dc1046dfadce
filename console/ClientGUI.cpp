/*
 * Keeps the open-window list, the window ids and the ShowGUI flag in step. ShowWindow centres on
 * the current fit, so AdjustScreen must run first; Frame then settles any mismatch between flag
 * and list.
 */
#include "console/ClientGUI.h"

#include <algorithm>

namespace Console {

namespace {
float drawScale = 1;
}  // namespace

float Units(float designUnits) { return designUnits * drawScale; }
void SetDrawScale(float scale) { drawScale = scale; }

void GUIWindow::SetSize(float width, float height) {
  WinRect.x += (WinRect.w - width) * 0.5f;
  WinRect.y += (WinRect.h - height) * 0.5f;
  WinRect.w = width;
  WinRect.h = height;
}

void ClientGUI::AdjustScreen(Engine::Vec2 screen) {
  if (screen.x == screen_.x && screen.y == screen_.y) return;
  fit_ = ConsoleFit::For(ScreenMode, DesignResolution, screen);
  screen_ = screen;
}

void ClientGUI::ChangeDesignResolution(float width, float height) {
  DesignResolution = {width, height};
  const Engine::Vec2 screen = screen_;
  // Zeroing the stored size defeats the early return in AdjustScreen, so the same screen is fitted
  // again.
  screen_ = {0, 0};
  AdjustScreen(screen);
}

bool ClientGUI::ShowWindow(GUIModule& module, bool isModel) {
  ShowGUI = true;
  GUIWindow& window = module.Window();
  if (IsWindowOpen(module)) {
    // A window already open gets a new id but keeps its position and its IsModel value.
    window.WinID = nowWinID_++;
    return true;
  }
  window.WinID = nowWinID_++;
  window.IsModel = isModel;
  window.WinRect.x = fit_.center.x - window.WinRect.w * 0.5f;
  window.WinRect.y = fit_.center.y - window.WinRect.h * 0.5f;
  // Runs after centring, so a SetSize in OnWinOpen keeps the centre.
  module.OnWinOpen();
  open_.push_back(&module);
  return true;
}

void ClientGUI::CloseWindow(GUIModule& module) {
  auto it = std::find(open_.begin(), open_.end(), &module);
  if (it != open_.end()) {
    open_.erase(it);
    const int id = module.Window().WinID;
    // The window is unlisted and its id reset before the hook, so OnWinClose sees it closed.
    module.Window().WinID = -1;
    if (id >= 0) module.OnWinClose();
  }
  if (open_.empty()) ShowGUI = false;
}

void ClientGUI::CloseAllWindow() {
  // CloseWindow erases from open_, hence the copy.
  const std::vector<GUIModule*> open = open_;
  for (GUIModule* module : open) CloseWindow(*module);
}

bool ClientGUI::IsWindowOpen(const GUIModule& module) const {
  return std::find(open_.begin(), open_.end(), &module) != open_.end();
}

GUIWindow* ClientGUI::GetWindow(GUIModule& module) {
  return IsWindowOpen(module) ? &module.Window() : nullptr;
}

void ClientGUI::Frame() {
  if (ShowGUI && open_.empty()) ShowGUI = false;
  if (!ShowGUI && !open_.empty()) CloseAllWindow();
}

}  // namespace Console
