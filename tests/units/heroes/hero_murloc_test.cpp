// The Murloc: blisters chill and freeze, the third skill lengthens its freezes, swirls open on
// its column above it on rows no other swirl holds, pull all but immune monsters and speed up
// the heroes around them while they stand.
#include <gtest/gtest.h>

#include "tests/units/heroes/GuidedHeroRig.h"
#include "units/heroes/HeroMurloc.h"

namespace Game {
namespace {

using GameClient::MonsterPassiveSkillType;
using Testing::GuidedHeroRig;

// Freeze (chance 1, 1 s), a second freeze row, +0.3 s per freeze taken, swirls (chance 1,
// 2 at once, 2 s), ice breath around a frozen monster, +0.25 speed around a swirl, cooling cut.
const std::vector<std::vector<float>> kSkills = {{1, 1}, {1, 2}, {0.3f}, {1, 0, 2}, {1, 0, 2}, {0.25f}, {0.3f}};
const std::vector<float> kIceBreath = {1, 0, 2};  // slow 1 (also the chance), 2 s

struct MurlocRig : GuidedHeroRig {
  MurlocRig() : GuidedHeroRig(HeroMurloc::kId, kSkills, kIceBreath, 0.1f) {}
  HeroMurloc& Murloc(CellPos cell) { return static_cast<HeroMurloc&>(Hero(cell)); }
};

TEST(HeroMurloc, ABlisterHitsChillsAndWithItsSkillsFreezesLongerAndChillsAround) {
  MurlocRig rig;
  HeroMurloc& murloc = rig.Murloc({5, 12});
  MonsterBlock& hit = rig.MonsterAt({5, 8});
  MonsterBlock& beside = rig.MonsterAt({6, 8});
  // The hit handler is called directly and without a blister, so there is no flight to wait for
  // and the effects apply at once.
  murloc.OnAttackMonster(&hit, nullptr);
  EXPECT_EQ(rig.Lost(hit), 100);
  EXPECT_TRUE(hit.ContainsBuff(BuffType::IceBreath));
  EXPECT_FALSE(hit.ContainsBuff(BuffType::Freeze));
  rig.Take(0);
  rig.Take(2);
  // Repeated takes add up: 2 x 0.3 s on top of the row's 1 s makes 1.6 s, which the checks at 1.5
  // s and 1.7 s bracket.
  rig.Take(2);  // +0.6 s
  rig.Take(4);
  murloc.OnAttackMonster(&hit, nullptr);
  ASSERT_TRUE(hit.ContainsBuff(BuffType::Freeze));
  EXPECT_TRUE(beside.ContainsBuff(BuffType::IceBreath)) << "the square around a frozen monster";
  rig.Seconds(1.5f);
  EXPECT_TRUE(hit.ContainsBuff(BuffType::Freeze)) << "1 s of its row and 0.6 s of the third skill";
  rig.Seconds(0.2f);
  EXPECT_FALSE(hit.ContainsBuff(BuffType::Freeze));
}

TEST(HeroMurloc, SwirlsOpenAboveItOnRowsNoOtherSwirlHolds) {
  MurlocRig rig;
  // The first two stand in different columns but on the same row, so they compete for the same
  // swirl rows. The third has just two rows above it and the last has none.
  HeroMurloc& first = rig.Murloc({4, 12});
  HeroMurloc& second = rig.Murloc({7, 12});
  HeroMurloc& high = rig.Murloc({6, 3});
  HeroMurloc& top = rig.Murloc({8, 1});
  rig.Take(3);
  MonsterBlock& m = rig.MonsterAt({5, 9});
  first.OnAttackMonster(&m, nullptr);
  second.OnAttackMonster(&m, nullptr);
  // The monster is on row 9, so the first swirl opens there. For the second Murloc rows 8 and 10
  // are equally near, and the upper one wins although its column is a different one.
  ASSERT_EQ(rig.heroBoard.swirlRows, (std::vector<int>{9, 8})) << "nearest row, then the next free, upper first";
  second.OnAttackMonster(&m, nullptr);
  EXPECT_EQ(rig.heroBoard.swirlRows.size(), 3u);
  // Rows 9 and 8 are held, and row 10 is one row from the monster while row 7 is two away.
  EXPECT_EQ(rig.heroBoard.swirlRows.back(), 10);
  second.OnAttackMonster(&m, nullptr);
  EXPECT_EQ(rig.heroBoard.swirlRows.size(), 3u) << "two swirls of one Murloc at once";
  high.OnAttackMonster(&m, nullptr);
  // Row 2 is the nearer of the two to the monster on row 9.
  EXPECT_EQ(rig.heroBoard.swirlRows.back(), 2) << "rows 1 and 2 only";
  top.OnAttackMonster(&m, nullptr);
  EXPECT_EQ(rig.heroBoard.swirlRows.size(), 4u) << "none above row 1";
  rig.Seconds(2.1f);
  EXPECT_TRUE(rig.heroBoard.swirlRows.empty()) << "their time is up";
  EXPECT_EQ(first.swirlCount + second.swirlCount + high.swirlCount, 0);
}

TEST(HeroMurloc, ASwirlPullsAllButImmuneMonstersAndSpeedsUpTheHeroesAroundWhileItStands) {
  MurlocRig rig;
  HeroMurloc& murloc = rig.Murloc({5, 12});
  rig.Take(3);
  rig.Take(5);
  MonsterBlock& hit = rig.MonsterAt({5, 8});
  murloc.OnAttackMonster(&hit, nullptr);
  ASSERT_EQ(rig.heroBoard.swirlRows, (std::vector<int>{8}));
  EXPECT_FLOAT_EQ(rig.heroBoard.speed.at({5, 8}), 0.25f);
  EXPECT_FLOAT_EQ(rig.heroBoard.speed.at({4, 7}), 0.25f);
  // The bonus reaches the diagonal neighbour {4, 7}, but two rows below the swirl no entry is ever
  // made.
  EXPECT_EQ(rig.heroBoard.speed.count({5, 10}), 0u);
  Swirl* swirl = rig.FirstShown(*rig.arms.swirlPool);
  ASSERT_TRUE(swirl);
  MonsterBlock& walker = rig.MonsterAt({7, 9});
  // A copy of the ordinary monster's row under a new id, so the two monsters differ in their
  // immunity alone.
  rig.monsterRows[301002] = std::make_unique<GameClient::MonsterData>(*rig.monsterRows[301001]);
  rig.monsterRows[301002]->monsterID = 301002;
  rig.monsterRows[301002]->passiveSkills = {{MonsterPassiveSkillType::Immunity, {}}};
  rig.manager->CallMonster(301002, 7, 9, 0);
  MonsterBlock& immune = *rig.manager->CurMonsters().back();
  rig.Frames(1);
  // Both triggers are fired by hand from the same cell, two columns right of the swirl and one row
  // below it.
  murloc.OnSwirlTrigger(&walker, swirl);
  murloc.OnSwirlTrigger(&immune, swirl);
  rig.Seconds(0.3f);
  EXPECT_EQ(walker.Cell(), (CellPos{5, 8}));
  EXPECT_EQ(immune.Cell(), (CellPos{7, 9}));
  rig.Seconds(2);
  // By now 2.3 s have passed, more than the swirl's 2 s. The cell keeps its entry, with the 0.25
  // subtracted again, so at() still finds it.
  EXPECT_FLOAT_EQ(rig.heroBoard.speed.at({5, 8}), 0) << "taken back when its time is up";
}

TEST(HeroMurloc, TheSeventhSkillCutsTheCoolingOfItsBursts) {
  MurlocRig rig;
  rig.rows[0]->cooling = 2;
  rig.rows[0]->coolingCount = 3;
  HeroMurloc& murloc = rig.Murloc({5, 12});
  EXPECT_FLOAT_EQ(murloc.GetCoolingTime(), 2);
  rig.Take(6);
  rig.Take(6);
  // The cut is in seconds and adds up per take: 2 - 2 x 0.3 = 1.4. Read as a fraction, 0.6 off
  // would leave 0.8.
  EXPECT_FLOAT_EQ(murloc.GetCoolingTime(), 1.4f);
}

}  // namespace
}  // namespace Game
