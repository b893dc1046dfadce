#pragma once
// The revive offer when the castle falls (once per battle): ten seconds of the unscaled clock
// to pay 30 diamonds (full hit points) or watch a video (half); giving up, or the countdown
// running out, loses the battle. While a video is outstanding the countdown and the buttons
// wait; a video that ends unwatched lets them go on, and an answer that arrives after the
// dialog closed does nothing.
//
//   ReviveDialog::Show(isNewRecord);
//
// Buttons by path: "Content/BtnBuy", "Content/BtnFree", "Content/BtnClose" (give up; shown
// from the seventh second left).

#include "engine/core/Handle.h"
#include "engine/ui/template/Parts.h"
#include "framework/ui/dialog/UIDialog.h"
#include "framework/ui/stack/UIShowArgs.h"

namespace Game {

class ReviveDialog final : public UI::UIDialog, public UI::UIShowArgs<bool> {
 public:
  static constexpr const char* kTemplate = "UI/ReviveDialog";
  static constexpr float kCountdown = 10.0f;  // unscaled seconds
  static constexpr int kGiveUpFrom = 7;       // the give-up button shows from this number on
  static constexpr int kLessFrom = 3;         // the ring turns red from this number on
  static constexpr int kDiamondCost = 30;

  static void Register();
  static ReviveDialog* Show(bool isNewRecord);
  // The one open on the menu stack, or null.
  static ReviveDialog* Shown();

  void OnUIShow(const UI::UIArgs& args) override;
  void OnUIShowArgs(bool isNewRecord) override;
  void OnUIClose() override;
  void Update() override;

  void OnClickBuy();
  void OnClickFree();
  void OnClickClose();

  int ShownNumber() const { return shown_; }
  bool VideoOutstanding() const { return videoOutstanding_; }

 private:
  void ShowNumber(int n);
  void SetButtonsEnabled(bool enabled);
  void Revive(bool isFull);

  UI::Parts parts_;  // the buttons and the countdown ring, bound at each showing

  float elapsed_ = 0;
  int shown_ = 0;
  bool isNewRecord_ = false;
  bool videoOutstanding_ = false;
  bool answered_ = false;  // revived or given up: later presses and answers do nothing
};

}  // namespace Game
