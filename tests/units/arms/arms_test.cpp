// Weapons: contacts on entry only (several colliders, rotated boxes), paths and lives of the
// kinds, pools that grow and exist only for battle heroes, and the launch stamp that keeps a
// removed hero's handlers from running.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/units/monsters/MonsterTestSupport.h"
#include "units/arms/ArmsManager.h"
#include "units/heroes/HeroManager.h"

namespace Game {
namespace {

// Exercises the weapon life cycle through ArmsManager: Launch takes a weapon from its pool, the
// test sets its fields and binds a hero method, Start puts it in play, and Update moves it until
// it recycles or begins its exit. ShootingHero records what the bound handlers report, so a test
// reads contacts and farewells from the hero rather than from the weapon. ArmsRig puts the hero, a
// real monster field and the pools together and steps them in one loop. Fields such as time, dir
// or rotateCount go in between Launch and Start.
struct ShootingHero : BaseHero {
  GameClient::HeroData row;
  std::vector<MonsterBlock*> hit;
  int disappeared = 0;
  explicit ShootingHero(HeroManager& heroes) : BaseHero(200001, nullptr, 1, heroes, HeroTargets{}) {
    row.ID = 200001;
    row.allAttack = {10};
    row.intervals = 1;
    row.attackAniTime = 8;
    // The base is built before the row member exists, so it gets nullptr first and the row's
    // address here. The pointer refers into this object, so a copy would still point at the
    // original's row.
    heroData = &row;
    grade = 4;
    position = [] { return BoardVec2{0, 0}; };
  }
  void OnArrow(MonsterBlock* m, Arrow*) { hit.push_back(m); }
  void OnSpin(MonsterBlock* m) { hit.push_back(m); }
  void OnStorm(MonsterBlock* m, Sandstorm*) { hit.push_back(m); }
  void OnGone() { ++disappeared; }
};

struct ArmsRig : Testing::MonsterRig {
  HeroManager heroes;
  ShootingHero hero{heroes};
  // Declared after the hero and the hero manager, so it is destroyed before them. It also reads
  // world and manager, which the base class has already built.
  ArmsManager arms{ArmsWorld{&world, manager->MonsterTag(), manager.get()}};
  ArmsRig() {
    monsterRows[301001]->hp = 100000;
    monsterRows[301001]->moveSpeed = 10000;  // stands (almost) still
    manager->StartAttack(1);
    arms.InitPool({200001, 200002, 200004, 200008});
  }
  // Monsters and weapons together, frame by frame.
  void Frames(int n) {
    // Monsters step first, so the weapons meet them where they stand in this frame, not where they
    // stood in the last one.
    for (int i = 0; i < n; ++i) {
      Step(1.0f / 60);
      arms.Update(1.0f / 60);
    }
  }
  // Launches a storm that reports to the hero. A time of 0 means it has no end of its own and
  // stays until it is recycled; a positive time is its life in seconds.
  Sandstorm* Storm(Engine::Vec2 at, float time) {
    Sandstorm* s = arms.Launch(*arms.sandstormPool, hero, at);
    s->time = time;
    ArmsManager::Bind(s->OnTriggerMonster, *s, hero, &ShootingHero::OnStorm);
    arms.Start(*s);
    return s;
  }
};

Engine::Vec2 At(const MonsterBlock& m) { return {m.Position().x, m.Position().y}; }

TEST(Arms, AMonsterIsReportedWhenItEntersNotWhileItStays) {
  ArmsRig rig;
  MonsterBlock& m = rig.Spawn();
  Sandstorm* storm = rig.Storm(At(m), 0);
  rig.Frames(60);
  EXPECT_EQ(rig.hero.hit.size(), 1u) << "a second of standing inside is one contact";
  storm->SetPosition(At(m).x + 400, At(m).y);  // it leaves
  // The storm needs frames away from the monster so that the contact is dropped; only then does
  // the return count as a new entry.
  rig.Frames(2);
  storm->SetPosition(At(m).x, At(m).y);  // and comes back
  rig.Frames(2);
  EXPECT_EQ(rig.hero.hit.size(), 2u);
  // The sandstorm pool starts with three. These two endless storms, far below the monster, use up
  // the rest, so the next launch must hand back the one recycled below.
  rig.Storm({0, -900}, 0);
  rig.Storm({0, -900}, 0);  // the pool's other two are out
  storm->Recycle();
  // No frame runs between Recycle and this launch, so the old contact has to be cleared by the
  // recycling or launching itself. If it survived, the third hit below would not be reported.
  Sandstorm* again = rig.Storm(At(m), 0);
  ASSERT_EQ(again, storm) << "the only free one";
  EXPECT_EQ(again->ContactCount(), 0u) << "a recycled weapon keeps no contact";
  rig.Frames(1);
  EXPECT_EQ(rig.hero.hit.size(), 3u);
}

// Each blade enters the monster once per turn, so the expected hits are count times rotateCount:
// two blades over two turns give 4.
TEST(Arms, SpinningBladesHitOncePerPass) {
  struct Case {
    int count, rotateCount;
    bool bat;
    size_t hits;
  };
  const Case cases[] = {
      {1, 1, false, 1}, {2, 1, false, 2}, {1, 2, false, 2}, {2, 2, false, 4},  // axes
      {1, 1, true, 1},  {3, 1, true, 3},  {2, 2, true, 4},                     // bats
  };
  for (const Case& c : cases) {
    ArmsRig rig;
    MonsterBlock& m = rig.Spawn();
    // The monster stands 190 units from the hero at 150 degrees, between two blades at the start,
    // so every blade enters it once per turn.
    const Engine::Vec2 at{At(m).x + 164.5f, At(m).y - 95};
    SpinArms* spin = nullptr;
    if (c.bat) {
      spin = rig.arms.Launch(*rig.arms.batPool, rig.hero, at);
    } else {
      spin = rig.arms.Launch(*rig.arms.axPool, rig.hero, at);
    }
    spin->count = c.count;
    spin->size = 1;
    spin->rotateCount = c.rotateCount;
    // The time covers all turns together, not one turn: with rotateCount 2 the blades cover 720
    // degrees in these 2 s.
    spin->rotateTime = 2;
    ArmsManager::Bind(spin->OnTriggerMonster, *spin, rig.hero, &ShootingHero::OnSpin);
    rig.arms.Start(*spin);
    // 150 frames are 2.5 s, half a second more than the turns take, so a blade that kept spinning
    // would add hits or still be shown.
    rig.Frames(150);
    EXPECT_FALSE(spin->IsShown()) << "it ends after its turns";
    EXPECT_EQ(rig.hero.hit.size(), c.hits) << (c.bat ? "bats " : "axes ") << c.count << " x " << c.rotateCount;
  }
}

TEST(Arms, PathsAndLivesEndWhereTheyShould) {
  ArmsRig rig;
  // An arrow straight down recycles itself as soon as it passes the bottom limit.
  Arrow* arrow = rig.arms.Launch(*rig.arms.arrowPool, rig.hero, {0, BaseArms::minY + 100});
  arrow->dir = {0, -1};
  rig.arms.Start(*arrow);
  // That leaves 17.1 of the 100 units above the limit. The next 0.03 s moves the arrow about 24.9
  // more, which takes it past.
  rig.arms.Update(0.1f);  // 82.9 units
  EXPECT_TRUE(arrow->IsShown());
  rig.arms.Update(0.03f);
  EXPECT_FALSE(arrow->IsShown());

  // A clod of range 4 launched at y 0 upwards goes at 466.2.
  Clod* clod = rig.arms.Launch(*rig.arms.clodPool, rig.hero, {0, 0});
  clod->dis = 4;
  clod->dir = {0, 1};
  rig.arms.Start(*clod);
  EXPECT_FLOAT_EQ(clod->MaxY(), 466.2f);
  while (clod->IsShown() && clod->Position().y <= 466.2f) rig.arms.Update(0.01f);
  // The loop above stops when the clod is hidden or when it has passed its limit, so a clod that
  // flies on too far is still shown here and fails.
  EXPECT_FALSE(clod->IsShown());

  // An axe of two turns in 0.5 s is back in its pool after 0.5 s.
  Ax* ax = rig.arms.Launch(*rig.arms.axPool, rig.hero, {0, 0});
  ax->rotateCount = 2;
  ax->rotateTime = 0.5f;
  rig.arms.Start(*ax);
  for (int i = 0; i < 29; ++i) rig.arms.Update(1.0f / 60);
  EXPECT_TRUE(ax->IsShown());
  // 29 of the 30 frames in 0.5 s have run: 720 * 29 / 30 = 696 degrees. The next frame completes
  // the second turn.
  EXPECT_NEAR(ax->Turned(), 696, 1);
  rig.arms.Update(1.0f / 60);
  EXPECT_FALSE(ax->IsShown());

  // A sandstorm of time 0 stays; one of 2 s goes after 2 s.
  Sandstorm* stays = rig.Storm({0, 0}, 0);
  Sandstorm* goes = rig.Storm({0, 0}, 2);
  for (int i = 0; i < 119; ++i) rig.arms.Update(1.0f / 60);
  EXPECT_TRUE(goes->IsShown());
  // 119 frames are just short of 2 s. Two frames' worth in one step ends at about 2.017 s, so
  // rounding in the summed time cannot leave the storm a hair under its life.
  rig.arms.Update(2.0f / 60);
  EXPECT_FALSE(goes->IsShown());
  EXPECT_TRUE(stays->IsShown());
  rig.arms.RecycleAll();
  EXPECT_FALSE(stays->IsShown()) << "the end of the fight takes every weapon back";
}

TEST(Arms, ABlisterRisesItsDistanceAndEndsOnce) {
  HeroManager heroes;
  // An empty world is enough, because a blister launched with LaunchFree has no hero and this test
  // needs no monsters.
  ArmsManager arms{ArmsWorld{}};
  arms.InitPool({200007, 0, 0, 0});
  Blister* blister = arms.LaunchFree(*arms.blisterPool, {0, 0});
  blister->speed = 0.1f;
  blister->distance = 6;
  int ends = 0;
  blister->OnEnd.Register({&ends, [&ends](Blister*) { ++ends; }});
  arms.Start(*blister);
  for (int i = 0; i < 30; ++i) arms.Update(0.01f);
  // 0.3 s is half of the rise. The 40 steps that follow bring the total to 0.7 s, past the end at
  // 0.6 s, so a second OnEnd would show up in the count.
  EXPECT_NEAR(blister->Position().y, 673.4f / 2, 0.5f);
  for (int i = 0; i < 40; ++i) arms.Update(0.01f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(blister->IsShown());
}

TEST(Arms, PoolsExistForBattleHeroesAndGrowOnDemand) {
  ArmsRig rig;
  // A pool pointer is null when no hero of the battle uses that weapon, so it has to be tested
  // before use outside a known roster.
  EXPECT_TRUE(rig.arms.arrowPool);
  EXPECT_FALSE(rig.arms.poisonGasPool) << "no Mummy in this battle";
  EXPECT_FALSE(rig.arms.smokeBombPool);
  EXPECT_EQ(rig.arms.sandstormPool->Made(), 3u);
  std::vector<Arrow*> flying;
  for (int i = 0; i < 11; ++i) {
    flying.push_back(rig.arms.Launch(*rig.arms.arrowPool, rig.hero, {0, 0}));
    rig.arms.Start(*flying.back());
  }
  EXPECT_EQ(rig.arms.arrowPool->Made(), 11u) << "the eleventh is made new";
  rig.arms.RecycleAll();
  EXPECT_EQ(rig.arms.arrowPool->FreeCount(), 11u) << "and stays in the pool";
}

// The object is enabled again before the arrow arrives, so asking whether the hero is enabled
// would not tell the two lives apart. The stamp taken at launch has to differ after the disable.
TEST(Arms, AHeroThatLeftTheBoardNoLongerHandlesItsWeapons) {
  ArmsRig rig;
  MonsterBlock& m = rig.Spawn();
  Arrow* arrow = rig.arms.Launch(*rig.arms.arrowPool, rig.hero, {At(m).x, At(m).y - 300});
  arrow->dir = {0, 1};
  ArmsManager::Bind(arrow->OnTriggerMonster, *arrow, rig.hero, &ShootingHero::OnArrow);
  rig.arms.Start(*arrow);
  rig.hero.OnDisable();  // its block went back to the pool mid-flight
  rig.hero.OnEnable();   // and the object serves a new block
  rig.Frames(60);
  EXPECT_TRUE(rig.hero.hit.empty()) << "the stale handler does nothing";
  EXPECT_FALSE(arrow->IsShown()) << "but the weapon goes back to its pool";
}

TEST(Arms, ASingleBatSaysGoodbyeOnceAlsoWhenItsHeroIsGone) {
  ArmsRig rig;
  // The stale round comes last because it disables the hero and nothing enables it again. The
  // counter is reset each round, so the first farewell does not leak into the second.
  for (bool stale : {false, true}) {
    rig.hero.disappeared = 0;
    SingleBat* bat = rig.arms.Launch(*rig.arms.singleBatPool, rig.hero, {0, 0});
    bat->time = 3;
    ArmsManager::Bind(bat->OnDisappear, *bat, rig.hero, &ShootingHero::OnGone);
    rig.arms.Start(*bat);
    EXPECT_EQ(bat->Skin(), 2) << "grade 4: the middle tier";
    if (stale) rig.hero.OnDisable();
    rig.arms.RecycleAll();  // the fight ends
    EXPECT_FALSE(bat->IsShown());
    EXPECT_EQ(rig.hero.disappeared, stale ? 0 : 1);
  }
}

TEST(Arms, FistsAndBatsLeaveOnTheBattleClockAndAreBackInTheirPoolOnlyAfterwards) {
  struct Case {
    const char* kind;
    float life, exit;
  };
  const Case cases[] = {{"Fist", Fist::kLife, Fist::kExit}, {"Bat", 0.5f, Bat::kExit}, {"SingleBat", 1, SingleBat::kExit}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ArmsRig rig;
    // Replaces the rig's roster so that the fist pool exists beside the two bat pools.
    rig.arms.InitPool({200005, 200008, 0, 0});
    MonsterBlock& m = rig.Spawn();
    const std::string kind = c.kind;
    const Engine::Vec2 away{At(m).x, At(m).y - 600};  // out of reach while it lives
    BaseArms* arms = nullptr;
    // The three pools have different types, so the free count is read through a function that
    // hides which pool it is.
    std::function<std::size_t()> freeNow;
    if (kind == "Fist") {
      arms = rig.arms.Launch(*rig.arms.fistPool, rig.hero, away);
      freeNow = [&rig] { return rig.arms.fistPool->FreeCount(); };
    } else if (kind == "Bat") {
      auto* bat = rig.arms.Launch(*rig.arms.batPool, rig.hero, away);
      bat->rotateTime = c.life;
      ArmsManager::Bind(bat->OnTriggerMonster, *bat, rig.hero, &ShootingHero::OnSpin);
      arms = bat;
      freeNow = [&rig] { return rig.arms.batPool->FreeCount(); };
    } else {
      auto* bat = rig.arms.Launch(*rig.arms.singleBatPool, rig.hero, away);
      bat->time = c.life;
      ArmsManager::Bind(bat->OnTriggerMonster, *bat, rig.hero, &ShootingHero::OnSpin);
      ArmsManager::Bind(bat->OnDisappear, *bat, rig.hero, &ShootingHero::OnGone);
      arms = bat;
      freeNow = [&rig] { return rig.arms.singleBatPool->FreeCount(); };
    }
    // Taken after Launch, so the weapon is already missing from it. Its return must therefore show
    // as free + 1.
    const std::size_t free = freeNow();
    auto alpha = [&] {
      std::vector<ArmsPicture> pictures;
      arms->Pictures(pictures);
      return pictures.empty() ? -1.0f : pictures.front().alpha;
    };
    rig.arms.Start(*arms);
    const int lifeFrames = static_cast<int>(c.life * 100);
    for (int i = 0; i < lifeFrames; ++i) rig.arms.Update(0.01f);
    // One step beyond the life, so that rounding in the added hundredths cannot keep the weapon
    // alive.
    rig.arms.Update(0.01f);
    ASSERT_FALSE(arms->IsShown()) << "its life is the same as without an exit";
    EXPECT_TRUE(arms->IsLeaving());
    EXPECT_EQ(rig.hero.disappeared, kind == "SingleBat" ? 1 : 0) << "the hero hears of it at once";
    EXPECT_EQ(freeNow(), free) << "not yet back in the pool";
    EXPECT_EQ(rig.arms.Active().size(), 1u) << "still drawn";
    const float first = alpha();
    // The weapon now overlaps the monster, so the empty hit list below proves that contacts are
    // off during the exit, not merely that nothing was near.
    arms->SetPosition(At(m).x, At(m).y);  // right on the monster while it leaves
    for (int i = 0; i < 100; ++i) rig.arms.Update(0);  // the battle paused
    EXPECT_TRUE(arms->IsLeaving()) << "the exit waits for the battle clock";
    // Stops a frame short of the exit's length; the two frames further down carry it over the end.
    rig.Frames(static_cast<int>(c.exit * 60) - 1);
    EXPECT_TRUE(arms->IsLeaving());
    EXPECT_LT(alpha(), first) << "it fades";
    EXPECT_TRUE(rig.hero.hit.empty()) << "a leaving weapon touches nothing";
    EXPECT_EQ(arms->ContactCount(), 0u);
    rig.Frames(2);
    EXPECT_FALSE(arms->IsDrawn());
    EXPECT_EQ(freeNow(), free + 1);
    EXPECT_TRUE(rig.arms.Active().empty());
    EXPECT_EQ(rig.hero.disappeared, kind == "SingleBat" ? 1 : 0);
  }
}

TEST(Arms, TheEndOfAFightLetsExitsPlayAndANewBattleCutsThemShort) {
  ArmsRig rig;
  rig.arms.InitPool({200008, 0, 0, 0});
  Bat* bat = rig.arms.LaunchFree(*rig.arms.batPool, {0, 0});
  rig.arms.Start(*bat);
  // For a bat this starts the exit instead of putting it straight back, so it is neither free nor
  // gone.
  rig.arms.RecycleAll();
  EXPECT_TRUE(bat->IsLeaving());
  Bat* next = rig.arms.LaunchFree(*rig.arms.batPool, {0, 0});
  EXPECT_NE(next, bat) << "a leaving weapon is not launched again";
  rig.arms.Start(*next);
  std::vector<ArmsPicture> pictures;
  next->Pictures(pictures);
  EXPECT_FLOAT_EQ(pictures.front().alpha, 1) << "the new one is not leaving";
  // At this point one bat is leaving and another is in full flight; setting up the pools again
  // must clear both from the active list at once.
  rig.arms.InitPool({200008, 0, 0, 0});
  EXPECT_TRUE(rig.arms.Active().empty());
}

TEST(Arms, ASmokeBombTouchedByABurningMonsterBurnsFromThenOn) {
  HeroManager heroes;
  ArmsRig rig;
  rig.arms.InitPool({200009, 0, 0, 0});
  MonsterBlock& m = rig.Spawn();
  // Starts 400 units away, so there is no contact before the handler is registered and the monster
  // burns.
  SmokeBomb* bomb = rig.arms.Launch(*rig.arms.smokeBombPool, rig.hero, {At(m).x + 400, At(m).y});
  rig.arms.Start(*bomb);
  std::vector<bool> slowing;
  // Records the flag at the moment of contact. The single false expected below means the bomb had
  // already stopped slowing when its handler ran.
  bomb->OnTriggerMonster.Register({&slowing, [&slowing](MonsterBlock*, SmokeBomb* b) { slowing.push_back(b->isSpeedDown); }});
  GameClient::SkillData burn;
  burn.Param = {1, 10, 0, 5};
  ASSERT_TRUE(m.AddSkillBuff(BuffType::Burn, &rig.hero, &burn, 0));
  bomb->SetPosition(At(m).x, At(m).y);
  rig.Frames(1);
  EXPECT_EQ(slowing, std::vector<bool>{false});
  EXPECT_TRUE(bomb->IsFireShown());
}

}  // namespace
}  // namespace Game
