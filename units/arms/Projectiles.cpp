/*
 * Flies weapons along straight lines and recycles them at their end. Init derives direction,
 * limits or duration from the inputs, so these must be set first; Update advances the position,
 * and contacts go to the hero's handlers without stopping the flight here.
 */
#include "units/arms/Projectiles.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

constexpr float kSlant = 20.0f;  // degrees off straight of a slanted arrow

}  // namespace

Arrow::Arrow(const ArmsWorld& world) : BaseArms(world) {
  colliders.push_back({ArmsCollider::Shape::Box, {0, 0}, {18, 72}});  // along its flight
}

void Arrow::Init() {
  // Converts hero heights to units in place (5 becomes 518), so speed must be set afresh before
  // each Init.
  speed *= height;
  const float up = dir.y > 0 ? 1.0f : -1.0f;
  const float side = dir.x < 0 ? -1.0f : dir.x > 0 ? 1.0f : 0.0f;
  const float a = kSlant * Engine::kDegToRad;
  travel_ = side == 0 ? Engine::Vec2{0, up} : Engine::Vec2{side * std::sin(a), up * std::cos(a)};
  // The picture and the collider face the flight: their local up is the travel direction.
  rotation_ = std::atan2(travel_.y, travel_.x) / Engine::kDegToRad - 90.0f;
}

void Arrow::Update(float dt) {
  position_ += travel_ * (speed * dt);
  if (position_.y > maxY || position_.y < minY) Recycle();
}

Clod::Clod(const ArmsWorld& world) : BaseArms(world) {
  colliders.push_back({ArmsCollider::Shape::Circle, {0, 0}, {34, 34}});
}

void Clod::Init() {
  speed *= height;
  scale_ = isBig ? 1.5f : 1.0f;
  // Computed from the base radius, so a reused clod does not keep growing.
  colliders[0].size = Engine::Vec2{34, 34} * scale_;
  maxY_ = position_.y + (dis + 0.5f) * height;
  minY_ = position_.y - (dis + 0.5f) * height;
  rotation_ = dir.y < 0 ? 180.0f : 0.0f;
}

void Clod::Update(float dt) {
  position_.y += (dir.y < 0 ? -1.0f : 1.0f) * speed * dt;
  if (position_.y > maxY_ || position_.y < minY_) Recycle();
}

AirWave::AirWave(const ArmsWorld& world) : BaseArms(world) {
  colliders.push_back({ArmsCollider::Shape::Box, {0, 0}, {96, 48}});
}

void AirWave::Init() { speed *= height; }

void AirWave::Update(float dt) {
  position_.y += speed * dt;
  if (position_.y > maxY) Recycle();
}

Blister::Blister(const ArmsWorld& world) : BaseArms(world) {
  colliders.push_back({ArmsCollider::Shape::Circle, {0, 0}, {34, 34}});
}

void Blister::Init() {
  startY_ = position_.y;
  t_ = 0;
  // speed stays seconds per hero height: 0.2 with distance 6 gives 1.2 s for 6.5 heights.
  duration_ = speed * distance;
}

void Blister::Update(float dt) {
  t_ += dt;
  const float k = duration_ > 0 ? std::min(1.0f, t_ / duration_) : 1.0f;
  position_.y = startY_ + (distance + 0.5f) * height * k;
  if (k < 1.0f) return;
  // Raised before Recycle, which drops the listeners.
  OnEnd.Trigger(this);
  Recycle();
}

}  // namespace Game
