/*
 * Carries a weapon through its life: Show opens a launch, Step moves it and reports new touches
 * through OnContact, and Recycle ends it. If the kind has an exit time, Step counts that out
 * before FinishExit hands the weapon back to its pool.
 */
#include "units/arms/BaseArms.h"

#include <algorithm>
#include <cmath>

#include "units/arms/ArmsMath.h"
#include "units/heroes/BaseHero.h"
#include "units/monsters/MonsterBlock.h"

namespace Game {
int BaseArms::GetArmType() const { return heroLv < 3 ? 0 : heroLv < 5 ? 1 : 2; }

// Differs from GetArmType only at level 5, which gives 1 here and 2 there.
int BaseArms::LateTier() const { return heroLv < 3 ? 0 : heroLv < 6 ? 1 : 2; }

void BaseArms::SetPosition(float x, float y, float z) {
  (void)z;  // drawing order is the weapon layer's
  position_ = {x, y};
}

void BaseArms::Show(const BaseHero* hero) {
  owner_ = hero;
  ownerGeneration_ = hero ? hero->Generation() : 0;
  // Lets FindContacts notice a weapon recycled and shown again inside a handler.
  ++launch_;
  shown_ = true;
  leaving_ = false;
  contacts_.clear();
}

void BaseArms::Recycle() {
  if (!shown_ || recycling_) return;
  // Stops OnRecycle from re-entering. The weapon still counts as shown, with its events bound,
  // until that call returns.
  recycling_ = true;
  OnRecycle();
  ClearEvents();
  contacts_.clear();
  shown_ = false;
  owner_ = nullptr;
  recycling_ = false;
  exitT_ = 0;
  // Without an exit the weapon returns to its pool at once.
  leaving_ = ExitTime() > 0;
  if (!leaving_ && returnToPool_) returnToPool_(this);
}

void BaseArms::FinishExit() {
  if (!leaving_) return;
  leaving_ = false;
  if (returnToPool_) returnToPool_(this);
}

float BaseArms::ExitProgress() const {
  if (!leaving_) return 0;
  const float time = ExitTime();
  return time > 0 ? std::min(1.0f, exitT_ / time) : 1.0f;
}

void BaseArms::Step(float dt) {
  if (leaving_) {
    exitT_ += dt;
    if (exitT_ >= ExitTime()) FinishExit();
    return;
  }
  if (!shown_) return;
  Update(dt);
  // Update may have recycled the weapon.
  if (shown_) FindContacts();
}

void BaseArms::FindContacts() {
  if (!world_.world) return;
  current_.clear();
  for (std::size_t index = 0; index < colliders.size(); ++index) {
    const ArmsCollider& c = colliders[index];
    if (!c.enabled) continue;
    // The offset turns with the weapon, so colliders keep their place on it.
    const Engine::Vec2 at = position_ + Turn(c.offset, rotation_);
    hits_.clear();
    if (c.shape == ArmsCollider::Shape::Circle) {
      world_.world->OverlapCircle(at, c.size.x, hits_, world_.monsterTag);
    } else {
      const float angle = rotation_ + c.angle;
      // A half turn leaves a box unchanged, so the unrotated query serves; 90 degrees takes the
      // other branch.
      if (std::fmod(angle, 180.0f) == 0.0f) {
        world_.world->OverlapBox(at, c.size, hits_, world_.monsterTag);
      } else {
        world_.world->OverlapRotatedBox(at, c.size, angle, hits_, world_.monsterTag);
      }
    }
    for (Engine::ColliderId id : hits_) {
      auto* monster = static_cast<MonsterBlock*>(world_.world->User(id));
      if (!monster) continue;
      current_.push_back({monster, monster->SpawnSerial(), static_cast<std::uint32_t>(index)});
    }
  }
  // Only touches absent last frame are reported, so a monster that stays inside is not hit every
  // frame.
  entered_.clear();
  for (const Contact& c : current_) {
    if (std::find(contacts_.begin(), contacts_.end(), c) == contacts_.end()) entered_.push_back(c);
  }
  // Stored before the handlers run, because a relaunch in one of them clears contacts_ and old
  // touches must not come back.
  contacts_.swap(current_);
  // A handler may recycle the weapon (and it may be launched again at once): stop then.
  const std::uint32_t launch = launch_;
  for (const Contact& c : entered_) {
    if (!shown_ || launch_ != launch) break;
    // An earlier handler may have removed this monster or let its block be reused.
    if (c.monster->SpawnSerial() != c.serial || !c.monster->IsActive()) continue;
    OnContact(*c.monster);
  }
}

ArmsPicture BaseArms::Picture(const std::string& sprite) const {
  ArmsPicture p;
  p.sprite = sprite + "_" + std::to_string(GetArmType());
  p.position = position_;
  p.rotation = rotation_;
  p.scale = scale_;
  return p;
}

void BaseArms::Pictures(std::vector<ArmsPicture>& out) const { out.push_back(Picture(Name())); }

}  // namespace Game
