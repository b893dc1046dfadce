// Every kind of the authored Monster table comes in the chapters: the day that first sends it,
// every later chapter sending it again, and its introduction asked for once in a battle.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/modules/GameModule.h"
#include "framework/tabledb/JsonLiteDB.h"
#include "tests/battle/flow/FlowTestSupport.h"
#include "tests/client/data/GameDataFiles.h"
#include "units/monsters/MonsterManager.h"

namespace Game {
namespace {

using GameClient::GameModule;
using GameClient::LevelData;

const GameModule& AuthoredGame() {
  static const GameModule* game = [] {
    Framework::JsonLiteDB db;
    GameClient::Testing::LoadAuthoredData(db);
    auto* loaded = new GameModule;
    loaded->LoadTables(db);
    return loaded;
  }();
  return *game;
}

// The kinds the waves of one day send (summons left out: they come only when called).
std::set<int> KindsOfDay(const GameModule& game, int chapter, int day) {
  std::set<int> kinds;
  const LevelData* level = game.GetLevelDataByID(LevelData::LevelKey(chapter, day));
  if (!level) return kinds;
  for (const auto& troop : level->troopData) {
    for (const auto& [id, count] : troop->monsterData) {
      if (count > 0) kinds.insert(id);
    }
  }
  return kinds;
}

struct FirstDay {
  int chapter;
  int day;
};

// The day each kind of the table first comes, in the order the chapters bring them: the new
// kind of a chapter leads waves from its day 2, the egg sac's spiderlings swarm on their own
// from the chapter after it, the bosses on their boss days.
const std::map<int, FirstDay> kFirstDays = {
    {301001, {1, 1}},  {301002, {1, 2}},  {301003, {2, 1}},  {301004, {3, 2}},
    {301005, {4, 2}},  {301006, {5, 2}},  {301007, {6, 2}},  {301008, {7, 2}},
    {301009, {8, 2}},  {301010, {9, 1}},  {301011, {9, 2}},  {301012, {10, 2}},
    {301013, {11, 2}}, {301014, {12, 2}}, {301015, {13, 2}}, {301016, {14, 2}},
    {302001, {1, 10}}, {302002, {3, 20}}, {302003, {5, 30}}, {302004, {10, 10}},
};

bool IsBoss(int id) { return id / 1000 == 302; }

TEST(MonsterKinds, EveryKindComesFromItsChapterOnAndWalkersComeInEveryLaterChapter) {
  const GameModule& game = AuthoredGame();
  ASSERT_EQ(game.monsterDatas.Count(), static_cast<int>(kFirstDays.size()));
  std::map<int, FirstDay> first;
  std::map<int, std::set<int>> chaptersOf;
  for (int chapter = 1; chapter <= game.ChapterCount(); ++chapter) {
    for (int day = 1; day <= game.GetChapterData(chapter)->TotalDay; ++day) {
      for (int id : KindsOfDay(game, chapter, day)) {
        first.emplace(id, FirstDay{chapter, day});
        chaptersOf[id].insert(chapter);
      }
    }
  }
  for (const auto& [id, row] : game.monsterDatas) {
    SCOPED_TRACE("monster " + std::to_string(id));
    ASSERT_TRUE(kFirstDays.count(id)) << "a kind without its place in the chapters";
    ASSERT_TRUE(first.count(id)) << "no day sends it";
    EXPECT_EQ(first[id].chapter, kFirstDays.at(id).chapter);
    EXPECT_EQ(first[id].day, kFirstDays.at(id).day);
    if (IsBoss(id)) continue;  // bosses take turns on the few boss days
    for (int chapter = first[id].chapter; chapter <= game.ChapterCount(); ++chapter) {
      EXPECT_TRUE(chaptersOf[id].count(chapter)) << "chapter " << chapter << " never sends it";
    }
  }
}

// A battle of one chapter on the authored rows: the flow, the wave controller and the heroes'
// board, with a castle that takes no damage so that every wave of a day comes out.
struct AuthoredBattle : Testing::FlowRig {
  Engine::OverlapWorld world;
  std::unique_ptr<MonsterManager> manager;
  std::map<int, int> introductions;  // monster id -> times asked for

  explicit AuthoredBattle(int chapterId) {
    const GameModule& game = AuthoredGame();
    chapter = *game.GetChapterData(chapterId);
    MonsterTables tables;
    tables.level = [&game](const std::string& key) { return game.GetLevelDataByID(key); };
    tables.monster = [&game](int id) { return game.GetMonsterByID(id); };
    manager = std::make_unique<MonsterManager>(flow, random, world, tables);
    flow.Attach(board, *manager);
    manager->Init(&board);
    manager->OnFirstAppear.Register({this, [this](int id, bool) { ++introductions[id]; }});
    Start();
    flow.isImmuneDamage = true;
  }
  // Plays `day` until its fight is over: every monster has walked to the castle.
  void PlayDay(int day) {
    flow.SetCurDay(day);
    EnterFight();
    ASSERT_EQ(flow.Phase(), BattlePhase::Fighting);
    for (int frame = 0; frame < 60 * 600 && flow.Phase() == BattlePhase::Fighting; ++frame) {
      board.Update(1.0f / 60);
      flow.Update(1.0f / 60, 1.0f / 60);
      manager->Update(1.0f / 60);
    }
    ASSERT_NE(flow.Phase(), BattlePhase::Fighting) << "day " << day << " never ends";
    while (flow.CurrentOffer()) flow.ChooseOffer(0);
    Run(3);  // a carry-over's show and refill
  }
};

// Each kind's first day, played in a battle of its chapter and followed by the next day of the
// battle: every kind the waves send is introduced the first time it walks and never again.
TEST(MonsterKinds, EachKindIsIntroducedOnceOnItsFirstDayAndNotOnTheNext) {
  const GameModule& game = AuthoredGame();
  for (const auto& [id, at] : kFirstDays) {
    SCOPED_TRACE("monster " + std::to_string(id) + ", chapter " + std::to_string(at.chapter) +
                 " day " + std::to_string(at.day));
    AuthoredBattle battle(at.chapter);
    battle.PlayDay(at.day);
    std::map<int, int> expected;
    for (int kind : KindsOfDay(game, at.chapter, at.day)) expected[kind] = 1;
    ASSERT_TRUE(expected.count(id));
    EXPECT_EQ(battle.introductions, expected);
    if (at.day == battle.chapter.TotalDay) continue;  // the battle is won
    battle.PlayDay(at.day + 1);
    for (int kind : KindsOfDay(game, at.chapter, at.day + 1)) expected[kind] = 1;
    EXPECT_EQ(battle.introductions, expected) << "a kind met before is not introduced again";
  }
}

}  // namespace
}  // namespace Game
