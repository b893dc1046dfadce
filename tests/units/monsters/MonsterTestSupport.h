#pragma once
// The monster tests' rig: a battle flow with a monster manager on an overlap world, monster
// and level rows made in the test, and a fixed damage source.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "tests/battle/flow/FlowTestSupport.h"
#include "units/heroes/BaseHero.h"
#include "units/monsters/MonsterManager.h"

namespace Game::Testing {

using GameClient::AttackAttribute;
using GameClient::MonsterBirthArea;
using GameClient::MonsterMovePath;

struct FixedHarm : IHarm {
  float value = 10;
  AttackAttribute attribute = AttackAttribute::Fire;
  int heroID() const override { return 200001; }
  AttackAttribute harmAttribute() const override { return attribute; }
  float attack() const override { return value; }
};

struct MonsterRig : FlowRig {
  Engine::OverlapWorld world;
  std::map<int, std::unique_ptr<GameClient::MonsterData>> monsterRows;
  std::map<std::string, std::unique_ptr<GameClient::LevelData>> levelRows;
  std::unique_ptr<MonsterManager> manager;

  MonsterRig() {
    AddMonster(301001, MonsterBirthArea::Front, MonsterMovePath::Front);
    MonsterTables tables;
    tables.level = [this](const std::string& key) -> const GameClient::LevelData* {
      auto it = levelRows.find(key);
      return it == levelRows.end() ? nullptr : it->second.get();
    };
    tables.monster = [this](int id) -> const GameClient::MonsterData* {
      auto it = monsterRows.find(id);
      return it == monsterRows.end() ? nullptr : it->second.get();
    };
    manager = std::make_unique<MonsterManager>(flow, random, world, tables);
    flow.Attach(board, *manager);
    manager->Init(&board);
    Level();  // day 1 of chapter 1, without troops
    Start();
  }
  GameClient::MonsterData& AddMonster(int id, MonsterBirthArea birth, MonsterMovePath path) {
    auto row = std::make_unique<GameClient::MonsterData>();
    row->monsterID = id;
    row->hp = 100;
    row->attack = 25;
    row->exp = 7;
    row->moveSpeed = 1.0f;
    row->birthArea = birth;
    row->movePath = path;
    GameClient::MonsterData& ref = *row;
    monsterRows[id] = std::move(row);
    return ref;
  }
  GameClient::LevelData& Level() {
    auto& slot = levelRows["1001"];
    if (!slot) {
      slot = std::make_unique<GameClient::LevelData>();
      slot->mulHp = slot->mulAttack = slot->mulResistance = slot->expResistance = 1;
      slot->sonMulHp = slot->sonMulResistance = 1;
    }
    return *slot;
  }
  // Day 10, a boss day, whose troop is `count` monsters of the rig's row in the boss column 6.
  void BossDay(int count) {
    auto troop = std::make_shared<GameClient::TroopData>();
    troop->monsterData.Set(301001, count);
    troop->minY = troop->maxY = 1;
    troop->birthTime = 0;
    GameClient::LevelData& day10 = *(levelRows["1010"] = std::make_unique<GameClient::LevelData>(Level()));
    day10.troopData = {troop};
    flow.SetCurDay(10);
    manager->SetBossX(6);
  }
  // A wave monster of row `id` spawned on the field, walking from (x, row 2).
  MonsterBlock& Spawn(int id = 301001) {
    manager->CallMonster(id, 5, 2, 0);
    EXPECT_FALSE(manager->CurMonsters().empty());
    MonsterBlock& m = *manager->CurMonsters().back();
    Step(0.02f);
    return m;
  }
  void Step(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      flow.Update(1.0f / 60, 1.0f / 60);
      for (MonsterBlock* m : std::vector<MonsterBlock*>(manager->CurMonsters()))
        if (m->IsActive()) m->Update(1.0f / 60);
    }
  }
};

}  // namespace Game::Testing
