#pragma once
// The growth bundle offered outside the shop ("UI/MainGrowBundleDialog"): the battle tab's
// growth-bundle entry opens it while the bundle is unlocked, on offer and not bought. It sells
// the shop's growth bundle (the product of "ptype" GrowBundle), counts down the bundle's six
// hours and closes itself when they run out or the bundle is bought.

#include "framework/ui/dialog/UIDialog.h"

namespace GameClient {

class GrowPackDialog final : public UI::UIDialog {
 public:
  static constexpr const char* kTemplate = "UI/MainGrowBundleDialog";
  static constexpr int kHero = 200008;

  // Nothing (null) while the bundle is not on offer, or without a menu stack.
  static GrowPackDialog* Show();
  static void RegisterType();
  // Whether the battle tab shows the entry: unlocked, not bought, its time not run out.
  static bool IsOnOffer();

  void Awake() override;
  void Update() override;
  void OnClickBuy();

 private:
  float untilTick_ = 0;
};

}  // namespace GameClient
