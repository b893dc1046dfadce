#include "units/arms/StayArms.h"

#include <algorithm>

#include "units/monsters/MonsterBlock.h"

namespace Game {
namespace {

constexpr float kCell = 148.0f;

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
