#pragma once
// The task dialog's small dialogs: what the video box and the daily box hold (shown while a
// box is not ready, and by its info button; each hero-piece line has a button to its pool's
// heroes), and the note on the daily pick behind the countdown's info button. None of them
// grants anything.
//
//   VideoRewardBoxTipDialog::Show();   // the first RewardBox row of type ADS
//   TaskRewardBoxDialog::Show();       // the first RewardBox row of type Task
//   TaskPromptDialog::Show();

#include <string>

#include "client/rows/GameTypes.h"
#include "engine/core/Handle.h"
#include "framework/ui/dialog/UIDialog.h"

namespace UI {
class Text;
}

namespace GameClient {

class RewardBoxData;

// One design for both box dialogs; the subclasses name the row and the template.
class TaskBoxTipDialog : public UI::UIDialog {
 public:
  // The amount lines, in order.
  enum Line { Gold = 0, C = 1, U = 2, R = 3, LineCount = 4 };
  static constexpr const char* kLines[LineCount] = {"Gold", "C", "U", "R"};

  void Awake() override;
  void OnUIShow(const UI::UIArgs& args) override;
  void OnClickClose();
  // The info buttons of the C, U and R lines (0 to 2): the hero list of pool 32 + i.
  void OnBtnClickTip(int i);
  const RewardBoxData* Row() const { return rewardBoxData_; }

 protected:
  TaskBoxTipDialog(RewardBoxType type, bool goldFromFirstReward)
      : type_(type), goldFromFirstReward_(goldFromFirstReward) {}
  void InitUI();

 private:
  RewardBoxType type_;
  bool goldFromFirstReward_;
  const RewardBoxData* rewardBoxData_ = nullptr;
  Engine::GameObject* lines_[LineCount] = {};
  Engine::Handle<Engine::GameObject> glow_;  // the light behind the box, off while it closes
  UI::Text* amounts_[LineCount] = {};
};

class VideoRewardBoxTipDialog final : public TaskBoxTipDialog {
 public:
  static constexpr const char* kTemplate = "UI/VideoRewardBoxTipDialog";
  VideoRewardBoxTipDialog() : TaskBoxTipDialog(RewardBoxType::ADS, false) {}
  static VideoRewardBoxTipDialog* Show();
};

class TaskRewardBoxDialog final : public TaskBoxTipDialog {
 public:
  static constexpr const char* kTemplate = "UI/TaskRewardBoxDialog";
  // The gold line is set again to the row's first reward.
  TaskRewardBoxDialog() : TaskBoxTipDialog(RewardBoxType::Task, true) {}
  static TaskRewardBoxDialog* Show();
};

class TaskPromptDialog final : public UI::UIDialog {
 public:
  static constexpr const char* kTemplate = "UI/TaskPromptDialog";
  static TaskPromptDialog* Show();
  void Awake() override;
};

void RegisterTaskBoxDialogs();

}  // namespace GameClient
