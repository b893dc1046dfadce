#pragma once
// A booted headless client with the authored data, a pinned clock and a save to start from.
//
//   class BagTest : public GameClientFixture {};
//   TEST_F(BagTest, ...) { BootWith(R"({"ModBag": {"1": {"Amount": 100}}})"); ... }

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/TaskEvents.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/modules/ItemModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/core/Clock.h"
#include "tests/client/core/ClientTestFixture.h"
#include "tests/client/data/GameDataFiles.h"

namespace GameClient::Testing {

// 2026-03-10 12:00:00 at UTC+8 (a local noon).
inline constexpr std::int64_t kNoonUtcMs = 1773115200000;
inline constexpr int kZone = 8 * 3600;

class GameClientFixture : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    Engine::Clock::Pin(kNoonUtcMs, kZone);
    hostInit = R"({"Config":{},"LoginData":{"uid":"7"}})";
    setup.data = AuthoredDataText();
    setup.partialData = false;
  }
  void TearDown() override {
    ClientTest::TearDown();
    Engine::Clock::Unpin();
  }

  // Boots with `save` as the stored "SaveData" ("" for a fresh install).
  Client* BootWith(const std::string& save = "", const std::string& data = "") {
    if (!save.empty()) store->files["SaveData"] = save;
    if (!data.empty()) setup.data = data;
    Client* client = Boot(6);
    EXPECT_TRUE(Client::IsInited()) << "start-up did not finish: " << client->FatalError();
    return client;
  }

  GameModule& Game() { return *Client::Ins()->Game; }
  BagModule& Bag() { return *Client::Ins()->Bag; }
  PlayerModule& Player() { return *Client::Ins()->Player; }

  // The "SaveData" root of the last write, or of a write forced now.
  Framework::JObject SaveNow() {
    Client::Ins()->NewSave();
    for (auto it = store->writes.rbegin(); it != store->writes.rend(); ++it) {
      if (it->first == "SaveData") return Framework::JObject::OptParse(it->second);
    }
    return Framework::JObject();
  }
};

// Records the triggers of a few events, with their first argument.
class EventRecorder {
 public:
  void Watch(ClientEvent& evt, std::string name) {
    evt.Register(EventListener::Make(this, static_cast<int>(names_.size()),
                                     [this, name](ClientEvent&, const EventArgs& args) {
                                       calls.push_back(name);
                                       firstArgs.push_back(args.empty() ? -1 : EventArgInt(args, 0));
                                     }));
    names_.push_back(std::move(name));
  }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
  }
  std::vector<std::string> calls;
  std::vector<long long> firstArgs;

 private:
  std::vector<std::string> names_;
};

}  // namespace GameClient::Testing
