/*
 * Boots the game from the menu scene and afterwards reacts to pauses and update answers. Start
 * prepares storage, language and texts, creates the client and leaves the rest to Client::Init,
 * whose callback ends in OnStartUpDone: either the error on the loading screen, or the home page
 * followed by an update check. The update answers arrive through the listener methods, which share
 * hasPatch and passUpdateTime with the restart and recheck logic.
 */
#include "client/boot/ModMenu.h"

#include <algorithm>
#include <cctype>

#include "client/core/Client.h"
#include "client/core/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Text.h"
#include "framework/localization/LString.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/storage/KeySettings.h"
#include "framework/storage/PlayerPrefs.h"
#include "framework/update/UpdateManager.h"

namespace GameClient {

using Framework::LanguageEnum;

namespace {
constexpr const char* kDataBrokenKey = "UI_BOOT_DATA_BROKEN";  // heading of a fatal data error
}  // namespace

// Zero means that no check has passed in this process yet. Being static, the time outlives the
// menu object, so a restart into a new menu still respects the recheck interval.
std::int64_t ModMenu::passUpdateTime = 0;

// ---- boot --------------------------------------------------------------------------------------

LanguageEnum ModMenu::PickLanguage(const std::string& stored, LanguageEnum system) {
  // Lowered first, so that a stored "ZHT" is looked up as "zht".
  std::string name = stored;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  LanguageEnum lang = Framework::ParseLanguage(name).value_or(LanguageEnum::unkonwn);
  if (lang != LanguageEnum::unkonwn) return lang;
  // Reached when nothing usable is stored. With an empty setting, a system language of zht is
  // returned as it is, while one outside these three falls through to en.
  if (system == LanguageEnum::zh || system == LanguageEnum::zht || system == LanguageEnum::en) {
    return system;
  }
  return LanguageEnum::en;
}

void ModMenu::Start() {
  // The stores of the data folder and the cipher keys (each only once per process).
  if (!Framework::KeySettings::AESKey()) Framework::KeySettings::LoadDefault();
  // The order matters to the next step: the stores are set up before the stored language is asked
  // for, and the language is settled before the text tables load.
  if (Framework::PlayerPrefs::File().empty()) Framework::PlayerPrefs::InitDefault();
  const LanguageEnum lang =
      PickLanguage(Settings::GetString("lang"), Framework::Localization::SystemLang());
  Framework::Localization::Init(lang);
  Framework::LString::Load_TavroText();
  Framework::LString::Load_ScriptText();
  Framework::LString::Load_UIPrefabText();
  if (Engine::GameObject* loading = goLoading.Get()) {
    if (auto* text = loading->GetComponentInChildren<UI::Text>(true)) {
      text->text = Framework::LocalizedUtil::T(Framework::LString::kCommonLoading);
    }
  }

  Client* client = Client::Create(clientSetup);
  Framework::UpdateManager::Ins().Init(client->Config.VersionCode, false);
  // Start-up spans several frames and the menu may be destroyed meanwhile. The handle then yields
  // null and the callback does nothing.
  Engine::Handle<ModMenu> self(this);
  client->Init([self](std::exception_ptr) {
    if (ModMenu* menu = self.Get()) menu->OnStartUpDone();
  });
}

// Runs after success and after a fatal error alike; the callback's exception is ignored because
// the client's FatalError tells the two apart. The fatal path returns early and so leaves the
// loading canvas up to carry the message. On success the home page opens before the canvas is
// hidden, so no empty menu shows in between.
void ModMenu::OnStartUpDone() {
  Client* client = Client::Ins();
  if (client && !client->FatalError().empty()) {
    ShowBootError(client->FatalError());
    return;
  }
  ShowHome();
  CheckUpdateIfNeed();
  if (Engine::GameObject* loading = goLoading.Get()) loading->SetActive(false);
}

void ModMenu::ShowBootError(const std::string& message) {
  // Kept even when the loading screen is already gone, so BootError can still report it.
  bootError_ = message;
  Engine::GameObject* loading = goLoading.Get();
  if (!loading) return;
  if (auto* text = loading->GetComponentInChildren<UI::Text>(true)) {
    // Getting the key itself back is taken to mean that the text is missing; the built-in heading
    // then stands in.
    std::string heading = Framework::LocalizedUtil::T(kDataBrokenKey);
    if (heading == kDataBrokenKey) heading = "游戏数据损坏，无法启动";  // the texts did not load
    text->text = heading + "\n" + message;
  }
}

void ModMenu::OnDestroy() {
  Framework::UpdateManager::Ins().RemoveListener(this);  // an answer may still be on its way
  UI::UIMod<ModMenu>::OnDestroy();
  Framework::LocalizedDict::Instance().UnLoad();
}

// ---- home --------------------------------------------------------------------------------------

void ModMenu::ShowHome() {
  ModMenu* menu = Ins();
  if (!menu) return;
  if (menu->homeOpener) {
    menu->homeOpener();
    return;
  }
  // The lower layers' tests: an empty page, so the stack has its home group.
  UI::UIPrefabs::Register(kBareHome, [](Engine::GameObject* parent) {
    Engine::GameObject* page = UI::Factory::Stretched("BareHome", parent);
    page->AddComponent<UI::UIBehaviour>();
    return page;
  });
  UI::UIGroupPtr group = menu->Cover({kBareHome}, true);
  if (group) menu->SetHomeGroup(group);
}

// ---- update check ------------------------------------------------------------------------------

void ModMenu::CheckUpdateIfNeed() {
  // With passUpdateTime at 0 the difference is the whole Unix time, so the first check goes
  // through. After a pass, 10800 seconds are still too few and 10801 are enough.
  const std::int64_t now = Engine::Clock::NowSeconds();
  if (now - passUpdateTime < kRecheckSeconds) return;
  Client* client = Client::Ins();
  if (!client) return;
  Framework::JObject custom;
  custom.Set("appId", client->Config.PeltoAppID);
  HostService* host = client->Services.host;
  // Without a host service the two fields are still sent, as empty strings.
  custom.Set("pkgType", host ? host->GetPkgType() : std::string());
  custom.Set("udid", host ? host->GetDeviceID() : std::string());
  Framework::UpdateManager::Ins().CheckUpdate(client->Config.CheckUpdateURL, custom, this);
}

void ModMenu::RestartIfUpdate() {
  // Only state 2 restarts. Resetting to 0 afterwards keeps a further call from asking for the same
  // restart again.
  if (hasPatch != 2) return;
  Client::RestartGame();
  hasPatch = 0;
}

void ModMenu::OnApplicationPause(bool paused) {
  UI::UIMod<ModMenu>::OnApplicationPause(paused);
  // Checks again on return to the foreground, but not before a first check has passed: that one
  // belongs to OnStartUpDone.
  if (!paused && passUpdateTime != 0 && Client::IsInited()) CheckUpdateIfNeed();
}

// ---- listener ----------------------------------------------------------------------------------

void ModMenu::OnPassUpdate() {
  // With no patch found hasPatch is 0 and only the time is recorded. After OnFindPatchUpdate it is
  // 1, becomes 2 here, and RestartIfUpdate restarts the game and sets it back to 0.
  passUpdateTime = Engine::Clock::NowSeconds();
  if (hasPatch == 1) hasPatch = 2;
  RestartIfUpdate();
}

void ModMenu::OnFindMainUpdate(const std::string&) { Framework::UpdateManager::Ins().GoToMainUpdate(); }

void ModMenu::OnFindPatchUpdate(const std::string& info, float size) {
  Engine::Log::Info("Find patch: ", info, ", ", size);
  // Set before the download is requested, so that a pass reported from within that call already
  // counts as the end of a patch.
  hasPatch = 1;
  Framework::UpdateManager::Ins().GotoPatchUpdate();
}

void ModMenu::OnError(const std::string& error) { Engine::Log::Error("热更新出错: ", error); }

}  // namespace GameClient
