#pragma once
// Weapons that spin around their hero: the Bull Warrior's axes and the Batman's bats. Each
// makes `rotateCount` clockwise turns in `rotateTime` seconds and reports a monster on every
// entry, so a monster can be hit again on every turn.

#include "battle/events/GameEvent.h"
#include "units/arms/BaseArms.h"

namespace Game {

class SpinArms : public BaseArms {
 public:
  using BaseArms::BaseArms;
  void Init() override;

  int count = 1;        // blades shown
  int size = 1;         // 1 or 2
  int rotateCount = 1;  // turns
  float rotateTime = 1;  // seconds for all turns
  float Turned() const { return -rz_; }
  GameEvent<MonsterBlock*> OnTriggerMonster;

 protected:
  void Update(float dt) override;
  void OnContact(MonsterBlock& monster) override { OnTriggerMonster.Trigger(&monster); }
  void ClearEvents() override { OnTriggerMonster.RemoveAll(); }
  // Shows and places the blades' colliders for count and size.
  virtual void Layout() = 0;

  float rz_ = 0;
  float rotateAngle_ = 360;
};

// One or two axes, scaled by size.
class Ax final : public SpinArms {
 public:
  explicit Ax(const ArmsWorld& world);
  const char* Name() const override { return "Ax"; }
  void Pictures(std::vector<ArmsPicture>& out) const override;

 protected:
  void Layout() override;
};

// One to three bats; the bat pictures move out to their places during the first 40 % of
// the spin, and after the last turn spin on outwards, fading.
class Bat final : public SpinArms {
 public:
  static constexpr float kExit = 0.25f;
  explicit Bat(const ArmsWorld& world);
  const char* Name() const override { return "Bat"; }
  int GetArmType() const override { return LateTier(); }
  void Pictures(std::vector<ArmsPicture>& out) const override;
  // The turn of bat i (0..2) in the weapon's frame.
  float BatAngle(int i) const;

 protected:
  void Layout() override;
  float ExitTime() const override { return kExit; }
};

}  // namespace Game
