#pragma once
// The reward-box pages, each over the dimming backdrop of the menu stack:
//   RewardBoxBuyDialog   one of the shop's three boxes: its pieces at the box level, its gold,
//                        a key or diamonds to open it
//   RewardBoxDialog      the opening: the box bursts open, its name shows, and after 1.7 s the
//                        oldest list of GameModule::BoxRewardToShowList shows in the reward
//                        popup; continuing closes both and calls back once
//   RewardBoxUpDialog    the box level-up notice of the home popup queue
//   RewardBoxIntroDialog the level browser: what each box level adds over level 1
//
//   game->BoxRewardToShowList.push_back(granted);            // granted first, then shown
//   RewardBoxDialog::Show(RewardBoxType::GameWin, [] { ... });

#include <functional>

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

  // `ac` runs once when the page leaves the stack (none: nothing). Null (ac runs at once) when
  // no menu stack is up.
  static RewardBoxDialog* Show(RewardBoxType boxType, std::function<void()> ac = {});
  void Awake() override;
  void Update() override;
  // Ends the opening: shows the oldest waiting list, or closes at once when none waits. Acts
  // once; the automatic step and the button both come here.
  void OnClickClose();
  bool Opened() const { return opened_; }

 private:
  void Init(RewardBoxType type);

  RewardBoxType rewardType_ = RewardBoxType::GameWin;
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

// Queues the opening of a box whose rewards were granted and appended to the show list: the
// home popup queue opens RewardBoxDialog when its turn comes.
void QueueBoxOpening(RewardBoxType type);

}  // namespace GameClient
