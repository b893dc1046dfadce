#pragma once
// The field of the battle benchmarks: a chapter-2 boss day in the middle of its fight with
// 100 boss monsters that neither die nor arrive while it is measured (huge hit points, a slow
// walk), on a real flow, board, overlap world and monster manager. The benchmarks add heroes.

#include <memory>
#include <optional>
#include <string>

#include "battle/board/model/BoardModel.h"
#include "battle/flow/BattleFlow.h"
#include "engine/physics/OverlapWorld.h"
#include "units/monsters/MonsterManager.h"

namespace Game::Bench {

struct NoScale : BattleTimeScale {
  void SetTimeScale(float) override {}
};

struct BossDayField {
  static constexpr int kMonsterId = 302001;
  XorShiftRandom random{11};
  NoScale scale;
  BattleView view;
  BattleRecords records;
  GameClient::ChapterData chapter;
  BattleFlow flow{random, scale, view, records};
  BoardModel board{random, flow};
  Engine::OverlapWorld world;
  GameClient::MonsterData monster;
  GameClient::LevelData level;
  std::unique_ptr<MonsterManager> monsters;

  BossDayField() {
    chapter.ID = 2;
    chapter.TotalDay = 30;
    monster.monsterID = kMonsterId;
    monster.hp = 1'000'000'000;
    monster.attack = 100;
    monster.exp = 5;
    monster.moveSpeed = 1e5f;  // no monster arrives while it is measured
    monster.birthArea = GameClient::MonsterBirthArea::Front;
    monster.movePath = GameClient::MonsterMovePath::Front;
    monster.resistance = {{GameClient::AttackAttribute::Fire, 1.5f}};
    level.mulHp = level.mulAttack = level.mulResistance = level.expResistance = 1;
    level.sonMulHp = level.sonMulResistance = 1;
    MonsterTables tables;
    tables.level = [this](const std::string&) { return &level; };
    tables.monster = [this](int) { return &monster; };
    monsters = std::make_unique<MonsterManager>(flow, random, world, tables);
    flow.Attach(board, *monsters);
    board.Init({200001, 200002, 200003, 200004});
  }
  // Starts the fight of day 10 (the board and the passives' targets set first) and calls the
  // 100 monsters.
  void StartFight(PassiveTargets* targets = nullptr) {
    monsters->Init(&board, targets);
    flow.Init(chapter, 1, std::nullopt);
    flow.SetCurDay(10);
    while (flow.CurStep() > 0) flow.SubStep();
    flow.OnCompleteFinish();
    flow.OnCompleteFinish();  // Starting -> Step -> the fight
    for (int i = 0; i < 100; ++i) monsters->CallMonster(kMonsterId, 3 + i % 6, 1 + i % 12, 0);
  }
};

}  // namespace Game::Bench
