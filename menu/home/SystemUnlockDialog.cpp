/*
 * Shows the notice for one unlocked feature and records that it was shown. Show opens the overlay,
 * stores the queue's continuation, plays the sound and calls Fill. Fill first sets and saves the
 * feature's flag through MarkShown, then draws the icon and the text into the parts Awake has
 * bound. NameKey, Icon and MarkShown must cover the same features, so a new one needs a case in
 * all three.
 */
#include "menu/home/SystemUnlockDialog.h"

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "progression/begintask/BeginTaskModule.h"
#include "progression/fund/FundModule.h"
#include "progression/task/TaskModule.h"

namespace GameClient {

using Framework::LocalizedUtil::T;
using Feature = UI::QueueEnumType;

// The static initialiser runs once however often this is called, so Show can call it each time.
void SystemUnlockDialog::RegisterType() {
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<SystemUnlockDialog>("SystemUnlockDialog");
    return true;
  }();
  (void)registered;
}

const char* SystemUnlockDialog::NameKey(Feature type) {
  switch (type) {
    case Feature::UnlockTask: return "UI_UNLOCK_TASK";
    case Feature::UnlockBeginTask: return "UI_UNLOCK_BEGINTASK";
    case Feature::UnlockFund: return "UI_UNLOCK_FUND";
    case Feature::UnlockAfk: return "UI_UNLOCK_AFK";
    case Feature::UnlockGrowPack: return "UI_UNLOCK_GROWPACK";
    default: return "";
  }
}

const char* SystemUnlockDialog::Icon(Feature type) {
  switch (type) {
    case Feature::UnlockTask: return "Atlas/Home/Task";
    case Feature::UnlockBeginTask: return "Atlas/Home/BeginTask";
    case Feature::UnlockFund: return "Atlas/Home/Fund";
    case Feature::UnlockAfk: return "Atlas/Home/Afk";
    case Feature::UnlockGrowPack: return "Atlas/Home/GrowPack";
    default: return "";
  }
}

// Picks the flag in the module that owns the feature; idle rewards and the growth bundle both keep
// theirs in the game module. A missing client or module also gives false, and then nothing is
// saved.
bool SystemUnlockDialog::MarkShown(Feature type) {
  Client* client = Client::Ins();
  if (!client) return false;
  bool* flag = nullptr;
  switch (type) {
    case Feature::UnlockTask: flag = client->Task ? &client->Task->IsShowGuideUnlock : nullptr; break;
    case Feature::UnlockBeginTask: flag = client->BeginTask ? &client->BeginTask->IsShowGuideUnlock : nullptr; break;
    case Feature::UnlockFund: flag = client->Fund ? &client->Fund->IsShowGuideUnlock : nullptr; break;
    case Feature::UnlockAfk: flag = client->Game ? &client->Game->IsAfkShowGuideUnlock : nullptr; break;
    case Feature::UnlockGrowPack: flag = client->Game ? &client->Game->IsGrowPackShowGuideUnlock : nullptr; break;
    default: return false;
  }
  if (!flag) return false;
  *flag = true;
  client->Save();
  return true;
}

SystemUnlockDialog* SystemUnlockDialog::Show(Feature type, std::function<void()> callback) {
  RegisterType();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  UI::UIGroupPtr group = menu ? menu->Overlay({kTemplate}) : nullptr;
  SystemUnlockDialog* dialog = group ? group->GetScreen<SystemUnlockDialog>() : nullptr;
  if (!dialog) {
    // The queue goes on through this call, so it must come even when nothing could be shown.
    if (callback) callback();
    return nullptr;
  }
  dialog->UIQueueCallBack = std::move(callback);
  if (UI::AudioManager* audio = UI::AudioManager::Ins()) audio->SfxPlayer->Play(UI::AudioManager::AudioPath_UnLockNew);
  dialog->Fill(type);
  return dialog;
}

void SystemUnlockDialog::Awake() {
  UI::Binder bind(gameObject(), kTemplate);
  if (auto* text = bind.Get<UI::Text>("Content/Ribbon/TxtTitle")) text->text = T("UI_UNLOCK_TITLE");
  if (auto* text = bind.Get<UI::Text>("Content/BtnClose/Label")) text->text = T("UI_REWARD_GET_CONTINUE");
  bind.OnClick("Content/BtnClose", [this] { Close(); });
  bind.Bind(imgIcon_, "Content/IconBg/ImgIcon");
  bind.Bind(txtUnlock_, "Content/TxtUnlock");
}

void SystemUnlockDialog::Fill(Feature type) {
  // Set before the check below, so Shown() gives the requested type even when nothing is drawn.
  type_ = type;
  // Any other type sets no flag and leaves the picture and the text as they are.
  if (!MarkShown(type)) return;
  // Reached only once the flag is set. UnlockFund, for example, gets the picture Atlas/Home/Fund
  // and the text UI_UNLOCK_TXT with the translated UI_UNLOCK_FUND put in.
  if (imgIcon_) imgIcon_->SetSprite(Icon(type));
  if (txtUnlock_) txtUnlock_->text = T("UI_UNLOCK_TXT", T(NameKey(type)));
}

}  // namespace GameClient
