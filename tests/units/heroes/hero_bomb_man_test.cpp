// The Bomb Man and its bombs: the lobbed bomb's flight and landing (target hit, others
// exploded and burnt, a splash), the number of bombs, the tracking bomb's rhythm and angle.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/units/heroes/GuidedHeroRig.h"
#include "units/heroes/HeroBombMan.h"

namespace Game {
namespace {

using Testing::Centre;
using Testing::GuidedHeroRig;

// Landing-cell burn (chance 1, 3 s, x0.2), splash burn (x0.15), burn bonus, 3 bombs, speed,
// +0.5 against frozen targets, a tracking bomb every 4th attack (+0.5 attack, 3 heights/s).
const std::vector<std::vector<float>> kSkills = {{1, 3, 0.2f, 0.5f}, {1, 2.5f, 0.15f, 0.5f}, {0.1f}, {3},
                                                 {0.1f},           {0.5f},                  {4, 0.5f, 3}};
const std::vector<float> kExplode = {1, 0.5f};  // always, x0.5

// The last argument sets the bomb's speed in seconds per hero height, so a larger value makes the
// lobbed bomb slower.
struct BombRig : GuidedHeroRig {
  BombRig() : GuidedHeroRig(HeroBombMan::kId, kSkills, kExplode, 0.5f) {}
  HeroBombMan& BombMan(CellPos cell = {5, 12}) { return static_cast<HeroBombMan&>(Hero(cell)); }
};

TEST(Bomb, ALobbedBombLandsAfterItsDistanceTimesItsSpeed) {
  BombRig rig;
  HeroBombMan& man = rig.BombMan();
  MonsterBlock& target = rig.MonsterAt({5, 9});
  // The bomb starts 207.2 units straight below the centre of the target's cell, which is two hero
  // heights of 103.6 each. Its mode and target are filled in between Launch and Start.
  Bomb* bomb = rig.arms.Launch(*rig.arms.bombPool, man, Centre({5, 9}) - Engine::Vec2{0, 207.2f});
  bomb->IsTrack = false;
  bomb->targetMonster.Set(&target);
  rig.arms.Start(*bomb);
  EXPECT_NEAR(bomb->FlightTime(), 1.0f, 1e-4f) << "two hero heights at 0.5 s each";
  EXPECT_NEAR(bomb->Rotation(), 0, 1e-3f) << "facing its landing point";
  // The two checks bracket the 1 s flight: still in the air at 0.95 s, down by 1.05 s.
  rig.Seconds(0.95f);
  EXPECT_FALSE(bomb->Landed());
  rig.Seconds(0.1f);
  EXPECT_TRUE(bomb->Landed());
}

TEST(Bomb, ATrackingBombFliesAtTwiceItsAngleFromStraightUp) {
  struct Case {
    float angle;
    Engine::Vec2 travel;
  };
  // Positive angles lean left: 45 doubles to 90 degrees, and (-sin 90, cos 90) is (-1, 0).
  // Likewise -40 doubles to 80 degrees on the right, mostly sideways and slightly up.
  const Case cases[] = {{45, {-1, 0}}, {-40, {std::sin(80 * Engine::kDegToRad), std::cos(80 * Engine::kDegToRad)}}};
  for (const Case& c : cases) {
    BombRig rig;
    HeroBombMan& man = rig.BombMan();
    Bomb* bomb = rig.arms.Launch(*rig.arms.bombPool, man, {0, 0});
    bomb->IsTrack = true;
    bomb->trackAngle = c.angle;
    rig.arms.Start(*bomb);
    EXPECT_NEAR(bomb->Travel().x, c.travel.x, 1e-4f) << c.angle;
    EXPECT_NEAR(bomb->Travel().y, c.travel.y, 1e-4f) << c.angle;
  }
}

TEST(HeroBombMan, ALandedBombHitsItsTargetExplodesAndBurnsTheCellAndSplashesAround) {
  BombRig rig;
  HeroBombMan& man = rig.BombMan();
  rig.Take(0);
  rig.Take(1);
  MonsterBlock& target = rig.MonsterAt({5, 11});
  MonsterBlock& sameCell = rig.MonsterAt({5, 11});
  MonsterBlock& around = rig.MonsterAt({6, 11});
  man.CheckAttack();
  rig.Seconds(1.5f);
  // Two monsters share the landing cell, so their losses are summed: 100 for the direct hit and 50
  // for the explosion. Burn ticks come on top, hence a lower bound.
  EXPECT_GE(rig.Lost(target) + rig.Lost(sameCell), 100 + 50) << "one hit and one explosion (x0.5) at least";
  EXPECT_TRUE(target.ContainsBuff(BuffType::Burn));
  EXPECT_TRUE(sameCell.ContainsBuff(BuffType::Burn));
  EXPECT_TRUE(around.ContainsBuff(BuffType::Burn)) << "the splash";
  EXPECT_EQ(man.burnIndex, 1) << "the splash burnt last: every burn of this hero ticks at its rate";
  EXPECT_FLOAT_EQ(man.GetPreActiveSkillValue(BuffType::Burn), 0.15f);
  EXPECT_EQ(rig.heroBoard.blasts, 1);
  EXPECT_EQ(rig.Shown(*rig.arms.bombPool), 0u);
}

TEST(HeroBombMan, ABombWhoseTargetDiedInFlightHurtsNobodyDirectly) {
  BombRig rig;
  HeroBombMan& man = rig.BombMan();
  MonsterBlock& target = rig.MonsterAt({5, 9});
  man.CheckAttack();
  ASSERT_EQ(rig.Shown(*rig.arms.bombPool), 0u) << "three cells away is outside its square";
  MonsterBlock& close = rig.MonsterAt({5, 11});
  man.CheckAttack();
  ASSERT_EQ(rig.Shown(*rig.arms.bombPool), 1u);
  // This monster spawns after the throw, so it cannot be the bomb's target. No burn skill is taken
  // here, so its loss is exactly 100 x 0.5.
  MonsterBlock& other = rig.MonsterAt({5, 11});
  Testing::FixedHarm kill;
  kill.value = 1e9f;
  close.LoseLife(kill, 1);
  rig.Seconds(1);
  EXPECT_EQ(rig.Lost(other), 50) << "only the explosion";
  EXPECT_EQ(rig.Lost(target), 0);
}

TEST(HeroBombMan, BombCountAndTheTrackingBombsRhythm) {
  BombRig rig;
  HeroBombMan& man = rig.BombMan();
  rig.MonsterAt({5, 11});
  rig.Take(3);
  man.CheckAttack();
  EXPECT_EQ(rig.Shown(*rig.arms.bombPool), 3u) << "three bombs on the one monster";
  rig.Seconds(1.5f);
  // One attack was already made before this skill is taken. The expected 4 and 8 show that it does
  // not count towards the rhythm.
  rig.Take(6);
  std::vector<int> tracking;
  for (int i = 1; i <= 8; ++i) {
    man.CheckAttack();
    // No frame runs between the attack and this scan, so a new bomb is still exactly on the hero's
    // row and the float comparison holds.
    for (const auto& b : rig.arms.bombPool->All())
      if (b->IsShown() && b->IsTrack && b->Position().y == Centre({5, 12}).y) tracking.push_back(i);
    rig.Seconds(1.5f);
  }
  // The list gets one entry per bomb, so it also shows that a fourth attack sends a single
  // tracking bomb, even with three bombs per attack.
  EXPECT_EQ(tracking, (std::vector<int>{4, 8}));
}

}  // namespace
}  // namespace Game
