#pragma once
// The client test with the platform layer's own modules in their slots (the host bridge on a
// recording host that answers "init" at once, given to each booted client's bridge, ads, analytics, login, purchases, notifications,
// word filter) and their services installed, as the game composes them.

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdsModule.h"
#include "platform/analytics/AnalytcsModule.h"
#include "platform/iap/IAPModule.h"
#include "platform/login/LoginModule.h"
#include "platform/native/NativeModule.h"
#include "platform/native/RecordingHost.h"
#include "platform/notification/NotificationModule.h"
#include "platform/wordfilter/WordFilterModule.h"
#include "tests/client/core/ClientTestFixture.h"

namespace GameClient::Testing {

// The platform layer's own module for the slot `name`, with its service installed.
inline void AddPlatformLayerModule(Client& client, const std::string& name) {
  ClientServices& services = client.Services;
  if (name == "NativeModule") {
    services.host = client.AddModule(client.Native);
  } else if (name == "AdsModule") {
    services.ads = client.AddModule(client.Ads);
  } else if (name == "AnalytcsModule") {
    services.analytics = client.AddModule(client.Analytcs);
  } else if (name == "LoginModule") {
    client.AddModule(client.Login);
  } else if (name == "IAPModule") {
    client.AddModule(client.IAP);
  } else if (name == "NotificationModule") {
    services.notifications = client.AddModule(client.Notification);
  } else if (name == "WordFilterModule") {
    client.AddModule(client.WordFilter);
  }
}

// `compose` followed by `then` (a fixture giving the composed bridge its host).
inline std::function<void(Client&)> ComposeThen(std::function<void(Client&)> compose,
                                                std::function<void(Client&)> then) {
  return [compose = std::move(compose), then = std::move(then)](Client& client) {
    compose(client);
    then(client);
  };
}

class HostTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    hostRuntime = std::make_shared<RecordingHost>();
    hostRuntime->Script("init", hostInit);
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
    if (client.Native) client.Native->SetHostRuntime(bootHost ? bootHost : hostRuntime);
  }

  std::shared_ptr<RecordingHost> hostRuntime;
  std::shared_ptr<IHostRuntime> bootHost;  // set: the next booted bridge talks to it instead
};

}  // namespace GameClient::Testing
