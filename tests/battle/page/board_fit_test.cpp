// The board as it grows: at every row count the added rows allow (6 to 9), its picture stays
// between the heads-up display and the castle, before the fight and after one; the largest
// board is photographed (kept with GAME_KEEP_SCREENSHOT=1).
#include <gtest/gtest.h>

#include "battle/board/model/BoardGrid.h"
#include "battle/board/view/BlockManager.h"
#include "battle/page/GameBoard.h"
#include "battle/page/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/battle/dialogs/BattleDialogFixture.h"

namespace Game {
namespace {

class BoardFitTest : public Testing::BattleDialogTest {
 protected:
  Engine::Rect RectOf(const std::string& path) {
    UI::UISystem::Get().UpdateLayout();
    Engine::GameObject* part = GameBoard::Ins()->gameObject()->Find("Battle/" + path);
    EXPECT_NE(part, nullptr) << path;
    return part ? part->GetComponent<UI::RectTransform>()->WorldRect() : Engine::Rect{};
  }
  // The board's picture (its frame, holding every row) is clear of the display and the castle.
  void ExpectFits(const std::string& when) {
    const Engine::Rect picture = RectOf("Board/BoardBg");
    const Engine::Rect hud = RectOf("Hud");
    const Engine::Rect castle = RectOf("Castle");
    EXPECT_GE(picture.y, hud.y + hud.h) << when << ": the top row is under the display";
    EXPECT_LE(picture.y + picture.h, castle.y + castle.h * 0.25f) << when << ": the bottom row is in the castle";
  }
};

TEST_F(BoardFitTest, EveryRowCountFitsBetweenTheDisplayAndTheCastle) {
  StartDrawing();
  StartBattle();
  Frames(90);  // the blocks have risen
  BlockManager& blocks = GameBoard::Ins()->Manager()->Blocks();
  for (int rows = BoardGrid::kMaxY - BoardGrid::kStartMinY + 1;; ++rows) {
    ExpectFits(std::to_string(rows) + " rows");
    if (!blocks.AddLine(true)) break;
    Frames(30);  // the board's shrink
  }
  EXPECT_EQ(blocks.Model().MINYIndex(), BoardGrid::kTopMinY) << "grown to its largest";
  Shoot("board_nine_rows");

  // Through a fight and back, the board returns to the scale that fits.
  for (int i = 0; i < 900 && Flow().Phase() != BattlePhase::Fighting; ++i) {
    while (Flow().CurrentOffer()) Flow().ChooseOffer(-1);
    while (Flow().CurStep() > 0) Flow().SubStep();
    // Steps spent without a move: the board settles as after the last one (a board that
    // settled already would not report it again).
    if (Flow().Phase() == BattlePhase::Step && i % 60 == 59) Flow().OnCompleteFinish();
    Frames(1);
  }
  ASSERT_EQ(Flow().Phase(), BattlePhase::Fighting);
  Frames(120);
  ExpectFits("in the fight");
  Flow().OnAttackFinish();
  Frames(120);
  ExpectFits("after the fight");
}

}  // namespace
}  // namespace Game
