// The hero combat base: attack power by collection level, merge grade and bonuses; the attack
// timer with bursts and cooling; the guard against stacked slow-downs; the pool; the roster.
#include <gtest/gtest.h>

#include <memory>

#include "units/heroes/BaseHero.h"
#include "units/heroes/HeroManager.h"

namespace Game {
namespace {

// Checks the numbers behind a hero's attacks, with no monsters or weapons. CountingHero replaces
// the area test with a note of the time, so the timer's rhythm can be read as a list of seconds.
// HeroRig makes such heroes from three timing values, and Run feeds them fixed frames. The last
// tests cover the hero pool and the battle roster directly.
struct CountingHero : BaseHero {
  using BaseHero::BaseHero;
  std::vector<float> checks;  // battle seconds of every area test
  float now = 0;
  void CheckAttack() override { checks.push_back(now); }
};

// Owns the row and the manager that its heroes refer to, so it must outlive every hero that Make
// returns.
struct HeroRig {
  GameClient::HeroData data;
  HeroManager heroes;
  HeroRig(float intervals, float cooling, int coolingCount) {
    data.ID = 200001;
    data.allAttack = {10, 12, 14};
    data.intervals = intervals;
    data.cooling = cooling;
    data.coolingCount = coolingCount;
    // The default roster does not include 200001, yet the bonuses set for that id in the tests
    // below still reach its hero.
    heroes.Init({});
  }
  std::unique_ptr<CountingHero> Make(int collectionLevel = 1) {
    auto hero = std::make_unique<CountingHero>(200001, &data, collectionLevel, heroes, HeroTargets{});
    hero->position = [] { return BoardVec2{0, 0}; };
    hero->OnEnable();
    return hero;
  }
  static std::vector<float> Run(CountingHero& hero, float seconds) {
    // Frames of 1/64 s add up exactly, so the rhythm is not blurred by rounding.
    for (int frame = 1; frame <= static_cast<int>(seconds * 64); ++frame) {
      // Set before the update, because CheckAttack reads it from inside that call; set afterwards,
      // every time would be one frame early.
      hero.now = static_cast<float>(frame) / 64;
      hero.CheckAttackUpdate(1.0f / 64);
    }
    return hero.checks;
  }
};

void ExpectTimes(const std::vector<float>& got, const std::vector<float>& want) {
  // Running longer than the list is allowed, so later checks are ignored. Too few checks leave
  // this helper before the loop could read past the end.
  ASSERT_GE(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << "check " << i;
}

TEST(BaseHero, AttackIsCollectionAttackTimesTheGradeFactorTimesTheBonuses) {
  HeroRig rig(1, 0, 0);
  // Collection level 3 picks the third entry of allAttack, 14. The factor for grade 7 is 35, which
  // gives 490.
  auto hero = rig.Make(3);
  hero->grade = 1;
  EXPECT_EQ(hero->attack(), 0.0f) << "grade-1 heroes do not fight";
  hero->grade = 7;
  EXPECT_EQ(hero->attack(), 14.0f * 35);
  hero->grade = 2;
  rig.heroes.SetSkillAttackUp(200001, 0.3f);
  rig.heroes.AddAttackUp(200001, 0.05f);
  rig.heroes.AddAttackUp(200001, 0.05f);
  EXPECT_FLOAT_EQ(rig.heroes.GetAttackUp(200001), 0.4f);
  rig.heroes.allAttackUp = 0.1f;
  hero->ChangeTempAttack(0.5f);
  // The bonuses are added together before they multiply: 1 + 0.5 + 0.4 + 0.1 = 2, so 14 becomes
  // 28. The 0.4 is the skill's 0.3 plus two additions of 0.05, and grade 2 has factor 1.
  EXPECT_FLOAT_EQ(hero->attack(), 14.0f * (1 + 0.5f + 0.4f + 0.1f));
}

TEST(BaseHero, TheAttackTimerKeepsItsRhythm) {
  struct Case {
    float intervals, cooling;
    int coolingCount;
    std::vector<float> times;
  };
  // The count changes where cooling falls. With 3 it follows each burst, and the next burst opens
  // as soon as it ends: 1.5 + 2 = 3.5. With 1 it is part of every wait, even the first: 1 + 2 = 3.
  // With 0 only the first check waits for the interval, and the later ones come 2 s apart.
  const Case cases[] = {
      {0.5f, 2, 3, {0.5f, 1.0f, 1.5f, 3.5f, 4.0f, 4.5f}},  // bursts of three, then 2 s cooling
      {1.0f, 2, 1, {3.0f, 6.0f}},                          // interval + cooling
      {0.5f, 2, 0, {0.5f, 2.5f, 4.5f}},                    // the first after intervals, then cooling
      {0.75f, 0, 0, {0.75f, 1.5f, 2.25f}},
  };
  for (const Case& c : cases) {
    HeroRig rig(c.intervals, c.cooling, c.coolingCount);
    auto hero = rig.Make();
    ExpectTimes(HeroRig::Run(*hero, 7), c.times);
  }
}

TEST(BaseHero, SpeedBonusesShortenTheIntervalButStackedSlowsAreBounded) {
  HeroRig rig(1, 0, 0);
  auto hero = rig.Make();
  rig.heroes.SetSkillSpeedUp(200001, 0.25f);
  rig.heroes.allSpeedUp = 0.25f;
  EXPECT_FLOAT_EQ(hero->attackIntervalTime(), 1.0f / 1.5f);
  rig.heroes.SetSkillSpeedUp(200001, 0.25f);  // set, not added
  EXPECT_FLOAT_EQ(hero->attackIntervalTime(), 1.0f / 1.5f);
  // The sum would be 1 + 0.25 + 0.25 - 5 = -3.5, and dividing by it would give a negative
  // interval. The denominator stops at its minimum instead.
  hero->ChangeTempAttackSpeed(-5);  // stacked slow-downs
  EXPECT_FLOAT_EQ(hero->attackIntervalTime(), 1.0f / BaseHero::kMinSpeedDenominator);
  // Far more than any interval, so an attack is overdue and only the zero frame time holds it
  // back.
  hero->tempTime = 100;
  hero->CheckAttackUpdate(0);  // paused: scaled time 0
  EXPECT_TRUE(hero->checks.empty()) << "a paused battle never attacks";
}

TEST(HeroPool, APushedHeroComesBackClean) {
  HeroRig rig(1, 0, 0);
  int made = 0;
  rig.heroes.pool.SetFactory([&](int id) -> std::unique_ptr<BaseHero> {
    // An id the factory does not know yields null, and Pop passes that on, as the last check
    // shows.
    if (id != 200001) return nullptr;
    ++made;
    return std::make_unique<BaseHero>(id, &rig.data, 1, rig.heroes, HeroTargets{});
  });
  BaseHero* hero = rig.heroes.pool.Pop(200001);
  ASSERT_NE(hero, nullptr);
  hero->grade = 5;
  int attacks = 0;
  hero->BlockHero::OnAttack.Register({&attacks, [&] { ++attacks; }});
  rig.heroes.pool.Push(hero);
  // The same object comes back without a second call to the factory, so grade and handlers from
  // its former use must be reset. The handler here captures locals of this test.
  EXPECT_EQ(rig.heroes.pool.Pop(200001), hero);
  EXPECT_EQ(hero->grade, 1);
  EXPECT_TRUE(hero->BlockHero::OnAttack.Empty());
  EXPECT_EQ(made, 1);
  EXPECT_EQ(rig.heroes.pool.Pop(999), nullptr);
}

TEST(HeroManager, TheRosterDefaultsAndCountsHeroSkills) {
  HeroManager heroes;
  heroes.Init({});
  EXPECT_EQ(heroes.HeroID(), (std::array<int, 4>{200007, 200006, 200003, 200004}));
  GameClient::HeroData archer;
  archer.ID = 200001;
  // Only slot 0 is given; the other slots keep their default heroes.
  heroes.Init({{0, &archer}});
  EXPECT_EQ(heroes.HeroID()[0], 200001);
  EXPECT_EQ(heroes.HeroID()[1], 200006);
  GameClient::SkillData skill;
  skill.SkillID = 201001;
  skill.SkillType = 200001;
  int refreshed = 0;
  heroes.onHeroSkill = [&](int, const GameClient::SkillData&) { ++refreshed; };
  heroes.AddSkill(skill);
  heroes.AddSkill(skill);
  // The same skill id under a hero outside the roster: it is neither counted nor announced, so
  // three calls give two refreshes.
  skill.SkillType = 200010;  // not in the battle
  heroes.AddSkill(skill);
  EXPECT_EQ(heroes.GetUnlockedSkillCount(200001, 201001), 2);
  EXPECT_EQ(heroes.GetUnlockedSkillCount(200010, 201001), 0);
  EXPECT_EQ(refreshed, 2);
  // Grade 0 gives 0, and grade 9 gives the same 35 as grade 7.
  EXPECT_EQ(HeroManager::GetLevelUpAttack(0), 0);
  EXPECT_EQ(HeroManager::GetLevelUpAttack(9), 35);
}

}  // namespace
}  // namespace Game
