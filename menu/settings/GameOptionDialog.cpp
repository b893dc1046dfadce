/*
 * Draws the settings from saved state and turns taps into changes of that state. Awake binds the
 * nodes, signs up for language changes and draws once; after that, handlers change a flag, ask the
 * client to save where the flag is a saved one, and redraw through Refresh or the smaller
 * DrawAccount. The switches and the signed-in state live in GameModule, while the agreement tick
 * lives only in the dialog. Bound nodes may be null, so the drawing code checks each before use.
 */
#include "menu/settings/GameOptionDialog.h"

#include <string>
#include <utility>

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/core/Settings.h"
#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/storage/PlayerPrefs.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "framework/ui/tips/CommonTip.h"
#include "menu/home/ConfirmDialog.h"
#include "menu/settings/GameOptionControllArrow.h"
#include "menu/settings/LanguageSwitch.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;

// The result may be null and callers allow for it: drawing then shows both switches on and the
// player signed out, and the click handlers return without doing anything.
GameModule* Game() {
  return Client::Need<GameModule>();
}

// Each fixed label of the dialog and its text key.
constexpr std::pair<const char*, const char*> kLabels[] = {
    {"Content/Ribbon/TxtTitle", "UI_OPTION_TITLE"},
    {"Content/Music/TxtName", "UI_OPTION_MUSIC"},
    {"Content/Sound/TxtName", "UI_OPTION_SOUND"},
    {"Content/TxtLanguage", "UI_OPTION_LANGUAGE"},
    {"Content/Links/BtnPrivacy/Label", "UI_OPTION_PRIVACY"},
    {"Content/Links/BtnTerms/Label", "UI_OPTION_TERMS"},
    {"Content/BtnDelete/Label", "UI_OPTION_DELETE"},
    {"Content/Account/TxtName", "UI_OPTION_ACCOUNT"},
    {"Content/AccountBody/ObjUnLogin/TxtName", "UI_OPTION_UNLOGIN"},
    {"Content/AccountBody/ObjUnLogin/BtnLogin/Label", "UI_OPTION_LOGIN"},
    {"Content/AccountBody/ObjLogin/TxtName", "UI_OPTION_LOGGED_IN"},
    {"Content/AccountBody/ObjLogin/BtnUnLogin/Label", "UI_OPTION_LOGOUT"},
    {"Content/AccountBody/Agreement/TxtAgree", "UI_OPTION_AGREE"},
};
// labels_ is sized by kLabelCount but filled by looping over kLabels, so a row added here without
// raising the count would write past the array.
static_assert(std::size(kLabels) == GameOptionDialog::kLabelCount);

// Ends in a logged warning, not a crash, when the site gives no usable address or the client or
// its native module is absent.
void OpenPage(const std::string& path) {
  const std::string url = GameOptionDialog::PageURL(path);
  Client* client = Client::Ins();
  if (url.empty() || !client || !client->Native) {
    Engine::Log::Warning("[设置]no page to open for ", path);
    return;
  }
  client->Native->OpenNativeView(url);
}

}  // namespace

void GameOptionDialog::RegisterType() {
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    GameOptionControllArrow::RegisterType();
    UI::RegisterScreenComponent<GameOptionDialog>("GameOptionDialog");
    return true;
  }();
  (void)registered;
}

// Registers the component types before the overlay is asked for, since GetScreen looks for this
// dialog on it. Returns null when there is no menu or the overlay could not be made.
GameOptionDialog* GameOptionDialog::Show() {
  RegisterType();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  UI::UIGroupPtr group = menu ? menu->Overlay({"UI/BlackBg", kTemplate}) : nullptr;
  return group ? group->GetScreen<GameOptionDialog>() : nullptr;
}

std::string GameOptionDialog::PageURL(const std::string& path) {
  return PageURL(Settings::GetString(kWebSiteKey, kDefaultWebSite), path);
}

// Only the start of the site is checked, and in lower case. Trailing slashes are dropped because
// `path` brings its own: a site ending in "//" joined with "/privacy" has a single slash between
// them.
std::string GameOptionDialog::PageURL(std::string site, const std::string& path) {
  if (site.rfind("https://", 0) != 0 && site.rfind("http://", 0) != 0) return {};
  while (!site.empty() && site.back() == '/') site.pop_back();
  return site + path;
}

void GameOptionDialog::Awake() {
  UI::Binder bind(gameObject(), kTemplate, UI::Binder::Lookup::Path);
  bind.OnClick("Content/BtnClose", [this] { Close(); });
  bind.OnClick("Content/Music/Switch", [this] { OnClickMusicSlider(); });
  bind.OnClick("Content/Sound/Switch", [this] { OnClickSoundSlider(); });
  for (int i = 0; i < 3; ++i) {
    // The same index picks the node here, the name in Refresh and the language in OnClickLanguage,
    // so a new order has to be made in the template, kNames and LanguageSwitch::kLanguages
    // together.
    const std::string path = "Content/Languages/Lang" + std::to_string(i);
    bind.OnClick(path, [this, i] { OnClickLanguage(i); });
    bind.Bind(languages_[i].image, path);
    bind.Bind(languages_[i].label, path + "/Label");
  }
  bind.OnClick("Content/Links/BtnPrivacy", [] { OpenPage("/privacy"); });
  bind.OnClick("Content/Links/BtnTerms", [] { OpenPage("/terms"); });
  // Decided once per dialog: Refresh does not look at the links again, so a site stored while the
  // dialog is open shows up the next time Awake runs.
  if (Engine::GameObject* links = bind.Get<Engine::GameObject>("Content/Links")) links->SetActive(!PageURL("/privacy").empty());
  bind.OnClick("Content/BtnDelete", [this] { OnBtnDel(); });
  bind.OnClick("Content/AccountBody/ObjUnLogin/BtnLogin", [this] { OnBtnClickLogin(); });
  bind.OnClick("Content/AccountBody/ObjLogin/BtnUnLogin", [this] { OnBtnClickUnLogin(); });
  bind.OnClick("Content/AccountBody/Agreement/ObjUnAgree", [this] { OnBtnClickAgree(); });
  bind.OnClick("Content/AccountBody/Agreement/ObjAgree", [this] { OnBtnClickUnAgree(); });
  bind.Bind(objUnLogin_, "Content/AccountBody/ObjUnLogin");
  bind.Bind(objLogin_, "Content/AccountBody/ObjLogin");
  bind.Bind(objUnAgree_, "Content/AccountBody/Agreement/ObjUnAgree");
  bind.Bind(objAgree_, "Content/AccountBody/Agreement/ObjAgree");
  for (std::size_t i = 0; i < std::size(kLabels); ++i) bind.Bind(labels_[i], kLabels[i].first);
  // The pairs hold pointers to the members, so the bindings land in music_ and sound_ themselves
  // and not in copies.
  for (auto [sw, path] : {std::pair{&music_, "Content/Music/Switch"}, std::pair{&sound_, "Content/Sound/Switch"}}) {
    const std::string at = path;
    bind.Bind(sw->fill, at + "/Fill");
    bind.Bind(sw->knob, at + "/Knob");
    bind.Bind(sw->label, at + "/Label");
  }
  // The handler captures this, so OnDestroy has to remove it or a later language change would call
  // into a destroyed dialog. It comes after the bindings because Refresh draws through them.
  languageHandler_ = Framework::Localization::AddRefreshAllText([this] { Refresh(); });
  Refresh();
}

void GameOptionDialog::OnDestroy() {
  if (languageHandler_) Framework::Localization::RemoveRefreshAllText(languageHandler_);
  languageHandler_ = 0;
}

void GameOptionDialog::Refresh() {
  GameModule* game = Game();
  for (std::size_t i = 0; i < std::size(kLabels); ++i) {
    if (labels_[i]) labels_[i]->text = T(kLabels[i].second);
  }
  DrawAccount();
  DrawSwitch(music_, !game || game->IsOpenMusic);
  DrawSwitch(sound_, !game || game->IsOpenSound);
  const Framework::LanguageEnum current = Framework::Localization::Language();
  // Each language names itself, so a player who cannot read the current one finds theirs.
  static constexpr const char* kNames[3] = {"简体中文", "繁體中文", "English"};
  for (int i = 0; i < 3; ++i) {
    const bool selected = LanguageSwitch::kLanguages[i] == current;
    if (languages_[i].image) languages_[i].image->SetSprite(selected ? "Atlas/Common/ButtonGreen" : "Atlas/Common/ButtonBlue");
    if (languages_[i].label) languages_[i].label->text = kNames[i];
  }
}

// The knob moves between x 44 and -44 around its anchor; y is left as the template set it.
void GameOptionDialog::DrawSwitch(const Switch& sw, bool on) {
  if (sw.fill) sw.fill->SetActive(on);
  if (sw.knob) sw.knob->anchoredPosition.x = on ? 44.0f : -44.0f;
  if (sw.label) sw.label->text = T(on ? "UI_OPTION_ON" : "UI_OPTION_OFF");
}

// Switching off leaves the player in place and sets its volume to 0. Switching on restores the
// volume and also asks for the main music. The flag is flipped first, as the volume, the save and
// the redraw all read the new value.
void GameOptionDialog::OnClickMusicSlider() {
  GameModule* game = Game();
  if (!game) return;
  game->IsOpenMusic = !game->IsOpenMusic;
  if (UI::AudioManager* audio = UI::AudioManager::Ins()) {
    audio->MusicPlayer->SetVol(game->IsOpenMusic ? 1.0f : 0.0f);
    if (game->IsOpenMusic) audio->PlayMainBGM();
  }
  if (Client* client = Client::Ins()) client->Save();
  Refresh();
}

void GameOptionDialog::OnClickSoundSlider() {
  GameModule* game = Game();
  if (!game) return;
  game->IsOpenSound = !game->IsOpenSound;
  if (UI::AudioManager* audio = UI::AudioManager::Ins()) audio->SfxPlayer->SetVol(game->IsOpenSound ? 1.0f : 0.0f);
  if (Client* client = Client::Ins()) client->Save();
  Refresh();
}

void GameOptionDialog::OnClickLanguage(int index) {
  if (index < 0 || index >= 3) return;
  // Apply returns at once when this language is already in use, so tapping the selected button
  // reloads nothing.
  LanguageSwitch::Apply(LanguageSwitch::kLanguages[index]);
  Refresh();
}

// Shows exactly one node of each pair. The visible half of the agreement pair is also the button
// that flips it, so the box works as a toggle made of two nodes.
void GameOptionDialog::DrawAccount() {
  GameModule* game = Game();
  const bool loggedIn = game && game->IsLoginState;
  auto show = [](Engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
  };
  show(objUnLogin_, !loggedIn);
  show(objLogin_, loggedIn);
  show(objUnAgree_, !LoginFlag);
  show(objAgree_, LoginFlag);
}

void GameOptionDialog::OnBtnClickAgree() {
  LoginFlag = true;
  DrawAccount();
}

void GameOptionDialog::OnBtnClickUnAgree() {
  LoginFlag = false;
  DrawAccount();
}

void GameOptionDialog::OnBtnClickLogin() {
  GameModule* game = Game();
  if (!game) return;
  if (!LoginFlag) {
    UI::CommonTip::Show(T("UI_OPTION_AGREE_FIRST"));
    return;
  }
  game->IsLoginState = true;
  // The tick is used up by signing in, so signing in again after a sign-out needs a fresh one.
  LoginFlag = false;
  if (Client* client = Client::Ins()) client->Save();
  DrawAccount();
}

void GameOptionDialog::OnBtnClickUnLogin() {
  GameModule* game = Game();
  if (!game) return;
  game->IsLoginState = false;
  if (Client* client = Client::Ins()) client->Save();
  DrawAccount();
}

void GameOptionDialog::OnPrivacy() { OpenPage("/privacy"); }
void GameOptionDialog::OnTerms() { OpenPage("/terms"); }

// Any answer but Yes leaves everything as it was. The callback captures nothing from the dialog,
// so it does not depend on the dialog still being open.
void GameOptionDialog::OnBtnDel() {
  ConfirmDialog::Show({"UI_OPTION_DELETE_TITLE", "UI_OPTION_DELETE_BODY", "UI_OPTION_DELETE_YES", "UI_COMMON_CANCEL",
                       /*destructive=*/true},
                      [](ConfirmDialog::Answer answer) {
                        if (answer != ConfirmDialog::Answer::Yes) return;
                        Client* client = Client::Ins();
                        // Checked before anything is deleted, so the preferences are not wiped
                        // when there is no client to clear the saves. ClearData goes last because
                        // it restarts the game.
                        if (!client) return;
                        Engine::Log::Info("[设置]the account is deleted: saves and preferences cleared");
                        Framework::PlayerPrefs::DeleteAll();
                        client->ClearData();  // writes the empty save and starts the game again
                      });
}

}  // namespace GameClient
