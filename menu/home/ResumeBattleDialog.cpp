/*
 * Asks whether to go on with a saved battle and passes the answer to a callback. Show opens the
 * dialog and hands it the callback; Awake fills the texts and wires the two buttons. Both buttons
 * and OnLeftStack can answer, and whichever takes answer_ first leaves it empty, so the callback
 * runs at most once.
 */
#include "menu/home/ResumeBattleDialog.h"

#include <utility>

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "menu/home/BattleStart.h"

namespace GameClient {

using Framework::LocalizedUtil::T;

void ResumeBattleDialog::RegisterType() {
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<ResumeBattleDialog>("ResumeBattleDialog");
    return true;
  }();
  (void)registered;
}

ResumeBattleDialog* ResumeBattleDialog::Show(Answer answer) {
  RegisterType();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  UI::UIGroupPtr group = menu ? menu->Overlay({"UI/BlackBg", kTemplate}) : nullptr;
  ResumeBattleDialog* dialog = group ? group->GetScreen<ResumeBattleDialog>() : nullptr;
  if (!dialog) {
    // Nothing could be shown: the caller still hears a no, so whatever waits for the answer can go
    // on, and the save is left alone.
    if (answer) answer(false);
    return nullptr;
  }
  dialog->answer_ = std::move(answer);
  return dialog;
}

void ResumeBattleDialog::Awake() {
  UI::Binder bind(gameObject(), kTemplate);
  if (auto* text = bind.Get<UI::Text>("Content/TxtTitle")) text->text = T("UI_RESUME_BATTLE_TITLE");
  if (auto* text = bind.Get<UI::Text>("Content/TxtBody")) text->text = T("UI_RESUME_BATTLE_BODY");
  if (auto* text = bind.Get<UI::Text>("Content/BtnResume/Label")) text->text = T("UI_RESUME_BATTLE_YES");
  if (auto* text = bind.Get<UI::Text>("Content/BtnDecline/Label")) text->text = T("UI_RESUME_BATTLE_NO");
  if (auto* button = bind.Get<UI::Button>("Content/BtnResume")) button->onClick.AddListener([this] { OnClickResume(); });
  if (auto* button = bind.Get<UI::Button>("Content/BtnDecline")) button->onClick.AddListener([this] { OnClickDecline(); });
}

void ResumeBattleDialog::OnClickResume() {
  if (IsClosing()) return;
  // The callback is taken out before Close, or OnLeftStack could answer false first; the real
  // answer is known only once Resume has returned.
  Answer answer = std::exchange(answer_, nullptr);
  Close();
  const bool resumed = BattleStart::Resume();
  if (answer) answer(resumed);
}

void ResumeBattleDialog::OnClickDecline() {
  if (IsClosing()) return;
  Client* client = Client::Ins();
  // Only this press drops the save, and the change is saved before the dialog closes and the
  // callback runs.
  if (GameModule* game = client ? client->Game : nullptr; game && game->SaveGameData) {
    Engine::Log::Info("[主页]the saved battle of chapter ", game->CurSelectChapterID, " is given up");
    game->SaveGameData.reset();
    client->Save();
  }
  Close();
  // Does nothing when Close has already led to OnLeftStack, which took the callback.
  Answer_(false);
}

void ResumeBattleDialog::OnLeftStack() {
  UI::UIDialog::OnLeftStack();
  Answer_(false);  // closed by anybody else: as declined, without dropping the save
}

void ResumeBattleDialog::Answer_(bool resumed) {
  Answer answer = std::exchange(answer_, nullptr);
  if (answer) answer(resumed);
}

}  // namespace GameClient
