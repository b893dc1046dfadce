#pragma once
// One timed effect on one monster, read from a Skill row (or a parameter list of its own), and
// the ten kinds. P0 of the parameters is the chance of application; what the other entries
// mean differs by kind (each class says). Effects come from PreActiveBuffPool and go back to it
// when they end; times are seconds of the battle's scaled clock.

#include <memory>
#include <vector>

#include "client/rows/SkillData.h"
#include "units/monsters/buffs/BuffType.h"

namespace Game {

class BaseHero;
class MonsterBlock;
class PreActiveBuffPool;

class PreActiveBuff {
 public:
  virtual ~PreActiveBuff() = default;

  // Binds the effect to its monster and the hero that applied it; a list is copied.
  void Init(BaseHero* hero, MonsterBlock* monster, const GameClient::SkillData* data);
  void Init(BaseHero* hero, MonsterBlock* monster, std::vector<float> param);
  // One frame; false once the effect has run its time.
  virtual bool Update(float dt) = 0;
  virtual BuffType buffType() const = 0;
  virtual int paramCount() const = 0;
  // Uncounts the icon, ends the effect, drops every reference and returns it to `pool`.
  void Recycle(PreActiveBuffPool& pool);

  bool IsActive() const { return isActive; }
  float Total() const { return total; }
  const std::vector<float>& Param() const;
  // Entry n of Param; 0 and a log line when the row is too short.
  float P(std::size_t n) const;

 protected:
  virtual void Start() {}
  virtual void End() {}
  // total += dt; whether the effect still runs (total <= duration).
  bool Run(float dt, float duration);
  // Damage over time: the first tick on the first frame, then one on the first frame at or
  // after each interval, at most one a frame, each hitting with the hero's multiplier.
  bool Tick(float dt, float duration, float interval);

  MonsterBlock* monster = nullptr;
  BaseHero* hero = nullptr;
  const GameClient::SkillData* skillData = nullptr;
  std::vector<float> param;
  float total = 0;
  bool isActive = false;
  int count = 0;  // ticks dealt (damage-over-time kinds)

 private:
  void Begin();
};

// Adds one of its parameters to a value of the monster (a slow, a curse) while it runs.
class ShiftBuff : public PreActiveBuff {
 protected:
  ShiftBuff(float MonsterBlock::*field, std::size_t amount) : field_(field), amount_(amount) {}
  void Start() override;
  void End() override;

 private:
  float MonsterBlock::*field_;
  std::size_t amount_;
  float applied_ = 0;
};

// Stops the monster's walking while it runs (stuns are counted on the monster).
class StunBuff : public PreActiveBuff {
 protected:
  void Start() override;
  void End() override;
};

class CorruptionBuff final : public PreActiveBuff {  // P2 duration, P3 tick interval
 public:
  bool Update(float dt) override { return Tick(dt, P(2), P(3)); }
  BuffType buffType() const override { return BuffType::Corruption; }
  int paramCount() const override { return 4; }
};

class SlowDownBuff final : public ShiftBuff {  // P1 slow, P2 duration
 public:
  SlowDownBuff();
  bool Update(float dt) override { return Run(dt, P(2)); }
  BuffType buffType() const override { return BuffType::SlowDown; }
  int paramCount() const override { return 3; }
};

class ExplodeBuff final : public PreActiveBuff {  // one hit when applied
 public:
  bool Update(float) override { return false; }
  BuffType buffType() const override { return BuffType::Explode; }
  int paramCount() const override { return 2; }

 protected:
  void Start() override;
};

class IceBreathBuff final : public ShiftBuff {  // P0 slow (also the chance), P2 duration (+ the hero's)
 public:
  IceBreathBuff();
  bool Update(float dt) override;
  BuffType buffType() const override { return BuffType::IceBreath; }
  int paramCount() const override { return 3; }
};

class BleedBuff final : public PreActiveBuff {  // P2 duration (+ the hero's), P3 tick interval
 public:
  bool Update(float dt) override;
  BuffType buffType() const override { return BuffType::Bleed; }
  int paramCount() const override { return 4; }
};

class DizzyBuff final : public StunBuff {  // P1 duration (+ the applying hero's stun time)
 public:
  bool Update(float dt) override { return Run(dt, P(1) + addTime); }
  BuffType buffType() const override { return BuffType::Dizzy; }
  int paramCount() const override { return 2; }

 protected:
  void Start() override;
  void End() override;

 private:
  float addTime = 0;
};

class ImprisonBuff final : public ShiftBuff {  // P1 duration, P2 slow
 public:
  ImprisonBuff();
  bool Update(float dt) override { return Run(dt, P(1)); }
  BuffType buffType() const override { return BuffType::Imprison; }
  int paramCount() const override { return 3; }
};

class CurseBuff final : public ShiftBuff {  // P2 both the curse and its duration
 public:
  CurseBuff();
  bool Update(float dt) override { return Run(dt, P(2)); }
  BuffType buffType() const override { return BuffType::Curse; }
  int paramCount() const override { return 3; }
};

class BurnBuff final : public PreActiveBuff {  // P1 duration, P3 tick interval
 public:
  bool Update(float dt) override { return Tick(dt, P(1), P(3)); }
  BuffType buffType() const override { return BuffType::Burn; }
  int paramCount() const override { return 4; }
};

class FreezeBuff final : public StunBuff {  // P1 duration, plus the hero's extra time
 public:
  bool Update(float dt) override;
  BuffType buffType() const override { return BuffType::Freeze; }
  int paramCount() const override { return 2; }
};

// A new effect object of the type.
std::unique_ptr<PreActiveBuff> MakeBuff(BuffType type);

}  // namespace Game
