#pragma once
// One guided hero (Bomb Man, Murloc, Ninja or Death Rock) on a real battle flow, monster
// manager, overlap world and weapon pools, with hero and skill rows made in the test and a
// board side that records what the hero does to it. Hero attack 100 at grade 2; monsters of
// 100000 hit points that stand still.

#include <map>
#include <memory>
#include <vector>

#include "battle/board/model/BoardGrid.h"
#include "battle/board/model/TextBoard.h"
#include "tests/units/monsters/MonsterTestSupport.h"
#include "units/arms/ArmsManager.h"
#include "units/heroes/GuidedHeroes.h"
#include "units/heroes/HeroBoard.h"
#include "units/heroes/HeroManager.h"

namespace Game::Testing {

struct RecordingHeroBoard : HeroBoard {
  explicit RecordingHeroBoard(BoardModel& board) : board(board) {}
  BoardModel& board;
  bool fighting = true;
  std::vector<int> swirlRows;
  std::vector<CellPos> cloneCells;
  std::map<std::pair<int, int>, bool> shown;  // cell -> last shown state
  std::map<std::pair<int, int>, float> speed;  // cell -> temporary attack speed added
  int blasts = 0;

  const BoardModel& Model() const override { return board; }
  bool IsFighting() const override { return fighting; }
  std::vector<int>& SwirlPosY() override { return swirlRows; }
  std::vector<CellPos>& ShadowCloneMap() override { return cloneCells; }
  void SetBlockShown(CellPos cell, bool on) override { shown[{cell.x, cell.y}] = on; }
  void ChangeTempAttackSpeed(CellPos cell, float value) override { speed[{cell.x, cell.y}] += value; }
  void PlayBlast(Engine::Vec2) override { ++blasts; }
};

struct GuidedHeroRig : MonsterRig {
  static constexpr int kMonster = 301001;
  HeroManager heroes;
  ArmsManager arms{ArmsWorld{&world, manager->MonsterTag(), manager.get()}};
  RecordingHeroBoard heroBoard{board};
  std::vector<std::unique_ptr<GameClient::HeroData>> rows;
  std::vector<std::shared_ptr<GameClient::SkillData>> skills;  // of the first hero, in hook order
  std::vector<std::unique_ptr<BaseHero>> made;

  // `params`: the seven skill rows' parameter lists; `passive`: the hero row's effect row.
  GuidedHeroRig(int heroId, std::vector<std::vector<float>> params, std::vector<float> passive = {},
                float aniTime = 1) {
    monsterRows[kMonster]->hp = 100000;
    monsterRows[kMonster]->moveSpeed = 1e30f;  // stands still on its cell centre
    auto row = std::make_unique<GameClient::HeroData>();
    row->ID = heroId;
    row->allAttack = {100};
    row->intervals = 1;
    row->attackAniTime = aniTime;
    params.resize(7);
    for (std::size_t i = 0; i < params.size(); ++i) {
      auto s = std::make_shared<GameClient::SkillData>();
      s->SkillID = 100000 + static_cast<int>(i);
      s->SkillType = heroId;
      s->Param = params[i];
      skills.push_back(s);
      row->skills.push_back(s);
    }
    if (!passive.empty()) {
      auto p = std::make_shared<GameClient::SkillData>();
      p->SkillID = 100200;
      p->Param = passive;
      row->passiveSkill = p;
    }
    heroes.Init({{0, row.get()}});
    rows.push_back(std::move(row));
    arms.InitPool(heroes.HeroID());
    manager->StartAttack(1);
  }
  // A combat object of the rig's hero on `cell` at `grade`, its hooks run as at a fight start.
  BaseHero& Hero(CellPos cell, int grade = 2) {
    HeroTargets targets{&world, manager->MonsterTag(), &arms, &flow.Clock(), &random, manager.get()};
    made.push_back(MakeGuidedHero(rows[0]->ID, rows[0].get(), 1, heroes, targets, heroBoard));
    BaseHero& hero = *made.back();
    hero.position = [cell] { return BoardGrid::LocalPos(cell); };
    hero.grade = grade;
    hero.OnBeginAttack();
    return hero;
  }
  // Takes skill `index` (0-based) once more for every hero made so far.
  void Take(int index) {
    heroes.AddSkill(*skills[static_cast<std::size_t>(index)]);
    for (auto& hero : made) hero->RefreshSkill(*skills[static_cast<std::size_t>(index)]);
  }
  MonsterBlock& MonsterAt(CellPos cell) {
    manager->CallMonster(kMonster, cell.x, cell.y, 0);
    MonsterBlock& m = *manager->CurMonsters().back();
    Frames(1);
    return m;
  }
  int Lost(const MonsterBlock& m) const { return m.MaxHp() - m.Hp(); }
  // Monsters, heroes' timers and weapons together, frame by frame.
  void Frames(int n, bool heroesAttack = false) {
    for (int i = 0; i < n; ++i) {
      Step(1.0f / 60);
      if (heroesAttack)
        for (auto& hero : made) hero->Tick(1.0f / 60);
      arms.Update(1.0f / 60);
    }
  }
  void Seconds(float s, bool heroesAttack = false) { Frames(static_cast<int>(s * 60 + 0.5f), heroesAttack); }
  template <typename T>
  T* FirstShown(const ArmsPool<T>& pool) const {
    for (const auto& a : pool.All())
      if (a->IsShown()) return a.get();
    return nullptr;
  }
  template <typename T>
  std::size_t Shown(const ArmsPool<T>& pool) const {
    std::size_t n = 0;
    for (const auto& a : pool.All()) n += a->IsShown() ? 1 : 0;
    return n;
  }
};

inline Engine::Vec2 Centre(CellPos cell) {
  const BoardVec2 c = BoardGrid::LocalPos(cell);
  return {c.x, c.y};
}

}  // namespace Game::Testing
