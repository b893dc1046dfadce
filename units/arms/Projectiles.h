#pragma once
// Weapons that fly in a straight line: the Archer's arrow, the Pharaoh's clod, the Boxer's
// air wave and the Murloc's blister.

#include "battle/events/GameEvent.h"
#include "units/arms/BaseArms.h"

namespace Game {

// Flies along its direction at `speed` hero heights a second until it leaves the board; the
// Archer counts the monsters it passes through.
class Arrow final : public BaseArms {
 public:
  explicit Arrow(const ArmsWorld& world);
  void Init() override;
  const char* Name() const override { return "Arrow"; }

  Engine::Vec2 dir{0, 1};  // x 0: straight; x < 0: 20 degrees to the left; x > 0: to the right
  int penetrateCount = 0;  // further monsters it may pass through
  GameEvent<MonsterBlock*, Arrow*> OnTriggerMonster;
  Engine::Vec2 Travel() const { return travel_; }

 protected:
  void Update(float dt) override;
  void OnContact(MonsterBlock& monster) override { OnTriggerMonster.Trigger(&monster, this); }
  void ClearEvents() override { OnTriggerMonster.RemoveAll(); }

 private:
  Engine::Vec2 travel_{0, 1};
};

// Flies up or down at `speed` hero heights a second, for `dis` + 0.5 hero heights.
class Clod final : public BaseArms {
 public:
  explicit Clod(const ArmsWorld& world);
  void Init() override;
  const char* Name() const override { return "Clod"; }

  Engine::Vec2 dir{0, 1};
  float dis = 4;
  bool isBig = false;
  GameEvent<MonsterBlock*, Clod*> OnTriggerMonster;
  float MaxY() const { return maxY_; }
  float MinY() const { return minY_; }

 protected:
  void Update(float dt) override;
  void OnContact(MonsterBlock& monster) override { OnTriggerMonster.Trigger(&monster, this); }
  void ClearEvents() override { OnTriggerMonster.RemoveAll(); }

 private:
  float maxY_ = 0;
  float minY_ = 0;
};

// Flies straight up at `speed` hero heights a second through every monster.
class AirWave final : public BaseArms {
 public:
  explicit AirWave(const ArmsWorld& world);
  void Init() override;
  const char* Name() const override { return "AirWave"; }
  GameEvent<MonsterBlock*, AirWave*> OnTriggerMonster;

 protected:
  void Update(float dt) override;
  void OnContact(MonsterBlock& monster) override { OnTriggerMonster.Trigger(&monster, this); }
  void ClearEvents() override { OnTriggerMonster.RemoveAll(); }
};

// Rises `distance` + 0.5 hero heights in `speed` x `distance` seconds (speed: seconds per
// hero height), through every monster, then raises OnEnd.
class Blister final : public BaseArms {
 public:
  explicit Blister(const ArmsWorld& world);
  void Init() override;
  const char* Name() const override { return "Blister"; }

  float distance = 6;
  GameEvent<MonsterBlock*, Blister*> OnTriggerMonster;
  GameEvent<Blister*> OnEnd;

 protected:
  void Update(float dt) override;
  void OnContact(MonsterBlock& monster) override { OnTriggerMonster.Trigger(&monster, this); }
  void ClearEvents() override {
    OnTriggerMonster.RemoveAll();
    OnEnd.RemoveAll();
  }

 private:
  float startY_ = 0;
  float t_ = 0;
  float duration_ = 0;
};

}  // namespace Game
