#pragma once
// The victory dialog: the battle's rewards (granted when it opens), the days survived counting
// up, the damage rows, and the victory box for a rewarded video (taken once; a video finished
// after the dialog closed grants nothing). Continue leaves the battle for the home page.
//
//   GameWinDialog::Show(chapterId, isNewRecord);

#include "battle/dialogs/result/BattleResultDialog.h"
#include "engine/core/Handle.h"
#include "framework/ui/stack/UIShowArgs.h"

namespace Game {

class GameWinDialog final : public BattleResultDialog, public UI::UIShowArgs<int, bool> {
 public:
  static constexpr const char* kTemplate = "UI/GameWinDialog";

  static void Register();
  static GameWinDialog* Show(int curSelectChapterID, bool isNewRecord);
  // The one open on the menu stack, or null.
  static GameWinDialog* Shown();

  void OnUIShow(const UI::UIArgs& args) override;
  void OnUIShowArgs(int curSelectChapterID, bool isNewRecord) override;
  void OnUIClose() override;

  void OnClickBtnGet();
  void OnClickBtnContinue();
  // The victory box's rewards as granted (empty until its video finished).
  const GameClient::RewardList& BoxRewards() const { return boxRewards_; }

 private:
  void OnBoxVideoFinished();

  int curSelectChapterID_ = 0;
  Engine::GameObject* btnReward_ = nullptr;  // the video box, hidden once it is opened
  GameClient::RewardList boxRewards_;
};

}  // namespace Game
