#pragma once
// The reward-box pages, each over the dimming backdrop of the menu stack:
//   RewardBoxBuyDialog   one of the shop's three boxes: its pieces at the box level, its gold,
//                        a key or diamonds to open it
//   RewardBoxDialog      the opening: the box bursts open, its name shows, and after 1.7 s the
//                        list it took from GameModule::BoxRewardToShowList shows in the reward
//                        popup; continuing closes both and calls back once
//   RewardBoxUpDialog    the box level-up notice of the home popup queue
//   RewardBoxIntroDialog the level browser: what each box level adds over level 1
//
//   RewardList granted = GrantRewards(row->Reward);           // granted first, then shown
//   RewardBoxDialog::Show(RewardBoxType::GameWin, granted, [] { ... });
//
// BoxRewardToShowList is first in, first out, and only the opening takes from it: Show appends
// the caller's list and the page takes the oldest at once, so the list is empty between two
// openings and each shows what its caller granted.

#include <functional>

#include "client/rewards/Reward.h"
#include "client/rows/GameTypes.h"
#include "framework/ui/dialog/UIDialog.h"
#include "framework/ui/dialog/UIQueueDialog.h"

namespace Engine {
class GameObject;
}

namespace GameClient {

void RegisterRewardBoxDialogs();

class RewardBoxBuyDialog final : public UI::UIDialog {
 public:
  static constexpr const char* kTemplate = "UI/RewardBoxBuyDialog";
  // `box` 0 small, 1 middle, 2 big.
  static RewardBoxBuyDialog* Show(int box);
  void Awake() override;
  void InitShopBoxUI();
  void OnBtnBuyClick();

 private:
  int box_ = 0;
};

class RewardBoxDialog final : public UI::UIDialog, public UI::UIQueueDialog {
 public:
  static constexpr const char* kTemplate = "UI/RewardBoxDialog";
  static constexpr float kOpenSeconds = 1.2f;
  static constexpr float kShowSeconds = 0.5f;

  // `granted` (already granted) joins BoxRewardToShowList and the page takes the oldest list
  // there. `ac` runs once when the page leaves the stack (none: nothing). Null when no menu stack
  // is up: then `granted` leaves the list again and ac runs at once.
  static RewardBoxDialog* Show(RewardBoxType boxType, const RewardList& granted, std::function<void()> ac = {});
  void Awake() override;
  void Update() override;
  // Ends the opening: shows the oldest waiting list, or closes at once when none waits. Acts
  // once; the automatic step and the button both come here.
  void OnClickClose();
  bool Opened() const { return opened_; }
  // The list this opening shows.
  const RewardList& Rewards() const { return rewards_; }

 private:
  void Init(RewardBoxType type);

  RewardBoxType rewardType_ = RewardBoxType::GameWin;
  RewardList rewards_;
  float elapsed_ = 0;
  bool opened_ = false;
  bool finished_ = false;
};

class RewardBoxUpDialog final : public UI::UIDialog, public UI::UIQueueDialog {
 public:
  static constexpr const char* kTemplate = "UI/RewardBoxUpDialog";
  static RewardBoxUpDialog* Show(std::function<void()> callBack);
  void Awake() override;
};

class RewardBoxIntroDialog final : public UI::UIDialog {
 public:
  static constexpr const char* kTemplate = "UI/RewardBoxIntroDialog";
  static RewardBoxIntroDialog* Show();
  void Awake() override;
  void OnBtnLeftClick();
  void OnBtnRightClick();
  int Level() const { return level_; }

 private:
  void Draw();
  int level_ = 1;
};

// Queues the opening of a box whose rewards were granted: the home popup queue opens
// RewardBoxDialog with `granted` when its turn comes.
void QueueBoxOpening(RewardBoxType type, const RewardList& granted);

}  // namespace GameClient
