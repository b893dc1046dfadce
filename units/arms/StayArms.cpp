#include "units/arms/StayArms.h"

#include <algorithm>
#include <string>

#include "units/monsters/MonsterBlock.h"

namespace Game {
namespace {

constexpr float kCell = 148.0f;

// 0 to 1 over `span` seconds from `t`, slowing down at the end.
float EaseOut(float t, float span) {
  const float k = std::clamp(t / span, 0.0f, 1.0f);
  return 1.0f - (1.0f - k) * (1.0f - k);
}

}  // namespace

void StayArms::Update(float dt) {
  t_ += dt;
  if (time > 0 && t_ >= time) OnTimeUp();
}

void PoisonGas::Pictures(std::vector<ArmsPicture>& out) const {
  ArmsPicture p = Picture(Name());
  p.alpha = time > 0 ? std::clamp(1.0f - Age() / time, 0.0f, 1.0f) : 1.0f;
  out.push_back(p);
}

void Fist::Init() {
  StayArms::Init();
  rotation_ = isUp ? 0.0f : 180.0f;
}

void Fist::Pictures(std::vector<ArmsPicture>& out) const {
  // Out 40 units in the first 0.1 s, a little too big at first; then on 30 more as it goes.
  constexpr float kPunch = 0.1f;
  const float punch = EaseOut(Age(), kPunch);
  const float exit = ExitProgress();
  ArmsPicture p = Picture(Name());
  const float forward = 40.0f * punch + 30.0f * exit;
  p.position = position_ + Engine::Vec2{0, isUp ? forward : -forward};
  p.scale = (0.7f + 0.45f * punch - 0.15f * EaseOut(Age() - kPunch, kPunch)) * (1.0f - 0.4f * exit);
  p.alpha = 1.0f - exit;
  out.push_back(p);
}

Sandstorm::Sandstorm(const ArmsWorld& world) : StayArms(world) {
  colliders.push_back({ArmsCollider::Shape::Box, {0, 0}, {kCell, kCell}});
}

Swirl::Swirl(const ArmsWorld& world) : StayArms(world) {
  colliders.push_back({ArmsCollider::Shape::Box, {0, 0}, {kCell, kCell}});
}

void Swirl::OnTimeUp() {
  OnEnd.Trigger(this);
  Recycle();
}

void Swirl::ClearEvents() {
  OnTriggerMonster.RemoveAll();
  OnEnd.RemoveAll();
}

SingleBat::SingleBat(const ArmsWorld& world) : StayArms(world) {
  time = kDefaultTime;
  colliders.push_back({ArmsCollider::Shape::Circle, {0, 0}, {50, 50}});
}

void SingleBat::Init() {
  StayArms::Init();
  skin_ = GetArmType() + 1;
}

void SingleBat::Pictures(std::vector<ArmsPicture>& out) const {
  constexpr float kFlap = 0.4f;  // the clip's length: bats called together flap out of step
  ArmsPicture p;
  p.skeleton = "Arms/SingleBat";
  p.skin = std::to_string(skin_);
  p.clip = "fly";
  p.clipTime = Age() + kFlap * static_cast<float>(LaunchSerial() % 4) / 4;
  // Pops up where it is called; flies off up the board, drifting outwards, when it goes.
  const float exit = ExitProgress();
  const float side = position_.x < 0 ? -1.0f : 1.0f;
  p.position = position_ + Engine::Vec2{side * 60.0f * exit, 160.0f * exit * exit + 40.0f * exit};
  p.scale = (0.4f + 0.6f * EaseOut(Age(), 0.15f)) * (1.0f - 0.3f * exit);
  p.alpha = 1.0f - exit;
  out.push_back(p);
}

void SingleBat::ClearEvents() {
  OnTriggerMonster.RemoveAll();
  OnDisappear.RemoveAll();
}

SmokeBomb::SmokeBomb(const ArmsWorld& world) : StayArms(world) {
  time = kDefaultTime;
  colliders.push_back({ArmsCollider::Shape::Box, {0, 0}, {2 * kCell, 2 * kCell}});
}

void SmokeBomb::Init() {
  StayArms::Init();
  isSpeedDown = true;
}

void SmokeBomb::OnContact(MonsterBlock& monster) {
  if (monster.ContainsBuff(BuffType::Burn)) isSpeedDown = false;
  OnTriggerMonster.Trigger(&monster, this);
}

}  // namespace Game
