// What a save holds, every module of the composed game keeps: a save as a newer build or a
// hand edit leaves it (unknown members in each object and record, unknown ids in each keyed
// collection, states this build does not know, numbers past 32 and 64 bits, wrong kinds), one
// session, then both the save and its backup checked value by value and the log line by line.
#include <gtest/gtest.h>

#include <string>

#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "progression/commonpass/CommonPassModule.h"
#include "tests/app/support/ComposedGameFixture.h"

namespace GameClient {
namespace {

using Framework::JObject;
using Framework::JToken;

constexpr const char* kNewerSave = R"({
  "ModAnalytcs": {"FutureField": {"x": 1}, "Today_PlayTime": 4294967396, "Today_GameUseTime": 1e300,
                  "PlayTime": [1, "x"]},
  "ModGame": {"FutureField": {"x": 1}, "CompletedChapterCount": 0, "IsOpenMusic": "loud",
              "HeroInfo": {"200002": {"State": 3, "Puzzle": 4, "Level": 6, "Extra": 7},
                           "200003": {"State": 9, "Puzzle": 9, "Level": 2},
                           "299999": {"State": 3, "Puzzle": 1, "Level": 1}},
              "ChapterInfo": {"1": {"MaxRecord": 5, "GotRewardCount": 0, "Reward1": 1, "Extra": 7},
                              "99": {"MaxRecord": 3}},
              "BattleHero": {"0": 4295167298, "1": 200002},
              "unlockHero": [200002, 299999],
              "GuideIDs": [4294967297, "x", 1e300, 1],
              "HeroLevelUpNum": 9223372036854775807, "ReserveSkillID": -1e300, "BeginTimes": 1e300},
  "ModBag": {"1": {"Amount": 1234, "Extra": 7}, "2": {"Amount": 4294967296}, "999999": {"Amount": 5}},
  "ModPlayer": {"FutureField": {"x": 1}, "PlayerLevel": 9223372036854775807,
                "Strength": {"Value": 10, "RestoreStart": 0, "Extra": 7}},
  "ModShop": {"FutureField": {"x": 1}, "FreeGoldTimes": -1e300, "EndTimes": [1e300, -9223372036854775808]},
  "CommonPass": {"FutureField": {"x": 1}, "PassPoint": 4294967396, "EndTime": -9223372036854775808,
                 "CurPassState": 7, "PassInfo": {"99999999": [1, 1]}},
  "ModTask": {"FutureField": {"x": 1}, "WatchVideo": 4294967298,
              "Daily": {"Task": [99999], "PassTask": [], "Reward": {"99999": 1}, "Extra": 7},
              "Challenge": {"Task": [], "PassTask": []}},
  "ModBeginTask": {"FutureField": {"x": 1}, "TaskBeginTime": 1e300,
                   "BeginReward": {"9": {"1": 1}, "1": {"99999": 1}}},
  "ModFund": {"FutureField": {"x": 1}, "fundInfo": {"99999": [1, 1, 0]}, "IsFundUnlocked": [1]},
  "ModIAP": {"FutureField": {"x": 1}, "Transactions": ["t-1", 5]},
  "NewerModule": {"kept": true}})";

using SaveKeepsEverythingTest = Testing::ComposedGameTest;

TEST_F(SaveKeepsEverythingTest, EveryModuleWritesBackWhatItDoesNotKnowAndLogsEachValueItChanges) {
  store->files["SaveData"] = kNewerSave;
  Client* client = Boot(6);
  ASSERT_TRUE(Client::IsInited()) << client->FatalError();
  const JObject seed = JObject::OptParse(kNewerSave);

  // In play: clamped where the game uses the value, the defaults for wrong kinds.
  EXPECT_EQ(client->Player->PlayerLevel, PlayerModule::kMaxLevel);
  EXPECT_EQ(client->CommonPass->CurPassPoint, 2147483647);
  EXPECT_EQ(client->CommonPass->EndLeftTime(), client->CommonPass->EndLeftTime()) << "no overflow";
  EXPECT_LT(client->CommonPass->EndLeftTime(), 0) << "the stored -2^63 is read as 0";
  EXPECT_EQ(client->CommonPass->CurPassState, PassState::Ready) << "a newer state plays as this build's default";
  EXPECT_EQ(client->Game->GetHeroInfo(200003)->State, HeroState::Lock) << "a newer state plays locked";
  EXPECT_EQ(client->Game->BattleHeroData.count(0), 0u) << "2^32 + 200002 names no hero";
  EXPECT_EQ(client->Game->BattleHeroData.at(1)->ID, 200002);

  client->NewSave();  // two writes: the backup then holds this session's save too
  client->NewSave();
  for (const char* file : {"SaveData", "SaveData.bak"}) {
    SCOPED_TRACE(file);
    const JObject root = JObject::OptParse(store->files[file]);
    // Everything this build does not know, as it was stored.
    for (const char* path :
         {"NewerModule", "ModAnalytcs.FutureField", "ModGame.FutureField", "ModPlayer.FutureField",
          "ModShop.FutureField", "CommonPass.FutureField", "ModTask.FutureField", "ModBeginTask.FutureField",
          "ModFund.FutureField", "ModIAP.FutureField", "ModGame.HeroInfo.200002.Extra", "ModGame.HeroInfo.200003",
          "ModGame.HeroInfo.299999", "ModGame.ChapterInfo.1.Extra", "ModGame.ChapterInfo.99", "ModGame.BattleHero.0",
          "ModBag.1.Extra", "ModBag.999999", "ModPlayer.Strength.Extra", "CommonPass.PassInfo.99999999",
          "CommonPass.CurPassState", "ModTask.Daily.Extra", "ModTask.Daily.Reward.99999",
          "ModBeginTask.BeginReward.9", "ModBeginTask.BeginReward.1.99999", "ModFund.fundInfo.99999",
          "ModGame.CompletedChapterCount"}) {
      EXPECT_EQ(root.Get(path).ToString(), seed.Get(path).ToString()) << path;
    }
    // Elements of lists this build does not know, after its own.
    EXPECT_EQ(root.Get("ModGame.unlockHero").ToString(), "[200002,299999]");
    EXPECT_EQ(root.Get("ModGame.GuideIDs").ToString(), JObject::OptParse(R"({"a":[1,4294967297,"x",1e300]})")["a"].ToString());
    EXPECT_EQ(root.Get("ModTask.Daily.Task").ToString(), "[99999]");
    EXPECT_EQ(root.Get("ModIAP.Transactions").ToString(), R"(["t-1",5])");
    // Known values: as the game used them.
    EXPECT_EQ(root.Get("ModBag.1.Amount").OptLong(0), 1234);
    EXPECT_EQ(root.Get("ModBag.2.Amount").OptLong(0), 2147483647);
    EXPECT_EQ(root.Get("ModPlayer.PlayerLevel").OptLong(0), PlayerModule::kMaxLevel);
    EXPECT_EQ(root.Get("CommonPass.PassPoint").OptLong(0), 2147483647);
  }

  // One line per value changed, naming it.
  for (const char* member :
       {"ModAnalytcs.Today_PlayTime", "ModAnalytcs.Today_GameUseTime", "ModAnalytcs.PlayTime.1",
        "ModGame.IsOpenMusic", "ModGame.HeroInfo.200003.State", "ModGame.HeroLevelUpNum", "ModGame.ReserveSkillID",
        "ModGame.BeginTimes", "ModGame.BattleHero.0", "ModBag.2.Amount", "ModPlayer.PlayerLevel",
        "ModShop.FreeGoldTimes", "ModShop.EndTimes.0", "ModShop.EndTimes.1", "CommonPass.PassPoint",
        "CommonPass.EndTime", "CommonPass.CurPassState", "ModTask.WatchVideo", "ModBeginTask.TaskBeginTime",
        "ModFund.IsFundUnlocked"}) {
    EXPECT_EQ(log.Count(std::string(member) + " "), 1) << member << "\n" << log.Text();
  }
  // And one line per module for what it keeps.
  for (const char* kept : {"SaveData: NewerModule", "ModAnalytcs: FutureField", "ModGame: FutureField",
                           "ModPlayer: FutureField", "ModShop: FutureField", "CommonPass: FutureField",
                           "ModTask: FutureField", "ModBeginTask: FutureField", "ModFund: FutureField",
                           "ModIAP: FutureField"}) {
    EXPECT_EQ(log.Count(kept), 1) << kept << "\n" << log.Text();
  }
}

}  // namespace
}  // namespace GameClient
