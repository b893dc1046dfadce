// The board's task events through the battle flow: a combo reward fires the combo event, a
// box made by a coin merge the box event, and every hero level-up is counted for the result
// dialogs; a resumed battle's replayed picks report nothing, a pick taken live does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/board/model/BoardRandom.h"
#include "battle/board/model/TextBoard.h"
#include "tests/battle/flow/FlowTestSupport.h"
#include "tests/client/modules/GameClientFixture.h"

namespace Game {
namespace {

using GameClient::TaskEvents;

// The scripted draws come first, so the flow rig built on them finds them made.
struct ScriptedDraws {
  ScriptedRandom script;
};

// A battle flow hosting a board written as text, with scripted draws, and the board's task
// events recorded.
struct EventRig : ScriptedDraws, Testing::FlowRig {
  GameClient::Testing::EventRecorder events;

  explicit EventRig(const std::string& text) : FlowRig(20, 100, &script) {
    std::string error;
    EXPECT_TRUE(TextBoard::Load(board, text, &error)) << error;
    events.Watch(TaskEvents::EventOnMakeCombo, "combo");
    events.Watch(TaskEvents::EventOnMergeRewardBox, "box");
  }
  ~EventRig() {
    TaskEvents::EventOnMakeCombo.RemoveAll();
    TaskEvents::EventOnMergeRewardBox.RemoveAll();
  }
  // Runs the board and the flow; an open box offer takes its first card.
  void Settle(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) {
      Run(0.1f);
      while (flow.CurrentOffer()) flow.ChooseOffer(0);
    }
  }
};

class BattleTaskEventsTest : public GameClient::Testing::GameClientFixture {};

TEST_F(BattleTaskEventsTest, TheBoardsCombosBoxesAndLevelUpsAreReported) {
  BootWith();
  struct Case {
    const char* name;
    const char* board;
    std::vector<int> draws;
    CellPos from, to;
    int combos, boxes, heroLevelUps;
  };
  const Case cases[] = {
      // The swap's own merge pays nothing; the chain pays one combo in each of its two steps.
      {"a swap and a chain of two", "E F G H I J\nF G H I J E\nG H I J E F\nC A J E F G\nA F A F G H\nC D E G H I",
       {4, 4, 3, 2, 0, 0, 0}, {4, 11}, {4, 12}, 2, 0, 3},
      // Three coins in a row make one box; no hero levels up.
      {"three coins", "E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI c E F G H\nc E c G H I",
       {2, 3, 4, 2, 3, 4, 2, 3}, {4, 12}, {4, 13}, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventRig rig(c.board);
    rig.script = ScriptedRandom(c.draws);
    rig.Start();
    ASSERT_TRUE(rig.board.Exchange(c.from, c.to));
    rig.Settle(6);
    EXPECT_TRUE(rig.board.IsIdle());
    EXPECT_EQ(rig.events.Count("combo"), c.combos);
    EXPECT_EQ(rig.events.Count("box"), c.boxes);
    for (long long arg : rig.events.firstArgs) EXPECT_EQ(arg, -1) << "fired without arguments";
    EXPECT_EQ(rig.records.heroLevelUps, c.heroLevelUps);
  }
}

TEST_F(BattleTaskEventsTest, AResumedBattlesReplayedPicksReportNothing) {
  BootWith();
  BattleSave saved;
  saved.chapterId = 1;
  saved.day = 3;
  saved.step = 5;
  saved.hp = saved.maxHp = 1000;
  saved.skillIds = std::vector<int>{100100};
  // A board without runs; the skill raises a hero each time it is applied.
  EventRig rig("E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI J E F G H\nJ E F G H I");
  rig.records.onApply = [&rig](bool) { rig.board.AddBlockLevel(rig.board.GetAllHeroBlocks().front(), 1); };
  rig.Start(saved);
  EXPECT_EQ(rig.records.restored, (std::vector<int>{100100}));
  EXPECT_EQ(rig.records.heroLevelUps, 0) << "counted when it was first picked";
  rig.flow.ShowHeroSkill();
  ASSERT_TRUE(rig.flow.ChooseOffer(0));
  EXPECT_EQ(rig.records.heroLevelUps, 1) << "a live pick counts";
}

}  // namespace
}  // namespace Game
