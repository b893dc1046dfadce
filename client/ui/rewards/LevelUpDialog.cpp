/*
 * Shows the level-up popup and passes control back to the popup queue. Show registers the screen
 * type, opens the overlay, stores the queue's callback and fills in the figures from the player
 * module. The close button resets the count of level-ups that those figures are multiplied by.
 */
#include "client/ui/rewards/LevelUpDialog.h"

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/PlayerModule.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UITypeRegistry.h"

namespace GameClient {

using Framework::LocalizedUtil::T;

void LevelUpDialog::RegisterType() {
  // A static local is initialised once, so repeated calls to Show register the type a single time.
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<LevelUpDialog>("LevelUpDialog");
    return true;
  }();
  (void)registered;
}

LevelUpDialog* LevelUpDialog::Show(std::function<void()> callback) {
  RegisterType();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  UI::UIGroupPtr group = menu ? menu->Overlay({"UI/BlackBg", kTemplate}) : nullptr;
  LevelUpDialog* dialog = group ? group->GetScreen<LevelUpDialog>() : nullptr;
  if (!dialog) {
    // With no dialog to close later, the callback has to run here or the queue would wait on it.
    // The test matters because calling an empty std::function throws.
    if (callback) callback();
    return nullptr;
  }
  dialog->UIQueueCallBack = std::move(callback);
  dialog->Refresh();
  if (UI::AudioManager* audio = UI::AudioManager::Ins()) audio->SfxPlayer->Play(UI::AudioManager::AudioPath_HeroUp);
  return dialog;
}

void LevelUpDialog::Awake() {
  UI::Binder bind(gameObject(), kTemplate);
  if (auto* text = bind.Get<UI::Text>("Content/Ribbon/TxtTitle")) text->text = T("UI_LEVELUP_TITLE");
  if (auto* text = bind.Get<UI::Text>("Content/BtnClose/Label")) text->text = T("UI_REWARD_GET_CONTINUE");
  bind.OnClick("Content/BtnClose", [this] { OnClickClose(); });
  // Refresh looks its labels up by these same paths, so a path changed here must be changed there
  // too.
  parts_.Bind(bind, {"Content/Badge/TxtNum", "Content/Diamond/TxtDiamondNum", "Content/Stamina/TxtStaminaNum",
                     "Content/TxtBody"});
}

// Pay is the amount per level times the level-ups counted: 2 level-ups at 50 diamonds show "x100".
// Without a player module the labels stay as they are.
void LevelUpDialog::Refresh() {
  PlayerModule* player = Client::Need<PlayerModule>();
  if (!player) return;
  auto set = [this](const char* path, const std::string& text) {
    if (auto* label = parts_.Get<UI::Text>(path)) label->text = text;
  };
  set("Content/Badge/TxtNum", std::to_string(player->PlayerLevel));
  set("Content/Diamond/TxtDiamondNum", "x" + std::to_string(player->LevelUpRewardDiamond * player->LevelUpNum));
  set("Content/Stamina/TxtStaminaNum", "x" + std::to_string(player->LevelUpRewardStamina * player->LevelUpNum));
  set("Content/TxtBody", T("UI_LEVELUP_BODY", player->PlayerLevel));
}

void LevelUpDialog::OnClickClose() {
  // Ignores further taps while the dialog is already closing.
  if (IsClosing()) return;
  // Cleared before Close, so whatever runs on closing finds the count at 0 and the next popup
  // starts afresh.
  if (PlayerModule* player = Client::Need<PlayerModule>()) player->LevelUpNum = 0;
  Close();
}

}  // namespace GameClient
