#pragma once
// A booted game client for the platform services: the platform layer's modules with the
// client's own, the authored data, a pinned clock, and either the recording host (default) or
// the desktop stand-in host in a given answer mode.
//
//   UseDesktopHost(HostAnswerMode::Confirm);
//   BootWith();
//   ASSERT_TRUE(WaitFor([&] { return bought; }));   // steps frames while the host answers

#include <chrono>
#include <functional>
#include <thread>

#include "client/boot/MenuScene.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "platform/native/DesktopHost.h"
#include "tests/client/modules/GameClientFixture.h"
#include "tests/engine/support/RealTimeWait.h"
#include "tests/framework/support/GameTexts.h"
#include "tests/platform/support/HostTestFixture.h"
#include "tests/framework/support/Toast.h"

namespace GameClient::Testing {

class PlatformFixture : public GameClientFixture {
 protected:
  void SetUp() override {
    GameClientFixture::SetUp();
    // The toasts, the busy overlay and the texts they show, as the menu scene has them.
    BuildTipsAndOverlays();
    ::Testing::LoadGameTexts();
    host = std::make_shared<RecordingHost>();
    host->Script("init", hostInit);
  }
  void AddPlatformModule(Client& client, const std::string& name) override {
    AddPlatformLayerModule(client, name);
    if (name == "NativeModule") GiveHost(client);
  }
  // `compose` (the game's own, say) with this test's host given to the bridge.
  std::function<void(Client&)> WithHost(std::function<void(Client&)> compose) {
    return ComposeThen(std::move(compose), [this](Client& client) { GiveHost(client); });
  }
  void GiveHost(Client& client) {
    if (!client.Native) return;
    if (desktop) client.Native->SetHostRuntime(desktop);
    else client.Native->SetHostRuntime(host);
  }

  // The stand-in host answers instead of the recording host (set before booting).
  void UseDesktopHost(HostAnswerMode mode) {
    desktop = std::make_shared<DesktopHost>(0.0);
    desktop->SetAnswerMode(mode);
    desktop->SetInitAnswer(R"({"Config":{},"LoginData":{"uid":"7"}})");
  }

  // Boots and waits for the start-up (the desktop host answers "init" from its own thread).
  Client* BootDesktop(const std::string& save = "") {
    if (!save.empty()) store->files["SaveData"] = save;
    Client* client = Boot(1);
    EXPECT_TRUE(WaitFor([] { return Client::IsInited(); })) << client->FatalError();
    return client;
  }

  // Steps frames until `done` holds, for at most a minute of real time: the desktop host, the web
  // requests and local servers answer from other threads, which a loaded machine may hold back
  // for a long while, so a bound in frames would read a slow machine as a fault.
  bool WaitFor(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    return UI::Testing::WaitInRealTime(done, [this] { runtime.Step(kFrame); }, limit);
  }
  // Steps `frames` frames at most, until `done` holds: for a wait on game time.
  bool WaitFor(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      runtime.Step(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  // Presses `object` at its centre through the UI's own routing.
  void Click(Engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    auto* rect = object->GetComponent<UI::RectTransform>();
    ASSERT_NE(rect, nullptr);
    UI::UISystem::Get().UpdateLayout();
    const Engine::Rect area = rect->WorldRect();
    UI::UISystem::Get().Events().Click({area.x + area.w / 2, area.y + area.h / 2});
  }

  int Amount(ItemType type) { return Bag().AcquireItemInfo(type)->Amount; }
  // The text of the toast last shown, or "".
  std::string Toast() { return ::Testing::ToastText(); }

  std::shared_ptr<RecordingHost> host;  // hides the client test's stand-in: the real bridge runs
  std::shared_ptr<DesktopHost> desktop;
};

}  // namespace GameClient::Testing
