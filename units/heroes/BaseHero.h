#pragma once
// The combat object of a hero on a board block: the attack timer (interval, bursts, cooling),
// the attack power (collection level x merge grade x bonuses), the area test and the seven
// skill hooks. Until the heroes' weapons exist, an attack is a plain hit on the monster of its
// area nearest the castle.
//
// Areas by the hero row's range kind, in the board plane (y up, 148 per cell, origin at the
// grid centre): 1 its column up to the top of the grid, 2 a circle of 2.5 cells, 3 a band
// three rows high across the grid, anything else the whole grid.

#include <functional>
#include <vector>

#include "battle/board/model/DirState.h"
#include "battle/board/view/HeroBlock.h"
#include "client/rows/GameTypes.h"
#include "client/rows/HeroData.h"
#include "engine/physics/OverlapWorld.h"

namespace Game {

class HeroManager;
class MonsterBlock;

// A damage source: monsters take hits and executions from it.
class IHarm {
 public:
  virtual ~IHarm() = default;
  virtual int heroID() const = 0;
  virtual GameClient::AttackAttribute harmAttribute() const = 0;
  virtual float attack() const = 0;
};

// Where heroes look for monsters.
struct HeroTargets {
  Engine::OverlapWorld* world = nullptr;
  Engine::ColliderTag monsterTag = Engine::OverlapWorld::kAnyTag;
};

class BaseHero : public BlockHero, public IHarm {
 public:
  static constexpr float kCell = 148.0f;
  static constexpr float kBodyScale = 0.7f;  // hero width and height: 0.7 of a cell
  static constexpr float kMinSpeedDenominator = 0.1f;

  // `collectionLevel`: the player's level of the hero (1..15).
  BaseHero(int heroId, const GameClient::HeroData* data, int collectionLevel, HeroManager& heroes,
           HeroTargets targets);

  // --- IHarm
  int heroID() const override { return heroId_; }
  GameClient::AttackAttribute harmAttribute() const override;
  float attack() const override;

  // --- BlockHero (the board block's side)
  void SetMergeGrade(int level) override { grade = level; }
  void BeginFight() override { OnBeginAttack(); }
  void Tick(float dt) override;
  void AddTempAttackSpeed(float value) override { ChangeTempAttackSpeed(value); }

  virtual void OnEnable();
  virtual void OnDisable();
  virtual void OnUpdate(float dt) { (void)dt; }
  virtual void OnAttack(const std::vector<MonsterBlock*>& monsters);
  // The area test; the plain hit until the hero's weapons exist.
  virtual void CheckAttack();
  virtual float GetCoolingTime() const;
  virtual void Skill(int index, const GameClient::SkillData* data) { (void)index; (void)data; }

  void CheckAttackUpdate(float dt);
  void OnBeginAttack();
  void RefreshSkill();
  void RefreshSkill(const GameClient::SkillData& data);
  float attackIntervalTime() const;
  void ChangeTempAttack(float value);
  void ChangeTempAttackSpeed(float value);
  // The monsters overlapping the hero's area, nearest the castle first.
  std::vector<MonsterBlock*> FindMonsters() const;

  // The carrying block's cell centre (its tr); empty while pooled.
  std::function<BoardVec2()> position;
  int grade = 1;
  const GameClient::HeroData* heroData = nullptr;
  float _tempAttackSpeedUp = 0;
  float _tempAttackUp = 0;
  int attackCount = 0;
  float tempTime = 0;
  float dis = 15;
  bool isCooling = false;
  int level = 1;  // collection level
  int attacks = 0;  // attack checks that found a monster (benchmarks, summaries)

 private:
  int heroId_;
  HeroManager& heroes_;
  HeroTargets targets_;
  mutable std::vector<Engine::ColliderId> hits_;
};

}  // namespace Game
