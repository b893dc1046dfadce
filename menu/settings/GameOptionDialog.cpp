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

GameModule* Game() {
  Client* client = Client::Ins();
  return client ? client->Game : nullptr;
}

void SetText(Engine::GameObject* root, const std::string& path, const std::string& text) {
  Engine::GameObject* object = root->Find(path);
  if (auto* label = object ? object->GetComponent<UI::Text>() : nullptr) label->text = text;
}

void DrawSwitch(Engine::GameObject* root, const char* path, bool on) {
  Engine::GameObject* sw = root->Find(path);
  if (!sw) return;
  if (Engine::GameObject* fill = sw->Find("Fill")) fill->SetActive(on);
  if (Engine::GameObject* knob = sw->Find("Knob")) {
    if (auto* rect = knob->GetComponent<UI::RectTransform>()) rect->anchoredPosition.x = on ? 44.0f : -44.0f;
  }
  SetText(sw, "Label", T(on ? "UI_OPTION_ON" : "UI_OPTION_OFF"));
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

GameOptionDialog* GameOptionDialog::Show() {
  RegisterType();
  auto* menu = UI::UIMod<ModMenu>::Ins();
  UI::UIGroupPtr group = menu ? menu->Overlay({"UI/BlackBg", kTemplate}) : nullptr;
  return group ? group->GetScreen<GameOptionDialog>() : nullptr;
}

std::string GameOptionDialog::PageURL(const std::string& path) {
  return PageURL(Settings::GetString(kWebSiteKey, kDefaultWebSite), path);
}

std::string GameOptionDialog::PageURL(std::string site, const std::string& path) {
  if (site.rfind("https://", 0) != 0 && site.rfind("http://", 0) != 0) return {};
  while (!site.empty() && site.back() == '/') site.pop_back();
  return site + path;
}

void GameOptionDialog::Awake() {
  Engine::GameObject* root = gameObject();
  auto bind = [root](const std::string& path, std::function<void()> action) {
    Engine::GameObject* object = root->Find(path);
    if (auto* button = object ? object->GetComponent<UI::Button>() : nullptr) button->onClick.AddListener(std::move(action));
  };
  bind("Content/BtnClose", [this] { Close(); });
  bind("Content/Music/Switch", [this] { OnClickMusicSlider(); });
  bind("Content/Sound/Switch", [this] { OnClickSoundSlider(); });
  for (int i = 0; i < 3; ++i) bind("Content/Languages/Lang" + std::to_string(i), [this, i] { OnClickLanguage(i); });
  bind("Content/Links/BtnPrivacy", [] { OpenPage("/privacy"); });
  bind("Content/Links/BtnTerms", [] { OpenPage("/terms"); });
  if (Engine::GameObject* links = root->Find("Content/Links")) links->SetActive(!PageURL("/privacy").empty());
  bind("Content/BtnDelete", [this] { OnBtnDel(); });
  bind("Content/AccountBody/ObjUnLogin/BtnLogin", [this] { OnBtnClickLogin(); });
  bind("Content/AccountBody/ObjLogin/BtnUnLogin", [this] { OnBtnClickUnLogin(); });
  bind("Content/AccountBody/Agreement/ObjUnAgree", [this] { OnBtnClickAgree(); });
  bind("Content/AccountBody/Agreement/ObjAgree", [this] { OnBtnClickUnAgree(); });
  languageHandler_ = Framework::Localization::AddRefreshAllText([this] { Refresh(); });
  Refresh();
}

void GameOptionDialog::OnDestroy() {
  if (languageHandler_) Framework::Localization::RemoveRefreshAllText(languageHandler_);
  languageHandler_ = 0;
}

void GameOptionDialog::Refresh() {
  Engine::GameObject* root = gameObject();
  GameModule* game = Game();
  for (const auto& [path, key] : kLabels) SetText(root, path, T(key));
  DrawAccount();
  DrawSwitch(root, "Content/Music/Switch", !game || game->IsOpenMusic);
  DrawSwitch(root, "Content/Sound/Switch", !game || game->IsOpenSound);
  const Framework::LanguageEnum current = Framework::Localization::Language();
  for (int i = 0; i < 3; ++i) {
    Engine::GameObject* button = root->Find("Content/Languages/Lang" + std::to_string(i));
    if (!button) continue;
    const bool selected = LanguageSwitch::kLanguages[i] == current;
    if (auto* image = button->GetComponent<UI::Image>()) {
      image->SetSprite(selected ? "Atlas/Common/ButtonGreen" : "Atlas/Common/ButtonBlue");
    }
    // Each language names itself, so a player who cannot read the current one finds theirs.
    static constexpr const char* kNames[3] = {"简体中文", "繁體中文", "English"};
    SetText(button, "Label", kNames[i]);
  }
}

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
  LanguageSwitch::Apply(LanguageSwitch::kLanguages[index]);
  Refresh();
}

void GameOptionDialog::DrawAccount() {
  Engine::GameObject* root = gameObject();
  GameModule* game = Game();
  const bool loggedIn = game && game->IsLoginState;
  auto show = [root](const char* path, bool on) {
    if (Engine::GameObject* object = root->Find(path)) object->SetActive(on);
  };
  show("Content/AccountBody/ObjUnLogin", !loggedIn);
  show("Content/AccountBody/ObjLogin", loggedIn);
  show("Content/AccountBody/Agreement/ObjUnAgree", !LoginFlag);
  show("Content/AccountBody/Agreement/ObjAgree", LoginFlag);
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

void GameOptionDialog::OnBtnDel() {
  ConfirmDialog::Show({"UI_OPTION_DELETE_TITLE", "UI_OPTION_DELETE_BODY", "UI_OPTION_DELETE_YES", "UI_COMMON_CANCEL"},
                      [](ConfirmDialog::Answer answer) {
                        if (answer != ConfirmDialog::Answer::Yes) return;
                        Client* client = Client::Ins();
                        if (!client) return;
                        Engine::Log::Info("[设置]the account is deleted: saves and preferences cleared");
                        Framework::PlayerPrefs::DeleteAll();
                        client->ClearData();  // writes the empty save and starts the game again
                      });
}

}  // namespace GameClient
