// An update that ships fewer table rows for one session, then the next that brings them back:
// progress bounded by a table is used clamped while the rows are gone and written back as it
// was stored, and an unfinished battle of a chapter or with skills that are gone is kept, not
// resumed, so the session after has every count and the battle again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/flow/BattleSave.h"
#include "battle/page/GameManager.h"
#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "progression/commonpass/CommonPassModule.h"
#include "tests/app/support/ComposedGameFixture.h"

namespace GameClient {
namespace {

using Framework::JArray;
using Framework::JObject;

constexpr const char* kProgress = R"({
  "ModGame": {"CompletedChapterCount": 3, "CurrentLevelNumberOfChallenges": 4,
              "ChapterInfo": {"1": {"MaxRecord": 20}, "2": {"MaxRecord": 20}, "3": {"MaxRecord": 20}},
              "GameData": {"ResurrectionCount": 0, "CurSelectChapterID": 4, "Day": 6, "Step": 2, "Hp": 640,
                           "MaxHp": 1000, "CurExp": 3, "BossX": 5, "SkillInfo": {"SkillID": [%SKILL%]}}},
  "CommonPass": {"IsPassUnlocked": 1, "CurPassState": 1, "EndTime": 1893456000, "PassTheme": 1,
                 "PassLevel": 9, "PassPoint": 10}})";

// "Data" keeping only the rows `keep` passes, table by table.
template <typename Keep>
std::string DataWith(Keep keep) {
  JObject data = JObject::OptParse(Testing::AuthoredDataText());
  for (const char* table : {"Chapter", "Skill", "CommonPass"}) {
    JArray rows = data[table]["Values"].AsArray();
    for (int i = rows.Count() - 1; i >= 0; --i) {
      if (!keep(std::string(table), rows[i].AsArray())) rows.RemoveAt(i);
    }
  }
  return data.ToString();
}

class ShrunkTablesTest : public Testing::ComposedGameTest {
 protected:
  // One session on `data` from the stored save; the save after it.
  JObject Session(const std::string& data, const std::function<void(Client&)>& play) {
    setup.data = data;
    Client* client = Boot(6);
    EXPECT_TRUE(Client::IsInited()) << client->FatalError();
    play(*client);
    client->NewSave();
    client->NewSave();
    JObject saved = JObject::OptParse(store->files["SaveData"]);
    client->Destroy();
    runtime.StepFrames(1, kFrame);
    return saved;
  }
};

TEST_F(ShrunkTablesTest, ASessionWithFewerRowsGivesBackEveryCountAndTheBattleWhenTheRowsReturn) {
  const int skill = JObject::OptParse(Testing::AuthoredDataText())["Skill"]["Values"][0][0].OptInt(0);
  std::string progress = kProgress;
  progress.replace(progress.find("%SKILL%"), 7, std::to_string(skill));
  store->files["SaveData"] = progress;
  const JObject seed = JObject::OptParse(progress);

  // Chapters 3-20, the battle's skill and the pass levels above 2 are gone for a session.
  const std::string shrunk = DataWith([skill](const std::string& table, const JArray& row) {
    if (table == "Chapter") return row[0].OptInt(0) < 3;
    if (table == "Skill") return row[0].OptInt(0) != skill;
    return row[2].OptInt(0) <= 2;  // CommonPass: its level column
  });
  const JObject during = Session(shrunk, [](Client& client) {
    EXPECT_EQ(client.Game->CompletedChapterCount, 2) << "used clamped for the session";
    EXPECT_EQ(client.CommonPass->CurPassLevel, 2);
    EXPECT_TRUE(Game::GameManager::SetAsideUnresumable(*client.Game)) << "the home page offers no resume";
    EXPECT_FALSE(client.Game->SaveGameData.has_value());
  });
  EXPECT_EQ(during.Get("ModGame.CompletedChapterCount").OptInt(0), 3);
  EXPECT_EQ(during.Get("CommonPass.PassLevel").OptInt(0), 9);
  EXPECT_EQ(during.Get("ModGame.GameData").ToString(), seed.Get("ModGame.GameData").ToString());
  EXPECT_EQ(during.Get("ModGame.ChapterInfo.3").ToString(), seed.Get("ModGame.ChapterInfo.3").ToString());
  EXPECT_EQ(log.Count("ModGame.CompletedChapterCount is 3, beyond 2"), 1) << log.Text();

  // A battle of chapter 4 needs chapter 4 and the skill: with chapters 1-3 only it stays kept.
  const std::string partly = DataWith([](const std::string& table, const JArray& row) {
    return table != "Chapter" || row[0].OptInt(0) <= 3;
  });
  Session(partly, [](Client& client) {
    EXPECT_EQ(client.Game->CompletedChapterCount, 3);
    EXPECT_TRUE(Game::GameManager::SetAsideUnresumable(*client.Game));
  });

  const JObject after = Session(Testing::AuthoredDataText(), [](Client& client) {
    EXPECT_EQ(client.Game->CompletedChapterCount, 3);
    EXPECT_EQ(client.Game->CurMaxChapterID(), 4);
    EXPECT_EQ(client.CommonPass->CurPassLevel, 9);
    EXPECT_FALSE(Game::GameManager::SetAsideUnresumable(*client.Game)) << "resumable again";
    ASSERT_TRUE(client.Game->SaveGameData.has_value());
    EXPECT_EQ(Game::BattleSave::Check(*client.Game->SaveGameData,
                                      Game::GameManager::SaveChecks(*client.Game, {})),
              Game::BattleSave::Verdict::Resumable);
  });
  EXPECT_EQ(after.Get("ModGame.GameData").ToString(), seed.Get("ModGame.GameData").ToString());
}

}  // namespace
}  // namespace GameClient
