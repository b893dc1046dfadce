#pragma once
// The boot screen of the menu scene and, once the game runs, the menu screen stack on which
// every page and dialog opens (UI::UIMod<GameClient::ModMenu>::Ins()).
//
// Its start step boots the game: the language (stored "lang", else the system language when
// it is zh, zht or en, else en), the three text tables, the client (made from ClientSetup, which
// the menu scene's builder hands over), the update manager (switched off), then Client::Init. When start-up finishes it shows the home screen, asks for
// an update check and hides the loading screen; when "Data" is unusable it shows the error on
// the loading screen instead.
//
// Index: boot | home | update check | listener

#include <cstdint>
#include <functional>
#include <string>

#include "client/core/Client.h"
#include "engine/core/Handle.h"
#include "framework/localization/LanguageEnum.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/update/IUpdateListener.h"

namespace Engine {
class GameObject;
}

namespace GameClient {

class ModMenu;

// The screen with behaviour T open on the menu stack, nearest the top; nullptr when none is
// open or there is no menu. Screens that are not a Part's single instance are reached so.
template <typename T>
T* MenuScreen();

class ModMenu final : public UI::UIMod<ModMenu>, public Framework::IUpdateListener {
 public:
  static constexpr std::int64_t kRecheckSeconds = 10801;
  static constexpr const char* kBareHome = "UI/BareHome";

  // The language to boot with: a stored value (a member name or number, any case) is used as
  // it stands; none, or an unreadable one, takes the system language if it is zh, zht or en,
  // else en.
  static Framework::LanguageEnum PickLanguage(const std::string& stored,
                                              Framework::LanguageEnum system);

  // Opens the home screen: the menu's home opener (the game's home board) when one is set,
  // else an empty page (kBareHome) as the home group, which the lower layers' tests boot to.
  static void ShowHome();

  ClientSetup clientSetup;            // how the client this menu boots is made
  std::function<void()> homeOpener;  // the home board's own opener (set by the menu layer)
  // The first launch goes straight into the first battle; the headless player turns this off
  // to play the chapter it was given from the battle tab's start button.
  bool firstLaunchBattle = true;

  void CheckUpdateIfNeed();
  void RestartIfUpdate();

  Engine::Handle<Engine::GameObject> goLoading;  // hidden when start-up completes
  int hasPatch = 0;                              // 0 none, 1 fetching, 2 ready to restart
  static std::int64_t passUpdateTime;            // Unix seconds of the last check that passed
  const std::string& BootError() const { return bootError_; }

  // ---- engine hooks
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // ---- update listener
  void OnPassUpdate() override;
  void OnFindMainUpdate(const std::string& info) override;
  void OnFindPatchUpdate(const std::string& info, float size) override;
  void OnPatchDownloadProgress(const std::string&, float, int, int) override {}
  void OnPatchDownloadFail(const std::string&) override {}
  void OnPatchDownloadFinish() override {}
  void OnVerifyStart() override {}
  void OnVerifyFail() override {}
  void OnVerifySuccess() override {}
  void OnError(const std::string& error) override;

 private:
  void OnStartUpDone();
  void ShowBootError(const std::string& message);

  std::string bootError_;
};

template <typename T>
T* MenuScreen() {
  ModMenu* menu = ModMenu::Ins();
  return menu ? menu->Screen<T>() : nullptr;
}

}  // namespace GameClient
