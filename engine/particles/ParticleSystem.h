#pragma once
// ParticleSystem: a small emitter drawn by its canvas like any graphic, so it sorts with the
// UI (hierarchy order inside a canvas, canvases by sorting layer and order).
//
//   auto* fx = object->AddComponent<Engine::ParticleSystem>();
//   fx->rateOverTime = 40; fx->lifeMin = 0.4f; fx->lifeMax = 0.8f;
//   fx->speedMin = 200; fx->speedMax = 400; fx->direction = -90; fx->spread = 60;
//   fx->gravity = {0, 900};
//   fx->colorOverLife = {{{0, Engine::Color::Hex(0xFFE066)}, {1, Engine::Color::Hex(0xFF6B35, 0)}}};
//   fx->sizeOverLife = {{{0, 1}, {1, 0.2f}}};
//   fx->sprite = Engine::Sprites::Load("Atlas/Effect/Spark");     // none: flat squares
//
// Units: positions and sizes in reference units, speeds units/s, gravity units/s² (y down),
// angles degrees (0 points right, -90 up). Colour over life multiplies the graphic's colour;
// size over life multiplies the start size. Time: the scaled clock, or the unscaled one with
// `unscaledTime` (the effect then plays on while the game is paused). World space: particles
// stay where they were born when the emitter moves; local space: they move with it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/LifeCurves.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class SimulationSpace { Local, World };

struct ParticleBurst {
  float time = 0.0f;  // seconds into each cycle
  int count = 10;
};

struct Particle {
  Vec2 position;      // in the simulation space
  Vec2 velocity;
  float age = 0.0f;
  float life = 1.0f;
  float size = 1.0f;  // start size
  float rotation = 0.0f;
  float angularVelocity = 0.0f;
};

class ParticleSystem : public UI::Graphic {
 public:
  ParticleSystem() { raycastTarget = false; }

  // Emission.
  bool playOnAwake = true;
  bool looping = true;
  float duration = 1.0f;        // one emission cycle, seconds
  float rateOverTime = 10.0f;   // particles per second
  std::vector<ParticleBurst> bursts;
  int maxParticles = 500;
  Vec2 emitterSize{0.0f, 0.0f}; // particles start anywhere in this rectangle around the origin

  // Start values, drawn uniformly between min and max.
  float lifeMin = 1.0f, lifeMax = 1.0f;
  float speedMin = 100.0f, speedMax = 100.0f;
  float direction = -90.0f;
  float spread = 30.0f;         // full cone angle around `direction`
  float sizeMin = 16.0f, sizeMax = 16.0f;
  float rotationMin = 0.0f, rotationMax = 0.0f;
  float angularVelocityMin = 0.0f, angularVelocityMax = 0.0f;

  // Over life.
  Vec2 gravity{0.0f, 0.0f};
  ColorGradient colorOverLife;
  FloatCurve sizeOverLife;

  std::shared_ptr<const Sprite> sprite;
  bool unscaledTime = false;
  SimulationSpace space = SimulationSpace::Local;
  // Called once each time the system has stopped emitting and its last particle died.
  std::function<void()> onStopped;

  void Play();
  // Stops emitting; living particles finish unless `clear`.
  void Stop(bool clear = false);
  void Pause() { paused_ = true; }
  void Clear() { particles_.clear(); }
  void Emit(int count);
  // Advances by `dt` seconds whatever the clocks say (used by Update, tests and helpers).
  void Simulate(float dt);
  void SetSeed(std::uint64_t seed) { random_.Seed(seed); }

  bool IsEmitting() const { return emitting_; }
  bool IsPaused() const { return paused_; }
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // A particle's current colour and size (for drawing and tests).
  Color ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;
  // Position in world units.
  Vec2 WorldPositionOf(const Particle& p) const;

  void Awake() override;
  void Update() override;
  void Draw(UI::DrawArgs& args) override;
  bool HitTest(Vec2) const override { return false; }

 private:
  void Spawn(int count);

  std::vector<Particle> particles_;
  Random random_;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;  // fractional particles owed by the rate
  bool emitting_ = false;
  bool paused_ = false;
  bool stoppedReported_ = true;
};

}  // namespace Engine
