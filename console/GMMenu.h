#pragma once
// The console's menu: a bar along the bottom of the visible area with one button per console
// window ("玩家", "背包", "重置", "格子", "游戏", "伤害"). F1 or a change of the number of
// touches to three or more toggles it; Escape closes it. Closing the menu hides the console, so
// every other window closes with the next frame. One window of the menu is open at a time.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "console/ClientGUI.h"

namespace Console {

class GMMenu final : public GUIModule {
 public:
  explicit GMMenu(ClientGUI& gui);

  GUIWindow& Window() override { return window_; }
  void WinFunc() override;
  void OnWinOpen() override;
  void OnWinClose() override;

  void AddWindow(std::string name, std::unique_ptr<GUIModule> module);
  // This frame's keys and touches, then the selection check.
  void Frame(bool f1Pressed, bool escapePressed, int touchCount);
  void Toggle();
  // A menu button: closes the chosen window, opens this one (index into the buttons).
  void Choose(int index);

  int Selected() const { return selected_; }
  const std::vector<std::string>& Buttons() const { return btnList_; }
  GUIModule& Entry(int index) { return *list_[static_cast<size_t>(index)].second; }
  template <typename T>
  T* Find() {
    for (auto& [name, module] : list_) {
      if (auto* found = dynamic_cast<T*>(module.get())) return found;
    }
    return nullptr;
  }

 private:
  ClientGUI& gui_;
  std::vector<std::pair<std::string, std::unique_ptr<GUIModule>>> list_;
  std::vector<std::string> btnList_;
  int selected_ = -1;
  int lastTouchCount_ = 0;
  GUIWindow window_{"GM控制台", 0, 0, false};
};

}  // namespace Console
