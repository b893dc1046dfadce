#pragma once
// The monster side of each fight: the day's Level row, the wave timer, the release of every
// troop, the monsters on the field (CurMonsters), the pool of monster objects, the boss column
// and the safe columns of chapter 1. It reports the end of the fight to the battle flow when
// every wave has been spawned and no monster is left. No display objects: MonsterViews follow
// the events below.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/board/model/BoardModel.h"
#include "battle/board/model/BoardRandom.h"
#include "battle/events/GameEvent.h"
#include "units/monsters/HeroHarmTable.h"
#include "battle/flow/BattleFlow.h"
#include "battle/flow/BattlePorts.h"
#include "battle/flow/WaveSchedule.h"
#include "client/rows/LevelData.h"
#include "client/rows/MonsterData.h"
#include "engine/physics/OverlapWorld.h"
#include "units/monsters/MonsterBlock.h"
#include "units/monsters/PassiveTargets.h"
#include "units/monsters/buffs/PreActiveBuffPool.h"

namespace Game {

struct MonsterTables {
  std::function<const GameClient::LevelData*(const std::string& levelId)> level;
  std::function<const GameClient::MonsterData*(int monsterId)> monster;
};

class MonsterManager final : public MonsterSim {
 public:
  static constexpr int kPoolSize = 60;
  static constexpr const char* kMonsterTag = "Monster";

  MonsterManager(BattleFlow& flow, BoardRandom& random, Engine::OverlapWorld& world, MonsterTables tables);
  ~MonsterManager() override;
  MonsterManager(const MonsterManager&) = delete;
  MonsterManager& operator=(const MonsterManager&) = delete;

  // The board whose play area the paths, safe columns and passive skills read; what the
  // passives do to its heroes goes to `targets` (none: they choose but change nothing).
  void Init(const BoardModel* board, PassiveTargets* targets = nullptr);

  // --- MonsterSim
  void StartAttack(int day) override;
  void ClearMonster() override;
  int BossX() const override { return bossX_; }
  void SetBossX(int column) override { bossX_ = column; }

  // Once a frame (scaled seconds): the wave timer, then every monster on the field.
  void Update(float dt);
  void CallMonster(int monsterId, int x, int y, float t);
  void Recycle(MonsterBlock& m);
  bool AddAppearMonsterID(int monsterId);
  const GameClient::LevelData* GetLevelData(int day) const;
  std::vector<int> GetSafePosX() const;

  const std::vector<MonsterBlock*>& CurMonsters() const { return curMonsters_; }
  int curMonsterCount() const { return static_cast<int>(curMonsters_.size()); }
  int CurWaveCount() const { return waves_.Spawned(); }
  const GameClient::LevelData* CurLevelData() const { return curLevelData_; }
  bool IsNewPlayerProtect() const { return isNewPlayerProtect_; }
  const std::vector<int>& SafePosX() const { return safePosX_; }
  std::size_t PoolFree() const { return free_.size(); }
  std::size_t PoolMade() const { return all_.size(); }
  // Damage dealt by each hero in this battle (64 bits: long battles overflow 32).
  const std::map<int, std::int64_t>& HarmByHero() const { return harmByHero_; }
  void AddHarm(int heroId, std::int64_t harm);
  // Damage per battle day and hero (the result dialogs' table).
  const HeroHarmTable& HarmTable() const { return harmTable_; }

  PreActiveBuffPool buffPool;  // the effects of every monster of the battle
  float expUp = 0;
  float speedDown = 0;
  int kills = 0;

  BattleFlow& Flow() { return flow_; }
  BoardRandom& Random() { return random_; }
  Engine::OverlapWorld& World() { return world_; }
  Engine::ColliderTag MonsterTag() const { return monsterTag_; }
  BattleClock& Clock() { return flow_.Clock(); }
  int MinYIndex() const { return board_ ? board_->MINYIndex() : BoardGrid::kStartMinY; }
  const BoardModel* Board() const { return board_; }
  PassiveTargets* Targets() { return targets_; }

  // For the views.
  GameEvent<MonsterBlock&> OnSpawned;    // taken from the pool (parked until it starts)
  GameEvent<MonsterBlock&> OnStartMove;  // placed on its first cell (portal, introduction)
  GameEvent<MonsterBlock&, int> OnHit;   // damage taken
  GameEvent<MonsterBlock&> OnDeath;      // the death sequence began
  GameEvent<MonsterBlock&> OnCastle;     // reached the castle
  GameEvent<MonsterBlock&> OnRecycled;   // back in the pool
  GameEvent<int, bool> OnFirstAppear;    // monster id, boss: the introduction
  // A timed passive fired: its attack animation and effect (the target cell; none for the gas).
  GameEvent<MonsterBlock&, GameClient::MonsterPassiveSkillType, CellPos> OnPassive;

 private:
  MonsterBlock* Extract();
  void SpawnWave(int wave);

  BattleFlow& flow_;
  HeroHarmTable harmTable_;
  BoardRandom& random_;
  Engine::OverlapWorld& world_;
  MonsterTables tables_;
  const BoardModel* board_ = nullptr;
  PassiveTargets* targets_ = nullptr;
  Engine::ColliderTag monsterTag_;

  WaveSchedule waves_;
  const GameClient::LevelData* curLevelData_ = nullptr;
  int curDay_ = 1;
  int bossX_ = 1;
  bool isNewPlayerProtect_ = false;
  std::vector<int> safePosX_;
  std::vector<int> appearMonsterIDs_;
  std::vector<std::unique_ptr<MonsterBlock>> all_;
  std::vector<MonsterBlock*> free_;
  std::vector<MonsterBlock*> curMonsters_;
  std::map<int, std::int64_t> harmByHero_;
};

}  // namespace Game
