/*
 * Builds the victory dialog, grants the battle's rewards as it opens and offers an extra box for a
 * watched video. Show passes the chapter and the record flag on to OnUIShowArgs, which works out
 * the rewards and hands them to the shared result dialog through Open. A press on the box starts a
 * video, whose answer comes back through a handle to OnBoxVideoFinished. An empty boxRewards_
 * means the box is still to be taken, and both the press and the answer check it.
 */
#include "battle/dialogs/result/GameWinDialog.h"

#include "battle/dialogs/DialogParts.h"
#include "battle/dialogs/result/BattleRewards.h"
#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "client/rows/RewardBoxData.h"
#include "client/utility/Utility.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "platform/analytics/StatEvent.h"

namespace Game {

using GameClient::StatEvent;

void GameWinDialog::Register() {
  // The function-local static runs the registration on the first call; a further call does
  // nothing.
  static const bool registered =
      DialogParts::Register<GameWinDialog>("GameWinDialog", kTemplate, [](Engine::GameObject* parent) {
        Engine::GameObject* root = UI::Factory::Stretched("GameWinDialog", parent);
        Engine::GameObject* content = BuildContent(root, true);
        // The button's name is part of the path "Content/BtnReward" that OnUIShow binds and
        // OnUIShowArgs wires, so a rename has to be made in all of them.
        auto* box = UI::Factory::MakeButton(content, "BtnReward", Framework::LocalizedUtil::T("UI_RESULT_VIDEO_BOX"),
                                            UI::Factory::kButtonYellow, {400, 130});
        box->gameObject()->GetComponent<UI::RectTransform>()->anchoredPosition = {-230, kButtonsY};
        root->AddComponent<GameWinDialog>();
        return root;
      });
  (void)registered;
}

GameWinDialog* GameWinDialog::Show(int curSelectChapterID, bool isNewRecord) {
  return DialogParts::Overlay<GameWinDialog>(kTemplate, UI::MakeArgs(curSelectChapterID, isNewRecord));
}

void GameWinDialog::OnUIShow(const UI::UIArgs& args) {
  BattleResultDialog::OnUIShow(args);
  continued_ = false;
  boxRewards_.clear();
  UI::Binder(gameObject(), kTemplate, UI::Binder::Lookup::Path).Bind(btnReward_, "Content/BtnReward");
  if (btnReward_) btnReward_->SetActive(true);
}

void GameWinDialog::OnUIShowArgs(int curSelectChapterID, bool isNewRecord) {
  curSelectChapterID_ = curSelectChapterID;
  GameClient::RewardList rewards;
  bool extra = false;
  const int days = DaysOfOpenBattle();
  if (GameClient::GameModule* game = GameClient::Client::Need<GameClient::GameModule>()) {
    // The flag is taken once and given to both Victory and Open, so the two work from the same
    // value. Without the game module the dialog still opens, with an empty reward list.
    extra = BattleRewards::TakeExtraFlag(*game);
    rewards = BattleRewards::Victory(*game, curSelectChapterID, days, extra);
  }
  ReportTasks(true);
  Open(curSelectChapterID, isNewRecord, std::move(rewards), extra);
  StartCountUp();
  DialogParts::Wire(this, {{"Content/BtnContinue", &GameWinDialog::OnClickBtnContinue},
                           {"Content/BtnReward", &GameWinDialog::OnClickBtnGet}});
}

void GameWinDialog::OnUIClose() {
  BattleResultDialog::OnUIClose();
}

void GameWinDialog::OnClickBtnGet() {
  if (!boxRewards_.empty() || IsClosing()) return;
  StatEvent::Ad_Reward_Any_Click.Trigger("local", "GameWinPage");
  GameClient::GameModule* game = GameClient::Client::Need<GameClient::GameModule>();
  StatEvent::Ad_Reward_Victory_Box_Click.Trigger("Ad_Reward_Victory_Box_Click",
                                                  game ? game->CurSelectChapterID : 0);
  // The answer may come after the dialog closed (or never): a closed dialog grants nothing, and
  // of two videos started the first to finish takes the box.
  Engine::Handle<GameWinDialog> self(this);
  GameClient::Utility::Ads_ShowVideo([self] {
    if (GameWinDialog* dialog = self.Get(); dialog && dialog == Shown() && !dialog->IsClosing()) {
      dialog->OnBoxVideoFinished();
    }
  });
}

void GameWinDialog::OnBoxVideoFinished() {
  // Presses are not blocked while a video runs, so two answers can arrive; once the first has
  // filled boxRewards_, the second stops here.
  if (!boxRewards_.empty()) return;
  StatEvent::Ad_Reward_Victory_Box_Finish.Trigger();
  if (btnReward_) btnReward_->SetActive(false);
  GameClient::Client* client = GameClient::Client::Ins();
  GameClient::GameModule* game = GameClient::Client::Need<GameClient::GameModule>();
  const GameClient::RewardBoxData* row =
      game ? game->GetRewardBoxDataByType(GameClient::RewardBoxType::GameWin) : nullptr;
  if (!row) return;
  // The grant comes before the box is opened on screen, so without a box service the rewards are
  // still granted. The menu refresh follows the grant so that its handlers find the new amounts.
  boxRewards_ = GameClient::GrantRewards(row->Reward);
  GameClient::PlayerModule::EventOnRefreshTopMenu.Trigger();
  if (GameClient::RewardBoxService* boxes = client->Services.rewardBoxes) boxes->OpenRewardBox(row->Type, boxRewards_);
}

void GameWinDialog::OnClickBtnContinue() {
  if (continued_ || IsClosing()) return;
  // Set before leaving, so a second press in the same showing cannot call ContinueToReserve again.
  continued_ = true;
  ContinueToReserve();
}

GameWinDialog* GameWinDialog::Shown() { return GameClient::MenuScreen<GameWinDialog>(); }

}  // namespace Game
