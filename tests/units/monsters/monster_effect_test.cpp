// Monster effects: stacking, ticks, the one-off explosion, control immunity, application
// rules, the hero's extra stun time, the clean-up on death, and the list form's own copy.
#include <gtest/gtest.h>

#include "tests/units/monsters/MonsterTestSupport.h"
#include "engine/core/Log.h"
#include "units/heroes/HeroManager.h"
#include "units/monsters/buffs/PreActiveBuff.h"
#include "units/monsters/buffs/PreActiveBuffPool.h"
#include "units/skills/SkillParam.h"
#include "tests/engine/support/ErrorLines.h"

namespace Game {
namespace {

using GameClient::MonsterPassiveSkillType;
using Testing::MonsterRig;

// A hero whose effect values tests set; attack 10 at grade 2.
struct EffectHero : BaseHero {
  GameClient::HeroData row;
  float dizzyAdd = 0;
  float bleedTime = 0;
  static GameClient::HeroData Row(int id) {
    GameClient::HeroData r;
    r.ID = id;
    r.allAttack = {10};
    r.intervals = 1;
    return r;
  }
  // heroData points into this very object, so an EffectHero must stay where it was built: a copy
  // would still point at the first one's row.
  EffectHero(HeroManager& heroes, int id = 200001) : BaseHero(id, nullptr, 1, heroes, HeroTargets{}), row(Row(id)) {
    heroData = &row;
    grade = 2;
  }
  float DizzyAddTime() const override { return dizzyAdd; }
  float GetPreActiveSkillTime(BuffType type) const override { return type == BuffType::Bleed ? bleedTime : 0; }
};

// The base constructor has already made row 301001, so the body can change it before a test spawns
// from it. The heroes member stands before hero because hero is constructed with a reference to
// it.
struct EffectRig : MonsterRig {
  HeroManager heroes;
  EffectHero hero{heroes};
  int hits = 0;
  EffectRig() {
    // Enough hit points that the 10-point hits of the tick tests do not kill, unless a test lowers
    // them.
    monsterRows[301001]->hp = 1000;
    monsterRows[301001]->moveSpeed = 1000;  // stands still for the test's few seconds
    manager->OnHit.Register({this, [this](MonsterBlock&, int) { ++hits; }});
    manager->StartAttack(1);
  }
  // The first parameter, P0, is the chance of applying. What the later ones mean depends on the
  // effect.
  static GameClient::SkillData Row(std::vector<float> params, int id = 100500) {
    GameClient::SkillData row;
    row.SkillID = id;
    row.Param = std::move(params);
    return row;
  }
};

TEST(MonsterEffect, SlowDownsStackAndEachEndsInTurn) {
  EffectRig rig;
  MonsterBlock& m = rig.Spawn();
  // Taken before the first slow-down, as the base for the comparison below.
  const float before = m.MoveTime();
  // P1 0.5 slow for P2 seconds: 1, 2 and 3 s.
  auto a = EffectRig::Row({1, 0.5f, 1}), b = EffectRig::Row({1, 0.5f, 2}), c = EffectRig::Row({1, 0.5f, 3});
  // The last argument 0 gives no chance of its own, so P0 decides, and with P0 at 1 each call must
  // succeed.
  for (auto* row : {&a, &b, &c}) EXPECT_TRUE(m.AddSkillBuff(BuffType::SlowDown, &rig.hero, row, 0));
  // The three values add up to 1.5, and the time per cell grows by the factor 1 + 1.5.
  EXPECT_FLOAT_EQ(m.tempSpeedDown, 1.5f);
  EXPECT_FLOAT_EQ(m.MoveTime(), before * 2.5f) << "2.5 times as long per cell";
  EXPECT_EQ(m.buffController.Count(BuffType::SlowDown), 3);
  // The checks fall at about 1.1, 2.1 and 3.1 s, each just after one more slow-down has run out.
  // Every end gives back only its own 0.5.
  rig.Step(1.1f);
  EXPECT_FLOAT_EQ(m.tempSpeedDown, 1.0f);
  rig.Step(1.0f);
  EXPECT_FLOAT_EQ(m.tempSpeedDown, 0.5f);
  rig.Step(1.0f);
  EXPECT_FLOAT_EQ(m.tempSpeedDown, 0.0f);
  EXPECT_FALSE(m.ContainsBuff(BuffType::SlowDown));
  EXPECT_FALSE(m.buffController.IsShown(BuffType::SlowDown));
}

TEST(MonsterEffect, DamageOverTimeTicksOnTheFirstFrameAndThenOncePerInterval) {
  struct Case {
    BuffType type;
    std::vector<float> params;
    int ticks;
  };
  // The durations lie between two tick times, such as 1.1 s with ticks at 1.0 and 1.25, so a frame
  // of rounding cannot change the count. Bleed ticks at 0, 0.5 and 1.0, Burn at 0, 0.25 and 0.5.
  const Case cases[] = {
      {BuffType::Corruption, {1, 0, 1.1f, 0.25f}, 5},  // 0, 0.25, 0.5, 0.75, 1.0
      {BuffType::Bleed, {1, 0, 1.1f, 0.5f}, 3},
      {BuffType::Burn, {1, 0.6f, 0, 0.25f}, 3},  // Burn's duration is P1
  };
  for (const Case& c : cases) {
    EffectRig rig;
    MonsterBlock& m = rig.Spawn();
    auto row = EffectRig::Row(c.params);
    rig.hits = 0;
    ASSERT_TRUE(m.AddSkillBuff(c.type, &rig.hero, &row, 0));
    // Two seconds outlast every duration in the table, so this also shows that the ticks stop and
    // the effect is gone.
    rig.Step(2);
    EXPECT_EQ(rig.hits, c.ticks) << "effect " << static_cast<int>(c.type);
    // Each tick takes the hero's attack of 10, so Corruption's five ticks leave 950.
    EXPECT_EQ(m.Hp(), 1000 - 10 * c.ticks);
    EXPECT_FALSE(m.ContainsBuff(c.type));
  }
}

TEST(MonsterEffect, AnExplosionHitsOnceWhenAppliedAndItsIconGoesNextFrame) {
  EffectRig rig;
  MonsterBlock& m = rig.Spawn();
  auto row = EffectRig::Row({1, 0});
  rig.hits = 0;
  ASSERT_TRUE(m.AddSkillBuff(BuffType::Explode, &rig.hero, &row, 0));
  // No frame has run since the call, so the hit must come from AddSkillBuff itself.
  EXPECT_EQ(rig.hits, 1);
  EXPECT_TRUE(m.buffController.IsShown(BuffType::Explode));
  // Step runs exactly one frame for this length: its counter starts at 0 and reaches 1/60 after
  // the first pass.
  rig.Step(1.0f / 60);
  EXPECT_FALSE(m.buffController.IsShown(BuffType::Explode));
  rig.Step(1);
  EXPECT_EQ(rig.hits, 1);
}

TEST(MonsterEffect, ImmunityRefusesOnlyControlEffects) {
  EffectRig rig;
  // The passive is put on the row before the spawn, so the monster has it from the start.
  rig.monsterRows[301001]->passiveSkills = {{MonsterPassiveSkillType::Immunity, {}}};
  MonsterBlock& m = rig.Spawn();
  PreActiveBuffPool pool;
  // The loop goes over all the enum's values, so an effect added later is checked against
  // GetIsControlBuff too.
  for (int t = 0; t < kBuffTypeCount; ++t) {
    const auto type = static_cast<BuffType>(t);
    // A row of the effect's own length: chance 1, then halves and ones.
    std::vector<float> params = {1, 0.5f, 1, 0.5f};
    // The buff is borrowed only to ask how many parameters its type reads, and goes straight back
    // to this local pool.
    PreActiveBuff* shape = pool.Pop(type);
    params.resize(static_cast<std::size_t>(shape->paramCount()));
    pool.Push(shape);
    auto row = EffectRig::Row(params);
    EXPECT_EQ(m.AddSkillBuff(type, &rig.hero, &row, 0), !GetIsControlBuff(type)) << "effect " << t;
  }
  // A refused effect must leave no trace: neither a counted stun nor a slow-down.
  EXPECT_EQ(m.Stuns(), 0);
  EXPECT_FLOAT_EQ(m.tempSpeedDown, 0);
}

TEST(MonsterEffect, ApplicationNeedsTheChanceAndALivingMonster) {
  EffectRig rig;
  MonsterBlock& m = rig.Spawn();
  auto never = EffectRig::Row({0, 0.5f, 1});
  auto always = EffectRig::Row({1, 0.5f, 1});
  int refused = 0;
  // One refusal could be luck if the chance were read wrongly, hence twenty tries.
  for (int i = 0; i < 20; ++i) refused += m.AddSkillBuff(BuffType::SlowDown, &rig.hero, &never, 0) ? 0 : 1;
  EXPECT_EQ(refused, 20) << "chance 0";
  EXPECT_TRUE(m.AddSkillBuff(BuffType::SlowDown, &rig.hero, &never, 1)) << "an explicit chance wins over P0";
  Testing::FixedHarm harm;
  // Harm equal to the remaining hit points brings the monster to exactly 0, the border case: a
  // check for below 0 would still take it for alive.
  harm.value = static_cast<float>(m.Hp());
  m.LoseLife(harm, 1);
  ASSERT_EQ(m.Hp(), 0);
  // This row has chance 1, so the refusal can only come from the monster being dead.
  EXPECT_FALSE(m.AddSkillBuff(BuffType::SlowDown, &rig.hero, &always, 0)) << "hit points exactly 0";
}

TEST(MonsterEffect, TheHerosExtraTimeLengthensOnlyItsOwnStuns) {
  struct Case {
    float dizzyAdd;
    float stillStunnedAt, freeAt;
  };
  // The times bracket the expected end from both sides: 1 s without extra time lies between 0.9
  // and 1.1, and 1 + 0.5 s between 1.4 and 1.6.
  for (const Case& c : {Case{0, 0.9f, 1.1f}, Case{0.5f, 1.4f, 1.6f}}) {
    EffectRig rig;
    rig.hero.dizzyAdd = c.dizzyAdd;
    MonsterBlock& m = rig.Spawn();
    auto row = EffectRig::Row({1, 1});  // P1 1 s
    ASSERT_TRUE(m.AddSkillBuff(BuffType::Dizzy, &rig.hero, &row, 0));
    EXPECT_FALSE(m.IsWalking());
    rig.Step(c.stillStunnedAt);
    EXPECT_FALSE(m.IsWalking());
    rig.Step(c.freeAt - c.stillStunnedAt);
    EXPECT_TRUE(m.IsWalking()) << "extra " << c.dizzyAdd;
  }
}

TEST(MonsterEffect, DeathUndoesSlowsAndCursesBeforeTheMonsterIsReused) {
  EffectRig rig;
  MonsterBlock& m = rig.Spawn();
  auto slow = EffectRig::Row({1, 0.5f, 10});
  auto curse = EffectRig::Row({1, 0, 10});  // P2: curse 10 for 10 s
  auto stun = EffectRig::Row({1, 10});
  m.AddSkillBuff(BuffType::SlowDown, &rig.hero, &slow, 0);
  m.AddSkillBuff(BuffType::Curse, &rig.hero, &curse, 0);
  m.AddSkillBuff(BuffType::Freeze, &rig.hero, &stun, 0);
  // All three effects would last 10 s, so whatever is undone right after this call was undone by
  // the death and not by time.
  m.Kill(rig.hero);
  EXPECT_FLOAT_EQ(m.tempSpeedDown, 0);
  EXPECT_FLOAT_EQ(m.curseValue, 0);
  EXPECT_EQ(m.Stuns(), 0);
  // Gives the dead monster time to leave the field and return to the pool, which the next Spawn
  // relies on.
  rig.Step(0.5f);
  MonsterBlock& again = rig.Spawn();
  EXPECT_EQ(&again, &m) << "the pool hands the same object out again";
  EXPECT_FLOAT_EQ(again.tempSpeedDown, 0);
  EXPECT_FALSE(again.buffController.IsShown(BuffType::Curse));
  // The pool having a free SlowDown shows that the effect object was handed back as well as
  // undone.
  EXPECT_GE(rig.manager->buffPool.FreeCount(BuffType::SlowDown), 1u);
}

TEST(MonsterEffect, AnEffectThatKillsWithItsTickLeavesNoEffectBehind) {
  EffectRig rig;
  // Hit points go 25, 15, 5, -5, so the third tick kills, at about 0.2 s.
  rig.monsterRows[301001]->hp = 25;  // three ticks of 10
  MonsterBlock& m = rig.Spawn();
  auto burn = EffectRig::Row({1, 5, 0, 0.1f});
  auto slow = EffectRig::Row({1, 0.5f, 10});
  m.AddSkillBuff(BuffType::Burn, &rig.hero, &burn, 0);
  m.AddSkillBuff(BuffType::SlowDown, &rig.hero, &slow, 0);
  // After 0.5 s Burn (5 s) and the slow-down (10 s) would both still be running, so only the death
  // can have ended them. It comes from within an effect's own tick, the case in which a clean-up
  // could miss something.
  rig.Step(0.5f);
  EXPECT_LE(m.Hp(), 0);
  EXPECT_FALSE(m.ContainsBuff(BuffType::Burn));
  EXPECT_FLOAT_EQ(m.tempSpeedDown, 0);
}

TEST(MonsterEffect, TheListFormKeepsItsOwnCopyOfTheCallersList) {
  EffectRig rig;
  MonsterBlock& m = rig.Spawn();
  std::vector<float> params{1, 0.5f, 0.2f};  // slow 0.5 for 0.2 s
  ASSERT_TRUE(m.AddSkillBuff(BuffType::SlowDown, &rig.hero, params));
  EXPECT_FLOAT_EQ(m.tempSpeedDown, 0.5f);
  rig.Step(0.5f);  // ended and recycled
  EXPECT_FLOAT_EQ(m.tempSpeedDown, 0);
  EXPECT_EQ(params, (std::vector<float>{1, 0.5f, 0.2f})) << "the caller may apply its list again";
  // The second application has to work from the same list after the first effect has been
  // recycled. Had the effect taken or emptied the list, this one would have no values.
  EXPECT_TRUE(m.AddSkillBuff(BuffType::SlowDown, &rig.hero, params));
  EXPECT_FLOAT_EQ(m.tempSpeedDown, 0.5f);
}

TEST(SkillParam, AShortRowReadsZeroAndIsReportedOnce) {
  ::Testing::ExpectErrorLines({"skill 100777", "skill parameter 0 is read from a missing skill row"});
  auto row = EffectRig::Row({0.5f, 2.5f}, 100777);
  EXPECT_FLOAT_EQ(SkillParam(&row, 1), 2.5f);
  // Capturing starts after the valid read, so the count below covers only the two reads past the
  // end of the row.
  Engine::Log::Capture log;
  EXPECT_EQ(SkillParam(&row, 3), 0.0f);
  EXPECT_EQ(SkillParam(&row, 4), 0.0f);
  EXPECT_EQ(log.Count("skill 100777"), 1) << "one line per row: " << log.Text();
  EXPECT_EQ(SkillParam(nullptr, 0), 0.0f);
  EXPECT_EQ(SkillParamRounded(&row, 1), 2) << "halves to the even neighbour";
  // A different id, as the reports are counted by row. With 2.5 giving 2 and 3.5 giving 4, the
  // pair rules out both plain rounding up and cutting off.
  auto odd = EffectRig::Row({3.5f}, 100778);
  EXPECT_EQ(SkillParamRounded(&odd, 0), 4);
}

TEST(SkillParam, AnEffectWithTooFewParametersRunsOnZeroAndSaysSo) {
  ::Testing::ExpectErrorLines({"skill 100779"});
  EffectRig rig;
  MonsterBlock& m = rig.Spawn();
  auto shortRow = EffectRig::Row({1}, 100779);  // a SlowDown reads P1 and P2
  Engine::Log::Capture log;
  // P0 is present, so the chance of 1 still applies the effect. The missing P1 and P2 read as 0: a
  // slow-down of 0 for 0 s.
  EXPECT_TRUE(m.AddSkillBuff(BuffType::SlowDown, &rig.hero, &shortRow, 0));
  EXPECT_TRUE(log.Contains("技能参数有误，请检查")) << log.Text();
  EXPECT_FLOAT_EQ(m.tempSpeedDown, 0);
  rig.Step(0.1f);
  EXPECT_FALSE(m.ContainsBuff(BuffType::SlowDown)) << "a duration of 0 ends it at once";
}

}  // namespace
}  // namespace Game
