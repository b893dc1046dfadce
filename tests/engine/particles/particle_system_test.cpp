// Particles: emission by rate and bursts, life, gravity, colour and size over life, world and
// local space, both clocks, the stop report; lines: segment geometry.

#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// Gives each test its own Runtime, and emitters with a fixed seed so that random choices repeat.
// Most tests advance an emitter directly with Simulate; only the paused-game test steps the
// Runtime.
class ParticleTest : public ::testing::Test {
 protected:
  ParticleSystem* Make(const char* name) {
    GameObject* obj = GameObject::Create(name);
    auto* ps = obj->AddComponent<ParticleSystem>();
    ps->SetSeed(42);
    return ps;
  }
  Runtime runtime_;
};

TEST_F(ParticleTest, RateAndBurstsEmitOverTheCycle) {
  ParticleSystem* ps = Make("Sparks");
  // Stopping first means the counts below start from an empty emitter that runs with these
  // settings.
  ps->Stop(true);
  ps->rateOverTime = 10.0f;
  // Ten seconds outlasts the simulated 1.05 s, so no particle dies and the count equals the number
  // emitted.
  ps->lifeMin = ps->lifeMax = 10.0f;
  ps->duration = 1.0f;
  ps->bursts = {{0.0f, 5}, {0.5f, 3}};
  ps->Play();
  EXPECT_EQ(ps->ParticleCount(), 5);       // burst at 0 at once
  // 10 per second for 0.45 s is 4.5, so 4 whole particles. The fraction carries over: at 0.55 s
  // the total is 5.5, giving 5, plus the burst of 3 at 0.5 s.
  ps->Simulate(0.45f);
  EXPECT_EQ(ps->ParticleCount(), 5 + 4);
  ps->Simulate(0.1f);
  EXPECT_EQ(ps->ParticleCount(), 5 + 5 + 3);
  ps->Simulate(0.5f);                       // crosses into the next cycle: burst at 0 again
  // At 1.05 s the rate has given 10 in total, and the second cycle repeats the burst of 5.
  EXPECT_EQ(ps->ParticleCount(), 5 + 10 + 3 + 5);
}

TEST_F(ParticleTest, LifeGravityColourAndSizeOverLife) {
  ParticleSystem* ps = Make("Drop");
  ps->Stop(true);
  ps->looping = false;
  ps->rateOverTime = 0.0f;
  ps->lifeMin = ps->lifeMax = 1.0f;
  ps->speedMin = ps->speedMax = 100.0f;
  ps->direction = 0.0f;
  ps->spread = 0.0f;
  ps->gravity = {0.0f, 200.0f};
  ps->sizeMin = ps->sizeMax = 10.0f;
  ps->sizeOverLife = FloatCurve({{0.0f, 1.0f}, {1.0f, 0.0f}});
  ps->colorOverLife = ColorGradient({{0.0f, Color{255, 255, 255, 255}}, {1.0f, Color{255, 0, 0, 0}}});
  ps->Emit(1);
  ps->Simulate(0.5f);
  ASSERT_EQ(ps->ParticleCount(), 1);
  // This reference points into the emitter's own particles, so it is used only before the next
  // Simulate, which removes the particle.
  const Particle& p = ps->Particles()[0];
  // Direction 0 points along +x: 100 units per second for 0.5 s is 50. Downward, the speed first
  // becomes 200 * 0.5 = 100, then moves the particle 100 * 0.5 = 50.
  EXPECT_NEAR(p.position.x, 50.0f, 1e-3f);
  EXPECT_NEAR(p.position.y, 50.0f, 1e-3f);  // semi-implicit: v += g dt, then x += v dt
  EXPECT_NEAR(ps->SizeOf(p), 5.0f, 1e-4f);
  // Halfway from 255 to 0 is 127.5, so the tolerance of 1 accepts either rounding.
  EXPECT_NEAR(ps->ColorOf(p).g, 128, 1);
  EXPECT_NEAR(ps->ColorOf(p).a, 128, 1);
  ps->Simulate(0.6f);
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleTest, WorldSpaceParticlesStayWhenTheEmitterMoves) {
  ParticleSystem* world = Make("World");
  ParticleSystem* local = Make("Local");
  for (ParticleSystem* ps : {world, local}) {
    ps->Stop(true);
    // With no speed of their own, the particles can only appear to move through their emitter.
    ps->speedMin = ps->speedMax = 0.0f;
    ps->lifeMin = ps->lifeMax = 5.0f;
    ps->gameObject()->transform().SetLocalPosition({100.0f, 100.0f});
  }
  world->space = SimulationSpace::World;
  world->Emit(1);
  local->Emit(1);
  for (ParticleSystem* ps : {world, local}) ps->gameObject()->transform().SetLocalPosition({300.0f, 100.0f});
  EXPECT_EQ(world->WorldPositionOf(world->Particles()[0]), (Vec2{100.0f, 100.0f}));
  EXPECT_EQ(local->WorldPositionOf(local->Particles()[0]), (Vec2{300.0f, 100.0f}));
}

TEST_F(ParticleTest, UnscaledEffectsPlayWhileTheGameIsPaused) {
  ParticleSystem* scaled = Make("Scaled");
  ParticleSystem* unscaled = Make("Unscaled");
  unscaled->unscaledTime = true;
  for (ParticleSystem* ps : {scaled, unscaled}) {
    ps->Stop(true);
    ps->rateOverTime = 10.0f;
    ps->Play();
  }
  // Scaled time stands still while the runtime still steps 10 x 0.1 s. At 10 per second that is
  // about 10 particles; 9 allows for rounding in the sums.
  Time::SetTimeScale(0.0f);
  runtime_.StepFrames(10, 0.1);
  EXPECT_EQ(scaled->ParticleCount(), 0);
  EXPECT_GE(unscaled->ParticleCount(), 9);
}

TEST_F(ParticleTest, StopReportsOnceWhenTheLastParticleDies) {
  ParticleSystem* ps = Make("OneShot");
  ps->Stop(true);
  ps->looping = false;
  ps->duration = 0.2f;
  ps->rateOverTime = 50.0f;
  ps->lifeMin = ps->lifeMax = 0.3f;
  int stopped = 0;
  ps->onStopped = [&] { ++stopped; };
  ps->Play();
  // Emission ends at 0.2 s and the last particle dies by about 0.5 s. The remaining steps up to 1
  // s would expose a repeated report.
  for (int i = 0; i < 10; ++i) ps->Simulate(0.1f);
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, MaxParticlesCapsEmission) {
  ParticleSystem* ps = Make("Capped");
  ps->Stop(true);
  ps->maxParticles = 4;
  ps->lifeMin = ps->lifeMax = 10.0f;
  ps->Emit(10);
  EXPECT_EQ(ps->ParticleCount(), 4);
}

TEST_F(ParticleTest, LineSegmentsAreQuadsOfTheWidth) {
  GameObject* obj = GameObject::Create("Line");
  auto* line = obj->AddComponent<LineRenderer>();
  line->width = 10.0f;
  line->SetPoints({{0.0f, 0.0f}, {100.0f, 0.0f}});
  std::vector<Vec2> tris = line->BuildTriangles();
  // One segment is two triangles of three vertices each.
  ASSERT_EQ(tris.size(), 6u);
  float minY = 1e9f, maxY = -1e9f;
  for (Vec2 v : tris) {
    minY = std::min(minY, v.y);
    maxY = std::max(maxY, v.y);
  }
  // The line is horizontal, so its vertical extent is exactly its width.
  EXPECT_FLOAT_EQ(maxY - minY, 10.0f);
  line->SetPoints({{0.0f, 0.0f}, {100.0f, 0.0f}, {100.0f, 100.0f}});
  EXPECT_EQ(line->BuildTriangles().size(), 6u * 2 + 6u);  // two quads and the bend
  // A single point has no segment, so there must be nothing to draw.
  line->SetPositionCount(1);
  EXPECT_TRUE(line->BuildTriangles().empty());
}

}  // namespace
}  // namespace Engine
