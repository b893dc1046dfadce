// What the game cannot read, it keeps: a seed save with known items and heroes, then the data
// an update may ship (a row gone, a table gone, no data at all), then one session, then both
// the save and its backup checked.

#include <functional>

#include "tests/client/modules/GameClientFixture.h"
#include "tests/engine/support/ErrorLines.h"

namespace GameClient {
namespace {

using Framework::JObject;
using Framework::JToken;

constexpr const char* kSeedSave = R"({
  "ModBag": {"1": {"Amount": 1234}, "2": {"Amount": 56}, "3": {"Amount": 2}},
  "ModGame": {"HeroInfo": {"200002": {"State": 3, "Puzzle": 4, "Level": 6},
                           "200005": {"State": 1, "Puzzle": 9, "Level": 2}},
              "BattleHero": {"0": 200002, "1": 200005},
              "unlockHero": [200002, 200005],
              "GameData": {"Day": 4, "Board": [1, 2]},
              "NewerBuildMember": {"kept": true}},
  "ModPlayer": {"PlayerLevel": 5, "PlayerExp": 10}})";

// "Data" with `change` applied to its parsed tables.
template <typename Change>
std::string ChangedData(Change change) {
  JObject data = JObject::OptParse(Testing::AuthoredDataText());
  change(data);
  return data.ToString();
}

void RemoveRow(JObject& data, const std::string& table, int id) {
  Framework::JArray rows = data[table]["Values"].AsArray();
  for (int i = 0; i < rows.Count(); ++i) {
    if (rows[i][0].OptInt(0) == id) {
      rows.RemoveAt(i);
      return;
    }
  }
  FAIL() << table << " has no row " << id;
}

class SaveCarryTest : public Testing::GameClientFixture {
 protected:
  // Every part of the seed the player owns, in `save` ("SaveData" or its backup); battle slot 1
  // holds `slot1`.
  void ExpectSeedKept(const std::string& file, int slot1 = 200005) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(store->files.contains(file));
    const JObject root = JObject::OptParse(store->files[file]);
    EXPECT_EQ(root.Get("ModBag.1.Amount").OptInt(0), 1234);
    EXPECT_EQ(root.Get("ModBag.2.Amount").OptInt(0), 56);
    EXPECT_EQ(root.Get("ModBag.3.Amount").OptInt(0), 2);
    EXPECT_EQ(root.Get("ModGame.HeroInfo.200005.Puzzle").OptInt(0), 9);
    EXPECT_EQ(root.Get("ModGame.HeroInfo.200002.Level").OptInt(0), 6);
    EXPECT_EQ(root.Get("ModGame.BattleHero.1").OptInt(0), slot1);
    EXPECT_NE(root.Get("ModGame.unlockHero").ToString().find("200005"), std::string::npos);
    EXPECT_EQ(root.Get("ModGame.GameData").ToString(), R"({"Day":4,"Board":[1,2]})");
    EXPECT_EQ(root.Get("ModGame.NewerBuildMember").ToString(), R"({"kept":true})");
    EXPECT_EQ(root.Get("ModPlayer.PlayerLevel").OptInt(0), 5);
  }
};

TEST_F(SaveCarryTest, AnUpdateThatDropsRowsOrTablesLosesNothingOfTheSave) {
  ::Testing::ExpectErrorLines({"[数据]table "});
  struct Case {
    const char* what;
    std::string data;
    const char* logLine;
    int slot1 = 200005;                            // battle slot 1 in the saves
    std::function<void(GameModule&)> since = {};  // what the player does in the session
  };
  const Case cases[] = {
      {"the shipped data", Testing::AuthoredDataText(), "NewerBuildMember"},
      {"a hero row removed", ChangedData([](JObject& d) { RemoveRow(d, "Hero", 200005); }),
       "ModGame.BattleHero: 1; ModGame.HeroInfo: 200005; ModGame.unlockHero: 200005"},
      // The kept hero only fills a slot the session left empty: the player's choice wins.
      {"a hero row removed and its battle slot filled since",
       ChangedData([](JObject& d) { RemoveRow(d, "Hero", 200005); }),
       "ModGame.BattleHero: 1; ModGame.HeroInfo: 200005; ModGame.unlockHero: 200005", 200003,
       [](GameModule& game) { game.BattleHeroData[1] = game.GetHeroData(200003); }},
      {"an item row removed", ChangedData([](JObject& d) { RemoveRow(d, "Item", 3); }),
       "ModBag: 3"},
      {"the item table missing", ChangedData([](JObject& d) { d.Remove("Item"); }),
       "ModBag: 1, 2, 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store->files.clear();
    store->files["SaveData"] = kSeedSave;
    log.Clear();
    BootWith("", c.data);
    if (c.since) c.since(*Client::Ins()->Game);
    Client::Ins()->NewSave();  // two writes: the backup then holds this session's save too
    Client::Ins()->NewSave();
    ExpectSeedKept("SaveData", c.slot1);
    ExpectSeedKept("SaveData.bak", c.slot1);
    EXPECT_EQ(log.Count(c.logLine), 1) << log.Text();
    Client::Ins()->Destroy();
    runtime.StepFrames(1, kFrame);
  }
}

TEST_F(SaveCarryTest, DataThatIsMissingOrEmptyStopsStartUpAndSavesNothing) {
  ::Testing::ExpectErrorLines({"start-up stopped: \"Data\" holds no tables"});
  for (const char* data : {"{}", "  {  }  "}) {
    SCOPED_TRACE(data);
    store->files = {{"SaveData", kSeedSave}};
    setup.data = std::string(data);
    Client* client = Boot(6);
    EXPECT_FALSE(client->Inited);
    EXPECT_EQ(client->FatalError(), "\"Data\" holds no tables");
    client->NewSave();
    EXPECT_EQ(SaveWrites(), 0u);
    EXPECT_EQ(store->files["SaveData"], kSeedSave);
    client->Destroy();
    runtime.StepFrames(1, kFrame);
  }
}

}  // namespace
}  // namespace GameClient
