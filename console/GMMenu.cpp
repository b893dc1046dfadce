/*
 * Builds the button bar that switches between the console's windows. Frame applies the keys and
 * touches of one update, WinFunc draws the bar, and a pressed button goes through Choose. Opening
 * and closing is left to the shared ClientGUI, so selected_ is checked against it each Frame.
 */
#include "console/GMMenu.h"

#include <imgui.h>

#include "client/core/Client.h"
#include "console/ConsoleWindows.h"

namespace Console {

GMMenu::GMMenu(ClientGUI& gui) : gui_(gui) {
  AddWindow("玩家", std::make_unique<GMPlayer>(gui, *this));
  AddWindow("背包", std::make_unique<GMBag>(gui));
  AddWindow("重置", std::make_unique<GMReset>(gui));
  AddWindow("格子", std::make_unique<GMBlock>(gui));
  AddWindow("游戏", std::make_unique<GMGame>(gui));
  AddWindow("伤害", std::make_unique<GMHarm>(gui));
}

void GMMenu::AddWindow(std::string name, std::unique_ptr<GUIModule> module) {
  // Both lists grow together, so one index names a button and its module. The name is copied here
  // before the next line moves it.
  btnList_.push_back(name);
  list_.emplace_back(std::move(name), std::move(module));
}

void GMMenu::Toggle() {
  if (gui_.IsWindowOpen(*this)) {
    gui_.CloseWindow(*this);
  } else {
    gui_.ShowWindow(*this, false);
  }
}

void GMMenu::Frame(bool f1Pressed, bool escapePressed, int touchCount) {
  if (f1Pressed) {
    Toggle();
  } else if (escapePressed && gui_.IsWindowOpen(*this)) {
    gui_.CloseWindow(*this);
  }
  if (touchCount != lastTouchCount_) {
    lastTouchCount_ = touchCount;
    // Acts on changes of the count: 2 to 3 toggles, staying at 3 does not, and 3 to 4 toggles
    // again.
    if (touchCount >= 3) Toggle();
  }
  // A window closed elsewhere must lose its selection, or Choose would ignore its button.
  if (selected_ >= 0 && !gui_.IsWindowOpen(Entry(selected_))) selected_ = -1;
}

void GMMenu::Choose(int index) {
  if (index == selected_ || index < 0 || index >= static_cast<int>(list_.size())) return;
  if (selected_ >= 0) gui_.CloseWindow(Entry(selected_));
  GUIModule& chosen = Entry(index);
  if (!gui_.ShowWindow(chosen, false)) return;
  selected_ = index;
  GUIWindow& window = chosen.Window();
  const ConsoleFit& fit = gui_.Fit();
  window.WinRect.x = fit.center.x - window.WinRect.w * 0.5f;
  // Centred, then raised by half the bar's height: centre 960, bar 100 and window 400 give a top
  // of 710.
  window.WinRect.y = fit.center.y - window_.WinRect.h * 0.5f - window.WinRect.h * 0.5f;
}

void GMMenu::OnWinOpen() {
  const ConsoleFit& fit = gui_.Fit();
  window_.WinRect = {fit.origin.x, fit.origin.y + fit.visible.y - 100, fit.visible.x, 100};
}

void GMMenu::OnWinClose() { gui_.ShowGUI = false; }

void GMMenu::WinFunc() {
  if (!GameClient::Client::IsInited()) {
    ImGui::TextUnformatted("Client\n未初始化");
  } else {
    const float count = static_cast<float>(btnList_.size());
    const float width = Units(gui_.Fit().visible.x - 20) / count - ImGui::GetStyle().ItemSpacing.x;
    for (size_t i = 0; i < btnList_.size(); ++i) {
      if (i != 0) ImGui::SameLine();
      const bool chosen = static_cast<int>(i) == selected_;
      if (chosen) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
      if (ImGui::Button(btnList_[i].c_str(), ImVec2(width, 0))) Choose(static_cast<int>(i));
      if (chosen) ImGui::PopStyleColor();
    }
  }
  if (ImGui::Button("关闭", ImVec2(-1, Units(20)))) gui_.CloseWindow(*this);
}

}  // namespace Console
