// The Death Rock and its notes: a note without search weaves off the board, the kinds come
// from the taken skills, each colour adds its own effect (the green stun from its own row),
// and Death Rocks standing together speed each other up.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/units/heroes/GuidedHeroRig.h"
#include "units/heroes/HeroDeathRock.h"

namespace Game {
namespace {

using Testing::Centre;
using Testing::GuidedHeroRig;

// Yellow (+0.5 attack), blue slow (chance 1, 0.8, 2 s), search of 3 heights, green stun
// (chance 1, 1 s: its own row), speed, purple burst (chance 1, x0.5), +0.1 per neighbour.
const std::vector<std::vector<float>> kSkills = {{0.5f}, {1, 0.8f, 2}, {3}, {1, 1}, {0.1f}, {1, 0.5f}, {0.1f}};
const std::vector<float> kBurn = {1, 2, 0, 0.5f};

struct RockRig : GuidedHeroRig {
  RockRig() : GuidedHeroRig(HeroDeathRock::kId, kSkills, kBurn, 1) {}
  HeroDeathRock& Rock(CellPos cell = {5, 12}) { return static_cast<HeroDeathRock&>(Hero(cell)); }
  Note* Send(HeroDeathRock& rock, NoteType type) {
    Note* note = arms.Launch(*arms.notePool, rock, rock.Position());
    note->noteType = type;
    note->random = &random;
    arms.Start(*note);
    return note;
  }
};

TEST(Note, WithoutSearchItWeavesUpwardAtItsSpeedAndLeavesTheBoard) {
  RockRig rig;
  HeroDeathRock& rock = rig.Rock();
  Note* note = rig.Send(rock, NoteType::Normal);
  note->rotationAngle = 90;  // straight up
  const Engine::Vec2 start = note->Position();
  float sway = 0;
  for (int i = 0; i < 60; ++i) {
    rig.Frames(1);
    sway = std::max(sway, std::abs(note->Position().x - start.x));
  }
  EXPECT_NEAR(note->Position().y - start.y, 148, 1) << "one cell a second";
  EXPECT_NEAR(sway, 30, 1);
  rig.Seconds(20);
  EXPECT_FALSE(note->IsShown()) << "it left the board";
}

TEST(HeroDeathRock, TheTakenNoteSkillsMakeTheKindsItSends) {
  RockRig rig;
  HeroDeathRock& rock = rig.Rock();
  for (int i = 0; i < 20; ++i) rock.CheckAttack();
  std::set<int> kinds;
  for (const auto& n : rig.arms.notePool->All())
    if (n->IsShown()) kinds.insert(static_cast<int>(n->noteType));
  EXPECT_EQ(kinds, (std::set<int>{0})) << "a Death Rock needs no target and sends normal notes";
  for (int skill : {0, 1, 3, 5}) rig.Take(skill);
  EXPECT_EQ(rock.noteTypes.size(), 5u);
  rig.Seconds(20);
  for (int i = 0; i < 60; ++i) rock.CheckAttack();
  kinds.clear();
  for (const auto& n : rig.arms.notePool->All())
    if (n->IsShown()) kinds.insert(static_cast<int>(n->noteType));
  EXPECT_EQ(kinds.size(), 5u);
}

TEST(HeroDeathRock, EachColourAddsItsEffectToTheHitAndTheNoteGoes) {
  struct Case {
    NoteType type;
    int lost;  // of the monster touched, before burn ticks
    BuffType extra;
  };
  const Case cases[] = {
      {NoteType::Normal, 100, BuffType::Burn},
      {NoteType::Yellow, 150, BuffType::Burn},
      {NoteType::Blue, 100, BuffType::SlowDown},
      {NoteType::Green, 100, BuffType::Dizzy},
      {NoteType::Purple, 150, BuffType::Burn},  // the burst hits it a second time
  };
  for (const Case& c : cases) {
    RockRig rig;
    rig.rows[0]->passiveSkill = nullptr;  // no burn ticks in the count
    HeroDeathRock& rock = rig.Rock();
    MonsterBlock& m = rig.MonsterAt({5, 9});
    Note* note = rig.Send(rock, c.type);
    note->SetPosition(m.Position().x, m.Position().y);  // where it touched the monster
    rock.OnTriggerMonster(&m, note);
    EXPECT_EQ(rig.Lost(m), c.lost) << static_cast<int>(c.type);
    if (c.extra != BuffType::Burn) {
      EXPECT_TRUE(m.ContainsBuff(c.extra)) << static_cast<int>(c.type);
    }
    EXPECT_FALSE(note->IsShown());
  }
}

TEST(HeroDeathRock, TheGreenStunLastsItsOwnRowsTime) {
  RockRig rig;
  HeroDeathRock& rock = rig.Rock();
  MonsterBlock& m = rig.MonsterAt({5, 9});
  rock.OnTriggerMonster(&m, rig.Send(rock, NoteType::Green));
  rig.Seconds(0.9f);
  EXPECT_EQ(m.Stuns(), 1);
  rig.Seconds(0.2f);
  EXPECT_EQ(m.Stuns(), 0) << "1 s of the green row, not the 2 s of the blue row";
}

TEST(HeroDeathRock, NeighbouringDeathRocksOfLevelTwoSpeedEachOtherUp) {
  RockRig rig;
  ASSERT_TRUE(TextBoard::Load(rig.board, ". . . . . .\n. . . . . .\n. J2 J2 J2 . .\n. J . . . .\n. . . . . .\n. . . . . ."));
  HeroDeathRock& left = rig.Rock({4, 10});
  HeroDeathRock& middle = rig.Rock({5, 10});
  rig.Take(6);
  EXPECT_FLOAT_EQ(middle._tempAttackSpeedUp, 0.2f) << "two neighbours";
  EXPECT_FLOAT_EQ(left._tempAttackSpeedUp, 0.1f) << "one: the level-1 one below does not count";
}

}  // namespace
}  // namespace Game
