#pragma once
// A monster on the battle field, without display objects: spawn, the three paths, walking on
// the battle clock, damage by attribute resistance, execution, death, castle hits, repel,
// swirl and stuns; its passive skills and summons are in MonsterSkills.cpp. Its view
// (MonsterLayer) follows it; MonsterManager owns and pools it.
//
// Positions are in the board plane (y up, 148 units per cell, origin at the grid centre).
// Stuns are counted (two overlapping stuns free the monster when the second ends), and a
// displacement (repel, swirl and its hold) is kept apart: it walks only when both are clear.

#include <array>
#include <cstdint>
#include <vector>

#include "battle/board/model/DirState.h"
#include "battle/flow/BattleClock.h"
#include "client/rows/LevelData.h"
#include "client/rows/MonsterData.h"
#include "client/rows/SkillData.h"
#include "engine/physics/OverlapWorld.h"
#include "units/monsters/buffs/BuffController.h"
#include "units/monsters/buffs/BuffType.h"

namespace Game {

class BaseHero;
class IHarm;
class MonsterManager;
class PreActiveBuff;

class MonsterBlock {
 public:
  static constexpr float kCell = 148.0f;
  static constexpr float kArriveDistance = 5.0f;
  static constexpr float kDeathDelay = 0.1f;
  static constexpr float kRepelTime = 0.4f;
  static constexpr float kSwirlTime = 0.2f;
  static constexpr float kBodySize = 0.7f * kCell;
  static constexpr float kBossScale = 3.0f;
  static constexpr float kMinMoveTime = 0.05f;  // seconds per cell, whatever the factors say

  explicit MonsterBlock(MonsterManager& manager);
  MonsterBlock(const MonsterBlock&) = delete;
  MonsterBlock& operator=(const MonsterBlock&) = delete;

  // A wave monster of row `data` in row y, appearing after t seconds; a summoned one in
  // column x (0: by birth area) that is never a boss.
  void Init(const GameClient::MonsterData& data, const GameClient::LevelData& level, int y, float t, bool isBoss);
  void InitSummoner(const GameClient::MonsterData& data, const GameClient::LevelData& level, int y, int x, float t);

  void LoseLife(const IHarm& heroHarm, float mulSkillValue);
  void Kill(const IHarm& heroHarm);
  void Repel(int y);
  void ChangePos(CellPos cell, float waitTime);
  void Dizzy();
  void RecoverMove();
  // The path cell being walked to (the cell it stands on once the path is done or not begun).
  CellPos GetCurInMapBlock() const;

  // --- passive skills and summons (MonsterSkills.cpp)
  // One timed passive of the row: elapsed seconds and period (0: never fires on a timer).
  struct PassiveTimer {
    GameClient::MonsterPassiveSkillType type;
    float elapsed = 0;
    float period = 0;
  };
  const std::vector<PassiveTimer>& PassiveTime() const { return passiveTime_; }
  void RunPassiveSkill(GameClient::MonsterPassiveSkillType type);
  // Fighting heroes' cells, rows from the bottom of the play area up, columns left to right.
  std::vector<CellPos> GetHeroBlocks() const;
  // Where a call of the row's summoner entry puts its monsters (column 0: by their birth area).
  CellPos SummonCell();
  // The row the birth-row summons use: the spawn row, or where a repel or swirl put it.
  int BirthRow() const { return birthRow_; }
  bool IsSummoned() const { return isSummoned_; }

  // --- timed effects (P0 of the parameters is the chance of application)
  // With the parameters of row `data`; `p` is the chance, 0 meaning P0 of the row.
  bool AddSkillBuff(BuffType type, BaseHero* hero, const GameClient::SkillData* data, float p);
  // With a parameter list of the caller's; the effect keeps its own copy. The chance is param[0].
  bool AddSkillBuff(BuffType type, BaseHero* hero, const std::vector<float>& param);
  bool ContainsBuff(BuffType type) const { return !buffs_[static_cast<std::size_t>(type)].empty(); }
  int BuffCount(BuffType type) const { return static_cast<int>(buffs_[static_cast<std::size_t>(type)].size()); }
  // One frame of every running effect; finished ones go back to the pool.
  void UpdateBuff(float dt);
  // Ends and recycles every effect: slows and curses are undone, stuns released.
  void ClearBuff();
  // A hit from an effect: the same rule as LoseLife.
  void LoseBuffLife(const IHarm& heroHarm, float mulSkillValue) { LoseLife(heroHarm, mulSkillValue); }
  bool IsImmune() const;
  BuffController buffController;

  // Once a frame of the fight (scaled seconds).
  void Update(float dt);
  // Back to the pool: waits cancelled, collider off, contacts forgotten.
  void Hide();

  int ID() const { return data_ ? data_->monsterID : 0; }
  const GameClient::MonsterData* Data() const { return data_; }
  int Hp() const { return hp_; }
  int MaxHp() const { return maxHp_; }
  // Hit points as a fraction of the maximum (executions, repels).
  float HpFraction() const { return maxHp_ > 0 ? static_cast<float>(hp_) / static_cast<float>(maxHp_) : 0.0f; }
  bool IsBoss() const { return isBoss_; }
  bool IsActive() const { return active_; }
  bool IsStartMove() const { return isStartMove_; }
  bool IsWalking() const { return isStartMove_ && stuns_ == 0 && !displaced_; }
  int Stuns() const { return stuns_; }
  BoardVec2 Position() const { return pos_; }
  CellPos Cell() const { return {posX_, posY_}; }
  const std::vector<CellPos>& Path() const { return path_; }
  int PosIndex() const { return posIndex_; }
  float Scale() const { return isBoss_ ? kBossScale : 1.0f; }
  Engine::ColliderId Collider() const { return collider_; }
  // Seconds per cell: row speed x (1 + slow-downs) / (1 + passive speed-up), never below kMinMoveTime.
  float MoveTime() const;
  // Castle damage before rounding up, and kill experience.
  float AttackValue() const;
  float ExpValue() const;
  std::uint32_t SpawnSerial() const { return serial_; }  // grows with every spawn (views)

  float tempSpeedDown = 0;
  float curseValue = 0;
  float passiveSpeedUpValue = 0;
  float mulResistance = 1;
  int lastHarm = 0;  // the last hit's damage (floating numbers)
  GameClient::AttackAttribute lastHarmAttribute = GameClient::AttackAttribute::UnKnown;
  bool lastHarmResisted = false;  // resistance 1 or more to the last hit's attribute

 private:
  void Spawn(const GameClient::MonsterData& data, const GameClient::LevelData& level, int y, float t, float mulHp,
             float mulResistance);
  int ColumnByBirthArea(bool newPlayerRule);
  void StartMove();
  void InitPath();
  std::vector<CellPos> GetPath() const;
  void OnMoveComplete();
  void OnDeath();
  void SetPosition(BoardVec2 p);
  void StartDisplacement(BoardVec2 to, float seconds, float holdAfter);
  void UpdateMove(float dt);
  void InitPassiveSkill();
  void UpdatePassiveSkill(float dt);
  void CycleCallMonster();
  void DieCallMonster();
  void CallSummons(CellPos at);
  // Immunity, the chance draw and life: whether an effect of the type may take hold.
  bool Admits(BuffType type, float chance);
  bool Attach(PreActiveBuff* buff);

  MonsterManager& manager_;
  const GameClient::MonsterData* data_ = nullptr;
  const GameClient::LevelData* level_ = nullptr;
  bool active_ = false;
  bool isBoss_ = false;
  bool isSummoned_ = false;
  bool isStartMove_ = false;
  int stuns_ = 0;
  bool displaced_ = false;
  BoardVec2 displaceFrom_;
  BoardVec2 displaceTo_;
  float displaceTime_ = 0;
  float displaceLeft_ = 0;
  float holdAfter_ = 0;
  int hp_ = 0;
  int maxHp_ = 100;
  int posX_ = 0;
  int posY_ = 0;
  int posIndex_ = 0;
  int birthRow_ = 0;
  std::vector<CellPos> path_;
  std::vector<PassiveTimer> passiveTime_;
  WaitId summonWait_ = 0;  // the running cycle summons
  BoardVec2 pos_;
  Engine::ColliderId collider_ = 0;
  std::uint32_t serial_ = 0;
  // Running effects by type, in application order.
  std::array<std::vector<PreActiveBuff*>, kBuffTypeCount> buffs_;
  std::vector<PreActiveBuff*> removeBuff_;
  int buffTotal_ = 0;
  bool updatingBuffs_ = false;
};

}  // namespace Game
