/*
 * Shows the result of a lost battle: it plays the sound, reports the loss, works out the defeat
 * rewards and hands them to the shared base to grant and display. The record flag given to Show
 * arrives in OnUIShowArgs, and the continue button then chooses the next screen by the days
 * survived.
 */
#include "battle/dialogs/result/GameFailDialog.h"

#include "battle/page/GameManager.h"
#include "battle/dialogs/DialogParts.h"
#include "battle/dialogs/result/BattleRewards.h"
#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "platform/analytics/StatEvent.h"

namespace Game {

void GameFailDialog::Register() {
  // The static local makes the registration run once, however often Register is called.
  static const bool registered =
      DialogParts::Register<GameFailDialog>("GameFailDialog", kTemplate, [](Engine::GameObject* parent) {
        Engine::GameObject* root = UI::Factory::Stretched("GameFailDialog", parent);
        BuildContent(root, false);
        root->AddComponent<GameFailDialog>();
        return root;
      });
  (void)registered;
}

GameFailDialog* GameFailDialog::Show(bool isNewRecord) {
  return DialogParts::Overlay<GameFailDialog>(kTemplate, UI::MakeArgs(isNewRecord));
}

void GameFailDialog::OnUIShow(const UI::UIArgs& args) {
  BattleResultDialog::OnUIShow(args);
  // A dialog shown again may be the same object, whose button would otherwise stay dead after its
  // first use.
  continued_ = false;
}

void GameFailDialog::OnUIShowArgs(bool isNewRecord) {
  if (UI::AudioManager* audio = UI::AudioManager::Ins(); audio && audio->SfxPlayer) {
    audio->SfxPlayer->Play(UI::AudioManager::AudioPath_GameFail);
  }
  GameClient::GameModule* game = GameClient::Client::Need<GameClient::GameModule>();
  const int chapter = game ? game->CurSelectChapterID : 0;
  const int days = DaysOfOpenBattle();
  GameManager* manager = GameManager::Ins();
  // Reports the day on which the battle was lost, one more than the days survived; without a
  // manager that is 0 + 1 = 1.
  GameClient::StatEvent::Level_Failed.Trigger("level_failed_id", chapter, "failed_maxlevel",
                                               manager ? manager->Flow().CurDay() : days + 1);
  // The flag is read and cleared only when the module exists; otherwise the rewards are not
  // raised.
  const bool extra = game && BattleRewards::TakeExtraFlag(*game);
  // Must come before the player can continue, because it stores the day count that the button
  // tests.
  ReportTasks(false);
  Open(chapter, isNewRecord, BattleRewards::Defeat(chapter, days, extra), extra);
  DialogParts::Wire(this, {{"Content/BtnContinue", &GameFailDialog::OnClickBtnContinue}});
}

void GameFailDialog::OnUIClose() {
  BattleResultDialog::OnUIClose();
}

void GameFailDialog::OnClickBtnContinue() {
  // A second press, or one while the dialog is closing, is ignored, so the next screen is not
  // opened twice.
  if (continued_ || IsClosing()) return;
  continued_ = true;
  // A short battle goes straight home; ten days or more keep a skill first.
  if (SurviveDays() < kReserveFromDays) {
    BackToHome();
  } else {
    ContinueToReserve();
  }
}

GameFailDialog* GameFailDialog::Shown() { return GameClient::MenuScreen<GameFailDialog>(); }

}  // namespace Game
