#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "framework/storage/CacheFile.h"
#include "tests/client/core/ClientTestFixture.h"

namespace GameClient {
namespace {

using Testing::ClientTest;

const std::vector<std::string> kModuleOrder = {
    "NativeModule", "EventModule",  "AdsModule",       "AnalytcsModule",   "ItemModule",
    "LoginModule",  "IAPModule",    "NotificationModule", "WordFilterModule", "GameModule",
    "BagModule",    "PlayerModule", "ShopModule",      "CommonPassModule", "TaskModule",
    "BeginTaskModule", "FundModule"};

const std::vector<std::string> kSaveOrder = {"ModAnalytcs", "ModGame",     "ModBag",
                                             "ModPlayer",   "ModShop",     "CommonPass",
                                             "ModTask",     "ModBeginTask", "ModFund"};

std::vector<std::string> Prefixed(const char* step) {
  std::vector<std::string> out;
  for (const auto& name : kModuleOrder) out.push_back(std::string(step) + ":" + name);
  return out;
}

TEST_F(ClientTest, HeadlessBootStartsEveryModuleInOrderThenReadiesThemOnce) {
  Client* client = Boot();

  ASSERT_TRUE(Client::IsInited());
  std::vector<std::string> expected = Prefixed("Init");
  const auto ready = Prefixed("Ready");
  expected.insert(expected.end(), ready.begin(), ready.end());
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(lastError);
  EXPECT_TRUE(log.Contains("客户端开始初始化"));
  EXPECT_TRUE(log.Contains("[客户端]初始化完成"));
  ASSERT_EQ(client->ModList().size(), 17u);
  EXPECT_EQ(client->ModList()[9], static_cast<BaseModule*>(client->Game));
  // The host's "init" answer fed the host layer and the login data.
  EXPECT_EQ(client->Config.get_diamonds_limit, 40);
  ASSERT_TRUE(client->Login->LoginData.has_value());
  EXPECT_EQ((*client->Login->LoginData)["uid"].OptString(), "7");
}

TEST_F(ClientTest, NothingIsWrittenBeforeStartUpAndTheSaveRootFollowsModuleOrder) {
  Client* client = Client::Create();
  client->Init({});
  client->NewSave();  // refused: not started
  client->Save();
  EXPECT_EQ(SaveWrites(), 0u);
  runtime.Step(kFrame);  // start-up runs in the next frame (the host answers in the one after)
  EXPECT_FALSE(client->Inited);
  EXPECT_EQ(SaveWrites(), 0u);
  runtime.StepFrames(3, kFrame);
  ASSERT_TRUE(client->Inited);

  client->NewSave();
  EXPECT_EQ(LastSaveKeys(), kSaveOrder);
  EXPECT_TRUE(log.Contains("[Save Data]"));
}

TEST_F(ClientTest, SecondBootReadsTheSaveBackAndWritesTheSameMembers) {
  store->files["SaveData"] =
      R"({"ModShop":{"Marker":5},"ModFund":{"Bought":[1,2]},"Stray":{"x":1}})";
  Client* client = Boot();
  ASSERT_TRUE(client->Inited);
  client->NewSave();
  const Framework::JObject root = Framework::JObject::OptParse(store->files["SaveData"]);
  EXPECT_EQ(root.Keys(), kSaveOrder);  // members no module claims are dropped
  EXPECT_EQ(root.Get("ModShop.Marker").OptInt(0), 5);
  EXPECT_EQ(root.Get("ModFund.Bought").ToString(), "[1,2]");
}

TEST_F(ClientTest, UnreadableSaveIsKeptAsideAndStartUpBeginsFromDefaults) {
  store->files["SaveData"] = "{not json";
  Client* client = Boot();
  EXPECT_TRUE(client->Inited);
  EXPECT_EQ(store->files["SaveData.unreadable"], "{not json");
}

TEST_F(ClientTest, BackupServesWhenTheSaveIsDamagedOrGone) {
  struct Case {
    std::optional<std::string> save;
  };
  for (const Case& c : {Case{"{not json"}, Case{std::nullopt}}) {
    store = std::make_shared<MemorySaveStore>();
    Client::SetSaveStore(store);
    if (c.save) store->files["SaveData"] = *c.save;
    store->files["SaveData.bak"] = R"({"ModShop":{"Marker":9}})";
    Client* client = Boot();
    ASSERT_TRUE(client->Inited);
    client->NewSave();
    const Framework::JObject root = Framework::JObject::OptParse(store->files["SaveData"]);
    EXPECT_EQ(root.Get("ModShop.Marker").OptInt(0), 9) << (c.save ? "damaged save" : "no save");
    EXPECT_EQ(store->files.count("SaveData.unreadable"), c.save ? 1u : 0u);
    client->Destroy();
    runtime.StepFrames(1, kFrame);  // the destroy is applied at the end of the frame
  }
}

TEST_F(ClientTest, SecondInitCreatesNoSecondSetOfModules) {
  Client* client = Boot();
  ASSERT_TRUE(client->Inited);
  client->Init([this](std::exception_ptr) { ++completions; });
  runtime.StepFrames(2, kFrame);
  EXPECT_EQ(client->ModList().size(), 17u);
  EXPECT_EQ(completions, 1);
}

TEST_F(ClientTest, BootsWithTheShippedTablesAndTheRealSaveStore) {
  Engine::Clock::ScopedPin pin(1'780'000'000'000, 8 * 3600);  // stamps alike in both boots
  Client::SetDataOverride(std::nullopt);
  Client::SetSaveStore(std::make_shared<FileSaveStore>());
  Framework::CacheFile::DeleteFile("SaveData");
  Client* first = Boot();
  ASSERT_TRUE(first->Inited) << first->FatalError();
  EXPECT_TRUE(first->FatalError().empty());
  first->NewSave();
  const std::optional<std::string> written = Framework::CacheFile::Read("SaveData");
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(Framework::JObject::OptParse(*written).Keys(), kSaveOrder);
  first->Destroy();
  runtime.Step(kFrame);

  Client* second = Boot();
  ASSERT_TRUE(second->Inited);
  second->NewSave();
  EXPECT_EQ(Framework::CacheFile::Read("SaveData"), written);  // read back and written alike
}

}  // namespace
}  // namespace GameClient
