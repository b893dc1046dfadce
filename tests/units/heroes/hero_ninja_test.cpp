// The Ninja: the dart's four states (what each hit costs, where the dart goes next), the
// shadow clone on a neighbouring level-1 block, and smoke bombs on the play area's corners.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/units/heroes/GuidedHeroRig.h"
#include "units/heroes/HeroNinja.h"

namespace Game {
namespace {

using Testing::Centre;
using Testing::GuidedHeroRig;

// Skill rows: melee x1.5, catapult x0.8, both sides, clone (x0.5, 6 s), clone darts, return
// x0.5, smoke every 2 attacks for 4 s (a slow, then a burn). The smoke count P0 = 2 is not the
// return multiplier.
const std::vector<std::vector<float>> kSkills = {
    {1.5f}, {0.8f}, {}, {0.5f, 6}, {}, {0.5f}, {2, 4, 1, 0.5f, 2, 1, 3, 1, 0.5f}};

constexpr int kNinjaSpeed = 8;  // cells a second
const CellPos kNinja{5, 10};

struct NinjaRig : GuidedHeroRig {
  NinjaRig() : GuidedHeroRig(HeroNinja::kId, kSkills, {}, kNinjaSpeed) {}
  HeroNinja& Ninja() { return static_cast<HeroNinja&>(Hero(kNinja)); }
};

TEST(HeroNinja, EachDartStateCostsItsOwnMultiplierAndEndsWhereItShould) {
  struct Case {
    const char* name;
    std::vector<int> skills;            // taken (0-based)
    std::vector<CellPos> monsters;      // in spawn order
    std::vector<int> lost;              // per monster, after the dart is gone
  };
  const Case cases[] = {
      {"direct", {}, {{7, 10}, {8, 10}}, {100, 0}},
      {"catapult, nobody to redirect to: it flies on", {1}, {{7, 10}}, {100}},
      {"catapult to the nearest other monster", {1}, {{7, 10}, {7, 12}, {9, 13}}, {100, 80, 0}},
      {"return: the first monster already pays the return rate", {5}, {{7, 10}, {8, 10}}, {50, 0}},
      {"catapult and return: out x1, target x0.8, on the way back x0.5", {1, 5}, {{7, 10}, {7, 11}, {6, 11}},
       {100, 80, 50}},
  };
  for (const Case& c : cases) {
    NinjaRig rig;
    HeroNinja& ninja = rig.Ninja();
    for (int s : c.skills) rig.Take(s);
    std::vector<MonsterBlock*> monsters;
    for (CellPos cell : c.monsters) monsters.push_back(&rig.MonsterAt(cell));
    ninja.Attack(HeroNinja::AttackKind::Right);
    ASSERT_EQ(rig.Shown(*rig.arms.dartsPool), 1u) << c.name;
    rig.Seconds(3);
    EXPECT_EQ(rig.Shown(*rig.arms.dartsPool), 0u) << c.name << ": recycled at its end";
    for (std::size_t i = 0; i < monsters.size(); ++i) EXPECT_EQ(rig.Lost(*monsters[i]), c.lost[i]) << c.name << " #" << i;
  }
}

TEST(HeroNinja, AMeleeDartCirclesOnceAndHitsOneMonsterOnlyWithItsSkill) {
  NinjaRig rig;
  HeroNinja& ninja = rig.Ninja();
  MonsterBlock& near = rig.MonsterAt({6, 10});
  ninja.CheckAttack();
  rig.Seconds(0.5f);
  EXPECT_EQ(rig.Lost(near), 100) << "without the skill the row boxes find it";
  rig.Seconds(2);
  rig.Take(0);
  ninja.CheckAttack();
  ASSERT_EQ(rig.Shown(*rig.arms.dartsPool), 1u);
  EXPECT_EQ(rig.FirstShown(*rig.arms.dartsPool)->dartsState, DartsState::Melee);
  rig.Seconds(1.05f);
  EXPECT_EQ(rig.Lost(near), 100 + 150);
  EXPECT_EQ(rig.Shown(*rig.arms.dartsPool), 0u) << "one full circle";
}

TEST(HeroNinja, ASingleSideNinjaThrowsToTheNearerSideAndLeftOnATie) {
  struct Case {
    std::vector<CellPos> monsters;
    float towardsX;
  };
  const Case cases[] = {
      {{{7, 10}, {2, 10}}, Centre({10, 1}).x},
      {{{3, 10}, {7, 10}}, Centre({1, 1}).x},  // equally near
  };
  for (const Case& c : cases) {
    NinjaRig rig;
    HeroNinja& ninja = rig.Ninja();
    for (CellPos cell : c.monsters) rig.MonsterAt(cell);
    ninja.CheckAttack();
    ASSERT_EQ(rig.Shown(*rig.arms.dartsPool), 1u);
    EXPECT_FLOAT_EQ(rig.FirstShown(*rig.arms.dartsPool)->targetPos.x, c.towardsX);
  }
}

TEST(HeroNinja, ASmokeBombDropsEveryThirdAttackOnACornerOfThePlayArea) {
  NinjaRig rig;
  HeroNinja& ninja = rig.Ninja();
  rig.Take(6);
  std::vector<std::size_t> smokes;
  for (int i = 0; i < 6; ++i) {
    ninja.Attack(HeroNinja::AttackKind::Left);
    smokes.push_back(rig.Shown(*rig.arms.smokeBombPool));
  }
  EXPECT_EQ(smokes, (std::vector<std::size_t>{0, 0, 1, 1, 1, 2}));
  for (const auto& smoke : rig.arms.smokeBombPool->All()) {
    if (!smoke->IsShown()) continue;
    EXPECT_FLOAT_EQ(smoke->time, 4);
    // Halfway between two columns and two rows, inside the play area.
    const float column = (smoke->Position().x - BoardGrid::LocalPos({0, 0}).x) / BoardGrid::kCellSize;
    const float row = (BoardGrid::LocalPos({0, 0}).y - smoke->Position().y) / BoardGrid::kCellSize;
    EXPECT_FLOAT_EQ(column - std::floor(column), 0.5f);
    EXPECT_FLOAT_EQ(row - std::floor(row), 0.5f);
    EXPECT_GE(column, rig.board.MINXIndex());
    EXPECT_LE(column, rig.board.MAXXIndex());
    EXPECT_GE(row, rig.board.MINYIndex());
    EXPECT_LE(row, rig.board.MAXYIndex());
  }
}

TEST(HeroNinja, TheSmokeSlowsUntilABurningMonsterTouchedItThenBurns) {
  NinjaRig rig;
  HeroNinja& ninja = rig.Ninja();
  rig.Take(6);
  MonsterBlock& first = rig.MonsterAt({4, 9});
  SmokeBomb* smoke = rig.arms.Launch(*rig.arms.smokeBombPool, ninja, Centre({4, 9}));
  ArmsManager::Bind(smoke->OnTriggerMonster, *smoke, ninja, &HeroNinja::OnSmokeBombTriggerMonster);
  rig.arms.Start(*smoke);
  rig.Frames(2);
  EXPECT_TRUE(first.ContainsBuff(BuffType::SlowDown));
  EXPECT_FALSE(first.ContainsBuff(BuffType::Burn));
  EXPECT_TRUE(smoke->isSpeedDown);

  // A monster that already burns walks in: the smoke catches fire for the rest of its life.
  rig.manager->CallMonster(NinjaRig::kMonster, 4, 9, 0);
  MonsterBlock& burning = *rig.manager->CurMonsters().back();
  ASSERT_TRUE(burning.AddSkillBuff(BuffType::Burn, &ninja, std::vector<float>{1, 3, 1, 0.5f}));
  rig.Frames(2);
  EXPECT_FALSE(smoke->isSpeedDown);

  // From then on a monster that walks in burns and is not slowed.
  MonsterBlock& next = rig.MonsterAt({4, 9});
  rig.Frames(1);
  EXPECT_TRUE(next.ContainsBuff(BuffType::Burn));
  EXPECT_FALSE(next.ContainsBuff(BuffType::SlowDown));
}

constexpr const char* kCloneBoard =
    ". . . . . .\n"
    ". . C . . .\n"
    ". . I2 . . .\n"
    ". . . . . .\n"
    ". . . . . .\n"
    ". . . . . .";  // the Ninja (I) on (5, 10), a level-1 block above it

TEST(HeroNinja, AShadowCloneStandsOnTheLevelOneBlockAboveThrowsAndLeavesFourDarts) {
  NinjaRig rig;
  ASSERT_TRUE(TextBoard::Load(rig.board, kCloneBoard));
  rig.Ninja();  // the Ninja on its cell, its fight begun
  rig.Take(4);  // its darts at the end
  MonsterBlock& left = rig.MonsterAt({3, 9});
  rig.MonsterAt({8, 9});
  rig.Take(3);  // taken during the fight: a clone at once
  ASSERT_EQ(rig.heroBoard.cloneCells, (std::vector<CellPos>{{5, 9}}));
  EXPECT_FALSE(rig.heroBoard.shown.at({5, 9})) << "the clone covers the block";
  ASSERT_EQ(rig.Shown(*rig.arms.shadowClonePool), 1u);
  rig.Seconds(1.5f);
  EXPECT_EQ(rig.Lost(left), 50) << "its dart went to the nearer side at x0.5";
  const std::size_t before = rig.Shown(*rig.arms.dartsPool);
  rig.Seconds(4.6f);
  EXPECT_EQ(rig.Shown(*rig.arms.shadowClonePool), 0u);
  EXPECT_TRUE(rig.heroBoard.shown.at({5, 9})) << "its block is shown again";
  EXPECT_GE(rig.Shown(*rig.arms.dartsPool), before + 4 - 2) << "the four darts are on their way";
}

TEST(HeroNinja, TheCloneIsTheNinjaGreyAndTranslucentThatThrowsInWhite) {
  NinjaRig rig;
  ASSERT_TRUE(TextBoard::Load(rig.board, kCloneBoard));
  const HeroNinja& ninja = rig.Ninja();
  rig.MonsterAt({3, 9});
  rig.Take(3);
  const ShadowClone* clone = rig.FirstShown(*rig.arms.shadowClonePool);
  ASSERT_TRUE(clone);
  auto picture = [clone] {
    std::vector<ArmsPicture> pictures;
    clone->Pictures(pictures);
    return pictures.at(0);
  };
  ArmsPicture p = picture();
  EXPECT_EQ(p.skeleton, "Hero/200009");
  EXPECT_EQ(p.skin, std::to_string(ninja.grade));
  EXPECT_EQ(p.clip, "standby");
  EXPECT_FLOAT_EQ(p.shade, 0.6f);
  EXPECT_FLOAT_EQ(p.alpha, 0.6f);
  while (!clone->IsAttackColour()) rig.Frames(1);
  p = picture();
  EXPECT_EQ(p.clip, "attack");
  EXPECT_FLOAT_EQ(p.shade, 1);
  rig.Seconds(ShadowClone::kAttackClip);
  p = picture();
  EXPECT_EQ(p.clip, "standby") << "after one throw";
  EXPECT_FLOAT_EQ(p.shade, 1) << "white for a while yet";
}

TEST(HeroNinja, NoCloneWithoutALevelOneBlockAboveOrBelowAndNoneOutsideAFight) {
  NinjaRig rig;
  ASSERT_TRUE(TextBoard::Load(rig.board, ". . . . . .\n. . C2 . . .\n. . I2 . . .\n. . I3 . . .\n. . . . . .\n. . . . . ."));
  rig.Ninja();
  rig.Take(3);
  EXPECT_EQ(rig.Shown(*rig.arms.shadowClonePool), 0u);
  NinjaRig calm;
  ASSERT_TRUE(TextBoard::Load(calm.board, kCloneBoard));
  calm.heroBoard.fighting = false;
  calm.Ninja();
  calm.Take(3);
  EXPECT_EQ(calm.Shown(*calm.arms.shadowClonePool), 0u) << "the next fight start calls it";
}

TEST(HeroNinja, ACloneOfANinjaThatLeftTheBoardGoesAndShowsItsBlock) {
  NinjaRig rig;
  ASSERT_TRUE(TextBoard::Load(rig.board, kCloneBoard));
  HeroNinja& ninja = rig.Ninja();
  rig.MonsterAt({3, 9});
  rig.Take(3);
  ASSERT_EQ(rig.Shown(*rig.arms.shadowClonePool), 1u);
  rig.heroes.pool.Push(&ninja);  // its block left the board: the generation moves on
  rig.Seconds(1.2f);
  EXPECT_EQ(rig.Shown(*rig.arms.shadowClonePool), 0u);
  EXPECT_EQ(rig.Shown(*rig.arms.dartsPool), 0u) << "no dart in the name of a gone Ninja";
  EXPECT_TRUE(rig.heroBoard.shown.at({5, 9}));
}

}  // namespace
}  // namespace Game
