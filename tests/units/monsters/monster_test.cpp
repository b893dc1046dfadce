// Monsters: damage by attribute resistance, castle hits, death, paths, stuns and displacement,
// and the monster manager's waves, boss column, safe columns and pool.
#include <gtest/gtest.h>

#include "tests/units/monsters/MonsterTestSupport.h"
#include "tests/engine/support/ErrorLines.h"

namespace Game {
namespace {

using Testing::FixedHarm;
using Testing::MonsterRig;
using GameClient::AttackAttribute;
using GameClient::MonsterBirthArea;
using GameClient::MonsterMovePath;

// Each case gives a fresh monster one hit. A listed resistance divides the hit and a curse raises
// the result: 10 / 2 = 5, and with a curse of 0.5 that becomes 5 x 1.5 = 7.5, expected as 8. The
// floor of one point holds for small positive hits only, since a multiplier of -1 must cost 0.
TEST(Monster, DamageFollowsTheResistanceOfTheHitsAttribute) {
  struct Case {
    float resistance;  // 0: the row lists none for fire
    float curse, mulResistance, attack, mul;
    int harm;
  };
  const Case cases[] = {
      {0, 0.5f, 3, 10, 1, 10},        // unlisted: neither the level's multiplier nor curses
      {2, 0, 1, 10, 1, 5},            // half
      {2, 0.5f, 1, 10, 1, 8},         // 7.5 rounded up
      {2, 0, 1, 0.1f, 1, 1},          // a sliver still costs one point
      {1, 0, 1, 10, -1, 0},           // never heals
  };
  for (const Case& c : cases) {
    MonsterRig rig;
    rig.Level().mulResistance = c.mulResistance;
    auto& row = *rig.monsterRows[301001];
    // A resistance of 0 adds no entry to the row instead of storing a zero, so that case runs the
    // unlisted path, where a hit of 10 stays 10 despite the level's multiplier of 3.
    if (c.resistance > 0) row.resistance = {{AttackAttribute::Fire, c.resistance}};
    rig.manager->StartAttack(1);
    MonsterBlock& m = rig.Spawn();
    m.curseValue = c.curse;
    FixedHarm harm;
    harm.value = c.attack;
    m.LoseLife(harm, c.mul);
    EXPECT_EQ(m.lastHarm, c.harm) << "resistance " << c.resistance << " curse " << c.curse;
    EXPECT_EQ(m.Hp(), 100 - c.harm);
  }
}

TEST(Monster, MinDamageSetsEveryHitAndDeathGivesExperienceOnce) {
  MonsterRig rig;
  rig.Level().expResistance = 1.5f;  // 7 x 1.5 = 10.5 -> 11
  rig.manager->StartAttack(1);
  // While this is above 0 it replaces the computed harm, so the hit of 1e9 costs exactly 5 of the
  // 100 hit points. Setting it back to 0 below lets the same hit kill.
  rig.flow.minDamage = 5;
  MonsterBlock& m = rig.Spawn();
  FixedHarm harm;
  harm.value = 1e9f;
  m.LoseLife(harm, 1);
  EXPECT_EQ(m.Hp(), 95);
  rig.flow.minDamage = 0;
  m.LoseLife(harm, 1);
  m.LoseLife(harm, 1);  // already dead
  // Two lethal hits were sent but the experience is paid once: 11, not 22.
  EXPECT_EQ(rig.flow.CurExp(), 11);
  EXPECT_FALSE(rig.world.IsEnabled(m.Collider())) << "a dying monster is found by nothing";
  rig.Step(0.2f);
  EXPECT_TRUE(rig.manager->CurMonsters().empty()) << "recycled after its death delay";
  // The total counts the harm of each hit in full, not the hit points that were left: 5 from the
  // first hit and 1000000000 from the second, although only 95 points remained. The hit on the
  // dead monster adds nothing.
  EXPECT_EQ(rig.manager->HarmByHero().at(200001), 5 + 1000000000LL) << "64-bit damage totals";
}

TEST(Monster, AMonsterReachingTheCastleHitsItOnce) {
  MonsterRig rig;
  rig.Level().mulAttack = 1.01f;  // 25.25 -> 26
  rig.manager->StartAttack(1);
  rig.EnterFight();
  MonsterBlock& m = rig.Spawn();
  // Twenty seconds cover the whole walk and leave time to spare, so a monster that struck again
  // after arriving would show as a second castle hit.
  rig.Step(20);
  EXPECT_EQ(rig.flow.Hp(), 1000 - 26);
  EXPECT_EQ(rig.view.castleHits, 1);
  EXPECT_TRUE(rig.manager->CurMonsters().empty());
  EXPECT_FALSE(m.IsActive());
}

// Each case calls one monster at a given cell and checks the first and last cells of its path.
// Every path must end in row 15 and never go past it, whatever row the monster was born in.
TEST(Monster, PathsFollowTheRowsRules) {
  struct Case {
    MonsterMovePath path;
    int x, y;
    // An x of 0 leaves the first column unchecked. The LR cases use it because their monster may
    // go to either side, which is also why they accept both column 1 and column 10 at the end.
    CellPos first;
    std::vector<int> lastLanes;  // acceptable columns of the last cell
  };
  const Case cases[] = {
      {MonsterMovePath::Front, 5, 2, {5, 3}, {5}},
      {MonsterMovePath::LR, 5, 4, {0, 5}, {1, 10}},
      {MonsterMovePath::LR, 5, 5, {0, 7}, {1, 10}},
      // Above the row over the hero area (7): no steps back; side lanes step in first.
      {MonsterMovePath::FrontBack, 2, 3, {3, 7}, {3, 4}},
      {MonsterMovePath::FrontBack, 9, 3, {8, 7}, {7, 8}},
      {MonsterMovePath::FrontBack, 6, 3, {6, 7}, {6}},
      {MonsterMovePath::FrontBack, 6, 7, {6, 7}, {6}},
      {MonsterMovePath::FrontBack, 6, 10, {6, 9}, {6}},  // born below it: backs up to row 7 first
  };
  for (const Case& c : cases) {
    MonsterRig rig;
    rig.AddMonster(301009, MonsterBirthArea::Front, c.path);
    rig.manager->StartAttack(1);
    rig.manager->CallMonster(301009, c.x, c.y, 0);
    ASSERT_FALSE(rig.manager->CurMonsters().empty());
    MonsterBlock& m = *rig.manager->CurMonsters().back();
    // The path is read only after a short step, which lets a monster called with a delay of 0
    // start moving.
    rig.Step(0.02f);
    ASSERT_FALSE(m.Path().empty());
    if (c.first.x != 0) {
      EXPECT_EQ(m.Path().front().x, c.first.x);
    }
    EXPECT_EQ(m.Path().front().y, c.first.y) << "path kind " << static_cast<int>(c.path) << " from row " << c.y;
    EXPECT_EQ(m.Path().back().y, 15);
    for (CellPos p : m.Path()) EXPECT_LE(p.y, 15);
    EXPECT_NE(std::find(c.lastLanes.begin(), c.lastLanes.end(), m.Path().back().x), c.lastLanes.end());
  }
}

// Stuns are counted, not flagged: two calls of Dizzy need two calls of RecoverMove before the
// monster walks. A displacement holds it in the same way until its own time has run out.
TEST(Monster, OverlappingStunsAndDisplacementEachHoldTheMonster) {
  MonsterRig rig;
  rig.manager->StartAttack(1);
  MonsterBlock& m = rig.Spawn();
  m.Dizzy();
  m.Dizzy();
  m.RecoverMove();
  const BoardVec2 at = m.Position();
  rig.Step(0.5f);
  EXPECT_EQ(m.Position(), at) << "the second stun still holds it";
  m.RecoverMove();
  m.ChangePos({5, 4}, 1.0f);  // swirl, then a hold of 1 s
  rig.Step(0.5f);
  EXPECT_FALSE(m.IsWalking());
  // This brings the time since the displacement to 1.5 s, enough for the swirl and the 1 s hold
  // together; at 0.5 s the monster still had to stand.
  rig.Step(1.0f);
  EXPECT_TRUE(m.IsWalking());
  // The path is laid again from the cell it was moved to, so after row 4 the next cell is in row
  // 5.
  EXPECT_EQ(m.Path().front().y, 5) << "walks on from the new cell";
}

TEST(Monster, HidingCancelsPendingStartsSoARevivePlacesNoGhosts) {
  MonsterRig rig;
  rig.manager->StartAttack(1);
  rig.manager->CallMonster(301001, 5, 2, 2.0f);  // appears after 2 s
  MonsterBlock& m = *rig.manager->CurMonsters().back();
  // Its address also serves as the listener's key, and the callback writes to it, so it has to
  // outlive the manager's use of the callback.
  int starts = 0;
  rig.manager->OnStartMove.Register({&starts, [&](MonsterBlock&) { ++starts; }});
  rig.manager->ClearMonster();
  // Three seconds go past the 2 s delay, so a start that ClearMonster had left on the clock would
  // fire here and raise the count.
  rig.Step(3);
  EXPECT_EQ(starts, 0);
  EXPECT_FALSE(m.IsActive());
  EXPECT_EQ(rig.flow.Clock().Pending(), 0u);
}

// Speed is driven to zero in two ways, by the row's moveSpeed and by a bonus of -1, and then below
// zero by a slowdown. The move time has to stay finite and no shorter than kMinMoveTime.
TEST(Monster, ZeroOrNegativeSpeedFactorsNeverDivideByZero) {
  MonsterRig rig;
  rig.monsterRows[301001]->moveSpeed = 0;
  rig.manager->StartAttack(1);
  MonsterBlock& m = rig.Spawn();
  EXPECT_GE(m.MoveTime(), MonsterBlock::kMinMoveTime);
  rig.monsterRows[301001]->moveSpeed = 2;
  m.passiveSpeedUpValue = -1;  // 1 + factor = 0
  EXPECT_TRUE(std::isfinite(m.MoveTime()));
  m.tempSpeedDown = -5;
  EXPECT_GE(m.MoveTime(), MonsterBlock::kMinMoveTime);
  // 100 hit points times 1e12 is far above INT_MAX, so the product has to be limited before it is
  // turned into an int.
  rig.Level().sonMulHp = 1e12f;  // Spawn calls a summoned monster
  MonsterBlock& huge = rig.Spawn();
  EXPECT_EQ(huge.MaxHp(), INT_MAX) << "clamped, not wrapped";
}

TEST(MonsterManager, BossDaysPutEveryMonsterInTheBossColumn) {
  MonsterRig rig;
  rig.BossDay(3);
  rig.EnterFight();
  ASSERT_EQ(rig.monsters.attacks.size(), 0u) << "the rig's fake monsters are replaced";
  // Eighty updates are about 1.33 s of fight, enough for all three monsters of the boss day to be
  // sent.
  for (int i = 0; i < 80; ++i) rig.manager->Update(1.0f / 60);
  ASSERT_EQ(rig.manager->CurMonsters().size(), 3u);
  for (MonsterBlock* m : rig.manager->CurMonsters()) {
    EXPECT_TRUE(m->IsBoss());
    EXPECT_EQ(m->Cell().x, 6);
    EXPECT_FLOAT_EQ(m->Scale(), 3.0f);
  }
}

TEST(MonsterManager, AMissingDayEndsTheFightAtOnce) {
  ::Testing::ExpectErrorLines({"no Level row \"1003\""});
  MonsterRig rig;
  rig.flow.SetCurDay(3);  // no row "1003"
  rig.EnterFight();
  EXPECT_EQ(rig.flow.Phase(), BattlePhase::Fighting);
  // Entering the fight does not skip the day by itself. The manager's first update finds no row to
  // fight, so the flow moves from day 3 to day 4 and back to the Step phase.
  rig.manager->Update(1.0f / 60);
  EXPECT_EQ(rig.flow.CurDay(), 4);
  EXPECT_EQ(rig.flow.Phase(), BattlePhase::Step);
}

TEST(MonsterManager, ChapterOneSendsFrontMonstersDownTheHeroColumns) {
  MonsterRig rig;
  ASSERT_TRUE(TextBoard::Load(rig.board,
                              "A1 A1 c c c c\nA1 c A1 c c c\nc c c c c c\nc c c c c c\nc A2 c c c c\nc c c B2 c c\n"));
  auto troop = std::make_shared<GameClient::TroopData>();
  troop->monsterData.Set(301001, 20);
  troop->minY = troop->maxY = 1;
  rig.Level().troopData = {troop};
  rig.EnterFight();
  // The board's first column is x 3, so B2 in the fourth column of the bottom row gives 6 and A2
  // in the second column of the row above gives 4. The A1 blocks higher up, in columns 3, 4 and 5,
  // add nothing.
  EXPECT_EQ(rig.manager->SafePosX(), (std::vector<int>{6, 4})) << "bottom row first";
  for (int i = 0; i < 70; ++i) rig.manager->Update(1.0f / 60);
  ASSERT_EQ(rig.manager->CurMonsters().size(), 20u);
  for (MonsterBlock* m : rig.manager->CurMonsters()) {
    EXPECT_TRUE(m->Cell().x == 4 || m->Cell().x == 6) << m->Cell().x;
  }
}

TEST(MonsterManager, TheFightEndsOnlyWhenTheLastMonsterIsGone) {
  MonsterRig rig;
  auto troop = std::make_shared<GameClient::TroopData>();
  troop->monsterData.Set(301001, 1);
  troop->minY = troop->maxY = 1;
  rig.Level().troopData = {troop};
  rig.EnterFight();
  for (int i = 0; i < 70; ++i) rig.manager->Update(1.0f / 60);
  // The wave's only monster must be out before the summon is called; otherwise front() below would
  // not be the wave's monster.
  ASSERT_EQ(rig.manager->CurWaveCount(), 1);
  rig.manager->CallMonster(301001, 5, 1, 0);  // a summon keeps the fight going
  MonsterBlock* first = rig.manager->CurMonsters().front();
  FixedHarm harm;
  harm.value = 1000;
  first->LoseLife(harm, 1);
  // Half a second is longer than the death delay, so the first monster is gone from the list by
  // the end. The fight must still be on because of the summon, which is now at the front.
  for (int i = 0; i < 30; ++i) rig.manager->Update(1.0f / 60), rig.flow.Update(1.0f / 60, 1.0f / 60);
  EXPECT_EQ(rig.flow.Phase(), BattlePhase::Fighting);
  rig.manager->CurMonsters().front()->LoseLife(harm, 1);
  for (int i = 0; i < 30; ++i) rig.manager->Update(1.0f / 60), rig.flow.Update(1.0f / 60, 1.0f / 60);
  EXPECT_EQ(rig.flow.CurDay(), 2);
  // Both monsters must have gone back to the pool, the summoned one as well as the wave's; one
  // that was not returned would leave the count short.
  EXPECT_EQ(rig.manager->PoolFree(), static_cast<size_t>(MonsterManager::kPoolSize));
}

}  // namespace
}  // namespace Game
