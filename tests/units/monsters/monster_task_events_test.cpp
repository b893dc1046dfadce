// The monsters' task events: a kill by a hit or an effect's tick counts as a monster killed,
// a boss's also as a boss killed (right after); an execution, an arrival at the castle and a
// hit that leaves the monster standing count nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/client/modules/GameClientFixture.h"
#include "tests/units/monsters/MonsterTestSupport.h"

namespace Game {
namespace {

using GameClient::TaskEvents;
using Testing::FixedHarm;
using Testing::MonsterRig;

// The events reach their listeners through a running client.
class MonsterTaskEventsTest : public GameClient::Testing::GameClientFixture {};

// A monster of the rig's row standing on the field: a boss of a boss day, or a day-1 one.
MonsterBlock& Enter(MonsterRig& rig, bool boss) {
  if (!boss) {
    rig.manager->StartAttack(1);
    rig.EnterFight();
    return rig.Spawn();
  }
  rig.BossDay(1);
  rig.EnterFight();
  for (int i = 0; i < 80 && rig.manager->CurMonsters().empty(); ++i) rig.manager->Update(1.0f / 60);
  EXPECT_EQ(rig.manager->CurMonsters().size(), 1u);
  MonsterBlock& m = *rig.manager->CurMonsters().front();
  EXPECT_TRUE(m.IsBoss());
  return m;
}

TEST_F(MonsterTaskEventsTest, OnlyKillsByAHitOrAnEffectCountAndABossCountsTwice) {
  BootWith();
  struct Case {
    const char* name;
    bool boss;
    std::function<void(MonsterRig&, MonsterBlock&)> act;
    std::vector<std::string> events;
  };
  FixedHarm lethal;
  lethal.value = 1000;
  FixedHarm light;  // 10 of its 100 hit points
  const std::vector<Case> cases = {
      {"a killing hit", false, [&](MonsterRig&, MonsterBlock& m) { m.LoseLife(lethal, 1); }, {"enemy"}},
      {"a killing hit on a boss", true, [&](MonsterRig&, MonsterBlock& m) { m.LoseLife(lethal, 1); },
       {"enemy", "boss"}},
      {"an effect's killing tick", false, [&](MonsterRig&, MonsterBlock& m) { m.LoseBuffLife(lethal, 1); },
       {"enemy"}},
      {"hits on the dead", false,
       [&](MonsterRig&, MonsterBlock& m) {
         m.LoseLife(lethal, 1);
         m.LoseLife(lethal, 1);
         m.LoseBuffLife(lethal, 1);
       },
       {"enemy"}},
      {"a hit that leaves it standing", false, [&](MonsterRig&, MonsterBlock& m) { m.LoseLife(light, 1); }, {}},
      {"an execution", false, [&](MonsterRig&, MonsterBlock& m) { m.Kill(lethal); }, {}},
      {"an executed boss", true, [&](MonsterRig&, MonsterBlock& m) { m.Kill(lethal); }, {}},
      {"an arrival at the castle", false, [](MonsterRig& rig, MonsterBlock&) { rig.Step(20); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MonsterRig rig;
    MonsterBlock& m = Enter(rig, c.boss);
    GameClient::Testing::EventRecorder events;
    events.Watch(TaskEvents::EventOnKillEnemy, "enemy");
    events.Watch(TaskEvents::EventOnKillBoss, "boss");
    c.act(rig, m);
    EXPECT_EQ(events.calls, c.events);
    for (long long arg : events.firstArgs) EXPECT_EQ(arg, -1) << "fired without arguments";
    TaskEvents::EventOnKillEnemy.RemoveAll();
    TaskEvents::EventOnKillBoss.RemoveAll();
  }
}

}  // namespace
}  // namespace Game
