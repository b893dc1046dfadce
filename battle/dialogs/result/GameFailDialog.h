#pragma once
// The defeat dialog: the rewards of the days survived (granted when it opens), the damage rows,
// and continue back to the home page. Every way a battle is lost ends here, so the lost
// battle's analytics ("Level_Failed") are sent here, once per defeat.
//
//   GameFailDialog::Show(isNewRecord);

#include "battle/dialogs/result/BattleResultDialog.h"
#include "engine/core/Handle.h"
#include "framework/ui/stack/UIShowArgs.h"

namespace Game {

class GameFailDialog final : public BattleResultDialog, public UI::UIShowArgs<bool> {
 public:
  static constexpr const char* kTemplate = "UI/GameFailDialog";

  static void Register();
  static GameFailDialog* Show(bool isNewRecord);
  // The one open on the menu stack, or null.
  static GameFailDialog* Shown();

  void OnUIShow(const UI::UIArgs& args) override;
  void OnUIShowArgs(bool isNewRecord) override;
  void OnUIClose() override;

  static constexpr int kReserveFromDays = 10;  // days survived from which a skill is kept

  void OnClickBtnContinue();

 private:
};

}  // namespace Game
