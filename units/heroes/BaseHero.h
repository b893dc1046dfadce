#pragma once
// The combat object of a hero on a board block: the attack timer (interval, bursts, cooling),
// the attack power (collection level x merge grade x bonuses), the area test and the seven
// skill hooks. The hero classes (HeroArcher, ...) test their own areas and attack with
// weapons; a hero id without a class keeps the base's plain hit on the monster of its area
// nearest the castle.
//
// Areas by the hero row's range kind, in the board plane (y up, 148 per cell, origin at the
// grid centre): 1 its column up to the top of the grid, 2 a circle of 2.5 cells, 3 a band
// three rows high across the grid, anything else the whole grid.

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/board/model/DirState.h"
#include "battle/board/view/HeroBlock.h"
#include "client/rows/GameTypes.h"
#include "client/rows/HeroData.h"
#include "engine/physics/OverlapWorld.h"
#include "units/monsters/buffs/BuffType.h"

namespace Game {

class ArmsManager;
class BattleClock;
class BoardRandom;
class HeroManager;
class MonsterBlock;
class MonsterManager;

// A damage source: monsters take hits and executions from it.
class IHarm {
 public:
  virtual ~IHarm() = default;
  virtual int heroID() const = 0;
  virtual GameClient::AttackAttribute harmAttribute() const = 0;
  virtual float attack() const = 0;
};

// Where heroes look for monsters.
// Where heroes look for monsters, and what they fight with.
struct HeroTargets {
  Engine::OverlapWorld* world = nullptr;
  Engine::ColliderTag monsterTag = Engine::OverlapWorld::kAnyTag;
  ArmsManager* arms = nullptr;        // the weapon launchers (none: heroes with weapons do not shoot)
  BattleClock* clock = nullptr;       // the battle's waits
  BoardRandom* random = nullptr;      // chances of skills
  MonsterManager* monsters = nullptr;  // the monsters on the field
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
  // The area test; the base's is the plain hit of a hero without a class of its own.
  virtual void CheckAttack();
  virtual float GetCoolingTime() const;
  // Effect values the hero supplies: the damage multiplier of an effect's hits (1) and extra
  // seconds of its duration (0), and the extra seconds of the stuns it applies (0).
  virtual float GetPreActiveSkillValue(BuffType type) const { (void)type; return 1.0f; }
  virtual float GetPreActiveSkillTime(BuffType type) const { (void)type; return 0.0f; }
  virtual float DizzyAddTime() const { return 0.0f; }
  // The seven skill hooks; Skill(index, row) runs hook index + 1. A hook sets the hero's state
  // from the number of times the run has taken the skill, so it may run again at any time.
  virtual void Skill(int index, const GameClient::SkillData* data);
  virtual void Skill_1(int, const GameClient::SkillData*) {}
  virtual void Skill_2(int, const GameClient::SkillData*) {}
  virtual void Skill_3(int, const GameClient::SkillData*) {}
  virtual void Skill_4(int, const GameClient::SkillData*) {}
  virtual void Skill_5(int, const GameClient::SkillData*) {}
  virtual void Skill_6(int, const GameClient::SkillData*) {}
  virtual void Skill_7(int, const GameClient::SkillData*) {}

  void CheckAttackUpdate(float dt);
  void OnBeginAttack();
  void RefreshSkill();
  void RefreshSkill(const GameClient::SkillData& data);
  float attackIntervalTime() const;
  void ChangeTempAttack(float value);
  void ChangeTempAttackSpeed(float value);
  // The monsters overlapping the hero's area, nearest the castle first.
  std::vector<MonsterBlock*> FindMonsters() const;
  // The living monsters overlapping a box (centre, full size) or a circle, in collider order.
  std::vector<MonsterBlock*> MonstersInBox(Engine::Vec2 center, Engine::Vec2 size) const;
  std::vector<MonsterBlock*> MonstersInCircle(Engine::Vec2 center, float radius) const;
  // Attacks the monsters when there are any (an area test's last step); whether it did.
  bool AttackIfAny(const std::vector<MonsterBlock*>& monsters);
  // Whether any collider at all (monster or not) overlaps the box.
  bool AnyColliderInBox(Engine::Vec2 center, Engine::Vec2 size) const;

  // Taken counts of the hero's skills this run.
  int GetUnlockSkillCountByIndex(int index) const;
  bool CheckIsUnlockSkill(int index) const { return GetUnlockSkillCountByIndex(index) > 0; }
  const GameClient::SkillData* GetSkillByIndex(int index) const;
  const GameClient::SkillData* PassiveSkill() const { return heroData ? heroData->passiveSkill.get() : nullptr; }

  // Geometry in the board plane: the hero's position (its block's cell centre), the middle of
  // its bottom edge, and the body size (0.7 of a cell).
  Engine::Vec2 Position() const;
  Engine::Vec2 origin() const { return {Position().x, Position().y - height() / 2}; }
  static constexpr float width() { return kCell * kBodyScale; }
  static constexpr float height() { return kCell * kBodyScale; }
  float attackAniTime() const { return heroData ? heroData->attackAniTime : 0.0f; }
  float intervals() const { return heroData ? heroData->intervals : 1.0f; }

  // Goes up every time the object returns to the pool, so launches and waits stamped with an
  // older value know their hero left the board.
  std::uint32_t Generation() const { return generation_; }
  HeroManager& Heroes() const { return heroes_; }
  const HeroTargets& Targets() const { return targets_; }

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

 protected:
  // The recurring hook forms: the hero's speed or attack bonus set to P0 x count.
  void SkillSpeedUp(int index, const GameClient::SkillData* data);
  void SkillAttackUp(int index, const GameClient::SkillData* data);
  // Pn of the hero's skill k row (k 1..7), or of its passive row; 0 when missing.
  float SkillP(int k, std::size_t n) const;
  float PassiveP(std::size_t n) const;

 private:
  std::vector<MonsterBlock*> LivingHits() const;  // the living monsters among hits_

  int heroId_;
  std::uint32_t generation_ = 1;
  HeroManager& heroes_;
  HeroTargets targets_;
  mutable std::vector<Engine::ColliderId> hits_;
};

}  // namespace Game
