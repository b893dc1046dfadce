// The overlap layer: box, rotated-box and circle queries by tag, and trigger contacts that are
// reported on entry only and forgotten when a collider is switched off or reset.
#include <gtest/gtest.h>

#include "engine/physics/OverlapWorld.h"

namespace Engine {
namespace {

// The helper hands back a copy of the hits, so an expectation can compare it in one line. Tests
// that query the world directly clear the hits first, to keep one query's results out of the next.
struct Fixture {
  OverlapWorld world;
  ColliderTag monster = world.Tag("Monster");
  ColliderTag arms = world.Tag("Arms");
  std::vector<ColliderId> hits;
  std::vector<ColliderId> Box(Vec2 c, Vec2 s, ColliderTag tag = OverlapWorld::kAnyTag) {
    hits.clear();
    world.OverlapBox(c, s, hits, tag);
    return hits;
  }
};

TEST(OverlapWorld, QueriesFindOverlappingCollidersOfTheirTag) {
  Fixture f;
  const ColliderId a = f.world.AddBox(f.monster, {0, 0}, {100, 100});
  const ColliderId b = f.world.AddCircle(f.monster, {300, 0}, 50);
  const ColliderId c = f.world.AddBox(f.arms, {0, 0}, {10, 10});
  // Box c overlaps this query too, so only the tag keeps it out. The next query leaves the tag at
  // kAnyTag and finds both.
  EXPECT_EQ(f.Box({0, 0}, {20, 20}, f.monster), (std::vector<ColliderId>{a}));
  EXPECT_EQ(f.Box({0, 0}, {20, 20}), (std::vector<ColliderId>{a, c}));
  // The query spans x from 50 to 250. Box a ends at 50 and circle b starts at 300 - 50 = 250, so
  // both meet it at exactly one edge.
  EXPECT_EQ(f.Box({150, 0}, {200, 10}, f.monster), (std::vector<ColliderId>{a, b})) << "touching edges count";
  f.hits.clear();
  // The centres are 80 apart and the radii sum to 50 + 31 = 81, so the circles overlap by one
  // unit.
  f.world.OverlapCircle({300, 80}, 31, f.hits, f.monster);
  EXPECT_EQ(f.hits, (std::vector<ColliderId>{b}));
  f.hits.clear();
  f.world.OverlapCircle({90, 90}, 10, f.hits, f.monster);  // near the corner, outside it
  EXPECT_TRUE(f.hits.empty());
  f.world.SetEnabled(a, false);
  EXPECT_TRUE(f.Box({0, 0}, {20, 20}, f.monster).empty());
  f.world.Remove(b);
  // A second removal of the same id must do no harm.
  f.world.Remove(b);
  EXPECT_FALSE(f.world.Contains(b));
  // The new box takes b's old place, which would show up a stale id that reaches a later collider.
  const ColliderId reused = f.world.AddBox(f.monster, {300, 0}, {10, 10});
  EXPECT_NE(reused, b) << "a removed id stays invalid";
  EXPECT_EQ(f.world.User(b), nullptr);
}

TEST(OverlapWorld, ARotatedBoxCoversWhatItsAngleCovers) {
  Fixture f;
  const ColliderId above = f.world.AddBox(f.monster, {0, 200}, {20, 20});
  const ColliderId right = f.world.AddBox(f.monster, {200, 0}, {20, 20});
  // This lies about 199 from the origin on the 45 degree line, within the 220 reach of the query
  // box.
  const ColliderId diagonal = f.world.AddCircle(f.monster, {141, 141}, 10);
  struct Case {
    float angle;
    std::vector<ColliderId> found;
  };
  for (const Case& c : {Case{0, {right}}, Case{90, {above}}, Case{45, {diagonal}}, Case{180, {}}}) {
    f.hits.clear();
    // A long thin box from the origin along its angle.
    const float a = c.angle * kPi / 180;
    // The centre is half the length, 110, along the angle, so one end of the box stays at the
    // origin while it turns.
    f.world.OverlapRotatedBox({std::cos(a) * 110, std::sin(a) * 110}, {220, 10}, c.angle, f.hits, f.monster);
    if (c.angle == 180) {
      EXPECT_TRUE(f.hits.empty());
    } else {
      EXPECT_EQ(f.hits, c.found) << "angle " << c.angle;
    }
  }
}

TEST(OverlapWorld, TriggersReportEachContactOnceUntilItEndsOrIsReset) {
  Fixture f;
  const ColliderId m = f.world.AddBox(f.monster, {0, 0}, {50, 50});
  const ColliderId other = f.world.AddBox(f.arms, {0, 0}, {50, 50});
  const ColliderId arrow = f.world.AddCircle(f.arms, {-200, 0}, 10);
  std::vector<ColliderId> entered;
  f.world.SetTrigger(arrow, [&](ColliderId id) { entered.push_back(id); }, f.monster);
  f.world.Step();
  EXPECT_TRUE(entered.empty());
  f.world.SetCenter(arrow, {0, 0});
  f.world.Step();
  f.world.Step();  // still touching: no second report
  EXPECT_EQ(entered, (std::vector<ColliderId>{m})) << "only colliders of the trigger's tag";
  f.world.SetCenter(arrow, {-200, 0});
  f.world.Step();
  f.world.SetCenter(arrow, {0, 0});
  f.world.Step();  // left and came back: a new entry
  EXPECT_EQ(entered.size(), 2u);
  f.world.ResetContacts(m);  // the monster was recycled and shown again
  f.world.Step();
  EXPECT_EQ(entered.size(), 3u);
  // Switching off and on ends the contact even though no Step runs in between.
  f.world.SetEnabled(m, false);
  f.world.SetEnabled(m, true);
  f.world.Step();
  EXPECT_EQ(entered.size(), 4u);
  (void)other;
}

TEST(OverlapWorld, ATriggerCallbackMayRemoveWhatItTouches) {
  Fixture f;
  const ColliderId a = f.world.AddBox(f.monster, {0, 0}, {50, 50});
  const ColliderId b = f.world.AddBox(f.monster, {10, 0}, {50, 50});
  const ColliderId bomb = f.world.AddCircle(f.arms, {0, 0}, 10);
  std::vector<ColliderId> entered;
  f.world.SetTrigger(bomb, [&](ColliderId id) {
    entered.push_back(id);
    f.world.Remove(b);  // the first hit kills the second monster
  });
  // Both monsters overlap the bomb when the step starts, so b must be checked again after a's
  // callback. The expected list also relies on a being reported before b.
  f.world.Step();
  EXPECT_EQ(entered, (std::vector<ColliderId>{a}));
}

}  // namespace
}  // namespace Engine
