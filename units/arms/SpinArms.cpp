/*
 * Drives a set of blades around the hero with one angle that falls from 0 to minus rotateAngle_.
 * Init resets that angle and lays out the colliders from count and size, so both must be set
 * before it runs. Update lowers the angle step by step and recycles the weapon once the last turn
 * is done. Layout places colliders in the weapon's own unturned frame, while Pictures adds
 * rotation_ itself.
 */
#include "units/arms/SpinArms.h"

#include <algorithm>
#include <cmath>

#include "units/arms/ArmsMath.h"

namespace Game {
namespace {

// The reach of a blade: the hero's search circle (1.5 hero widths, 2 at size 2).
float Reach(int size) { return BaseArms::width * static_cast<float>(size + 2) / 2; }

}  // namespace

void SpinArms::Init() {
  rotation_ = 0;
  rz_ = 0;
  rotateAngle_ = static_cast<float>(rotateCount) * 360.0f;
  // Set before Layout, which reads scale_ for the width of the axe boxes.
  scale_ = size == 2 ? 2.0f : 1.0f;
  Layout();
}

void SpinArms::Update(float dt) {
  // Two turns in 1 s with a dt of 0.1 take off 72 degrees. A rotateTime of 0 or less finishes the
  // spin in one step instead of dividing by it.
  rz_ -= rotateTime > 0 ? rotateAngle_ * dt / rotateTime : rotateAngle_;
  rotation_ = rz_;
  if (rz_ <= -rotateAngle_) Recycle();
}

Ax::Ax(const ArmsWorld& world) : SpinArms(world) {
  colliders.resize(2);
  Layout();
}

void Ax::Layout() {
  const float reach = Reach(size);
  for (int i = 0; i < 2; ++i) {
    ArmsCollider& c = colliders[static_cast<std::size_t>(i)];
    c.shape = ArmsCollider::Shape::Box;
    c.size = {36.0f * scale_, reach};
    // Centred half a reach out, so the box runs from the hero to the blade's tip.
    c.offset = Turn({0, reach / 2}, i * 180.0f);
    c.angle = i * 180.0f;
    c.enabled = i == 0 || count == 2;
  }
}

void Ax::Pictures(std::vector<ArmsPicture>& out) const {
  const float reach = Reach(size);
  for (int i = 0; i < 2; ++i) {
    if (i == 1 && count != 2) continue;
    ArmsPicture p = Picture(Name());
    p.rotation = rotation_ + i * 180.0f;
    p.position = position_ + Turn({0, reach * 0.62f}, p.rotation);
    out.push_back(p);
  }
}

Bat::Bat(const ArmsWorld& world) : SpinArms(world) {
  colliders.resize(3);
  Layout();
}

float Bat::BatAngle(int i) const {
  if (i == 0) return 0;
  if (i == 1) return count == 3 ? -120.0f : 180.0f;
  return 120.0f;
}

void Bat::Layout() {
  for (int i = 0; i < 3; ++i) {
    ArmsCollider& c = colliders[static_cast<std::size_t>(i)];
    c.shape = ArmsCollider::Shape::Box;
    const float length = size == 2 ? 296.0f : 222.0f;
    c.size = {78, length};
    c.offset = Turn({0, length / 2}, BatAngle(i));
    c.angle = BatAngle(i);
    c.enabled = i == 0 || (i == 1 && count >= 2) || (i == 2 && count == 3);
  }
}

void Bat::Pictures(std::vector<ArmsPicture>& out) const {
  // Out from the hero to the bat's place over the first rotateTime / 2.5 seconds.
  const float place = size == 2 ? 101.0f : 150.0f;
  const float spun = rotateAngle_ > 0 ? -rz_ / rotateAngle_ : 1.0f;
  const float out01 = std::min(1.0f, spun * 2.5f);
  // After the last turn: on at the same speed, 90 units further out, fading.
  const float exit = ExitProgress();
  const float degreesPerSecond = rotateTime > 0 ? rotateAngle_ / rotateTime : 0.0f;
  // exit * kExit is the time since the last turn: at 360 degrees per second, an exit of 0.5 adds
  // 45 degrees.
  const float turn = rotation_ - degreesPerSecond * exit * kExit;
  for (int i = 0; i < 3; ++i) {
    if (!colliders[static_cast<std::size_t>(i)].enabled) continue;
    ArmsPicture p = Picture(Name());
    p.rotation = turn + BatAngle(i);
    p.position = position_ + Turn({0, place * out01 + 40.0f * scale_ + 90.0f * exit}, p.rotation);
    p.alpha = 1.0f - exit;
    out.push_back(p);
  }
}
}  // namespace Game
