/*
 * Asks whether to resume a saved battle and reports the answer through the callback given to Show.
 * Both buttons first record the answer in isRecover_ and then make the dialog leave; OnUIClose,
 * reached by either way out, passes that flag on. Accepting marks play as started and covers the
 * menu with the battle page, while declining erases the saved battle and writes the client's save.
 * The answered_ flag lets just the first answer of a showing take effect.
 */
#include "battle/dialogs/recover/GameRecoverDialog.h"

#include "battle/page/GameBoard.h"
#include "battle/dialogs/DialogParts.h"
#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UITypeRegistry.h"

namespace Game {
namespace {

using Framework::LocalizedUtil::T;
using DialogParts::Label;
using DialogParts::Place;

// Object names here must match the "Content/..." paths that OnUIShow wires and binds. The buttons
// are 360 wide and centred at x 200 and -200, which leaves a gap of 40 between them.
Engine::GameObject* Build(Engine::GameObject* parent) {
  Engine::GameObject* root = UI::Factory::Stretched("GameRecoverDialog", parent);
  auto* content = UI::Factory::Element("Content", root, {900, 760});
  UI::Factory::AddImage(content, UI::Factory::kPanelWood, UI::Image::Type::Sliced);
  UI::Text* title = Label(content, "TxtTitle", {820, 100}, {0, -290}, 60, Engine::Palette::TextLight);
  title->outlineWidth = 4;
  title->text = T("UI_RESUME_BATTLE_TITLE");
  Label(content, "TxtChapter", {820, 70}, {0, -180}, 44, Engine::Palette::Gold)->outlineWidth = 3;
  UI::Text* body = Label(content, "TxtBody", {780, 200}, {0, -20}, 38, Engine::Palette::TextLight);
  body->text = T("UI_RESUME_BATTLE_BODY");
  auto* ok = UI::Factory::MakeButton(content, "BtnOk", T("UI_RESUME_BATTLE_YES"), UI::Factory::kButtonGreen, {360, 130});
  Place(ok->gameObject(), {200, 230});
  auto* close = UI::Factory::MakeButton(content, "BtnClose", T("UI_RESUME_BATTLE_NO"), UI::Factory::kButtonRed, {360, 130});
  Place(close->gameObject(), {-200, 230});
  root->AddComponent<GameRecoverDialog>();
  return root;
}

}  // namespace

void GameRecoverDialog::Register() {
  // The static initialiser registers the template on the first call; later calls do nothing.
  static const bool registered = DialogParts::Register<GameRecoverDialog>("GameRecoverDialog", kTemplate, Build);
  (void)registered;
}

GameRecoverDialog* GameRecoverDialog::Show(std::function<void(bool)> cb) {
  return DialogParts::Overlay<GameRecoverDialog>(kTemplate, UI::MakeArgs(std::move(cb)));
}

void GameRecoverDialog::OnUIShow(const UI::UIArgs& args) {
  UIDialog::OnUIShow(args);
  // Clears the answer of an earlier showing. cb_ is left alone here, so it does not matter whether
  // OnUIShowArgs has already stored it.
  isRecover_ = false;
  answered_ = false;
  DialogParts::Wire(this, {{"Content/BtnOk", &GameRecoverDialog::OnBtnOkClick},
                           {"Content/BtnClose", &GameRecoverDialog::Close}});
  auto* chapter = UI::Binder(gameObject(), kTemplate, UI::Binder::Lookup::Path).Get<UI::Text>("Content/TxtChapter");
  const GameClient::GameModule* module = GameClient::Client::Need<GameClient::GameModule>();
  if (chapter && module) {
    const GameClient::GameModule& game = *module;
    // The chapter stored in the save wins over the one now selected: with 7 in the save and 9 in
    // the module the title key ends in 7. The module's value serves when there is no save or it
    // lacks the field.
    const int id = game.SaveGameData ? (*game.SaveGameData)["CurSelectChapterID"].OptInt(game.CurSelectChapterID)
                                     : game.CurSelectChapterID;
    chapter->text = T("UI_CHAPTER_TITLE_" + std::to_string(id));
  }
}

void GameRecoverDialog::OnUIShowArgs(std::function<void(bool)> cb) { cb_ = std::move(cb); }

void GameRecoverDialog::OnUIClose() {
  // Taken out of the member before anything runs, so a callback that shows the dialog again cannot
  // have its new cb_ overwritten, and a second close finds nothing to call.
  std::function<void(bool)> cb = std::move(cb_);
  cb_ = nullptr;
  UIDialog::OnUIClose();
  if (cb) cb(isRecover_);
}

void GameRecoverDialog::OnBtnOkClick() {
  if (answered_ || IsClosing()) return;
  answered_ = true;
  // Must be set before LeaveAtOnce, whose close reads it for the callback.
  isRecover_ = true;
  if (GameClient::GameModule* game = GameClient::Client::Need<GameClient::GameModule>()) {
    game->StartPlayGameTime = GameClient::SUtility::Stamp_NowDateTime();
    game->NoInGame = false;
  }
  auto* menu = UI::UIMod<GameClient::ModMenu>::Ins();
  // Out at once (its close answers the caller), then the battle page replays the save.
  DialogParts::LeaveAtOnce(*this);
  if (!menu || !UI::UIPrefabs::Find(GameBoard::kTemplate)) {
    Engine::Log::Error("[战斗]no battle page '", GameBoard::kTemplate, "' to resume the saved battle on");
    return;
  }
  menu->Cover({GameBoard::kTemplate});
}

void GameRecoverDialog::Close() {
  // Once resume has been chosen, a later call to Close returns here and cannot drop the save being
  // replayed.
  if (answered_ || IsClosing()) return;
  answered_ = true;
  isRecover_ = false;
  GameClient::Client* client = GameClient::Client::Ins();
  if (GameClient::GameModule* game = GameClient::Client::Need<GameClient::GameModule>()) {
    if (game->SaveGameData) {
      Engine::Log::Info("[战斗]the saved battle of chapter ", game->CurSelectChapterID, " is given up");
    }
    // The save is written after both fields are cleared, so the declined battle is not stored
    // again.
    game->SaveGameData.reset();
    game->IsExtraFinishReward = false;
    client->Save();
  }
  UIDialog::Close();
}

GameRecoverDialog* GameRecoverDialog::Shown() { return GameClient::MenuScreen<GameRecoverDialog>(); }

}  // namespace Game
