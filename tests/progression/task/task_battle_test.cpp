// The tasks counted by a real battle: a daily task of monsters killed advances by every
// monster that the heroes kill in a short headless fight.
#include <gtest/gtest.h>

#include <memory>

#include "battle/page/GameBoard.h"
#include "battle/page/GameManager.h"
#include "tests/battle/page/OpenBattlePage.h"
#include "tests/progression/ProgressionScreensFixture.h"

namespace GameClient::Testing {
namespace {

constexpr int kKillTaskId = 1002;  // daily: 100 monsters killed

class TaskBattleTest : public ProgressionScreensFixture {
 protected:
  void SetUp() override {
    ProgressionScreensFixture::SetUp();
    Game::GameBoard::Register();
  }
  // Boots again from a save whose daily list holds the kill task, the battle tutorial done.
  void BootWithKillTask() {
    BootMenu();
    TaskModule& tasks = Tasks();
    if (!tasks.GetDailyTaskInfo(kKillTaskId)) {
      auto kill = std::make_shared<const TaskData>(*tasks.GetDailyTaskData(kKillTaskId));
      tasks.TodayDailyTaskList[0] = kill;
    }
    Client::Ins()->NewSave();
    Client::Ins()->Destroy();
    Frames(2);
    Framework::JObject save = Framework::JObject::OptParse(store->files["SaveData"]);
    save["ModGame"].AsObject().Set("GuideIDs", Framework::JArray{1, 2, 3, 4, 5, 6, 7, 8});
    store->files["SaveData"] = save.ToString();
    BootMenu();
  }
  // Frames of the battle; an open offer takes its recommended card.
  void Fight(int frames) {
    for (int i = 0; i < frames; i += 10) {
      Frames(10);
      Game::GameManager* manager = Game::GameBoard::Ins() ? Game::GameBoard::Ins()->Manager() : nullptr;
      while (manager && manager->Flow().CurrentOffer()) manager->Flow().ChooseOffer(-1);
    }
  }
};

TEST_F(TaskBattleTest, ADailyKillTaskAdvancesByEveryMonsterKilledInAFight) {
  BootWithKillTask();
  TaskInfo* task = Tasks().GetDailyTaskInfo(kKillTaskId);
  ASSERT_NE(task, nullptr);
  ASSERT_EQ(task->Progress(), 0);

  ASSERT_TRUE(Game::Testing::OpenBattlePage());
  Frames(3);
  ASSERT_NE(Game::GameBoard::Ins(), nullptr);
  Game::GameManager& manager = *Game::GameBoard::Ins()->Manager();
  Game::BattleFlow& flow = manager.Flow();
  for (int second = 0; second < 20 && flow.Phase() != Game::BattlePhase::Step; ++second) Fight(60);  // rise, settle
  ASSERT_EQ(flow.Phase(), Game::BattlePhase::Step) << Game::BattlePhaseName(flow.Phase());
  // Heroes fight from level 2, and every hit kills: the fight is short.
  Game::BoardModel& board = manager.Blocks().Model();
  for (Game::CellPos cell : board.GetAllHeroBlocks()) board.AddBlockLevel(cell, 1);
  flow.minDamage = 1000000;
  flow.AddStep(-flow.CurStep());
  flow.OnCompleteFinish();  // as the board's settling with no step left
  Fight(60 * 20);
  ASSERT_NE(Game::GameBoard::Ins(), nullptr);

  const int kills = manager.Monsters().kills;
  ASSERT_GT(kills, 0) << "the heroes killed monsters";
  EXPECT_EQ(task->Progress(), kills) << "each kill counted once";
  EXPECT_EQ(Tasks().DailyStat.GetStat("KillEnemy_100"), kills);
}

}  // namespace
}  // namespace GameClient::Testing
