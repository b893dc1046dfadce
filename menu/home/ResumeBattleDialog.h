#pragma once
// The offer to go on with a battle that was saved unfinished, shown by the home page before
// any other popup: "Resume" opens the saved battle; "Not now" drops the save (the chapter's
// stamina was spent when it started) and lets the home popups run. The callback hears which,
// once, however the dialog leaves the stack.
//
//   ResumeBattleDialog::Show([](bool resumed) { ... });

#include <functional>

#include "framework/ui/dialog/UIDialog.h"

namespace GameClient {

class ResumeBattleDialog final : public UI::UIDialog {
 public:
  static constexpr const char* kTemplate = "UI/ResumeBattleDialog";
  using Answer = std::function<void(bool resumed)>;

  static ResumeBattleDialog* Show(Answer answer);
  static void RegisterType();

  void Awake() override;
  void OnClickResume();
  void OnClickDecline();

 protected:
  void OnLeftStack() override;

 private:
  void Answer_(bool resumed);

  Answer answer_;
};

}  // namespace GameClient
