#pragma once
// The "rewards received" popup: shows rewards the caller has already granted and, when it
// leaves the stack (its continue button, or anybody's Back), calls its callback once, so a popup
// queue goes on. One reward of a currency, key or stamina shows large with its name; up to
// eight show in rows; nine or more in a scrolling grid. Hero pieces show as the hero's card
// (RewardHeroPuzzleGet); in the scrolling grid the cards' glows show only while they lie in
// the visible band (TransPosT to TransPosB). Continuing refreshes the home board's cards.
//
//   RewardGetDialog::Show(paid);                                      // nothing to continue
//   queue.InQueue({UI::QueueEnumType::RewardGet, [paid](auto done) { RewardGetDialog::Show(paid, done); }});

#include <functional>
#include <utility>
#include <vector>

#include "client/rewards/Reward.h"
#include "engine/ui/template/Parts.h"
#include "framework/ui/dialog/UIDialog.h"
#include "framework/ui/dialog/UIQueueDialog.h"

namespace GameClient {

class RewardGetDialog final : public UI::UIDialog, public UI::UIQueueDialog {
 public:
  static constexpr const char* kTemplate = "UI/RewardGetDialog";
  static constexpr int kRowsLimit = 8;  // more than this scroll

  enum class Layout { Single, Rows, Scroll };

  // Null (the callback runs at once) when no menu stack is up.
  static RewardGetDialog* Show(const RewardList& rewards, std::function<void()> callback = {});
  static Layout LayoutFor(const RewardList& rewards);
  static void RegisterType();

  void Awake() override;
  void Update() override;
  void OnClickContinue();
  const RewardList& Rewards() const { return rewards_; }

 private:
  void Build();
  void ClipEffects();

  UI::Parts parts_;
  RewardList rewards_;
  // The scrolling grid's card glows ("ObjDotList", "ObjFlashingList" together), each with
  // whether its card shows it at all.
  std::vector<std::pair<Engine::GameObject*, bool>> clippedEffects_;
};

}  // namespace GameClient
