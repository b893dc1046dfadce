// The board cycle: removal, the upward pass and refill from below with the no-repeat rule,
// chain steps and their combo steps, box offers, added rows and the save form.

#include <gtest/gtest.h>

#include "tests/battle/board/BoardTestSupport.h"

namespace Game::Testing {
namespace {

constexpr const char* kPlain =
    "E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI J E F G H\nJ E F G H I";

TEST(BoardCycle, AThrownBlockLetsTheColumnRiseAndANewBlockEntersFromBelow) {
  BoardFixture f(kPlain);
  f.random.Push(2);  // the new block: blockTypes[2] = 200002
  std::vector<BlockSpawn> spawns;
  std::vector<FallPath> falls;
  int settled = 0;
  f.board.OnBlockSpawned.Register({&f, [&](const BlockSpawn& s) { spawns.push_back(s); }});
  f.board.OnFall.Register({&f, [&](const std::vector<FallPath>& p) { falls = p; }});
  f.board.OnMoveComplete.Register({&f, [&] { ++settled; }});

  EXPECT_EQ(f.board.DragMove({5, 8}, DirState::UP), MoveResult::ThrownOff);
  EXPECT_EQ(f.host.subSteps, 1);
  EXPECT_EQ(f.board.MoveStep(), 1);
  EXPECT_FALSE(f.board.CanAcceptInput());  // removal pending
  f.board.Update(0.2f);
  EXPECT_FALSE(f.board.At({5, 8}).Exists());
  f.board.Update(0.39f);
  EXPECT_TRUE(falls.empty());  // the pass is due only 0.4 s after the removal
  f.board.Update(0.02f);
  ASSERT_EQ(spawns.size(), 1u);
  EXPECT_EQ(spawns[0].kind, BlockSpawn::Kind::FromBelow);
  EXPECT_EQ(spawns[0].belowIndex, 1);
  EXPECT_EQ(spawns[0].cell, (CellPos{5, 13}));
  ASSERT_EQ(falls.size(), 6u);  // five blocks rise one row, the new one enters the bottom cell
  EXPECT_EQ(falls[0].path, (std::vector<CellPos>{{5, 13}}));
  EXPECT_EQ(falls[1].path, (std::vector<CellPos>{{5, 12}}));
  EXPECT_TRUE(f.board.IsRunning());
  f.Run(0.35f);
  EXPECT_EQ(settled, 1);
  EXPECT_TRUE(f.board.IsIdle());
  EXPECT_EQ(TextBoard::Dump(f.board.Grid()),
            "E1 F1 H1 H1 I1 J1\nF1 G1 I1 I1 J1 E1\nG1 H1 J1 J1 E1 F1\n"
            "H1 I1 E1 E1 F1 G1\nI1 J1 F1 F1 G1 H1\nJ1 E1 B1 G1 H1 I1\n");
}

TEST(BoardCycle, TheSecondNewBlockOfAColumnNeverRepeatsTheOneBeforeIt) {
  BoardFixture f("E F G H I J\nF G H I J E\nG H I J E F\nH I . E F G\nI J . F G H\nJ E . G H I");
  // Three draws of 200001: the second is redrawn from the other four types (index 0: coin),
  // the third is free again.
  ScriptedRandom& r = f.random;
  r = ScriptedRandom({1, 1, 0, 1});
  std::vector<int> belowIndex;
  f.board.OnBlockSpawned.Register({&f, [&](const BlockSpawn& s) { belowIndex.push_back(s.belowIndex); }});
  f.board.RemoveSignBlock();  // nothing signed: the routine only makes a pass due
  f.Run(0.65f);
  EXPECT_EQ(f.board.At({5, 11}).id, 200001);
  EXPECT_EQ(f.board.At({5, 12}).id, kCoinId);
  EXPECT_EQ(f.board.At({5, 13}).id, 200001);
  EXPECT_EQ(belowIndex, (std::vector<int>{1, 2, 3}));
  const std::vector<std::pair<int, int>> asked{{0, 5}, {0, 5}, {0, 4}, {0, 5}};
  EXPECT_EQ(r.Asked(), asked);
}

TEST(BoardCycle, AChainPaysOneStepPerMergeThenTwoAndSettlesBackToOne) {
  BoardFixture f("E F G H I J\nF G H I J E\nG H I J E F\nC A J E F G\nA F A F G H\nC D E G H I");
  f.random = ScriptedRandom({4, 4, 3, 2, 0, 0, 0});
  int settled = 0;
  f.board.OnMoveComplete.Register({&f, [&] { ++settled; }});
  EXPECT_EQ(f.board.DragMove({4, 11}, DirState::DOWN), MoveResult::Swapped);
  EXPECT_EQ(f.board.At({4, 12}).level, 2);
  EXPECT_TRUE(f.host.shownSteps.empty());  // a merge made by the swap pays nothing
  f.Run(4.0f);
  EXPECT_EQ(settled, 1);
  EXPECT_EQ(f.host.shownSteps, (std::vector<int>{1, 2}));
  EXPECT_EQ(f.host.addedSteps, 3);
  EXPECT_EQ(f.host.combos, 2);
  EXPECT_EQ(f.board.ConsecutiveTimes(), 1);
  EXPECT_EQ(f.board.At({4, 13}).level, 2);  // D2 from the first chain step
  EXPECT_EQ(f.board.At({3, 11}).level, 2);  // C2 from the second, risen one row
}

TEST(BoardCycle, BoxesAreOfferedOneAfterAnotherAndTheirRemovalIsAChainStep) {
  BoardFixture f("E F G H I J\nF G H I J E\nG c I J E F\nc I c E F G\nI c E F G H\nJ c F G H I");
  f.random = ScriptedRandom({2, 3, 4, 2, 3, 4, 2, 3});
  f.host.answerBoxesAtOnce = false;
  ASSERT_TRUE(f.board.Exchange({4, 10}, {4, 11}));
  f.Run(1.0f);
  ASSERT_EQ(f.host.offers.size(), 1u);
  EXPECT_EQ(f.host.offers[0].cell, (CellPos{4, 11}));
  EXPECT_FALSE(f.board.IsIdle());
  f.Run(1.0f);
  EXPECT_EQ(f.host.offers.size(), 1u);  // waits for the answer
  auto first = f.host.pendingAnswers[0];
  first();
  first();  // a second answer changes nothing
  ASSERT_EQ(f.host.offers.size(), 2u);
  EXPECT_EQ(f.host.offers[1].cell, (CellPos{4, 12}));
  EXPECT_EQ(f.board.ConsecutiveTimes(), 1);
  f.host.pendingAnswers[1]();
  EXPECT_EQ(f.board.ConsecutiveTimes(), 2);  // the signed boxes start a chain step
  EXPECT_EQ(f.board.SignMapBlocks().size(), 2u);
  f.Run(0.25f);
  EXPECT_FALSE(f.board.At({4, 11}).IsBox());
}

TEST(BoardCycle, ABoxOfferSkipsABoxThatIsNoLongerOnTheBoard) {
  BoardFixture f("E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI c E F G H\nc E c G H I");
  ASSERT_TRUE(f.board.Exchange({4, 12}, {4, 13}));
  ASSERT_EQ(f.host.boxesAdded.size(), 1u);
  // Something else takes the box's cell before the offer.
  f.board.RemoveBlockAt({4, 13});
  f.board.PlaceBlock({4, 13}, 200003, 1);
  f.Run(1.5f);
  EXPECT_TRUE(f.host.offers.empty());
  EXPECT_EQ(f.board.At({4, 13}).id, 200003);
}

TEST(BoardCycle, APassDueDuringARemovalWaitsForTheBoardToBeIdle) {
  BoardFixture f(kPlain);
  int falls = 0;
  f.board.OnFall.Register({&f, [&](const std::vector<FallPath>&) { ++falls; }});
  ASSERT_EQ(f.board.DragMove({5, 8}, DirState::UP), MoveResult::ThrownOff);
  f.board.Update(0.25f);  // removed; 0.4 s wait running, isRunning is false here
  ASSERT_TRUE(f.board.AddLine(true));
  f.board.Update(0.1f);
  EXPECT_EQ(falls, 0);
  EXPECT_FALSE(f.board.At({5, 7}).Exists());
  f.Run(0.4f);
  EXPECT_EQ(falls, 1);  // one pass fills both the new row and the thrown block's column
  f.Run(0.5f);
  for (int x = 3; x <= 8; ++x) EXPECT_TRUE(f.board.At({x, 7}).Exists()) << x;
  EXPECT_EQ(falls, 1);
}

TEST(BoardCycle, ALongPressIsRefusedWithoutStepsOrWhileTheBoardMoves) {
  BoardFixture f(kPlain);
  f.host.steps = 0;
  EXPECT_FALSE(f.board.LongPress({5, 10}));
  EXPECT_EQ(f.host.subSteps, 0);
  f.host.steps = 2;
  EXPECT_TRUE(f.board.LongPress({5, 10}));
  EXPECT_EQ(f.host.subSteps, 1);
  EXPECT_FALSE(f.board.LongPress({6, 10}));  // removal pending
  EXPECT_EQ(f.host.subSteps, 1);
  EXPECT_EQ(f.board.MoveStep(), 0);  // a long press is not a drag move
}

TEST(BoardCycle, AddLineStopsAtRowFiveAndTheSaveCountsTheRows) {
  BoardFixture f(kPlain);
  std::vector<int> rows;
  f.board.OnRowAdded.Register({&f, [&](int minY) { rows.push_back(minY); }});
  EXPECT_TRUE(f.board.AddLine(false));
  EXPECT_TRUE(f.board.AddLine(false));
  EXPECT_TRUE(f.board.AddLine(false));
  EXPECT_FALSE(f.board.AddLine(true));
  EXPECT_EQ(rows, (std::vector<int>{7, 6, 5}));
  EXPECT_EQ(f.board.MINYIndex(), 5);
  EXPECT_FALSE(f.board.IsPassDue());  // the refused fourth call asked for nothing
  EXPECT_EQ(f.board.ToBlockInfo().addLineCount, 3);
  EXPECT_EQ(f.board.ToBlockInfo().heroInfo->size(), 2u * 54);
}

TEST(BoardCycle, BlockInfoRoundTripsAndDropsBoxes) {
  BoardFixture f("E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI J E F G H\nc2 A3 B C D c");
  f.board.AddLine(false);
  const BlockInfo saved = f.board.ToBlockInfo();
  EXPECT_EQ(saved.addLineCount, 1);
  // Bottom row first, columns left to right: the box is (0, 0).
  const std::vector<int> head{0, 0, 200001, 3, 200002, 1, 200003, 1, 200004, 1, 1, 1};
  EXPECT_EQ(std::vector<int>(saved.heroInfo->begin(), saved.heroInfo->begin() + 12), head);
  const auto parsed = BlockInfo::FromJsonText(saved.ToJsonText());
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(*parsed, saved);

  ScriptedRandom random({1});  // every random block is 200001
  RecordingHost host;
  BoardModel resumed(random, host, MaxLevels());
  resumed.Init({200001, 200002, 200003, 200004}, &*parsed);
  EXPECT_EQ(resumed.MINYIndex(), 7);
  EXPECT_EQ(random.Draws(), 42u);  // a type is drawn for every cell, saved or not
  EXPECT_EQ(resumed.At({3, 13}).id, 200001);  // the saved box came back as a random block
  EXPECT_EQ(resumed.At({4, 13}).level, 3);
  EXPECT_EQ(resumed.At({3, 7}).id, 200001);  // the empty added row too
  BlockInfo again = resumed.ToBlockInfo();
  (*again.heroInfo)[0] = 0, (*again.heroInfo)[1] = 0;
  for (size_t i = 72; i < 84; i += 2) (*again.heroInfo)[i] = 0, (*again.heroInfo)[i + 1] = 0;
  EXPECT_EQ(again, saved);
}

TEST(BoardCycle, BlockInfoReadsMissingMembersAsDefaults) {
  auto empty = BlockInfo::FromJsonText("{}");
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->addLineCount, 0);
  EXPECT_FALSE(empty->heroInfo.has_value());
  auto other = BlockInfo::FromJsonText(R"({"X":{"a":[1,"b",null]},"AddLineCount":2,"HeroInfo":[1,true]})");
  ASSERT_TRUE(other.has_value());
  EXPECT_EQ(other->addLineCount, 2);
  EXPECT_EQ(*other->heroInfo, (std::vector<int>{1, 0}));
  EXPECT_FALSE(BlockInfo::FromJsonText("[1,2]").has_value());
  EXPECT_FALSE(BlockInfo::FromJsonText("{\"AddLineCount\":").has_value());
}

TEST(BoardCycle, ResumingTwoAddedRowsRebuildsFortyEightCellsInSaveOrder) {
  ScriptedRandom random({0});
  RecordingHost host;
  BoardModel board(random, host, MaxLevels());
  BlockInfo info;
  info.addLineCount = 2;
  std::vector<int> cells;
  for (int i = 0; i < 48; ++i) cells.insert(cells.end(), {200001 + i % 4, 1 + i % 3});
  info.heroInfo = cells;
  board.Init({200001, 200002, 200003, 200004}, &info);
  EXPECT_EQ(board.MINYIndex(), 6);
  EXPECT_EQ(board.GetAllBlocks().size(), 48u);
  EXPECT_EQ(board.At({3, 13}).id, 200001);
  EXPECT_EQ(board.At({4, 13}).id, 200002);
  EXPECT_EQ(board.At({8, 6}).id, 200004);  // the 48th cell
  EXPECT_EQ(board.At({8, 6}).level, 1 + 47 % 3);
  EXPECT_EQ(board.ToBlockInfo().heroInfo, info.heroInfo);
}

TEST(BoardCycle, DragsOffTheBoardThrowOrSnapBack) {
  struct Case {
    CellPos from;
    DirState dir;
    MoveResult result;
    int steps;
  } cases[] = {
      {{5, 8}, DirState::UP, MoveResult::ThrownOff, 1},
      {{3, 10}, DirState::LEFT, MoveResult::ThrownOff, 1},
      {{5, 13}, DirState::DOWN, MoveResult::SnappedBack, 0},
      {{5, 13}, DirState::RD, MoveResult::SnappedBack, 0},
      {{5, 10}, DirState::RIGHT, MoveResult::Swapped, 1},
      {{5, 10}, DirState::None, MoveResult::None, 0},
  };
  for (const Case& c : cases) {
    BoardFixture f(kPlain);
    EXPECT_EQ(f.board.DragMove(c.from, c.dir), c.result) << DirName(c.dir);
    EXPECT_EQ(f.host.subSteps, c.steps) << DirName(c.dir);
  }
}

TEST(BoardCycle, ASwapIsRefusedWhileEitherBlockMoves) {
  BoardFixture f(kPlain);
  ASSERT_TRUE(f.board.Exchange({5, 10}, {6, 10}));
  int snapped = 0;
  f.board.OnSnapBack.Register({&f, [&](int, CellPos) { ++snapped; }});
  EXPECT_EQ(f.board.DragMove({7, 10}, DirState::LEFT), MoveResult::Refused);  // (6,10) still moving
  EXPECT_EQ(snapped, 1);
  EXPECT_EQ(f.host.subSteps, 0);
}

}  // namespace
}  // namespace Game::Testing

#include "battle/board/model/CellBackground.h"

namespace Game::Testing {
namespace {

TEST(CellBackground, CornersAndCheckerboardFollowTheTopRow) {
  struct Case {
    CellPos cell;
    int minY;
    const char* sprite;
    int mirror;  // -1 keep, 0 no, 1 yes
  } cases[] = {
      {{3, 8}, 8, "1_1", 0},  {{8, 8}, 8, "2_1", 0},  {{3, 13}, 8, "2_3", 1}, {{8, 13}, 8, "1_3", 1},
      {{4, 8}, 8, "2_2", -1}, {{5, 8}, 8, "1_2", -1}, {{3, 7}, 7, "2_1", 1},  {{8, 7}, 7, "1_1", 1},
      {{3, 8}, 7, "1_2", -1},
  };
  for (const Case& c : cases) {
    const CellBackground bg = GetCellBackground(c.cell, c.minY);
    EXPECT_FALSE(bg.isNull);
    EXPECT_EQ(bg.sprite, c.sprite) << c.cell.x << "," << c.cell.y;
    EXPECT_EQ(bg.mirror.has_value() ? (*bg.mirror ? 1 : 0) : -1, c.mirror) << c.cell.x << "," << c.cell.y;
  }
  EXPECT_TRUE(GetCellBackground({2, 10}, 8).isNull);
  EXPECT_TRUE(GetCellBackground({5, 7}, 8).isNull);  // a real cell above the play area
  EXPECT_TRUE(GetCellBackground({5, 14}, 8).isNull);
  EXPECT_EQ(BoardGrid::LocalPos({1, 1}), (BoardVec2{-666, 1036}));
}

}  // namespace
}  // namespace Game::Testing

#include "battle/board/model/BoardResourcePaths.h"

namespace Game::Testing {
namespace {

TEST(BoardResourcePaths, IdsAreFormattedAsPlainIntegers) {
  EXPECT_EQ(BoardResourcePaths::HeroSkeleton(200003), "Hero/200003");
  EXPECT_EQ(BoardResourcePaths::HeroSkeleton(1), "Hero/1");
  EXPECT_EQ(BoardResourcePaths::HeroSkeleton(0), "");
  EXPECT_EQ(BoardResourcePaths::HeroSkeleton(-5), "");
  EXPECT_EQ(BoardResourcePaths::ChapterAtlas(12), "Atlas/Map12");
  EXPECT_EQ(BoardResourcePaths::ChapterAtlas(-1), "Atlas/Map1");
  EXPECT_EQ(BoardResourcePaths::Skin(4), "4");
}

}  // namespace
}  // namespace Game::Testing
