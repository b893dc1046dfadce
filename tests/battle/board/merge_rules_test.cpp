// The merge rules on text boards: runs of 3, 4 and 5 in rows and columns, crossings, the five-run
// switches, coins to boxes, maximum levels and the six-in-a-row cascade. Every case resolves
// (swap or auto examination) and then lets the signed blocks go; `changes` lists the cells that
// differ from the fixture afterwards. The filler letters E..J form no run.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "tests/battle/board/BoardTestSupport.h"

namespace Game::Testing {
namespace {

// The board text holds rows 8 to 13, top row first, and columns 3 to 8. So y grows downwards, and
// DOWN from 4,12 lands on 4,13.
struct MergeCase {
  const char* name;
  const char* board;
  // The test looks at x alone to choose the mode. Columns start at 3, so 0 cannot be mistaken for
  // a real cell.
  CellPos from;  // {0,0}: auto mode (every block examined, bottom row first)
  DirState dir = DirState::None;
  // Compared as one string, so order and format count: rows from the top, then columns from the
  // left, each as x,y=token. A dot is an emptied cell, and a plain letter is written with its
  // level, so a moved E appears as E1.
  const char* changes = "";
  int combos = 0;   // combo rewards paid (auto mode)
  int boxes = 0;
  const char* sound = "";  // one merge sound that must have played ("" = none at all)
  // Gives the middle block of a five-run two levels instead of one: A3 where the plain case has
  // A2.
  bool fiveLvUp = false;
  // Leaves a coin, c1, on the first cell of a five-run that would otherwise be emptied.
  bool fiveCoin = false;
};

// In the first case the A at 4,12 changes places with the E below, completing A A A in row 13; the
// swapped block rises to A2 and its two neighbours go. A run of n coins becomes one box of level n
// - 1, so four give c3. In the automatic cross, column 4 is found first and signs 4,11; row 11
// still counts that block, hence two combos and an empty 4,11. A swap that forms no run is not
// undone, as the last case shows.
const MergeCase kCases[] = {
    {"Row3SwapLevelsTheSwappedBlock",
     "E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI A E F G H\nA E A G H I",
     {4, 12}, DirState::DOWN, "4,12=E1 3,13=. 4,13=A2 5,13=.", 0, 0, "SoundEffect/Merge3"},
    {"Row3AutoLevelsTheMiddleAndPaysACombo",
     "E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI J E F G H\nA A A G H I",
     {}, DirState::None, "3,13=. 4,13=A2 5,13=.", 1, 0, "SoundEffect/Merge3"},
    {"Column3SwapLevelsTheSwappedBlock",
     "E F G H I J\nF G H I J E\nG H I J E F\nH A J E F G\nI J A F G H\nJ A F G H I",
     {5, 12}, DirState::LEFT, "4,11=. 4,12=A2 5,12=J1 4,13=.", 0, 0, "SoundEffect/Merge3"},
    {"Row4LevelsTheTwoInner",
     "E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI J A F G H\nA A E A H I",
     {5, 12}, DirState::DOWN, "5,12=E1 3,13=. 4,13=A2 5,13=A2 6,13=.", 0, 0, "SoundEffect/Merge4"},
    {"Row5LevelsTheThreeInner",
     "E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI J A F G H\nA A E A A I",
     {5, 12}, DirState::DOWN, "5,12=E1 3,13=. 4,13=A2 5,13=A2 6,13=A2 7,13=.", 0, 0,
     "SoundEffect/Merge5"},
    {"Row5WithFiveLevelUpGivesTheMiddleTwoLevels",
     "E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI J A F G H\nA A E A A I",
     {5, 12}, DirState::DOWN, "5,12=E1 3,13=. 4,13=A2 5,13=A3 6,13=A2 7,13=.", 0, 0,
     "SoundEffect/Merge5", true, false},
    {"Row5WithFiveCoinLeavesACoinFirst",
     "E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI J A F G H\nA A E A A I",
     {5, 12}, DirState::DOWN, "5,12=E1 3,13=c1 4,13=A2 5,13=A2 6,13=A2 7,13=.", 0, 0,
     "SoundEffect/Merge5", false, true},
    {"Column4LevelsTheTwoInner",
     "E F G H I J\nF G H I J E\nG A I J E F\nH I A E F G\nI A E F G H\nJ A F G H I",
     {5, 11}, DirState::LEFT, "4,10=. 4,11=A2 5,11=I1 4,12=A2 4,13=.", 0, 0, "SoundEffect/Merge4"},
    {"Column5LevelsTheThreeInner",
     "E F G H I J\nF A H I J E\nG A I J E F\nH I A E F G\nI A E F G H\nJ A F G H I",
     {5, 11}, DirState::LEFT, "4,9=. 4,10=A2 4,11=A2 5,11=I1 4,12=A2 4,13=.", 0, 0,
     "SoundEffect/Merge5"},
    {"CrossSwapLevelsRowCornerAndTheSwappedBlock",
     "E F G H I J\nF G H I J E\nG A I J E F\nA I A E F G\nI A E F G H\nJ A F G H I",
     {4, 10}, DirState::DOWN, "4,10=I1 3,11=A2 4,11=A2 5,11=. 4,12=. 4,13=.", 0, 0,
     "SoundEffect/Merge3"},
    {"CrossAutoSignedBlocksStillMatchInTheSamePass",
     "E F G H I J\nF G H I J E\nG H I J E F\nA A A E F G\nI A E F G H\nJ A F G H I",
     {}, DirState::None, "3,11=. 4,11=. 5,11=. 4,12=A2 4,13=.", 2, 0, "SoundEffect/Merge3"},
    {"SixInARowCascadesWithinOnePass",
     "E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI J E F G H\nA A A A A A",
     {}, DirState::None, "4,13=. 5,13=. 6,13=A3 7,13=. 8,13=.", 4, 0, "SoundEffect/Merge5"},
    {"CoinRow3SwapMakesABoxOfLevel2",
     "E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI c E F G H\nc E c G H I",
     {4, 12}, DirState::DOWN, "4,12=E1 3,13=. 4,13=c2 5,13=.", 0, 1, "SoundEffect/Merge3"},
    {"CoinColumn3AutoBoxesTheLowest",
     "E F G H I J\nF G H I J E\nG H I J E F\nc I J E F G\nc J E F G H\nc E F G H I",
     {}, DirState::None, "3,11=. 3,12=. 3,13=c2", 1, 1, "SoundEffect/Merge3"},
    {"CoinRow4AutoBoxesTheSecond",
     "E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI J E F G H\nc c c c H I",
     {}, DirState::None, "3,13=. 4,13=c3 5,13=. 6,13=.", 1, 1, "SoundEffect/Merge4"},
    {"CoinRow5SwapMakesABoxOfLevel4",
     "E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI J c F G H\nc c E c c I",
     {5, 12}, DirState::DOWN, "5,12=E1 3,13=. 4,13=. 5,13=c4 6,13=. 7,13=.", 0, 1,
     "SoundEffect/Merge5"},
    {"CoinCrossSwapMakesTwoBoxes",
     "E F G H I J\nF G H I J E\nG c I J E F\nc I c E F G\nI c E F G H\nJ c F G H I",
     {4, 10}, DirState::DOWN, "4,10=I1 3,11=. 4,11=c2 5,11=. 4,12=c2 4,13=.", 0, 2,
     "SoundEffect/Merge3"},
    {"BoxesOfOneLevelOnlyChime",
     "E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI J E F G H\nc2 c2 c2 G H I",
     {}, DirState::None, "", 0, 0, "SoundEffect/Merge3"},
    {"MaxLevelBlocksNeverMerge",
     "E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI J E F G H\nA5 A5 A5 G H I",
     {}, DirState::None, "", 0, 0, ""},
    {"MaxLevelBlockSwappedIntoARowStays",
     "E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI A5 E F G H\nA5 E A5 G H I",
     {4, 12}, DirState::DOWN, "4,12=E1 4,13=A5", 0, 0, ""},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MergeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }

class MergeRulesTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeRulesTest, ResolvesAsTheRulesSay) {
  const MergeCase& c = GetParam();
  BoardFixture f(c.board);
  // Both switches must be set before the move, because StartSign and Exchange resolve the runs
  // within the call.
  f.board.isOpenFiveHeroLvUp = c.fiveLvUp;
  f.board.isOpenFiveGetCoin = c.fiveCoin;
  // Taken before the move, so the two swapped cells also count as changes.
  const std::string before = f.Dump();
  if (c.from.x == 0) {
    f.board.StartSign();
  } else {
    ASSERT_TRUE(f.board.Exchange(c.from, Neighbour(c.from, c.dir)));
  }
  // Levels and boxes are settled by now, but signed blocks stay on the board until this delay has
  // passed; a dump taken earlier would still show them.
  f.board.Update(BoardModel::kRemoveDelay);  // the signed blocks go
  EXPECT_EQ(Changes(before, f.Dump(), f.board.MINYIndex()), c.changes) << f.Dump();
  EXPECT_EQ(f.host.combos, c.combos);
  EXPECT_EQ(static_cast<int>(f.host.boxesAdded.size()), c.boxes);
  // An empty name is a strict check that nothing played. A given name need only be among the
  // sounds, so a cascade may play others too.
  if (*c.sound)
    EXPECT_NE(std::find(f.host.sounds.begin(), f.host.sounds.end(), c.sound), f.host.sounds.end());
  else
    EXPECT_TRUE(f.host.sounds.empty());
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Board, MergeRulesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The swap completes five A6 in row 13. The middle one, 5,13, would reach 8 with its two levels
// but is held at 7, the limit passed to the fixture for this hero; its inner neighbours reach 7
// with one. That makes three reports, each flagged as the maximum.
TEST(MergeRules, RareHeroTwoLevelsFromSixStopsAtSevenAndReportsTheMaximum) {
  BoardFixture f("E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI J A6 F G H\nA6 A6 E A6 A6 I",
                 {{200001, 7}});
  f.board.isOpenFiveHeroLvUp = true;
  std::vector<std::pair<int, bool>> levelUps;
  f.board.OnBlockLevelUp.Register({&f, [&](int, int level, bool max) { levelUps.push_back({level, max}); }});
  ASSERT_TRUE(f.board.Exchange({5, 12}, {5, 13}));
  // Read without an Update, since the levels rise inside Exchange and just the removal of the
  // outer two waits.
  EXPECT_EQ(f.board.At({5, 13}).level, 7);
  EXPECT_EQ(f.board.At({4, 13}).level, 7);
  ASSERT_EQ(levelUps.size(), 3u);
  for (auto [level, max] : levelUps) EXPECT_TRUE(max) << level;
}

TEST(MergeRules, ACoinSignedEarlierInThePassStaysAsTheBoxItBecame) {
  // (3,13) takes the row 3..5 and signs (5,13); then (5,13) finds its column and becomes a box.
  BoardFixture f("E F G H I J\nF G H I J E\nG H I J E F\nH I c E F G\nI J c F G H\nc c c G H I");
  f.board.StartSign();
  // Both boxes are reported during the pass itself, one for the row at 4,13 and one for column 5
  // at its lowest cell, 5,13.
  ASSERT_EQ(f.host.boxesAdded.size(), 2u);
  f.board.Update(BoardModel::kRemoveDelay);
  EXPECT_EQ(f.board.At({4, 13}).level, 2);
  // The row had marked this cell for removal, so finding a box here after the delay shows that
  // becoming a box overrides the earlier sign.
  EXPECT_EQ(f.board.At({5, 13}).level, 2) << f.Dump();
  EXPECT_TRUE(f.board.At({5, 13}).IsBox());
}

}  // namespace
}  // namespace Game::Testing
