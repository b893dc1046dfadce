/*
 * Simulates an emitter's particles and draws them as one batch of textured or plain quads. Update
 * feeds clock time to Simulate, which moves and removes living particles, emits new ones through
 * Spawn, and reports the end through onStopped. Emission and the particle list are separate: after
 * a plain Stop the living particles carry on, and Emit works without Play. Draw only reads this
 * state, so colour and size are derived from each particle's age at that moment.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Engine {

void ParticleSystem::Awake() {
  UI::Graphic::Awake();
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  // On a paused system this only resumes: the cycle position and the living particles carry on
  // where they were.
  if (paused_) {
    paused_ = false;
    return;
  }
  if (emitting_) return;
  emitting_ = true;
  stoppedReported_ = false;
  cycleTime_ = 0.0f;
  emitDebt_ = 0.0f;
  // Bursts at time 0 fire at once.
  for (const ParticleBurst& b : bursts) {
    if (b.time <= 0.0f) Spawn(b.count);
  }
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  // Lifting the pause lets Update run again, so the remaining particles can age out and onStopped
  // can follow.
  paused_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  Spawn(count);
  stoppedReported_ = false;
}

void ParticleSystem::Update() {
  if (paused_) return;
  Simulate(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

// Particles over maxParticles are dropped, not owed for later. An inverted range falls back to its
// min value, as the upper bound is raised to it.
void ParticleSystem::Spawn(int count) {
  const Transform& t = transform();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    // The floor keeps age / life from dividing by zero.
    p.life = std::max(0.001f, random_.RangeFloat(lifeMin, std::max(lifeMin, lifeMax)));
    const float angle =
        (direction + random_.RangeFloat(-spread * 0.5f, spread * 0.5f)) * kDegToRad;
    const float speed = random_.RangeFloat(speedMin, std::max(speedMin, speedMax));
    Vec2 offset{(random_.Value01() - 0.5f) * emitterSize.x, (random_.Value01() - 0.5f) * emitterSize.y};
    Vec2 velocity{std::cos(angle) * speed, std::sin(angle) * speed};
    if (space == SimulationSpace::World) {
      offset = t.TransformPoint(offset);
      velocity = t.TransformVector(velocity);
    }
    p.position = offset;
    p.velocity = velocity;
    p.size = random_.RangeFloat(sizeMin, std::max(sizeMin, sizeMax));
    p.rotation = random_.RangeFloat(rotationMin, std::max(rotationMin, rotationMax));
    p.angularVelocity =
        random_.RangeFloat(angularVelocityMin, std::max(angularVelocityMin, angularVelocityMax));
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0.0f) dt = 0.0f;
  // Move and age the living particles.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }
  // Removal comes before emission, so the dead free room under maxParticles, and new particles end
  // this step at age 0 and unmoved.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

  // Emit over the step, cycle by cycle (a long step may cross several cycles).
  float remaining = dt;
  while (emitting_ && remaining > 0.0f) {
    const float cycle = std::max(duration, 0.001f);
    // Cuts the step at the cycle's end: with a 1 s cycle at 0.9 and dt 0.3, the passes take 0.1
    // and then 0.2.
    const float step = std::min(remaining, cycle - cycleTime_);
    const float from = cycleTime_;
    cycleTime_ += step;
    remaining -= step;
    // Fractions are carried over: at 40 per second and 0.016 s steps the debt is 0.64, then 1.28,
    // which spawns one and leaves 0.28.
    emitDebt_ += rateOverTime * step;
    const int byRate = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(byRate);
    Spawn(byRate);
    for (const ParticleBurst& b : bursts) {
      // Open at the start and closed at the end, so a burst on a step boundary fires once. Time 0
      // therefore never matches here and is fired by Play and by the restart below.
      if (b.time > from && b.time <= cycleTime_) Spawn(b.count);
    }
    if (cycleTime_ >= cycle) {
      if (!looping) {
        emitting_ = false;
        break;
      }
      cycleTime_ = 0.0f;
      for (const ParticleBurst& b : bursts) {
        if (b.time <= 0.0f) Spawn(b.count);
      }
    }
  }

  if (!emitting_ && particles_.empty() && !stoppedReported_) {
    // Set before the callback, so that an onStopped that calls Play or Emit can clear it and be
    // told again.
    stoppedReported_ = true;
    if (onStopped) onStopped();
  }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
  const Color over = colorOverLife.Evaluate(t);
  auto mul = [](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((static_cast<int>(a) * b + 127) / 255);
  };
  return {mul(color.r, over.r), mul(color.g, over.g), mul(color.b, over.b), mul(color.a, over.a)};
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return p.size * sizeOverLife.Evaluate(std::clamp(p.age / p.life, 0.0f, 1.0f));
}

Vec2 ParticleSystem::WorldPositionOf(const Particle& p) const {
  return space == SimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

void ParticleSystem::Draw(UI::DrawArgs& args) {
  if (particles_.empty()) return;
  Texture* texture = sprite ? &sprite->PageFor(IsGrey()) : nullptr;
  SDL_FRect uv{0, 0, 1, 1};
  if (texture != nullptr && texture->Width() > 0 && texture->Height() > 0) {
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    // Pixels to texture fractions: a 32 x 32 rect at (64, 0) on a 256 x 128 page becomes (0.25, 0,
    // 0.125, 0.25).
    uv = {sprite->rect.x / w, sprite->rect.y / h, sprite->rect.w / w, sprite->rect.h / h};
  }
  const bool local = space == SimulationSpace::Local;
  const Affine2& m = transform().LocalToWorld();
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(particles_.size() * 6);
  for (const Particle& p : particles_) {
    const Color c = FadeAlpha(ColorOf(p), args.alpha);
    if (c.a == 0) continue;
    const float half = SizeOf(p) * 0.5f;
    if (half <= 0.0f) continue;
    const float r = p.rotation * kDegToRad;
    // The two half sides of the turned square: ay is ax rotated by 90 degrees, so adding and
    // subtracting them gives the corners.
    const Vec2 ax{std::cos(r) * half, std::sin(r) * half};
    const Vec2 ay{-ax.y, ax.x};
    Vec2 q[4] = {p.position - ax - ay, p.position + ax - ay, p.position + ax + ay,
                 p.position - ax + ay};
    if (local) {
      for (Vec2& v : q) v = m.Apply(v);
    }
    const SDL_Color sc{c.r, c.g, c.b, c.a};
    const SDL_FPoint tex[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h},
                               {uv.x, uv.y + uv.h}};
    for (int i : {0, 1, 2, 0, 2, 3}) vertices.push_back({{q[i].x, q[i].y}, sc, tex[i]});
  }
  if (!vertices.empty()) args.context.DrawTriangles(texture, vertices);
}

}  // namespace Engine
