/*
 * Boots the client on the headless runtime and checks the order in which modules start, what the
 * save contains afterwards, and which copy is read when the save is damaged. The save tests call
 * NewSave after start-up and parse the stored text, so a value a module loaded is proven by its
 * being written back. The earlier tests use the in-memory store; the last two use FileSaveStore on
 * disk, where FlushSaves must come before any read of the file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Clock.h"
#include "framework/storage/CacheFile.h"
#include "framework/storage/KeySettings.h"
#include "tests/client/core/ClientTestFixture.h"
#include "tests/engine/support/ErrorLines.h"

namespace GameClient {
namespace {

using Testing::ClientTest;

const std::vector<std::string> kModuleOrder = {
    "NativeModule", "EventModule",  "AdsModule",       "AnalytcsModule",   "ItemModule",
    "LoginModule",  "IAPModule",    "NotificationModule", "WordFilterModule", "GameModule",
    "BagModule",    "PlayerModule", "ShopModule",      "CommonPassModule", "TaskModule",
    "BeginTaskModule", "FundModule"};

// The save keys in module order. Modules that contribute no member to the save, such as
// ItemModule, are absent, so this list is shorter than kModuleOrder.
const std::vector<std::string> kSaveOrder = {"ModAnalytcs", "ModGame",     "ModBag",
                                             "ModPlayer",   "ModShop",     "CommonPass",
                                             "ModTask",     "ModBeginTask", "ModFund"};

// Builds the same "step:module" strings that the fixture's stepObserver records, for instance
// "Init:NativeModule", so that whole sequences can be compared at once.
std::vector<std::string> Prefixed(const char* step) {
  std::vector<std::string> out;
  for (const auto& name : kModuleOrder) out.push_back(std::string(step) + ":" + name);
  return out;
}

// The expected list holds every Init followed by every Ready, so a module that became ready before
// a later one was initialised would fail the comparison, as would a step that ran twice.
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
  // Index 9 counts from zero: GameModule is the tenth entry of kModuleOrder.
  EXPECT_EQ(client->ModList()[9], static_cast<BaseModule*>(client->Game));
  // The host's "init" answer fed the host layer.
  EXPECT_EQ(client->Config.get_diamonds_limit, 40);
}

TEST_F(ClientTest, NothingIsWrittenBeforeStartUpAndTheSaveRootFollowsModuleOrder) {
  Client* client = Client::Create(setup);
  client->Init({});
  // Neither the immediate NewSave nor the queued Save may reach the store before start-up is
  // complete, since a save built from modules that have not loaded yet would replace the player's
  // data.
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

// The store is seeded before Boot because modules receive their saved members during start-up.
// "Stray" belongs to no module, yet it has to survive the rewrite with its nested content
// unchanged and be mentioned in the log once.
TEST_F(ClientTest, SecondBootReadsTheSaveBackAndCarriesUnclaimedMembersThrough) {
  store->files["SaveData"] =
      R"({"Stray":{"x":[1,{"y":2}]},"ModShop":{"Marker":5},"ModFund":{"Bought":[1,2]}})";
  Client* client = Boot();
  ASSERT_TRUE(client->Inited);
  client->NewSave();
  const Framework::JObject root = Framework::JObject::OptParse(store->files["SaveData"]);
  std::vector<std::string> expected = kSaveOrder;
  expected.push_back("Stray");  // a newer build's member, after this build's own
  EXPECT_EQ(root.Keys(), expected);
  EXPECT_EQ(root["Stray"].ToString(), R"({"x":[1,{"y":2}]})");
  EXPECT_EQ(root.Get("ModShop.Marker").OptInt(0), 5);
  EXPECT_EQ(root.Get("ModFund.Bought").ToString(), "[1,2]");
  EXPECT_EQ(log.Count("this build does not know them: SaveData: Stray"), 1);
}

// The names in these cases are the store's: the save, "SaveData.bak" and the damaged file kept
// as "SaveData.corrupt-<stamp>" (the backup as "SaveData.bak.corrupt-<stamp>").
std::size_t FilesAside(const MemorySaveStore& store) {
  // Each comparison adds 0 or 1, so this counts the names that contain the marker, for the save
  // and the backup alike.
  std::size_t count = 0;
  for (const auto& [name, text] : store.files) count += name.find(".corrupt-") != std::string::npos;
  return count;
}

TEST_F(ClientTest, BackupServesWhenTheSaveIsDamagedOrGoneAndDefaultsWhenBothAre) {
  ::Testing::ExpectErrorLines({"SaveData is damaged", "is damaged too", "SaveData is missing",
                               "save restored from SaveData.bak", "save starts empty"});
  struct Case {
    const char* what;
    std::optional<std::string> save;
    std::optional<std::string> backup;
    int marker;           // ModShop.Marker after start-up; 0: the defaults
    std::size_t aside;    // files kept aside
    const char* logLine;
  };
  // An array is valid JSON but no object, so it is treated as damaged and kept aside like broken
  // text. A missing save leaves nothing to keep, hence 0 aside although the backup serves; with
  // both damaged, both are kept, hence 2.
  const Case cases[] = {
      {"damaged save", "{not json", R"({"ModShop":{"Marker":9}})", 9, 1, "restored from SaveData.bak"},
      {"array as save", "[1,2]", R"({"ModShop":{"Marker":9}})", 9, 1, "holds an array, not an object"},
      {"no save", std::nullopt, R"({"ModShop":{"Marker":9}})", 9, 0, "SaveData is missing"},
      {"both damaged", "{not json", "{\"ModShop\":", 0, 2, "starts empty"},
      {"fresh install", std::nullopt, std::nullopt, 0, 0, "初始化完成"},
  };
  for (const Case& c : cases) {
    // Every case needs its own store, or the files set aside by one would be counted in the next.
    // Both the fixture's pointer and setup have to change, as the client is created from setup.
    store = std::make_shared<MemorySaveStore>();
    setup.saveStore = store;
    if (c.save) store->files["SaveData"] = *c.save;
    if (c.backup) store->files["SaveData.bak"] = *c.backup;
    log.Clear();
    Client* client = Boot();
    ASSERT_TRUE(client->Inited) << c.what;
    // Writing the save again brings the loaded marker back into the store; an absent marker reads
    // as 0, the value expected for the defaults.
    client->NewSave();
    const Framework::JObject root = Framework::JObject::OptParse(store->files["SaveData"]);
    EXPECT_EQ(root.Get("ModShop.Marker").OptInt(0), c.marker) << c.what;
    EXPECT_EQ(FilesAside(*store), c.aside) << c.what;
    EXPECT_TRUE(log.Contains(c.logLine)) << c.what;
    EXPECT_FALSE(log.Contains("not json")) << c.what << ": the save's bytes are never logged";
    client->Destroy();
    runtime.StepFrames(1, kFrame);  // the destroy is applied at the end of the frame
  }
}

TEST_F(ClientTest, SecondInitCreatesNoSecondSetOfModules) {
  Client* client = Boot();
  ASSERT_TRUE(client->Inited);
  // This callback would raise completions to 2; the count staying at 1 shows that a repeated Init
  // does not report completion again.
  client->Init([this](std::exception_ptr) { ++completions; });
  runtime.StepFrames(2, kFrame);
  EXPECT_EQ(client->ModList().size(), 17u);
  EXPECT_EQ(completions, 1);
}

TEST_F(ClientTest, BootsWithTheShippedTablesAndTheRealSaveStore) {
  Engine::Clock::ScopedPin pin(1'780'000'000'000, 8 * 3600);  // stamps alike in both boots
  setup.data = std::nullopt;
  // LoadDefault runs only if SaveKey() yields nothing, so a key set up earlier in this process is
  // kept.
  ASSERT_TRUE(Framework::KeySettings::SaveKey() || Framework::KeySettings::LoadDefault());
  auto files = std::make_shared<FileSaveStore>();
  setup.saveStore = files;
  if (files->Exists("SaveData")) Framework::CacheFile::DeleteFile("SaveData");  // a first start
  Client* first = Boot();
  ASSERT_TRUE(first->Inited) << first->FatalError();
  EXPECT_TRUE(first->FatalError().empty());
  first->NewSave();
  first->FlushSaves();  // the file store writes on the save writer's thread
  const std::optional<std::string> written = Framework::CacheFile::Read("SaveData");
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(Framework::JObject::OptParse(*written).Keys(), kSaveOrder);
  // The first client has to be gone before the second boots; the frame stepped here applies the
  // destroy.
  first->Destroy();
  runtime.Step(kFrame);

  Client* second = Boot();
  ASSERT_TRUE(second->Inited);
  second->NewSave();
  second->FlushSaves();
  EXPECT_EQ(Framework::CacheFile::Read("SaveData"), written);  // read back and written alike
}

TEST_F(ClientTest, StartUpTakesTheBackupOfTheRealStoreWhenTheSaveOnDiskIsDamaged) {
  ::Testing::ExpectErrorLines({"SaveData is damaged", "save restored from SaveData.bak"});
  ASSERT_TRUE(Framework::KeySettings::SaveKey() || Framework::KeySettings::LoadDefault());
  auto files = std::make_shared<FileSaveStore>();
  setup.saveStore = files;
  // The second write turns the first into the backup: SaveData.bak then holds marker 1 and
  // SaveData marker 2. Only the latter is damaged below, so a start from the backup shows 1.
  ASSERT_TRUE(files->Write("SaveData", R"({"ModShop":{"Marker":1}})"));
  ASSERT_TRUE(files->Write("SaveData", R"({"ModShop":{"Marker":2}})"));
  const std::filesystem::path folder = Framework::CacheFile::RootDir();
  // The temporary stream closes at the end of this statement, so the damaged text is on disk
  // before Boot reads it.
  std::ofstream(folder / "SaveData", std::ios::trunc) << "torn by a crash";
  Client* client = Boot();
  ASSERT_TRUE(client->Inited);
  client->NewSave();
  client->FlushSaves();
  EXPECT_EQ(Framework::JObject::OptParse(*files->Read("SaveData")).Get("ModShop.Marker").OptInt(0), 1);
  EXPECT_TRUE(log.Contains("restored from SaveData.bak"));
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // A backup set aside would be named "SaveData.bak.corrupt-" and not match this prefix, so only
    // the damaged save is counted. Removing the files keeps the folder clean for other tests of
    // this process.
    if (name.starts_with("SaveData.corrupt-")) {
      ++aside;
      std::filesystem::remove(entry.path());
    }
  }
  EXPECT_EQ(aside, 1);
  Framework::CacheFile::DeleteFile("SaveData");
  Framework::CacheFile::DeleteFile("SaveData.bak");
}

}  // namespace
}  // namespace GameClient
