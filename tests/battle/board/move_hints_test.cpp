// Move hints: scores of run-forming swaps, ordering, the pair and near fallbacks, the timer.

#include <gtest/gtest.h>

#include <map>

#include "tests/battle/board/BoardTestSupport.h"

namespace Game::Testing {
namespace {

// Filler rows in which no single move of a filler block forms a run.
// E F G H I J / G H I J E F / I J E F G H / E F G H I J / G H I J E F / I J E F G H

TEST(MoveHints, ACoinRunBeatsALevelSixHeroRun) {
  // Coins: (3,13) UP makes c c c in row 12; the Rare hero A6: (6,13) UP makes A6 A6 A6.
  BoardFixture f("E F G H I J\nG H I J E F\nI J E F G H\nE F G H I J\nG c c J A6 A6\nc J E A6 G H",
                 {{200001, 7}});
  TipsData best;
  ASSERT_TRUE(f.board.CheckCanExchange(best));
  EXPECT_EQ(best.cur, (CellPos{3, 13}));
  EXPECT_EQ(best.dir, DirState::UP);
  EXPECT_EQ(best.score, 650);
  int score = 0;
  ASSERT_TRUE(f.board.GetIsCanExchange({6, 13}, DirState::UP, score));
  EXPECT_EQ(score, 320);
}

TEST(MoveHints, EqualScoresPreferTheHigherMaximumLevelThenTheSearchOrder) {
  // Two level-1 3-runs: hero B (Common) first in search order, hero A (Rare) later.
  BoardFixture f("E F G H I J\nG H I J E F\nA A E A G H\nE F G H I J\nB B I B E F\nI J E F G H",
                 {{200001, 7}});
  TipsData best;
  ASSERT_TRUE(f.board.CheckCanExchange(best));
  EXPECT_EQ(best.cur, (CellPos{6, 10}));  // A at (6,10) LEFT wins over B's equal score
  EXPECT_EQ(best.dir, DirState::LEFT);
  f.board.MutableGrid().Clear({6, 10});
  f.board.PlaceBlock({6, 10}, 200003, 1);
  ASSERT_TRUE(f.board.CheckCanExchange(best));
  EXPECT_EQ(best.cur, (CellPos{6, 12}));  // first in the search: bottom rows first
}

// Six rows in which no two blocks are equal (heroes B..J at levels 1..4), with the given cells
// replaced ("x,y" -> token).
std::string UniqueBoard(const std::map<std::string, std::string>& cells) {
  std::string text;
  for (int i = 0; i < 36; ++i) {
    const int x = 3 + i % 6;
    const int y = 8 + i / 6;
    auto it = cells.find(std::to_string(x) + "," + std::to_string(y));
    text += it != cells.end() ? it->second
                              : std::string{static_cast<char>('B' + i % 9), static_cast<char>('1' + i / 9)};
    text += i % 6 == 5 ? "\n" : " ";
  }
  return text;
}

TEST(MoveHints, APairWithTheThirdInItsColumnFallsBackToTheNearestEqualBlock) {
  // A at (3,8), (3,11), (3,12): the pair step has no third block outside the column; the
  // closest two at least 150 apart are (3,11) and (3,8).
  BoardFixture f(UniqueBoard({{"3,8", "A1"}, {"3,11", "A1"}, {"3,12", "A1"}}));
  TipsData best;
  EXPECT_FALSE(f.board.CheckCanExchange(best));
  const auto tip = f.board.GetBestLine();
  EXPECT_EQ(tip, (BoardModel::TipPos{3, 11, static_cast<int>(DirState::UP)}));
}

TEST(MoveHints, APairAndAThirdBlockNudgeTheThirdTowardsThePair) {
  // Pair (3,13),(4,13) of A; the third A at (5,11): two rows above, so it moves DOWN.
  BoardFixture f("E F G H I J\nG H I J E F\nI J E F G H\nE F A H I J\nG H I J E F\nA A E F G H");
  TipsData best;
  ASSERT_FALSE(f.board.CheckCanExchange(best));
  const auto tip = f.board.GetBestLine();
  EXPECT_EQ((BoardModel::TipPos{tip.x, tip.y, tip.dir}), (BoardModel::TipPos{5, 11, 0}));
}

TEST(MoveHints, TheHintComesAfterThreeIdleSecondsAndRepeatsUntilAMove) {
  BoardFixture f("E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI A E F G H\nA E A G H I");
  std::vector<std::pair<int, DirState>> hints;
  f.board.OnHint.Register({&f, [&](int uid, DirState d) { hints.push_back({uid, d}); }});
  f.Run(2.9f);
  EXPECT_TRUE(hints.empty());
  f.Run(0.2f);
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].second, DirState::DOWN);
  EXPECT_EQ(hints[0].first, f.board.At({4, 12}).uid);
  EXPECT_EQ(f.board.CurrentTip(), (BoardModel::TipPos{4, 12, 0}));
  EXPECT_EQ(f.board.DragMove({4, 12}, DirState::DOWN), MoveResult::Refused);  // still nudging
  f.Run(3.0f);
  EXPECT_EQ(hints.size(), 2u);
  f.Run(0.5f);
  EXPECT_EQ(f.board.DragMove({3, 9}, DirState::RIGHT), MoveResult::Swapped);
  EXPECT_EQ(f.board.CurrentTip(), (BoardModel::TipPos{}));
  EXPECT_FLOAT_EQ(f.board.PlayTime(), 3.0f);
}

TEST(MoveHints, ABlockBeingDraggedIsNeverNudged) {
  BoardFixture f("E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI A E F G H\nA E A G H I");
  int hints = 0;
  f.board.OnHint.Register({&f, [&](int, DirState) { ++hints; }});
  f.board.SetDragging({4, 12}, true);
  f.Run(3.1f);
  EXPECT_EQ(hints, 0);
}

}  // namespace
}  // namespace Game::Testing
