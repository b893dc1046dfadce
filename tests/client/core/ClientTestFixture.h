#pragma once
// A headless client for tests: its own Runtime, an in-memory save store, a recording host that
// answers "init" at once, "Data" = one empty table unless a test says otherwise, and every step recorded.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "client/core/Client.h"
#include "app/compose/Modules.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "platform/native/NativeModule.h"
#include "platform/native/RecordingHost.h"

namespace GameClient::Testing {

// One empty table: a "Data" without tables stops start-up.
inline constexpr const char* kMinimalData = R"({"Item":{"Columes":[],"Values":[]}})";

class ClientTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    // Whatever a test stores (preferences, the device id) stays out of the player's folder,
    // one folder per process: ctest runs test processes side by side.
    static const bool configured = Engine::Paths::Configure(
        (std::filesystem::temp_directory_path() /
         ("mergedefence-client-tests-" + std::to_string(getpid()))).string());
    (void)configured;
    store = std::make_shared<MemorySaveStore>();
    Client::SetSaveStore(store);
    Client::SetDataOverride(std::string(kMinimalData));
    host = std::make_shared<RecordingHost>();
    host->Script("init", R"({"Config":{"Life_max":40},"LoginData":{"uid":"7"}})");
    NativeModule::SetHostRuntime(host);
    Client::StepObserver = [this](const std::string& module, const char* step) {
      steps.push_back(std::string(step) + ":" + module);
    };
    Client::RestartHook = [this] { ++restarts; };
  }

  void TearDown() override {
    if (Client* client = Client::Ins()) client->Destroy();
    runtime.Step(kFrame);
    Client::SetSaveStore(nullptr);
    Client::SetDataOverride(std::nullopt);
    Client::SetModuleFactory(nullptr);
    Client::StepObserver = nullptr;
    Client::RestartHook = nullptr;
    Client::ModuleTimeoutSeconds = 12.0;
    NativeModule::SetHostRuntime(nullptr);
  }

  // Creates a client, calls Init and steps `frames` frames.
  Client* Boot(int frames = 4) {
    Client* client = Client::Create();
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
  std::shared_ptr<MemorySaveStore> store;
  std::shared_ptr<RecordingHost> host;
  std::vector<std::string> steps;
  int completions = 0;
  int restarts = 0;
  std::exception_ptr lastError;
};

}  // namespace GameClient::Testing
