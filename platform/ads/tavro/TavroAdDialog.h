#pragma once
// The house-ad dialog: the ad's picture, the QR code of its address (and the address as text),
// the invitation panel of its kind ("GoInstall" or "GoView"), a reward button ("BtnReward") and
// a close button ("BtnBack") that appears after kBackDelaySeconds of game time. Closing it
// prefetches the next ad (AdsModule::CloseTavroAd).
//
//   TavroAdDialog::Show([](bool rewarded) { ... });   // nothing when no ad is held

#include <functional>

namespace GameClient {

class TavroAdDialog {
 public:
  static constexpr float kBackDelaySeconds = 3.0f;
  static constexpr const char* kObjectName = "TavroAdDialog";
  static constexpr const char* kAlreadyClaimed = "奖励已经领取过啦";
  static void Show(std::function<void(bool)> onReward);
};

}  // namespace GameClient
