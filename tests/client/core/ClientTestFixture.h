#pragma once
// A headless client for tests: its own Runtime, an in-memory save store and preferences,
// "Data" = one empty table unless a test says otherwise, and every step recorded. The client
// layer's own modules fill their slots of the game's seventeen; the slots of the layers above hold
// stand-ins with the same names and save keys (client/support below). Everything a test
// changes lives in `setup` and in the client instance: nothing process-wide to reset.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "client/core/Client.h"
#include "client/core/EventModule.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/modules/ItemModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "framework/storage/PlayerPrefs.h"
#include "tests/client/support/StandIns.h"
#include "tests/engine/support/ScratchFolder.h"

namespace GameClient::Testing {

// One empty table: a "Data" without tables stops start-up.
inline constexpr const char* kMinimalData = R"({"Item":{"Columes":[],"Values":[]}})";

class ClientTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    // Whatever a test stores (preferences, the device id) stays out of the player's folder,
    // one folder per process: ctest runs test processes side by side.
    static const bool configured =
        Engine::Paths::Configure(::Testing::ScratchFolder("mergedefence-client-tests").string());
    (void)configured;
    // The preferences of that folder, opened as the game's start opens them (the backend's
    // session and the sound volumes live there, beside the client's own `setup.prefs`).
    if (Framework::PlayerPrefs::File().empty()) Framework::PlayerPrefs::InitDefault();
    store = std::make_shared<MemorySaveStore>();
    prefs = std::make_shared<MemoryPrefs>();
    setup.saveStore = store;
    setup.prefs = prefs;
    setup.data = std::string(kMinimalData);
    setup.partialData = true;  // one empty table: the rules between tables do not hold
    setup.compose = [this](Client& client) { Compose(client); };
    setup.stepObserver = [this](const std::string& module, const char* step) {
      steps.push_back(std::string(step) + ":" + module);
    };
    setup.restart = [this] { ++restarts; };
    setup.moduleClock = [] { return Engine::Time::UnscaledTime(); };  // the frames the test steps
  }

  void TearDown() override {
    if (Client* client = Client::Ins()) client->Destroy();
    runtime.Step(kFrame);
  }

  // The seventeen slots in module order (see app/compose): the client's modules, and for the
  // slots of the layers above AddPlatformModule and stand-ins.
  virtual void Compose(Client& client) {
    AddPlatformModule(client, "NativeModule");
    client.AddModule(client.Event);
    AddPlatformModule(client, "AdsModule");
    AddPlatformModule(client, "AnalytcsModule");
    client.AddModule(client.Item);
    for (const char* name : {"LoginModule", "IAPModule", "NotificationModule", "WordFilterModule"}) {
      AddPlatformModule(client, name);
    }
    client.AddModule(client.Game);
    client.AddModule(client.Bag);
    client.AddModule(client.Player);
    AddUpperModules(client);
  }
  // The five slots of the layers above (shop, season pass, tasks, newcomer tasks, funds).
  virtual void AddUpperModules(Client& client) {
    client.AddModule(std::make_unique<StandInModule>("ShopModule", "ModShop"));
    client.AddModule(std::make_unique<StandInModule>("CommonPassModule", "CommonPass"));
    client.AddModule(std::make_unique<StandInModule>("TaskModule", "ModTask"));
    client.AddModule(std::make_unique<StandInModule>("BeginTaskModule", "ModBeginTask"));
    client.AddModule(std::make_unique<StandInModule>("FundModule", "ModFund"));
  }
  // One slot of the platform layer. The host stand-in answers "init" with `hostInit` one frame
  // after it was asked, like the bridge, unless `hostAnswersInit` is false (then AnswerInit
  // does); the analytics stand-in records the events.
  virtual void AddPlatformModule(Client& client, const std::string& name) {
    if (name == "NativeModule") {
      host = static_cast<StandInHost*>(
          client.AddModule(std::make_unique<StandInHost>(hostInit, hostAnswersInit)));
      client.Services.host = host;
    } else if (name == "AnalytcsModule") {
      analytics = static_cast<RecordingAnalytics*>(
          client.AddModule(std::make_unique<RecordingAnalytics>()));
      client.Services.analytics = analytics;
    } else {
      client.AddModule(std::make_unique<StandInModule>(name));
    }
  }

  // Creates a client from `setup`, calls Init and steps `frames` frames.
  Client* Boot(int frames = 4) {
    Client* client = Client::Create(setup);
    client->Init([this](std::exception_ptr error) {
      ++completions;
      lastError = error;
    });
    runtime.StepFrames(frames, kFrame);
    return client;
  }

  // The member names of the last write of "SaveData", in order.
  std::vector<std::string> LastSaveKeys() const {
    for (auto it = store->writes.rbegin(); it != store->writes.rend(); ++it) {
      if (it->first == "SaveData") return Framework::JObject::OptParse(it->second).Keys();
    }
    return {};
  }
  std::size_t SaveWrites() const {
    std::size_t count = 0;
    for (const auto& write : store->writes) count += write.first == "SaveData";
    return count;
  }

  Engine::Runtime runtime;
  Engine::Log::Capture log;
  ClientSetup setup;
  std::shared_ptr<MemorySaveStore> store;
  std::shared_ptr<MemoryPrefs> prefs;
  std::string hostInit = R"({"Config":{"Life_max":40},"LoginData":{"uid":"7"}})";
  bool hostAnswersInit = true;
  StandInHost* host = nullptr;               // the last client's (owned by it)
  RecordingAnalytics* analytics = nullptr;   // the last client's (owned by it)
  std::vector<std::string> steps;
  int completions = 0;
  int restarts = 0;
  std::exception_ptr lastError;
};

}  // namespace GameClient::Testing
