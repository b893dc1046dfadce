#pragma once
// The offer to go on with a battle saved unfinished, over the home page: resume opens the
// battle page, which replays the saved battle; decline drops the saved battle (and the
// extra-reward flag of the home page's video) and writes the save. The callback runs once,
// when the dialog has left, with whether the battle was resumed.
//
//   GameRecoverDialog::Show([](bool resumed) { if (!resumed) RunPopups(); });
//
// Buttons by path: "Content/BtnOk" (resume), "Content/BtnClose" (decline).

#include <functional>

#include "engine/core/Handle.h"
#include "framework/ui/dialog/UIDialog.h"
#include "framework/ui/stack/UIShowArgs.h"

namespace Game {

class GameRecoverDialog final : public UI::UIDialog, public UI::UIShowArgs<std::function<void(bool)>> {
 public:
  static constexpr const char* kTemplate = "UI/GameRecoverDialog";

  static void Register();
  static GameRecoverDialog* Show(std::function<void(bool)> cb);
  // The one open on the menu stack, or null.
  static GameRecoverDialog* Shown();

  void OnUIShow(const UI::UIArgs& args) override;
  void OnUIShowArgs(std::function<void(bool)> cb) override;
  void OnUIClose() override;

  void OnBtnOkClick();
  // Declines (the close button, and the dialog's own close).
  void Close() override;

 private:
  std::function<void(bool)> cb_;
  bool isRecover_ = false;
  bool answered_ = false;
};

}  // namespace Game
