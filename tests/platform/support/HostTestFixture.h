#pragma once
// The client test with the platform layer's own modules in their slots (the host bridge on a
// recording host that answers "init" at once, ads, analytics, login, purchases, notifications,
// word filter) and their services installed, as the game composes them.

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

class HostTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    hostRuntime = std::make_shared<RecordingHost>();
    hostRuntime->Script("init", hostInit);
    NativeModule::SetHostRuntime(hostRuntime);
  }
  void TearDown() override {
    ClientTest::TearDown();
    NativeModule::SetHostRuntime(nullptr);
  }

  void AddPlatformModule(Client& client, const std::string& name) override {
    AddPlatformLayerModule(client, name);
  }

  std::shared_ptr<RecordingHost> hostRuntime;
};

}  // namespace GameClient::Testing
