#pragma once
// A hero of one class standing on a cell of a real monster field, with its weapons' pools,
// its seven skill rows (parameters set per test) and its passive row: for the hero tests.
//
//   HeroRig rig(200005);
//   rig.SkillParams(4, {2, 0.5f});        // the Boxer's fourth skill row
//   rig.Take(4);                          // taken once this run
//   MonsterBlock& m = rig.MonsterAt({5, 11});
//   rig.Fight(1.0f);                      // hero, monsters and weapons frame by frame

#include <map>
#include <memory>
#include <vector>

#include "battle/board/model/BoardGrid.h"
#include "tests/units/monsters/MonsterTestSupport.h"
#include "units/arms/ArmsManager.h"
#include "units/heroes/HeroFactory.h"
#include "units/heroes/HeroManager.h"

namespace Game::Testing {

struct HeroRig : MonsterRig {
  GameClient::HeroData row;
  std::vector<std::shared_ptr<GameClient::SkillData>> skills;
  std::shared_ptr<GameClient::SkillData> passive;
  HeroManager heroes;
  std::unique_ptr<ArmsManager> arms;
  std::unique_ptr<BaseHero> hero;
  CellPos cell{5, 12};

  explicit HeroRig(int heroId, int grade = 2) {
    monsterRows[301001]->hp = 1000;
    monsterRows[301001]->moveSpeed = 10000;  // monsters stand (almost) still
    row.ID = heroId;
    row.allAttack = {10};
    row.intervals = 1;
    row.attackAniTime = 8;
    for (int k = 0; k < 7; ++k) {
      auto skill = std::make_shared<GameClient::SkillData>();
      skill->SkillID = 100900 + k;
      skill->SkillType = heroId;
      skill->Param = {1, 1, 1, 1};
      skills.push_back(skill);
      row.skills.push_back(skill);
    }
    passive = std::make_shared<GameClient::SkillData>();
    passive->SkillID = 100990;
    passive->Param = {0, 0, 0, 0};  // chance 0: no passive effect unless a test sets one
    row.passiveSkill = passive;
    heroes.Init({{0, &row}});
    arms = std::make_unique<ArmsManager>(ArmsWorld{&world, manager->MonsterTag(), manager.get()});
    arms->InitPool(heroes.HeroID());
    HeroTargets targets{&world, manager->MonsterTag(), arms.get(), &flow.Clock(), &random, manager.get()};
    hero = GetBaseHeroByID(heroId, &row, 1, heroes, targets);
    Place(grade);
    manager->StartAttack(1);
    hero->OnBeginAttack();
  }
  // The object serves a block on `cell` (again, after a return to the pool).
  void Place(int grade = 2) {
    hero->position = [this] { return BoardGrid::LocalPos(cell); };
    hero->grade = grade;
  }
  template <typename T>
  T& As() {
    return static_cast<T&>(*hero);
  }
  void SkillParams(int k, std::vector<float> params) { skills[static_cast<size_t>(k - 1)]->Param = std::move(params); }
  // Skill k taken once more this run; its hook runs as a pick does.
  void Take(int k) {
    heroes.AddSkill(*skills[static_cast<size_t>(k - 1)]);
    hero->RefreshSkill(*skills[static_cast<size_t>(k - 1)]);
  }
  MonsterBlock& MonsterAt(CellPos at) {
    manager->CallMonster(301001, at.x, at.y, 0);
    MonsterBlock& m = *manager->CurMonsters().back();
    Step(0.02f);
    return m;
  }
  int Shown(const char* kind) const {
    int n = 0;
    for (const BaseArms* a : arms->Active()) n += a->IsShown() && std::string(a->Name()) == kind ? 1 : 0;
    return n;
  }
  // Hero ticks, monsters, weapons, frame by frame.
  void Fight(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      hero->Tick(1.0f / 60);
      Step(1.0f / 60);
      arms->Update(1.0f / 60);
    }
  }
  // Weapons, monsters and the hero's own per-frame step, but no attack timer.
  void Fly(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      hero->OnUpdate(1.0f / 60);
      Step(1.0f / 60);
      arms->Update(1.0f / 60);
    }
  }
};

}  // namespace Game::Testing
