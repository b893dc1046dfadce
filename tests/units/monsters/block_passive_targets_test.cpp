// The monster passives' acts on the battle's board: a removed hero leaves (and the hole is
// refilled), a trapped one stops attacking until the next fight, a slow-down is undone after
// its time, but never after a new fight has begun.
#include <gtest/gtest.h>

#include <memory>

#include "battle/board/view/BlockManager.h"
#include "battle/board/view/MapManager.h"
#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Factory.h"
#include "tests/battle/board/BoardTestSupport.h"
#include "units/monsters/BlockPassiveTargets.h"

namespace Game {
namespace {

// A hero that counts its frames and keeps its temporary speed as the combat object does
// (cleared when a fight begins).
struct CountingHero : BlockHero {
  int ticks = 0;
  float tempSpeed = 0;
  void SetMergeGrade(int) override {}
  // Zeroing here mirrors the start of a fight. An undo that still ran afterwards would add its
  // value to 0 and leave the hero faster than before.
  void BeginFight() override { tempSpeed = 0; }
  void Tick(float) override { ++ticks; }
  void AddTempAttackSpeed(float value) override { tempSpeed += value; }
};

// Each cell holds a level-2 hero, and no two cells side by side or one above the other share a
// letter, so the loaded board starts without a run of equals. Text column 0 is map column 3 and
// text row 0 is map row 8.
constexpr const char* kBoard =
    "A2 B2 C2 D2 A2 B2\nC2 D2 A2 B2 C2 D2\nA2 B2 C2 D2 A2 B2\n"
    "C2 D2 A2 B2 C2 D2\nA2 B2 C2 D2 A2 B2\nC2 D2 A2 B2 C2 D2";

struct BoardRig {
  std::vector<std::unique_ptr<CountingHero>> heroes;  // outlive the blocks that hold them
  Engine::Runtime runtime;
  ScriptedRandom random{{0, 1, 2, 3}};
  Testing::RecordingHost host;
  MapManager map;
  int pushed = 0;
  bool fighting = true;
  std::unique_ptr<BlockManager> blocks;
  std::unique_ptr<BlockPassiveTargets> targets;

  BoardRig() {
    auto* canvas = UI::Factory::RootCanvas("Canvas");
    auto* board = UI::Factory::Element("Board", canvas, {1480, 2220});
    auto* mapLayer = UI::Factory::Element("Map", board, {1480, 2220});
    auto* blockLayer = UI::Factory::Element("Blocks", board, {1480, 2220});
    blocks = std::make_unique<BlockManager>(random, host, Testing::MaxLevels());
    // The rig keeps ownership and hands out raw pointers. They stay valid when the vector grows,
    // because only the unique_ptrs move, not the heroes.
    blocks->heroProvider.pop = [this](int, HeroBlock&) -> BlockHero* {
      heroes.push_back(std::make_unique<CountingHero>());
      return heroes.back().get();
    };
    blocks->heroProvider.push = [this](BlockHero*) { ++pushed; };
    blocks->isFighting = [this] { return fighting; };
    map.Init(mapLayer, 10, 15, 1, &blocks->Model().Grid());
    blocks->Init(blockLayer, map, {200001, 200002, 200003, 200004});
    // The blocks that Init made are reported as removed while the model still holds their uids.
    // This has to come before Load, which puts other blocks into the same cells.
    for (CellPos c : blocks->Model().GetAllBlocks()) blocks->Model().OnBlockRemoved.Trigger(blocks->Model().At(c).uid);
    TextBoard::Load(blocks->Model(), kBoard);
    // The loaded blocks are then announced one by one as placed, with the uids now in the model,
    // so that BlockAt and HeroAt can find a view block for each cell.
    for (CellPos c : blocks->Model().GetAllBlocks()) {
      const BoardBlock& b = blocks->Model().At(c);
      blocks->Model().OnBlockSpawned.Trigger(BlockSpawn{b.uid, b.id, b.level, c, BlockSpawn::Kind::Placed, 0});
    }
    targets = std::make_unique<BlockPassiveTargets>(*blocks);
    Frames(5);
  }
  // One frame is 1/60 s, so 60 frames are a second. The runtime steps before the blocks update.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      runtime.Step(1.0 / 60);
      blocks->Update();
    }
  }
  // The cast holds because the pop provider above creates nothing but CountingHero. A cell without
  // a view block gives null.
  CountingHero* HeroAt(CellPos cell) const {
    HeroBlock* block = blocks->BlockAt(cell);
    return block ? static_cast<CountingHero*>(block->hero) : nullptr;
  }
};

TEST(BlockPassiveTargets, ARemovedHeroLeavesTheBoardStopsAttackingAndItsCellIsRefilled) {
  BoardRig rig;
  const CellPos cell{5, 10};
  HeroBlock* block = rig.blocks->BlockAt(cell);
  // The pointer is taken before the removal, when the cell can still be looked up. It can be read
  // afterwards because the rig owns the hero until the end of the test.
  CountingHero* hero = rig.HeroAt(cell);
  ASSERT_TRUE(block && hero);
  rig.targets->RemoveHero(cell);
  // The model's cell is empty as soon as RemoveHero returns, while the view block needs further
  // frames to shrink away.
  EXPECT_FALSE(rig.blocks->Model().At(cell).Exists());
  const int ticks = hero->ticks;
  rig.Frames(3);
  EXPECT_EQ(hero->ticks, ticks) << "a shrinking block does not fight";
  rig.Frames(60);
  EXPECT_GE(rig.pushed, 1) << "its combat object went back to the pool";
  EXPECT_TRUE(rig.blocks->Model().At(cell).Exists()) << "the next pass filled the hole";
}

TEST(BlockPassiveTargets, ATrappedHeroWaitsForTheNextFight) {
  BoardRig rig;
  CountingHero* trapped = rig.HeroAt({3, 13});
  // The untrapped neighbour is the control: it shows that the fight really runs during the 30
  // frames in which the trapped hero gets no tick.
  CountingHero* free = rig.HeroAt({4, 13});
  rig.targets->TrapHero({3, 13});
  const int before = trapped->ticks;
  rig.Frames(30);
  EXPECT_EQ(trapped->ticks, before);
  EXPECT_GT(free->ticks, 20);
  // Only this block is told of the new fight, and that alone must lift its trap.
  rig.blocks->BlockAt({3, 13})->BeginFight();
  rig.Frames(10);
  EXPECT_GT(trapped->ticks, before);
}

TEST(BlockPassiveTargets, ASlowDownIsUndoneAfterItsTimeButNotOnceANewFightBegan) {
  BoardRig rig;
  CountingHero* hero = rig.HeroAt({6, 11});
  rig.targets->ChangeHeroSpeed({6, 11}, -0.3f, 1.0f);
  rig.targets->ChangeHeroSpeed({6, 11}, -0.3f, 1.0f);
  EXPECT_FLOAT_EQ(hero->tempSpeed, -0.6f) << "two firings add up";
  // 65 frames are about 1.08 s, just past the 1 s duration, so both firings have been undone: -0.6
  // + 0.3 + 0.3.
  rig.Frames(65);
  EXPECT_NEAR(hero->tempSpeed, 0, 1e-5f);

  rig.targets->ChangeHeroSpeed({6, 11}, -0.3f, 1.0f);
  // Half of the slow-down's second passes before the new fight, so its undo would fall due within
  // the 60 frames that follow and would show as +0.3.
  rig.Frames(30);
  rig.blocks->BlockAt({6, 11})->BeginFight();  // the hero's temporary values start from 0
  rig.Frames(60);
  EXPECT_FLOAT_EQ(hero->tempSpeed, 0) << "a late restore would leave a lasting bonus";
}

}  // namespace
}  // namespace Game
