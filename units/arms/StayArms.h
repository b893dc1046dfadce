#pragma once
// Weapons that stay where they were put for a time: the pictures without contacts (the
// Mummy's poison gas, the Boxer's fist) and the areas that report monsters on every entry
// (the Pharaoh's sandstorm, the Murloc's swirl, the Batman's single bats, the Ninja's smoke
// bomb).

#include "battle/board/model/DirState.h"
#include "battle/events/GameEvent.h"
#include "units/arms/BaseArms.h"

namespace Game {

// Recycles itself after `time` seconds; a time of 0 or less keeps it until the fight ends.
class StayArms : public BaseArms {
 public:
  using BaseArms::BaseArms;
  void Init() override { t_ = 0; }
  float time = 0;
  float Age() const { return t_; }

 protected:
  void Update(float dt) override;
  // The time is up; the default recycles.
  virtual void OnTimeUp() { Recycle(); }
  void ClearEvents() override {}

 private:
  float t_ = 0;
};

class PoisonGas final : public StayArms {
 public:
  static constexpr float kLife = 0.6f;
  explicit PoisonGas(const ArmsWorld& world) : StayArms(world) { time = kLife; }
  const char* Name() const override { return "PoisonGas"; }
  void Pictures(std::vector<ArmsPicture>& out) const override;  // fades out over its life
};

// Punches out from the hero, holds, and once its time is up flies on a little, shrinking and
// fading.
class Fist final : public StayArms {
 public:
  static constexpr float kLife = 0.67f;
  static constexpr float kExit = 0.15f;
  explicit Fist(const ArmsWorld& world) : StayArms(world) { time = kLife; }
  void Init() override;
  const char* Name() const override { return "Fist"; }
  void Pictures(std::vector<ArmsPicture>& out) const override;
  bool isUp = true;

 protected:
  float ExitTime() const override { return kExit; }
};

class Sandstorm final : public StayArms {
 public:
  explicit Sandstorm(const ArmsWorld& world);
  const char* Name() const override { return "Sandstorm"; }
  int GetArmType() const override { return 0; }
  GameEvent<MonsterBlock*, Sandstorm*> OnTriggerMonster;

 protected:
  void OnContact(MonsterBlock& monster) override { OnTriggerMonster.Trigger(&monster, this); }
  void ClearEvents() override { OnTriggerMonster.RemoveAll(); }
};

class Swirl final : public StayArms {
 public:
  explicit Swirl(const ArmsWorld& world);
  const char* Name() const override { return "Swirl"; }
  int GetArmType() const override { return 0; }
  CellPos map;  // the cell it stands on; cleared when it goes
  GameEvent<MonsterBlock*, Swirl*> OnTriggerMonster;
  GameEvent<Swirl*> OnEnd;

 protected:
  void OnTimeUp() override;
  void OnContact(MonsterBlock& monster) override { OnTriggerMonster.Trigger(&monster, this); }
  void ClearEvents() override;
  void OnRecycle() override { map = {}; }
};

// A called bat next to the Batman, a flapping skeleton ("Arms/SingleBat", clip "fly") that
// pops up where it is called and flies off up the board when it goes. It tells its hero when
// it goes (at once, before the flight off), also at the end of the fight.
class SingleBat final : public StayArms {
 public:
  static constexpr float kDefaultTime = 3.0f;
  static constexpr float kExit = 0.35f;
  explicit SingleBat(const ArmsWorld& world);
  void Init() override;
  const char* Name() const override { return "SingleBat"; }
  int GetArmType() const override { return LateTier(); }
  void Pictures(std::vector<ArmsPicture>& out) const override;
  // The skeleton's skin: the tier + 1 ("1" to "3").
  int Skin() const { return skin_; }
  GameEvent<MonsterBlock*> OnTriggerMonster;
  GameEvent<> OnDisappear;

 protected:
  void OnContact(MonsterBlock& monster) override { OnTriggerMonster.Trigger(&monster); }
  void ClearEvents() override;
  void OnRecycle() override { OnDisappear.Trigger(); }
  float ExitTime() const override { return kExit; }

 private:
  int skin_ = 1;
};

// Stands where four cells meet; once a burning monster touched it, it burns instead of slowing.
class SmokeBomb final : public StayArms {
 public:
  static constexpr float kDefaultTime = 3.0f;
  explicit SmokeBomb(const ArmsWorld& world);
  void Init() override;
  const char* Name() const override { return "SmokeBomb"; }
  int GetArmType() const override { return 0; }
  bool isSpeedDown = true;
  bool IsFireShown() const { return !isSpeedDown; }
  GameEvent<MonsterBlock*, SmokeBomb*> OnTriggerMonster;

 protected:
  void OnContact(MonsterBlock& monster) override;
  void ClearEvents() override { OnTriggerMonster.RemoveAll(); }
};

}  // namespace Game
