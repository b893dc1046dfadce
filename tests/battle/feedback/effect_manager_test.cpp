// The battle's pooled effects from their real templates ("Effect/<type>"): pools, lifetimes on
// the scaled clock, portals shared by a cell, boss bolts and the bubble that outlives them.
#include "battle/feedback/EffectManager.h"

#include <gtest/gtest.h>

#include "battle/board/view/BoardSpace.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/particles/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "tests/engine/support/ErrorLines.h"

namespace Game {
namespace {

// Run rounds to the nearest frame, so 0.1 s is 6 steps even if the division lands just under 6.
constexpr double kFrame = 1.0 / 60.0;

// The time scale is global to the process, so it is set to 1 on both sides of a test: one that
// fails while paused must not freeze the next. The runtime is declared before the manager, so it
// is built first and destroyed last.
class EffectManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Time::SetTimeScale(1);
    layer = Engine::GameObject::Create("EffectLayer");
    effects.Init(layer);
  }
  void TearDown() override { Engine::Time::SetTimeScale(1); }
  // Seconds of game time in whole frames.
  void Run(double seconds) { runtime.StepFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

  Engine::Runtime runtime;
  Engine::GameObject* layer = nullptr;
  EffectManager effects;
};

TEST_F(EffectManagerTest, InitMakesThePortalDeathAndPressPoolsAndOtherTypesOnFirstUse) {
  EXPECT_EQ(effects.Made(EffectType::Portal), 10u);
  EXPECT_EQ(effects.Made(EffectType::MonsterDeath), 10u);
  EXPECT_EQ(effects.Made(EffectType::PressDelete), 1u);
  EXPECT_FALSE(effects.HasPool(EffectType::Bomb));
  // The first request for a kind makes its whole pool of ten and shows one of them.
  ASSERT_NE(effects.CreateEffect(EffectType::Bomb, {10, 20}), nullptr);
  EXPECT_EQ(effects.Made(EffectType::Bomb), 10u);
  EXPECT_EQ(effects.Showing(EffectType::Bomb), 1u);
  // Every kind has its template and its particles or pictures.
  for (EffectType type : {EffectType::Merge, EffectType::BossGas, EffectType::BossWaterEnd, EffectType::BossFire,
                          EffectType::BossWater}) {
    SCOPED_TRACE(EffectTypeName(type));
    EXPECT_NE(effects.CreateEffect(type, {}), nullptr);
  }
  // A pool grows when every effect of its kind is showing.
  for (int i = 0; i < 11; ++i) effects.CreateEffect(EffectType::MonsterDeath, {});
  // Init made ten, so the eleventh request adds a single effect instead of another batch.
  EXPECT_EQ(effects.Made(EffectType::MonsterDeath), 11u);
  EXPECT_EQ(effects.Showing(EffectType::MonsterDeath), 11u);
}

TEST_F(EffectManagerTest, EachKindGoesBackAfterItsLifeOfBattleTimeAndWaitsWhilePaused) {
  const struct {
    EffectType type;
    double life;
  } cases[] = {{EffectType::MonsterDeath, 2.0}, {EffectType::Bomb, 2.0},      {EffectType::Merge, 0.4},
               {EffectType::PressDelete, 1.2},  {EffectType::BossFire, 0.5}, {EffectType::BossWater, 0.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(EffectTypeName(c.type));
    BaseEffect* effect = effects.CreateEffect(c.type, {0, 0});
    ASSERT_NE(effect, nullptr);
    // The checks stand 0.1 s either side of the end. For Merge that is 0.3 s, then five paused
    // seconds that must not count, then 0.2 s more: 0.5 s of battle time against a life of 0.4 s.
    Run(c.life - 0.1);
    EXPECT_TRUE(effect->IsShowing());
    Engine::Time::SetTimeScale(0);
    Run(5);
    EXPECT_TRUE(effect->IsShowing()) << "a paused battle keeps its effects";
    Engine::Time::SetTimeScale(1);
    Run(0.2);
    EXPECT_FALSE(effect->IsShowing());
    EXPECT_EQ(effects.Showing(c.type), 0u);
  }
}

TEST_F(EffectManagerTest, TwoMonstersBornOnOneCellShareAPortalThatEndsThreeSecondsAfterTheSecond) {
  const CellPos cell{4, 2};
  BaseEffect* first = effects.CreatePortal(cell, {-148, 600});
  ASSERT_NE(first, nullptr);
  Run(1.0);
  // Sharing restarts the timer: without it the first portal would end at 3.0 s. Both portals now
  // end at 4.0 s, between the checks at 3.5 s and 4.1 s.
  EXPECT_EQ(effects.CreatePortal(cell, {-148, 600}), first);
  EXPECT_EQ(effects.Showing(EffectType::Portal), 1u);
  BaseEffect* other = effects.CreatePortal({5, 2}, {0, 600});
  EXPECT_NE(other, first);
  Run(2.5);  // 3.5 s after the first spawn, 2.5 after the second
  EXPECT_TRUE(first->IsShowing());
  EXPECT_TRUE(other->IsShowing());
  Run(0.6);
  EXPECT_FALSE(first->IsShowing());
  EXPECT_FALSE(other->IsShowing());
  // The cell has to forget its portal when the portal ends, or the next spawn there would be
  // handed an effect that is already back in the pool.
  EXPECT_EQ(effects.PortalAt(cell), nullptr);
  BaseEffect* again = effects.CreatePortal(cell, {-148, 600});
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->IsShowing());
  EXPECT_LT(again->Age(), 0.01f) << "a new portal starts its three seconds";
}

TEST_F(EffectManagerTest, AWaterBoltFollowsTheBossAndLeavesABubbleUntilEveryEffectIsRecycled) {
  BoardVec2 boss{0, 800};
  bool bossOnField = true;
  // The anchor captures the position and the flag by reference, so later changes to these locals
  // reach the bolt without another call. An empty result means there is no boss to follow.
  auto anchor = [&]() -> std::optional<BoardVec2> {
    if (!bossOnField) return std::nullopt;
    return boss;
  };
  // The cast is unchecked and relies on PlayBossAttack giving an EffectBossLine for this kind.
  auto* bolt = static_cast<EffectBossLine*>(effects.PlayBossAttack(anchor, {148, -148}, EffectType::BossWater));
  ASSERT_NE(bolt, nullptr);
  ASSERT_NE(bolt->line, nullptr);
  EXPECT_EQ(effects.Showing(EffectType::BossWaterEnd), 1u);
  // Point 0 is the boss's end of the bolt and point 1 the target, which is fixed when the bolt is
  // made.
  ASSERT_EQ(bolt->line->Points().size(), 2u);
  EXPECT_EQ(bolt->line->Points()[1], ToLayer({148, -148}));
  boss = {0, 700};
  Run(0.1);
  EXPECT_EQ(bolt->line->Points()[0], ToLayer({0, 700})) << "the bolt starts at the walking boss";
  bossOnField = false;
  // The position changes along with the flag so that the check can tell holding from following: a
  // bolt that still followed would start at {0, 0}.
  boss = {0, 0};
  Run(0.1);
  EXPECT_EQ(bolt->line->Points()[0], ToLayer({0, 700})) << "a boss gone from the field leaves the bolt be";
  Run(1.0);
  EXPECT_FALSE(bolt->IsShowing());
  Run(10);
  EXPECT_EQ(effects.Showing(EffectType::BossWaterEnd), 1u) << "the bubble stays for the whole fight";
  effects.RecycleAllEffect();
  EXPECT_EQ(effects.Showing(EffectType::BossWaterEnd), 0u);
}

TEST_F(EffectManagerTest, PlayEffectGivesTheCallersLifeInPlaceOfTheKindsOwn) {
  BaseEffect* gas = effects.PlayEffect(EffectType::BossGas, {0, 0}, 3.0f);
  BaseEffect* merge = effects.PlayEffect(EffectType::Merge, {0, 0}, 1.0f);
  ASSERT_NE(gas, nullptr);
  ASSERT_NE(merge, nullptr);
  // The checks fall at 0.6, 1.2 and 3.2 s: past Merge's own 0.4 s, past the 1 s given to it, and
  // past the 3 s given to the gas.
  Run(0.6);
  EXPECT_TRUE(merge->IsShowing()) << "one timer: the kind's own 0.4 s no longer applies";
  Run(0.6);
  EXPECT_FALSE(merge->IsShowing());
  EXPECT_TRUE(gas->IsShowing());
  Run(2.0);
  EXPECT_FALSE(gas->IsShowing());
  // A fresh merge has its own 0.4 s again.
  BaseEffect* next = effects.CreateEffect(EffectType::Merge, {0, 0});
  // If the caller's 1 s stayed with a pooled effect after its return, a reused one would still be
  // showing at 0.5 s.
  Run(0.5);
  EXPECT_FALSE(next->IsShowing());
}

TEST_F(EffectManagerTest, AnEffectOfAnotherManagerIsRefusedAndLeftAsItIs) {
  ::Testing::ExpectErrorLines({"非池中之物: Bomb"});
  EffectManager other;
  // Both managers use the same layer, so the parent object cannot tell whose effect it is; each
  // manager has to go by its own pools.
  other.Init(layer);
  BaseEffect* stranger = other.CreateEffect(EffectType::Bomb, {0, 0});
  ASSERT_NE(stranger, nullptr);
  Engine::Log::Capture log;
  EXPECT_FALSE(effects.Recycle(stranger));
  EXPECT_TRUE(log.Contains(EffectManager::kNotInPool));
  EXPECT_TRUE(stranger->IsShowing());
  EXPECT_TRUE(other.Recycle(stranger));
  EXPECT_TRUE(other.Recycle(stranger)) << "twice is harmless";
  // Ten and not eleven: the second Recycle reports success without adding the effect to the free
  // ones again, which would let two later requests share one effect.
  EXPECT_EQ(other.Free(EffectType::Bomb), 10u);
}

}  // namespace
}  // namespace Game
