#pragma once
// The idle rewards dialog: what the time away from battles has earned (gold, experience, common
// and uncommon hero pieces, up to sixteen hours) with the running idle time, the claim, and the
// fast-claim view with up to six six-hour claims a day: two for videos, then one for 15 stamina
// and three for 10, 20 and 30 diamonds. The idle clock starts the first time the dialog opens.
//
//   OutGameDialog::Show();                        // from the battle tab's idle button
//
// Every claim checks its limit and its price again when pressed, marks the claim taken, spends,
// grants and then asks for one save. A claim goes back to the home page and shows the rewards
// popup there.

#include <functional>

#include "client/core/ClientEvent.h"
#include "client/rewards/Reward.h"
#include "engine/ui/template/Parts.h"
#include "framework/ui/dialog/UIDialog.h"
#include "menu/idle/IdleRewards.h"

namespace GameClient {

class OutGameDialog final : public UI::UIDialog {
 public:
  static constexpr const char* kTemplate = "UI/OutGameDialog";
  static constexpr int kStaminaPrice = 15;
  static constexpr int kVideoClaims = 2;
  static constexpr int kPaidClaims = 4;

  static OutGameDialog* Show(std::function<void()> callback = {});
  static void RegisterType();
  // The rewards a claim of `units` pays at the newest chapter: hero pieces spread over heroes
  // of the rarity, then gold and experience (what is granted); and what the cells show.
  static RewardList GrantList(const IdleAmounts& amounts);
  static RewardList ShowList(const IdleAmounts& amounts);
  // The diamond price of the next paid claim with `left` paid claims left (0: none offered).
  static int DiamondPrice(int left);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void OnClickGet();
  void OnClickFastGet();
  void OnClickFree();
  void OnClickStamina();
  void OnClickDiamond();
  void OnClickClose();

  bool IsFastView() const { return fast_; }
  const IdleAmounts& Shown() const { return shown_; }

 private:
  UI::Parts parts_;  // what Redraw draws, bound in Awake
  void Redraw();
  void RedrawTime();
  void Pay(const IdleAmounts& amounts);
  void OnNewDay(ClientEvent&, const EventArgs&);

  std::function<void()> callback_;
  IdleAmounts shown_;
  bool fast_ = false;
  bool registered_ = false;
  float untilTick_ = 0;
};

}  // namespace GameClient
