// The six hero classes of the first roster half: their areas, cadences and special rules,
// seeded and driven frame by frame on a real monster field with their real weapons.
#include <gtest/gtest.h>

#include "tests/units/heroes/HeroTestSupport.h"
#include "units/heroes/HeroArcher.h"
#include "units/heroes/HeroBatman.h"
#include "units/heroes/HeroBoxer.h"
#include "units/heroes/HeroBullWarrior.h"
#include "units/heroes/HeroMummy.h"
#include "units/heroes/HeroPharaoh.h"

namespace Game {
namespace {

using Testing::HeroRig;

TEST(HeroBoxer, WavesGoOutOnEveryNPlusFirstAttack) {
  struct Case {
    float p0;
    std::vector<int> waveAttacks;
  };
  const Case cases[] = {{2, {3, 6, 9}}, {1, {2, 4, 6, 8}}, {0, {}}};
  for (const Case& c : cases) {
    HeroRig rig(200005);
    rig.SkillParams(4, {c.p0, 0.5f});
    rig.Take(4);
    MonsterBlock& m = rig.MonsterAt({5, 11});
    std::vector<int> waves;
    for (int attack = 1; attack <= 9; ++attack) {
      rig.hero->OnAttack({&m});
      if (rig.Shown("AirWave") > 0) waves.push_back(attack);
      rig.arms->RecycleAll();
    }
    EXPECT_EQ(waves, c.waveAttacks) << "P0 " << c.p0;
  }
}

TEST(HeroBoxer, AWaveHitsWithItsMultiplierAndThreeWavesFlyLeftMiddleRight) {
  HeroRig rig(200005);
  rig.SkillParams(4, {0, 0.5f});
  rig.Take(4);
  rig.Take(6);
  rig.As<HeroBoxer>().waveIntervals = 0;
  MonsterBlock& far = rig.MonsterAt({6, 4});  // out of the punch, in the right-hand column
  rig.As<HeroBoxer>().frequency = 0;
  rig.As<HeroBoxer>().waveIntervals = 1;
  rig.As<HeroBoxer>().frequency = 1;  // this attack sends waves
  rig.hero->OnAttack({});
  std::vector<float> xs;
  for (const BaseArms* a : rig.arms->Active())
    if (std::string(a->Name()) == "AirWave") xs.push_back(a->Position().x);
  const float x = BoardGrid::LocalPos(rig.cell).x;
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_FLOAT_EQ(xs[0], x - BaseHero::width());
  EXPECT_FLOAT_EQ(xs[1], x);
  EXPECT_FLOAT_EQ(xs[2], x + BaseHero::width());
  rig.Fly(2);
  EXPECT_EQ(far.Hp(), 1000 - 5) << "one wave passes through it, at half the attack";
}

TEST(HeroBoxer, APushBackNeedsHitPointsLeftTheChanceAndNoImmunity) {
  struct Case {
    int hp;           // of 1000, before the punch of 10
    float p0;         // the fraction it must keep
    bool immune;
    bool repelled;
  };
  const Case cases[] = {
      {1000, 0.5f, false, true},
      {500, 0.5f, false, false},  // 490 left: not more than half
      {10, 0.0f, false, false},   // the punch kills
      {1000, 0.5f, true, false},
  };
  for (const Case& c : cases) {
    HeroRig rig(200005);
    if (c.immune) rig.monsterRows[301001]->passiveSkills = {{GameClient::MonsterPassiveSkillType::Immunity, {}}};
    rig.SkillParams(3, {c.p0, 1.01f, 3});  // chance above any draw, back to row 3
    rig.Take(3);
    MonsterBlock& m = rig.MonsterAt({5, 11});
    Testing::FixedHarm cut;
    cut.value = static_cast<float>(1000 - c.hp);
    if (cut.value > 0) m.LoseLife(cut, 1);
    rig.hero->OnAttack({&m});
    rig.Fly(1);
    EXPECT_EQ(m.Cell().y == 3, c.repelled) << "hp " << c.hp << " immune " << c.immune;
  }
}

TEST(HeroPharaoh, WithItsSecondSkillEveryThirdClodIsBig) {
  for (bool taken : {false, true}) {
    HeroRig rig(200004);
    if (taken) rig.Take(2);
    std::vector<bool> big;
    for (int shot = 0; shot < 6; ++shot) {
      rig.hero->OnAttack({});
      for (const BaseArms* a : rig.arms->Active()) big.push_back(static_cast<const Clod*>(a)->isBig);
      rig.arms->RecycleAll();
    }
    const std::vector<bool> want = taken ? std::vector<bool>{false, false, true, false, false, true}
                                         : std::vector<bool>(6, false);
    EXPECT_EQ(big, want);
  }
}

TEST(HeroPharaoh, RangeGrowsWithItsFirstSkillAndABigClodStuns) {
  HeroRig rig(200004);
  rig.Take(1);
  rig.Take(1);
  EXPECT_FLOAT_EQ(rig.hero->dis, 6);
  EXPECT_FLOAT_EQ(rig.As<HeroPharaoh>().attackSize.y, 7 * BaseHero::height());
  rig.Take(2);
  rig.SkillParams(2, {1, 2});  // Dizzy: always, 2 s
  rig.As<HeroPharaoh>().count = 2;  // the next clod is big
  MonsterBlock& m = rig.MonsterAt({5, 8});  // four rows up
  rig.hero->OnAttack({});
  const Clod* clod = static_cast<const Clod*>(rig.arms->Active().front());
  EXPECT_FLOAT_EQ(clod->MaxY() - BoardGrid::LocalPos(rig.cell).y, 6.5f * BaseHero::height());
  rig.Fly(1);
  EXPECT_EQ(m.Hp(), 990);
  EXPECT_TRUE(m.ContainsBuff(BuffType::Dizzy));
  EXPECT_EQ(rig.Shown("Clod"), 0) << "a clod hits one monster";
}

TEST(HeroArcher, ArrowsPierceAsManyMonstersAsTheSkillAllows) {
  struct Case {
    int takes;
    float p0;
    int hit;
  };
  const Case cases[] = {{0, 1, 1}, {1, 2, 3}, {2, 1.5f, 4}};  // 0, 2 and 3 monsters passed through
  for (const Case& c : cases) {
    HeroRig rig(200001);
    rig.SkillParams(2, {c.p0});
    for (int i = 0; i < c.takes; ++i) rig.Take(2);
    std::vector<MonsterBlock*> column;
    for (int y : {10, 8, 6, 4, 2}) column.push_back(&rig.MonsterAt({5, y}));
    rig.hero->OnAttack({});
    rig.Fly(3);
    int hit = 0;
    for (MonsterBlock* m : column) hit += m->Hp() < 1000 ? 1 : 0;
    EXPECT_EQ(hit, c.hit) << c.takes << " x " << c.p0;
    EXPECT_EQ(rig.Shown("Arrow"), c.hit < 5 ? 0 : 1) << "recycled on its last monster";
  }
}

TEST(HeroArcher, TwinArrowsFlyAStraightShotAndTheTripleShotFansOut) {
  HeroRig rig(200001);
  rig.SkillParams(5, {3});
  rig.Take(5);
  EXPECT_EQ(rig.As<HeroArcher>().arrowNum, 3);
  rig.hero->OnAttack({});
  ASSERT_EQ(rig.Shown("Arrow"), 2);
  EXPECT_FLOAT_EQ(rig.arms->Active()[1]->Position().x - rig.arms->Active()[0]->Position().x, 40);
  rig.arms->RecycleAll();
  rig.Take(1);
  rig.hero->OnAttack({});
  ASSERT_EQ(rig.Shown("Arrow"), 3) << "the slanted shots are single arrows, the straight one too";
  const auto& a = rig.arms->Active();
  EXPECT_LT(static_cast<const Arrow*>(a[0])->Travel().x, 0);
  EXPECT_EQ(static_cast<const Arrow*>(a[1])->Travel().x, 0);
  EXPECT_GT(static_cast<const Arrow*>(a[2])->Travel().x, 0);
}

TEST(HeroArcher, AKillSpeedsItUpOnceAndAKilledStunnedMonsterDoesNotBleed) {
  HeroRig rig(200001);
  rig.Take(3);                          // bleed stunned monsters
  rig.SkillParams(3, {1, 1, 2, 0.5f});  // always, x1 per tick, 2 s, every 0.5 s
  rig.Take(7);
  rig.SkillParams(7, {0.5f, 2});  // +50 % speed for 2 s
  rig.monsterRows[301001]->hp = 10;
  MonsterBlock& weak = rig.MonsterAt({5, 8});
  GameClient::SkillData stun;
  stun.Param = {1, 10};
  weak.AddSkillBuff(BuffType::Dizzy, rig.hero.get(), &stun, 0);
  rig.hero->OnAttack({});
  rig.Fly(1);
  EXPECT_LE(weak.Hp(), 0);
  EXPECT_FALSE(weak.ContainsBuff(BuffType::Bleed));
  EXPECT_TRUE(rig.As<HeroArcher>().isKillUping);
  EXPECT_FLOAT_EQ(rig.hero->_tempAttackSpeedUp, 0.5f);
  // A second kill while it runs does not extend it.
  rig.MonsterAt({5, 8});
  rig.hero->OnAttack({});
  rig.Fly(2.0f);  // 2.3 s after the first kill, 1.3 s after the second
  EXPECT_FALSE(rig.As<HeroArcher>().isKillUping);
  EXPECT_FLOAT_EQ(rig.hero->_tempAttackSpeedUp, 0);
}

TEST(HeroArcher, OnlyMonstersBelowMakeItShootDown) {
  HeroRig rig(200001);
  rig.MonsterAt({5, 14});
  rig.Fight(1.05f);
  ASSERT_EQ(rig.Shown("Arrow"), 1);
  EXPECT_LT(static_cast<const Arrow*>(rig.arms->Active()[0])->Travel().y, 0);
}

TEST(HeroBullWarrior, ItExecutesAtTheThresholdAndHitsStunnedMonstersHarder) {
  struct Case {
    int hpLeft;  // of 1000
    bool executed;
  };
  for (const Case& c : {Case{200, true}, Case{210, false}}) {
    HeroRig rig(200002);
    rig.SkillParams(7, {0.2f});
    rig.Take(7);
    MonsterBlock& m = rig.MonsterAt({5, 11});
    Testing::FixedHarm cut;
    cut.value = static_cast<float>(1000 - c.hpLeft);
    m.LoseLife(cut, 1);
    rig.As<HeroBullWarrior>().OnAttackMonster(&m);
    EXPECT_EQ(m.Hp() <= 0, c.executed) << c.hpLeft;
    if (!c.executed) {
      EXPECT_EQ(m.Hp(), c.hpLeft - 10);
    }
  }
  HeroRig rig(200002);
  rig.SkillParams(4, {1.0f});  // +100 % against stunned monsters
  rig.Take(4);
  MonsterBlock& dizzy = rig.MonsterAt({5, 11});
  MonsterBlock& plain = rig.MonsterAt({6, 11});
  GameClient::SkillData stun;
  stun.Param = {1, 10};
  dizzy.AddSkillBuff(BuffType::Dizzy, rig.hero.get(), &stun, 0);
  rig.As<HeroBullWarrior>().OnAttackMonster(&dizzy);
  rig.As<HeroBullWarrior>().OnAttackMonster(&plain);
  EXPECT_EQ(dizzy.Hp(), 980);
  EXPECT_EQ(plain.Hp(), 990) << "the bonus is gone for the next monster of the sweep";
}

TEST(HeroBullWarrior, BothSizeSkillsReachTwoHeroWidthsWithTwoTurnsOfScaledAxes) {
  HeroRig rig(200002);
  rig.Take(2);
  rig.Take(5);
  rig.MonsterAt({3, 12});  // two cells left: 296 units, beyond 2 hero widths
  rig.Fight(1.05f);
  EXPECT_EQ(rig.Shown("Ax"), 0);
  rig.MonsterAt({4, 11});  // one cell diagonally: 209 units centre to centre, its body inside the circle
  rig.Fight(1.0f);
  ASSERT_EQ(rig.Shown("Ax"), 1);
  const Ax* ax = static_cast<const Ax*>(rig.arms->Active()[0]);
  EXPECT_EQ(ax->size, 2);
  EXPECT_EQ(ax->rotateCount, 2);
}

TEST(HeroBatman, CalledBatsKeepToTheMostAliveAndCountDownAsTheyGo) {
  HeroRig rig(200008);
  rig.SkillParams(7, {2, 3, 0.5f, 3});  // two a call, 3 s, x0.5, three at most
  rig.Take(7);
  auto& bat = rig.As<HeroBatman>();
  bat.CallBats();
  EXPECT_EQ(bat.batCount, 2);
  bat.CallBats();
  EXPECT_EQ(bat.batCount, 3) << "only one more fits";
  bat.CallBats();
  EXPECT_EQ(rig.Shown("SingleBat"), 3);
  rig.Fly(3.1f);
  EXPECT_EQ(bat.batCount, 0);
  bat.CallBats();
  rig.arms->RecycleAll();  // the fight ends
  EXPECT_EQ(bat.batCount, 0);
}

TEST(HeroBatman, ABatmanThatLeftTheBoardLeavesTheNextOnesCountAlone) {
  HeroRig rig(200008);
  rig.SkillParams(7, {2, 3, 0.5f, 3});
  rig.Take(7);
  rig.As<HeroBatman>().CallBats();
  rig.hero->OnDisable();  // back to the pool, bats still out
  rig.hero->OnEnable();   // and out again for another block
  rig.Place();
  rig.hero->RefreshSkill();
  rig.As<HeroBatman>().CallBats();
  EXPECT_EQ(rig.As<HeroBatman>().batCount, 2);
  rig.Fly(3.1f);
  EXPECT_EQ(rig.As<HeroBatman>().batCount, 0) << "the old bats' goodbyes are not counted";
}

TEST(HeroMummy, ItPoisonsTheAreaAheadAndItsOwnCellOnceEach) {
  HeroRig rig(200003);
  MonsterBlock& ahead = rig.MonsterAt({6, 10});   // two rows up, one column right
  MonsterBlock& onCell = rig.MonsterAt({5, 12});
  MonsterBlock& beside = rig.MonsterAt({7, 12});  // neither
  rig.Fight(1.0f + 0.35f);
  EXPECT_EQ(ahead.Hp(), 990);
  EXPECT_EQ(onCell.Hp(), 990);
  EXPECT_EQ(beside.Hp(), 1000);
}

TEST(HeroMummy, TheSecondHitFallsOnTheSameMonstersAndLeavingTheBoardCancelsEveryWait) {
  for (bool removed : {false, true}) {
    HeroRig rig(200003);
    rig.Take(1);  // a second poison hit
    MonsterBlock& m = rig.MonsterAt({5, 11});
    rig.hero->OnAttack({&m});
    rig.Fly(0.2f);
    if (removed) rig.hero->OnDisable();
    rig.Fly(0.2f);  // 0.4 s
    EXPECT_EQ(m.Hp(), removed ? 1000 : 990);
    rig.Fly(0.5f);  // 0.9 s
    EXPECT_EQ(m.Hp(), removed ? 1000 : 980);
    EXPECT_EQ(rig.flow.Clock().Pending(), 0u);
  }
}

TEST(HeroMummy, AnExecutionLeavesNoCorruption) {
  HeroRig rig(200003);
  rig.passive->Param = {1, 1, 5, 0.5f};  // corruption always
  rig.SkillParams(7, {0.3f});
  rig.Take(7);
  MonsterBlock& weak = rig.MonsterAt({5, 11});
  Testing::FixedHarm cut;
  cut.value = 700;
  weak.LoseLife(cut, 1);
  MonsterBlock& strong = rig.MonsterAt({5, 10});
  rig.As<HeroMummy>().OnAttackMonster({{&weak, weak.SpawnSerial()}, {&strong, strong.SpawnSerial()}});
  EXPECT_LE(weak.Hp(), 0);
  EXPECT_FALSE(weak.ContainsBuff(BuffType::Corruption));
  EXPECT_TRUE(strong.ContainsBuff(BuffType::Corruption));
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

// Each hero alone, at grade 2 and collection level 1 with its own table values, clears a
// wave of the first chapter's first day (three slimes of 32 hit points, 2.2 s a cell, 2.1 s
// apart) walking down its column before any reaches the castle.
TEST(HeroFight, EachHeroAloneClearsAFirstChapterWave) {
  struct Case {
    int id;
    int attack;
    float intervals, aniTime;
    std::vector<float> passive;  // the hero's passive effect row
  };
  const Case cases[] = {
      {200001, 10, 1.0f, 8.0f, {}},
      {200002, 12, 1.4f, 0.6f, {}},
      {200003, 7, 1.2f, 0.0f, {0.35f, 0.25f, 3, 0.5f}},
      {200004, 11, 1.1f, 7.0f, {0.3f, 0.5f, 2}},
      {200005, 13, 0.9f, 6.0f, {}},
      {200008, 15, 1.2f, 0.6f, {0.3f, 0.2f, 3, 0.5f}},
  };
  for (const Case& c : cases) {
    Testing::HeroRig rig(c.id);
    if (!c.passive.empty()) rig.passive->Param = c.passive;
    rig.row.allAttack = {c.attack};
    rig.row.intervals = c.intervals;
    rig.row.attackAniTime = c.aniTime;
    rig.monsterRows[301001]->hp = 40;
    rig.monsterRows[301001]->moveSpeed = 2.2f;
    rig.Level().mulHp = rig.Level().sonMulHp = 0.8f;
    for (int i = 0; i < 3; ++i) rig.manager->CallMonster(301001, 5, 1, 2.1f * static_cast<float>(i));
    const int hp = rig.flow.Hp();
    rig.Fight(40);
    EXPECT_EQ(rig.flow.Hp(), hp) << "hero " << c.id << " let a slime through";
    EXPECT_EQ(rig.manager->curMonsterCount(), 0) << "hero " << c.id;
    EXPECT_EQ(rig.manager->kills, 3) << "hero " << c.id;
  }
}

// A Hero row whose id has no class gets no combat object (not a plain-hit stand-in), so its
// blocks never attack; the pool then has none to give either.
TEST(HeroFactory, AHeroIdWithoutAClassGetsNoCombatObject) {
  HeroManager heroes;
  heroes.Init({});
  GameClient::HeroData row;
  row.ID = 200099;
  row.allAttack = {10};
  row.intervals = 1;
  EXPECT_EQ(GetBaseHeroByID(row.ID, &row, 1, heroes, HeroTargets{}), nullptr);
  HeroPool pool;
  pool.SetFactory([&](int id) { return GetBaseHeroByID(id, &row, 1, heroes, HeroTargets{}); });
  EXPECT_EQ(pool.Pop(row.ID), nullptr);
}

}  // namespace
}  // namespace Game
