// The board on screen: blocks follow the model, and gestures through the UI toolkit's input
// routing reach the board as moves.

#include <gtest/gtest.h>

#include "battle/board/view/BlockManager.h"
#include "battle/board/view/BoardSpace.h"
#include "battle/board/view/InputController.h"
#include "battle/board/view/MapBlock.h"
#include "battle/board/view/MapManager.h"
#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/battle/board/BoardTestSupport.h"
#include "tests/engine/support/ErrorLines.h"

namespace Game::Testing {
namespace {

// No two blocks side by side or one above the other are equal.
constexpr const char* kPlain =
    "E F G H I J\nF G H I J E\nG H I J E F\nH I J E F G\nI J E F G H\nJ E F G H I";

// A real canvas with the board's views on it, driven frame by frame. Tests send gestures through
// Events() and compare the model with what the views show.
struct BoardScreen {
  Engine::Runtime runtime;
  ScriptedRandom random{{1, 2, 3, 4}};
  RecordingHost host;
  MapManager map;
  std::unique_ptr<BlockManager> blocks;
  Engine::GameObject* board = nullptr;

  explicit BoardScreen(const char* text = kPlain) {
    auto* canvas = UI::Factory::RootCanvas("Canvas");
    board = UI::Factory::Element("Board", canvas, {1480, 2220});
    board->GetComponent<UI::RectTransform>()->anchoredPosition = {0, -230};
    auto* mapLayer = UI::Factory::Element("Map", board, {1480, 2220});
    auto* blockLayer = UI::Factory::Element("Blocks", board, {1480, 2220});
    // The order matters: the map needs the grid of the manager's model, and the manager's Init in
    // turn needs the finished map.
    blocks = std::make_unique<BlockManager>(random, host, MaxLevels());
    map.Init(mapLayer, 10, 15, 1, &blocks->Model().Grid());
    blocks->Init(blockLayer, map, {200001, 200002, 200003, 200004});
    if (text) {
      // Replace the random board by the fixture, block objects included.
      for (CellPos c : blocks->Model().GetAllBlocks()) blocks->Model().OnBlockRemoved.Trigger(blocks->Model().At(c).uid);
      // Load is paired with events triggered by hand so that the views follow. Removals are
      // announced before it, while the model still holds the old uids; spawns come after it, with
      // the new ones.
      TextBoard::Load(blocks->Model(), text);
      for (CellPos c : blocks->Model().GetAllBlocks()) {
        const BoardBlock& b = blocks->Model().At(c);
        blocks->Model().OnBlockSpawned.Trigger(BlockSpawn{b.uid, b.id, b.level, c, BlockSpawn::Kind::Placed, 0});
      }
    }
    // A quarter of a second passes before a test reads positions or sends input.
    Frames(15);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The manager is not updated by the runtime here, so each frame needs both calls.
      runtime.Step(1.0 / 60);
      blocks->Update();
    }
  }
  Engine::Vec2 CellCentre(CellPos c) const { return map.GetMapBlack(c.x, c.y)->GetGlobalPos(); }
  UI::EventSystem& Events() { return UI::UISystem::Get().Events(); }
};

TEST(BoardView, EveryCellShowsItsBlockAtTheCellsPlace) {
  // Without a text the random board from Init stays, so this checks the views that the manager
  // made itself.
  BoardScreen s(nullptr);
  const auto views = s.blocks->GetAllBlocks();
  ASSERT_EQ(views.size(), 36u);
  for (HeroBlock* v : views) {
    EXPECT_TRUE(v->gameObject()->ActiveInHierarchy());
    const Engine::Vec2 at = v->GetGlobalPos();
    const Engine::Vec2 cell = s.CellCentre(v->Cell());
    EXPECT_NEAR(at.x, cell.x, 0.5f) << v->PosX << "," << v->PosY;
    EXPECT_NEAR(at.y, cell.y, 0.5f) << v->PosX << "," << v->PosY;
    // The link must hold both ways: the view knows its cell and the cell knows its view.
    EXPECT_EQ(s.map.GetMapBlack(v->PosX, v->PosY)->GetBlock(), v);
  }
  // 48 views are made in advance and the six by six board takes 36, leaving 12.
  EXPECT_EQ(s.blocks->FreeBlocks(), 48u - 36u);
}

TEST(BoardView, DragsThroughTheInputRoutingBecomeMoves) {
  struct Case {
    CellPos cell;
    Engine::Vec2 drag;  // screen units from the cell centre, y down
    MoveResult expected;
    int subSteps;
    bool tap;
  } cases[] = {
      {{5, 10}, {60, 0}, MoveResult::Swapped, 1, false},      // RIGHT
      {{5, 10}, {40, 0}, MoveResult::None, 0, true},          // too short: back, then a tap
      {{5, 10}, {80, -100}, MoveResult::Swapped, 1, false},   // UP
      {{5, 10}, {-100, 100}, MoveResult::Swapped, 1, false},  // LEFT (equal: horizontal)
      {{5, 8}, {0, -90}, MoveResult::ThrownOff, 1, false},    // off the top row: thrown off
      {{5, 13}, {0, 90}, MoveResult::SnappedBack, 0, false},  // down on row 13: back for free
  };
  for (const Case& c : cases) {
    // Each case gets a fresh screen, so no earlier move or spent step carries over.
    BoardScreen s;
    int highlights = 0;
    s.blocks->Model().OnHighlight.Register({&s, [&](const std::vector<int>&, int) { ++highlights; }});
    // The uid is noted before the drag, because afterwards another block may stand in the cell.
    const int uid = s.blocks->Model().At(c.cell).uid;
    const Engine::Vec2 from = s.CellCentre(c.cell);
    // The longer axis decides the direction: {80, -100} is vertical, and negative y points up the
    // screen. No frame runs before the checks below, so the model must have answered during the
    // drag itself.
    s.Events().Drag(from, from + c.drag, 6);
    EXPECT_EQ(s.host.subSteps, c.subSteps) << c.drag.x << "," << c.drag.y;
    // Only the drag that is too short ends as a tap, and a tap raises the highlight event once.
    EXPECT_EQ(highlights, c.tap ? 1 : 0) << c.drag.x << "," << c.drag.y;
    const CellPos now = s.blocks->Model().Grid().Locate(uid);
    // A swap is proved by the block having left its cell; a thrown block is still waiting for
    // removal at this point; in the remaining cases it must not have moved.
    switch (c.expected) {
      case MoveResult::Swapped: EXPECT_NE(now, c.cell); break;
      case MoveResult::ThrownOff: EXPECT_TRUE(s.blocks->Model().IsRemoveing()); break;
      default: EXPECT_EQ(now, c.cell); break;
    }
    // One second lets the slide or the snap back finish before the view is compared with its cell.
    s.Frames(60);
    // A thrown block is gone by now and has no view left to measure.
    if (c.expected != MoveResult::ThrownOff) {
      HeroBlock* v = s.blocks->ViewOf(uid);
      ASSERT_NE(v, nullptr);
      EXPECT_NEAR(v->GetGlobalPos().x, s.CellCentre(v->Cell()).x, 0.5f);
      EXPECT_NEAR(v->GetGlobalPos().y, s.CellCentre(v->Cell()).y, 0.5f);
    }
  }
}

TEST(BoardView, HoldingABlockStillRemovesItForOneStep) {
  BoardScreen s;
  const Engine::Vec2 at = s.CellCentre({6, 11});
  s.Events().PointerDown(at);
  s.Frames(70);  // 1.17 s
  EXPECT_EQ(s.host.subSteps, 0);
  // 80 frames, about 1.33 s, have now passed. The step is paid while the pointer is still down, so
  // the hold itself triggers the removal and not the release.
  s.Frames(10);
  EXPECT_EQ(s.host.subSteps, 1);
  s.Events().PointerUp(at);
  // One second covers the removal, the rise of the column and the new block from below.
  s.Frames(60);
  EXPECT_EQ(s.blocks->GetAllBlocks().size(), 36u);  // refilled from below
}

}  // namespace
}  // namespace Game::Testing

namespace Game::Testing {
namespace {

TEST(BoardView, TheAddRowKeyWorksOnlyInDebugBuildsOrWithTheDebugSetting) {
  // The flag is static and shared by all tests in the process, so it is set explicitly here and
  // put back to false at the end.
  BlockManager::debugKeys = false;
#if defined(GAME_DEBUG_TOOLS)
  EXPECT_TRUE(BlockManager::AddLineKeyEnabled());
#else
  EXPECT_FALSE(BlockManager::AddLineKeyEnabled());
#endif
  BlockManager::debugKeys = true;
  EXPECT_TRUE(BlockManager::AddLineKeyEnabled());
  BlockManager::debugKeys = false;
}

TEST(BoardView, AnAddedRowRecoloursTheTopRowsAndFillsOnTheNextIdlePass) {
  BoardScreen s;
  // Replacing the script after construction keeps the draws that filled the first board from using
  // up these six.
  s.random = ScriptedRandom({1, 2, 3, 4, 1, 2});  // the new row: A B C D A B, no run
  ASSERT_TRUE(s.blocks->AddLine(true));
  // Row 7 joins the play area at once and is still empty, so it can take blocks; row 6 stays
  // outside.
  EXPECT_FALSE(s.map.GetMapBlack(5, 7)->GetIsNull());
  EXPECT_TRUE(s.map.GetMapBlack(5, 6)->GetIsNull());
  EXPECT_TRUE(s.map.GetMapBlack(5, 7)->CanInsert());
  s.Frames(40);
  // The 36 blocks from before plus the six of the new row.
  EXPECT_EQ(s.blocks->GetAllBlocks().size(), 42u);
  EXPECT_NE(s.map.GetMapBlack(5, 7)->GetBlock(), nullptr);
}

}  // namespace
}  // namespace Game::Testing

#include "battle/board/view/MapController.h"
#include "engine/ui/Image.h"

namespace Game::Testing {
namespace {

// The pool needs some component type to hand out; this one has no behaviour of its own.
struct Plain : Engine::Component {};

TEST(BoardView, APoolMakesOnDemandAndTakesAnObjectBackOnce) {
  Engine::Runtime runtime;
  auto* root = Engine::GameObject::Create("Root");
  BlockPool<Plain> pool(root, [](Engine::GameObject* parent) {
    return Engine::GameObject::Create("P", parent)->AddComponent<Plain>();
  }, 2);
  // The last constructor argument is the number of objects made in advance.
  EXPECT_EQ(pool.FreeCount(), 2u);
  Plain* a = pool.Extract();
  Plain* b = pool.Extract();
  Plain* c = pool.Extract();  // empty: a new hidden object
  EXPECT_FALSE(c->gameObject()->ActiveSelf());
  EXPECT_EQ(pool.Created(), 3u);
  pool.Recycle(a);
  // The second return of the same object and the null are both ignored. Were the repeat counted,
  // two later Extract calls could hand out one object to two owners.
  pool.Recycle(a);
  pool.Recycle(nullptr);
  EXPECT_EQ(pool.FreeCount(), 1u);
  // Neither b nor c was returned, so a is the only free object.
  EXPECT_EQ(pool.Extract(), a);
  (void)b;
}

TEST(BoardView, TheSceneryShowsTheChapterAndItsRuinOnDefeat) {
  ::Testing::ExpectErrorLines({"Atlas Atlas/Map99: folder not found"});
  Engine::Runtime runtime;
  auto* canvas = UI::Factory::RootCanvas("Canvas");
  auto* scenery = canvas->AddComponent<MapController>();
  auto image = [&](const char* name) { return UI::Factory::Element(name, canvas)->AddComponent<UI::Image>(); };
  scenery->imgBg = image("Bg");
  scenery->imgCastle = image("Castle");
  scenery->imgTop = image("Top");
  scenery->imgBadCastle = image("Bad");
  // The missing folder logs the error line declared at the top of the test, and the background
  // stays without a sprite.
  EXPECT_FALSE(scenery->Show(99));
  EXPECT_EQ(scenery->imgBg->sprite, nullptr);
  // A failed chapter does not block the next: the same component now loads one that exists and
  // keeps the ruin hidden.
  EXPECT_TRUE(scenery->Show(20));
  ASSERT_NE(scenery->imgCastle->sprite, nullptr);
  EXPECT_EQ(scenery->imgCastle->sprite->name, "castle");
  EXPECT_FALSE(scenery->imgBadCastle->gameObject()->ActiveSelf());
  // The castle and its ruin trade places, so exactly one of the two is active before and after.
  scenery->ShowExplosion();
  EXPECT_FALSE(scenery->imgCastle->gameObject()->ActiveSelf());
  EXPECT_TRUE(scenery->imgBadCastle->gameObject()->ActiveSelf());
}

TEST(BoardView, NeighbourHeroesComeInTheFixedOrder) {
  BoardScreen s;
  // Corner cell (3,13): UP (3,12), RIGHT (4,13), RU (4,12).
  const auto around = s.map.GetMapBlack(3, 13)->GetAroundHero(false);
  // The count must hold before the entries are indexed. A corner has only three neighbours;
  // directions that leave the board add no entry.
  ASSERT_EQ(around.size(), 3u);
  EXPECT_EQ(around[0]->Cell(), (CellPos{3, 12}));
  EXPECT_EQ(around[1]->Cell(), (CellPos{4, 13}));
  EXPECT_EQ(around[2]->Cell(), (CellPos{4, 12}));
  EXPECT_EQ(s.map.GetMapBlack(3, 13)->GetAroundHero(true).size(), 4u);
  // The map was set up as 10 by 15 cells counted from 1, so columns 0 and 11 and row 16 give null.
  // Cell (5,7) does exist but lies outside the play area and refuses blocks.
  EXPECT_EQ(s.map.GetMapBlack(0, 5), nullptr);
  EXPECT_EQ(s.map.GetMapBlack(11, 5), nullptr);
  EXPECT_EQ(s.map.GetMapBlack(3, 16), nullptr);
  EXPECT_FALSE(s.map.GetMapBlack(5, 7)->CanInsert());  // above the play area
}

}  // namespace
}  // namespace Game::Testing

#include "battle/board/view/HeroMaxLevel.h"

namespace Game::Testing {
namespace {

TEST(BoardView, TheMaximumLevelFollowsTheHerosRarity) {
  GameClient::HeroData row;
  // A hero without a data row gets the same maximum as a common one.
  EXPECT_EQ(HeroMaxLevel(nullptr), 5);
  row.rarity = GameClient::HeroRarity::Common;
  EXPECT_EQ(HeroMaxLevel(&row), 5);
  row.rarity = GameClient::HeroRarity::UnCommon;
  EXPECT_EQ(HeroMaxLevel(&row), 6);
  row.rarity = GameClient::HeroRarity::Rare;
  EXPECT_EQ(HeroMaxLevel(&row), 7);
}

}  // namespace
}  // namespace Game::Testing
