// Monster passive skills against the heroes' board (which heroes, how often, what they do) and
// summons by cycle and on death (where, when, and which monsters may call).
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/board/model/TextBoard.h"
#include "tests/units/monsters/MonsterTestSupport.h"

namespace Game {
namespace {

using GameClient::MonsterBirthArea;
using GameClient::MonsterMovePath;
using GameClient::MonsterPassiveSkillType;
using GameClient::SummonerType;
using Testing::FixedHarm;

// The rig's base makes only row 301001. Rows for these two ids exist once Caller has run.
constexpr int kCaller = 301009;
constexpr int kCalled = 301010;

// Stands in for the real board acts and only notes them, so the same heroes are still there when a
// passive fires again.
struct RecordingTargets : PassiveTargets {
  struct Act {
    char kind;  // 'R'emove, 'T'rap, 'S'peed
    CellPos cell;
    float value = 0, seconds = 0;
  };
  std::vector<Act> acts;
  void RemoveHero(CellPos cell) override { acts.push_back({'R', cell}); }
  void TrapHero(CellPos cell) override { acts.push_back({'T', cell}); }
  void ChangeHeroSpeed(CellPos cell, float value, float seconds) override {
    acts.push_back({'S', cell, value, seconds});
  }
};

// Fighting heroes at (4, 13) and (5, 10); a level-1 hero and a coin that do not fight.
constexpr const char* kBoard =
    ". . . . . .\n"
    ". . . . . .\n"
    ". . A2 . . .\n"
    ". . . . . .\n"
    "c . B . . .\n"
    ". C3 . . . .";

struct SkillsRig : Testing::MonsterRig {
  RecordingTargets targets;
  int passives = 0;

  explicit SkillsRig(const char* text = kBoard) {
    std::string error;
    EXPECT_TRUE(TextBoard::Load(board, text, &error)) << error;
    // The base constructor has already called Init with the board alone. This second call adds the
    // recorder that the passives act on.
    manager->Init(&board, &targets);
    // Counts how often a passive plays, apart from the acts on heroes: one slow-down plays once
    // but acts on several heroes, or on none.
    manager->OnPassive.Register({this, [this](MonsterBlock&, MonsterPassiveSkillType, CellPos) { ++passives; }});
  }
  // Sets up both rows and returns the caller's for further changes. The `count` monsters of one
  // call start spread over totalTime: 3 over 0.6 s start 0.2 s apart.
  GameClient::MonsterData& Caller(SummonerType type, float time, int count, float totalTime, int area = 0,
                                  int minY = 0, int maxY = 0) {
    // The reference survives the second AddMonster because the map holds pointers to the rows.
    // Calling Caller twice on one rig would replace the row and leave an earlier reference
    // dangling.
    GameClient::MonsterData& row = AddMonster(kCaller, MonsterBirthArea::Front, MonsterMovePath::Front);
    GameClient::SummonerData s;
    s.monsterID = kCalled;
    s.summonerType = type;
    s.time = time;
    s.count = count;
    s.totalTime = totalTime;
    s.summonerArea = area;
    s.minY = minY;
    s.maxY = maxY;
    row.summonerData = s;
    AddMonster(kCalled, MonsterBirthArea::Front, MonsterMovePath::Front);
    return row;
  }
  // A wave monster of `id` born in row `y`, placed on its first cell.
  MonsterBlock& Wave(int id, int y) {
    // Unlike Spawn, which calls the monster directly, this sends it as a troop of day 1. The
    // difference matters because only wave monsters summon by cycle. The troop has to be in the
    // level row before EnterFight.
    auto troop = std::make_shared<GameClient::TroopData>();
    troop->monsterData.Set(id, 1);
    troop->minY = troop->maxY = y;
    Level().troopData = {troop};
    EnterFight();
    while (manager->CurMonsters().empty() || !manager->CurMonsters().front()->IsStartMove()) Frame();
    // The wait above ends once the first monster has begun to move, so times in the tests count
    // from the start of its walk.
    return *manager->CurMonsters().front();
  }
  // Updates through the manager, as a wave needs, while the base rig's Step updates the monsters
  // itself. Tests that use Wave go on with Frames, the others with Step.
  void Frame() {
    manager->Update(1.0f / 60);
    flow.Update(1.0f / 60, 1.0f / 60);
  }
  void Frames(float seconds) {
    // Half a frame is added before the cut to a whole number, so a product just under a whole
    // number does not lose a frame: 1.9 s gives 114 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
  }
  std::vector<MonsterBlock*> Called() const {
    std::vector<MonsterBlock*> out;
    for (MonsterBlock* m : manager->CurMonsters())
      if (m->ID() == kCalled) out.push_back(m);
    return out;
  }
};

TEST(MonsterPassive, FightingHeroesAreTheLevelTwoHeroesOfThePlayAreaBottomRowFirst) {
  SkillsRig rig;
  rig.manager->StartAttack(1);
  // Text column 0 is map column 3 and text row 0 is row 8, so C3 (column 1, row 5) is (4, 13) and
  // A2 (column 2, row 2) is (5, 10). Rows grow downwards, which puts C3 first.
  EXPECT_EQ(rig.Spawn().GetHeroBlocks(), (std::vector<CellPos>{{4, 13}, {5, 10}}));
}

TEST(MonsterPassive, EachTimedPassiveActsOnFightingHeroesWhenItsPeriodHasPassed) {
  struct Case {
    MonsterPassiveSkillType type;
    std::vector<float> params;
    char kind;
    std::size_t heroesActedOn;
  };
  // The first parameter is the period in seconds. Removing and trapping pick one hero per firing,
  // while the slow-down takes both, with its amount and duration as the next two parameters.
  const Case cases[] = {
      {MonsterPassiveSkillType::RemoveHero, {2}, 'R', 1},
      {MonsterPassiveSkillType::TrappedHero, {2}, 'T', 1},
      {MonsterPassiveSkillType::HeroSpeedDown, {2, 0.3f, 4}, 'S', 2},
  };
  for (const Case& c : cases) {
    SkillsRig rig;
    rig.monsterRows[301001]->passiveSkills = {{c.type, c.params}};
    rig.manager->StartAttack(1);
    rig.Spawn();
    // Spawn has already run two frames, so the monster's timer stands just below 2 s here, and the
    // next 0.1 s carries it over.
    rig.Step(1.95f);
    EXPECT_TRUE(rig.targets.acts.empty()) << static_cast<int>(c.type) << ": not before the period";
    rig.Step(0.1f);
    ASSERT_EQ(rig.targets.acts.size(), c.heroesActedOn) << static_cast<int>(c.type);
    // One play even for the slow-down, which acted on two heroes.
    EXPECT_EQ(rig.passives, 1);
    for (const RecordingTargets::Act& act : rig.targets.acts) {
      EXPECT_EQ(act.kind, c.kind);
      // Either fighting hero may be the one picked, so both cells are accepted.
      EXPECT_TRUE(act.cell == (CellPos{4, 13}) || act.cell == (CellPos{5, 10})) << act.cell.x << "," << act.cell.y;
      if (c.kind == 'S') {
        // The row gives the amount as a positive 0.3. It reaches the hero as a negative change of
        // speed.
        EXPECT_FLOAT_EQ(act.value, -0.3f);
        EXPECT_FLOAT_EQ(act.seconds, 4);
      }
    }
    rig.Step(2.05f);
    EXPECT_EQ(rig.targets.acts.size(), 2 * c.heroesActedOn) << "again a full period later";
  }
}

TEST(MonsterPassive, WithoutFightingHeroesOnlyTheSlowDownPlaysAndTheTimerStartsAgain) {
  for (MonsterPassiveSkillType type : {MonsterPassiveSkillType::RemoveHero, MonsterPassiveSkillType::TrappedHero,
                                       MonsterPassiveSkillType::HeroSpeedDown}) {
    // The board has only a level-1 hero and a coin, neither of which fights.
    SkillsRig rig("A . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\nc . . . . .");
    rig.monsterRows[301001]->passiveSkills = {{type, {2, 0.3f, 4}}};
    rig.manager->StartAttack(1);
    MonsterBlock& m = rig.Spawn();
    rig.Step(2.1f);
    EXPECT_TRUE(rig.targets.acts.empty());
    EXPECT_EQ(rig.passives, type == MonsterPassiveSkillType::HeroSpeedDown ? 1 : 0) << "gas and attack still play";
    // The timer restarts even though there was nobody to act on. Had it stayed full, the passive
    // would fire as soon as a hero began to fight.
    EXPECT_LT(m.PassiveTime()[0].elapsed, 0.2f) << "a full period again";
  }
}

TEST(MonsterPassive, TimersRunOnlyWhileTheMonsterIsOnTheFieldAndAliveStunsIncluded) {
  SkillsRig rig;
  // The period of 10 s is longer than the test, so the second timer never fires and its elapsed
  // time only grows. Immunity comes first to show that it takes a timer slot too, with period 0.
  rig.monsterRows[301001]->passiveSkills = {{MonsterPassiveSkillType::Immunity, {}},
                                            {MonsterPassiveSkillType::RemoveHero, {10}}};
  rig.manager->StartAttack(1);
  // The last argument holds the monster back for 1 s before it starts. The 0.99 s below ends just
  // inside that delay.
  rig.manager->CallMonster(301001, 5, 2, 1.0f);
  MonsterBlock& m = *rig.manager->CurMonsters().back();
  rig.Step(0.99f);
  ASSERT_EQ(m.PassiveTime().size(), 2u);
  EXPECT_FLOAT_EQ(m.PassiveTime()[0].period, 0) << "immunity never fires";
  EXPECT_FLOAT_EQ(m.PassiveTime()[1].elapsed, 0) << "not during the start delay";
  rig.Step(0.5f);
  const float walked = m.PassiveTime()[1].elapsed;
  EXPECT_GT(walked, 0.3f);
  m.Dizzy();
  rig.Step(0.5f);
  EXPECT_NEAR(m.PassiveTime()[1].elapsed, walked + 0.5f, 0.05f) << "a stun holds the walk, not the timer";
  FixedHarm kill;
  // Far more than the row's 100 hit points, so a single hit kills.
  kill.value = 1000;
  m.LoseLife(kill, 1);
  const float dead = m.PassiveTime()[1].elapsed;
  rig.Step(0.05f);
  EXPECT_FLOAT_EQ(m.PassiveTime()[1].elapsed, dead);
}

TEST(MonsterSummon, ADeathSummonerCallsAtTheCellItWalkedToWithStaggeredStarts) {
  SkillsRig rig;
  rig.Caller(SummonerType::DiePos, 0, 3, 0.6f);  // 0.2 s apart
  rig.manager->StartAttack(1);
  // A called monster (it still calls on death), walking from (5, 2) towards (5, 3).
  rig.manager->CallMonster(kCaller, 5, 2, 0);
  MonsterBlock& caller = *rig.manager->CurMonsters().back();
  // At 1 s per cell the monster is halfway to (5, 3) after 0.5 s. The cell it is heading for
  // counts as its place, not the one it left.
  rig.Step(0.5f);
  ASSERT_EQ(caller.GetCurInMapBlock(), (CellPos{5, 3}));
  FixedHarm kill;
  kill.value = 1000;
  caller.LoseLife(kill, 1);
  // The death delay ends between 0.05 and 0.12 s after the kill, which the two short steps
  // enclose.
  rig.Step(0.05f);
  EXPECT_TRUE(rig.Called().empty()) << "the call waits for the death delay";
  rig.Step(0.07f);
  const std::vector<MonsterBlock*> called = rig.Called();
  ASSERT_EQ(called.size(), 3u);
  for (MonsterBlock* m : called) EXPECT_EQ(m->Cell(), (CellPos{5, 3}));
  // Called monsters are on the field at once but stand still until their own start delay of 0, 0.2
  // or 0.4 s is over, so the number walking shows the stagger.
  auto started = [&] {
    return std::count_if(called.begin(), called.end(), [](MonsterBlock* m) { return m->IsStartMove(); });
  };
  EXPECT_EQ(started(), 1) << "the first at once";
  rig.Step(0.2f);
  EXPECT_EQ(started(), 2);
  rig.Step(0.2f);
  EXPECT_EQ(started(), 3);
}

TEST(MonsterSummon, ADeathSummonerReachingTheCastleCallsNobody) {
  SkillsRig rig;
  // 0.1 s per cell brings the caller from row 14 to the castle well within the second below.
  rig.Caller(SummonerType::DieBirthPos, 0, 2, 0).moveSpeed = 0.1f;
  rig.manager->StartAttack(1);
  rig.manager->CallMonster(kCaller, 5, 14, 0);
  rig.Step(1.0f);
  // An empty field shows both that the caller is gone and that it called nobody. The castle's lost
  // hit points show that it arrived and was not killed.
  EXPECT_TRUE(rig.manager->CurMonsters().empty());
  EXPECT_LT(rig.flow.Hp(), rig.flow.MaxHp());
}

TEST(MonsterSummon, CycleSummonersCallByTheirTypeAndArea) {
  struct Case {
    SummonerType type;
    int area, minY, maxY;
    const char* where;
  };
  const Case cases[] = {
      {SummonerType::CycleBirthPos, 0, 0, 0, "birth row 2, wherever it walked"},
      {SummonerType::CycleBirthPos, 1, 6, 7, "a row of the band 6..7"},
      {SummonerType::CycleBirthPos, 2, 0, 0, "rows 1..3 around the birth row"},
      {SummonerType::CycleCurPos, 1, 6, 7, "the cell it walks to, band ignored"},
  };
  for (const Case& c : cases) {
    SkillsRig rig;
    // Every 2 s it calls two monsters, whose starts are spread over 0.2 s.
    rig.Caller(c.type, 2.0f, 2, 0.2f, c.area, c.minY, c.maxY);
    rig.manager->StartAttack(1);
    MonsterBlock& caller = rig.Wave(kCaller, 2);
    rig.Frames(1.9f);
    EXPECT_TRUE(rig.Called().empty()) << c.where;
    rig.Frames(0.2f);
    // Read right after the first call, because the caller walks on and the second call happens
    // further down.
    const CellPos walkingTo = caller.GetCurInMapBlock();
    ASSERT_EQ(rig.Called().size(), 2u) << c.where;
    rig.Frames(2.0f);
    ASSERT_EQ(rig.Called().size(), 4u) << c.where << ": every period while it walks";
    for (MonsterBlock* m : rig.Called()) {
      const int row = m->BirthRow();
      // With area 1 the band binds only the birth-position type. The current-position type is
      // checked after the loop, against the cell noted above.
      switch (c.area) {
        case 1: EXPECT_TRUE(c.type == SummonerType::CycleCurPos || (row >= 6 && row <= 7)) << c.where; break;
        case 2: EXPECT_TRUE(row >= 1 && row <= 3) << c.where; break;
        default: EXPECT_EQ(row, 2) << c.where; break;
      }
      if (c.type == SummonerType::CycleBirthPos) {
        EXPECT_TRUE(m->Cell().x >= 3 && m->Cell().x <= 8) << "column by its own birth area";
      }
    }
    if (c.type == SummonerType::CycleCurPos) {
      // Only the first called monster is compared: those of the second call were born at a later
      // cell of the walk.
      EXPECT_EQ(rig.Called().front()->BirthRow(), walkingTo.y);
    }
    // Without this, a call from birth row 2 could not be told from one at the caller's current
    // cell.
    EXPECT_GT(caller.Cell().y, 3) << "it walked meanwhile";
  }
}

TEST(MonsterSummon, CalledMonstersNeverCycleAndDeathStopsTheCycle) {
  SkillsRig rig;
  rig.Caller(SummonerType::CycleCurPos, 1.0f, 1, 0);
  rig.manager->StartAttack(1);
  rig.manager->CallMonster(kCaller, 5, 2, 0);  // itself called
  // Two full periods of 1 s pass, so a cycle would have shown itself.
  rig.Step(2.5f);
  EXPECT_TRUE(rig.Called().empty());

  // The same row sent by a wave is the counterpart: it does call, so the silence above comes from
  // how the monster arrived.
  SkillsRig wave;
  wave.Caller(SummonerType::CycleCurPos, 1.0f, 1, 0);
  wave.manager->StartAttack(1);
  MonsterBlock& caller = wave.Wave(kCaller, 2);
  wave.Frames(1.05f);
  ASSERT_EQ(wave.Called().size(), 1u);
  FixedHarm kill;
  kill.value = 1000;
  caller.LoseLife(kill, 1);
  // Two more periods would have brought two more calls. The count stays at 1 because the cycle
  // ends with the caller, while the monster it called is still walking.
  wave.Frames(2.0f);
  EXPECT_EQ(wave.Called().size(), 1u);
}

}  // namespace
}  // namespace Game
