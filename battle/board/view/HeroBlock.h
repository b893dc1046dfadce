#pragma once
// A board block that may carry a hero's combat object. The combat object comes from the unit
// layer through its board manager's heroProvider; without one the block is only a picture.

#include <functional>
#include <vector>

#include "battle/board/view/MoveBlock.h"
#include "battle/events/GameEvent.h"

namespace Game {

// What the board asks of the hero on a block.
class HeroBlock;

class BlockHero {
 public:
  virtual ~BlockHero() = default;
  virtual void SetMergeGrade(int level) = 0;
  virtual void BeginFight() = 0;       // a fight phase starts (level 2 or more)
  virtual void Tick(float dt) = 0;     // per frame in the fight phase
  virtual void AddTempAttackSpeed(float value) = 0;
  GameEvent<> OnAttack;                // raised by the hero when it attacks
};

struct HeroProvider {
  std::function<BlockHero*(int heroId, HeroBlock& block)> pop;  // HeroPool.Pop
  std::function<void(BlockHero*)> push;                         // HeroPool.Push
};

class HeroBlock : public MoveBlock {
 public:
  BlockHero* hero = nullptr;  // from the hero pool; not owned
  bool isTrapped = false;
  float t = 0;                // seconds since the last attack
  std::function<bool()> isFighting;  // the battle's fight phase (empty: never)

  void OnInitCompleted() override;
  void OnDisable() override;
  void Update() override;
  // A fight phase starts: untrapped, the hero enabled with its skills; temporary speed changes
  // still waiting to be undone are dropped, since enabling the hero cleared them.
  void BeginFight();
  void OnAttack();
  void TempAttackSpeedUp(float value);
  void TempAttackSpeedDown(float value);
  void TempAttackSpeedChange(float value, float time);
  void Trapped();

 private:
  std::vector<Engine::RoutineId> speedRestores_;
};

}  // namespace Game
