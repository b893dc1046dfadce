// Cost of the battle logic: one frame of a boss-day fight with 100 monsters on the field and
// four heroes attacking (waves, walking, area tests, hits, trigger contacts), the same with the
// six weapon heroes' weapons and effects, and the overlap layer's queries at that load (100
// monster boxes among 200 colliders). The same frame with the battle's feedback and skills:
// damage numbers for every hit, portals, merge and bomb effects from their pools (tweens and
// effect updates of the frame), and ten picked skills in force.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "battle/board/model/BoardGrid.h"
#include "battle/board/model/BoardModel.h"
#include "battle/feedback/EffectManager.h"
#include "battle/feedback/FloatManager.h"
#include "battle/flow/BattleFlow.h"
#include "battle/board/view/BoardSpace.h"
#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "units/skills/SkillControl.h"
#include "units/skills/SkillManager.h"
#include "engine/physics/OverlapWorld.h"
#include "units/arms/ArmsManager.h"
#include "units/heroes/BaseHero.h"
#include "units/heroes/HeroFactory.h"
#include "units/heroes/HeroManager.h"
#include "units/monsters/MonsterManager.h"
#include "bench/BossDayField.h"

namespace {

using namespace Game;

// A boss day in the middle of a fight: 100 monsters that neither die nor arrive during the
// measurement, four heroes of level 4 with the four area kinds.
struct BossDay : Bench::BossDayField {
  HeroManager heroes;
  std::vector<GameClient::HeroData> heroRows{4};
  std::vector<std::unique_ptr<BaseHero>> fighters;

  BossDay() {
    StartFight();
    // Other colliders of the field (weapons in flight, effects): 100 more of another tag.
    const Engine::ColliderTag arms = world.Tag("Arms");
    for (int i = 0; i < 100; ++i) world.AddCircle(arms, {static_cast<float>(i * 13 % 900 - 450), -300.0f}, 20);
    heroes.Init({});
    const HeroTargets targets{&world, world.Tag(MonsterManager::kMonsterTag)};
    for (int i = 0; i < 4; ++i) {
      GameClient::HeroData& row = heroRows[static_cast<size_t>(i)];
      row.ID = 200001 + i;
      row.allAttack = {50};
      row.intervals = 0.3f;
      row.attribute = GameClient::AttackAttribute::Fire;
      row.attackRange = i + 1;
      auto hero = std::make_unique<BaseHero>(row.ID, &row, 1, heroes, targets);
      const CellPos cell{3 + i, 10};
      hero->position = [cell] { return BoardGrid::LocalPos(cell); };
      hero->SetMergeGrade(4);
      hero->BeginFight();
      fighters.push_back(std::move(hero));
    }
    Frame();  // every monster placed on its first cell
  }

  void Frame() {
    constexpr float dt = 1.3f / 60;
    flow.Update(dt, 1.0f / 60);
    monsters->Update(dt);
    for (auto& hero : fighters) hero->Tick(dt);
    world.Step();
  }
};

void BM_BattleBossDayFrame(benchmark::State& state) {
  BossDay day;
  for (auto _ : state) day.Frame();
  state.counters["monsters"] = static_cast<double>(day.monsters->curMonsterCount());
  int attacks = 0;
  for (auto& hero : day.fighters) attacks += hero->attacks;
  state.counters["attacks/frame"] = benchmark::Counter(attacks, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BattleBossDayFrame);

// The boss day with what the player sees of it: every hit's damage number, the portals of the
// spawns, a merge ring and a bomb every few frames; ten skills of the common pool picked.
struct BossDayWithFeedback {
  Engine::Runtime runtime;
  BossDay day;
  Engine::GameObject* layer = Engine::GameObject::Create("Board");
  FloatManager* floats = layer->AddComponent<FloatManager>();
  EffectManager effects;
  SkillControl control{[this] {
    SkillTargets t;
    t.flow = &day.flow;
    t.heroes = &day.heroes;
    t.board = &day.board;
    t.monsterExpUp = &day.monsters->expUp;
    t.monsterSpeedDown = &day.monsters->speedDown;
    t.random = &day.random;
    return t;
  }()};
  SkillManager skills{day.random};
  std::vector<std::shared_ptr<GameClient::SkillData>> rows;
  int frame = 0;

  BossDayWithFeedback() {
    floats->Init();
    effects.Init(layer);
    day.monsters->OnHit.Register({this, [this](MonsterBlock& m, int harm) {
                                    floats->ShowDamage(ToLayer(m.Position()), 90, m.lastHarmAttribute, harm,
                                                       m.lastHarmResisted);
                                  }});
    SkillPoolSources sources;
    for (int type = 1; type <= 10; ++type) {
      auto row = std::make_shared<GameClient::SkillData>();
      row->SkillID = 100000 + type;
      row->SkillType = type;
      row->Rarity = GameClient::SkillRarity::Ordinary;
      row->MaxLevel = 5;
      row->Param = {0.1f, 1, 1};
      row->Pool = {1};
      sources.common.push_back(row);
      rows.push_back(row);
    }
    skills.Init(sources, 20, [this] { return day.flow.CurDay(); }, &control, &day.heroes);
    for (const auto& row : rows) skills.AddSkill(*row, false);
  }

  void Frame() {
    day.Frame();
    if (++frame % 20 == 0) {
      effects.CreatePortal({3 + frame % 6, 1}, BoardGrid::LocalPos({3 + frame % 6, 1}));
      effects.CreateEffect(EffectType::Merge, BoardGrid::LocalPos({3 + frame % 6, 10}));
      effects.PlayEffect(EffectType::Bomb, BoardGrid::LocalPos({3 + frame % 6, 5}), 2.0f);
    }
    runtime.Step(1.0 / 60);
  }
};

void BM_BattleBossDayFrameWithFeedback(benchmark::State& state) {
  BossDayWithFeedback day;
  for (auto _ : state) day.Frame();
  state.counters["damage numbers"] = static_cast<double>(day.floats->ShownDamage());
  state.counters["monsters"] = static_cast<double>(day.day.monsters->curMonsterCount());
}
BENCHMARK(BM_BattleBossDayFrameWithFeedback);


// The same boss day with the weapons and the monsters' effects: 24 hero blocks of the six
// weapon heroes (four of each, every skill taken once) next to the four plain ones, their
// weapons flying and spinning, and effects applied at every hit (passive rows with chance 1).
struct ArmedBossDay : BossDay {
  static constexpr int kHeroIds[6] = {200001, 200002, 200003, 200004, 200005, 200008};
  std::unique_ptr<ArmsManager> arms;
  std::vector<std::unique_ptr<GameClient::HeroData>> rows;
  std::vector<std::unique_ptr<BaseHero>> armed;

  ArmedBossDay() {
    arms = std::make_unique<ArmsManager>(ArmsWorld{&world, monsters->MonsterTag(), monsters.get()});
    // The weapons of all six heroes: the roster holds four, so pools for the other two are added.
    arms->InitPool({200001, 200002, 200003, 200004});
    arms->fistPool = std::make_unique<ArmsPool<Fist>>(arms->World(), 10);
    arms->airWavePool = std::make_unique<ArmsPool<AirWave>>(arms->World(), 10);
    arms->batPool = std::make_unique<ArmsPool<Bat>>(arms->World(), 10);
    arms->singleBatPool = std::make_unique<ArmsPool<SingleBat>>(arms->World(), 10);
    std::map<int, const GameClient::HeroData*> battle;
    for (int i = 0; i < 6; ++i) {
      auto row = std::make_unique<GameClient::HeroData>();
      row->ID = kHeroIds[i];
      row->allAttack = {50};
      row->intervals = 0.4f;
      row->attackAniTime = i == 1 || i == 5 ? 0.6f : 7;
      row->attribute = GameClient::AttackAttribute::Fire;
      for (int k = 0; k < 7; ++k) {
        auto skill = std::make_shared<GameClient::SkillData>();
        skill->SkillID = 101000 + i * 10 + k;
        skill->SkillType = row->ID;
        skill->Param = {0.3f, 0.5f, 2, 0.5f};  // executions below 30 % never meet these monsters
        row->skills.push_back(skill);
      }
      auto set = [&](int k, std::vector<float> p) { std::const_pointer_cast<GameClient::SkillData>(row->skills[static_cast<size_t>(k - 1)])->Param = std::move(p); };
      if (row->ID == 200001) {
        set(2, {2});  // arrows pass through two monsters
        set(5, {2});  // twin arrows
      }
      if (row->ID == 200008) {
        set(3, {3});  // three bats
        set(7, {2, 3, 0.5f, 3});
      }
      auto passive = std::make_shared<GameClient::SkillData>();
      passive->Param = {1, 0.5f, 2, 0.5f};
      row->passiveSkill = passive;
      if (i < 4) battle[i] = row.get();
      rows.push_back(std::move(row));
    }
    heroes.Init(battle);
    for (const auto& row : rows) {
      for (const auto& skill : row->skills) heroes.AddSkill(*skill);
    }
    const HeroTargets armedTargets{&world, monsters->MonsterTag(), arms.get(), &flow.Clock(), &random, monsters.get()};
    for (int copy = 0; copy < 4; ++copy) {
      for (int i = 0; i < 6; ++i) {
        auto hero = GetBaseHeroByID(kHeroIds[i], rows[static_cast<size_t>(i)].get(), 1, heroes, armedTargets);
        const CellPos cell{3 + i, 10 + copy};
        hero->position = [cell] { return BoardGrid::LocalPos(cell); };
        hero->SetMergeGrade(4);
        hero->BeginFight();
        armed.push_back(std::move(hero));
      }
    }
    for (int i = 0; i < 120; ++i) ArmedFrame();  // weapons in the air, effects running
  }

  void ArmedFrame() {
    Frame();
    constexpr float dt = 1.3f / 60;
    for (auto& hero : armed) hero->Tick(dt);
    arms->Update(dt);
  }
};

void BM_BattleBossDayFrameWithWeapons(benchmark::State& state) {
  ArmedBossDay day;
  for (auto _ : state) day.ArmedFrame();
  state.counters["monsters"] = static_cast<double>(day.monsters->curMonsterCount());
  state.counters["weapons"] = static_cast<double>(day.arms->ShownCount());
  int effects = 0;
  for (const MonsterBlock* m : day.monsters->CurMonsters()) {
    for (int t = 0; t < kBuffTypeCount; ++t) effects += m->BuffCount(static_cast<BuffType>(t));
  }
  state.counters["effects"] = static_cast<double>(effects);
}
BENCHMARK(BM_BattleBossDayFrameWithWeapons);
void BM_OverlapQuery(benchmark::State& state) {
  BossDay day;
  const Engine::ColliderTag monsterTag = day.world.Tag(MonsterManager::kMonsterTag);
  std::vector<Engine::ColliderId> hits;
  const int kind = static_cast<int>(state.range(0));
  for (auto _ : state) {
    hits.clear();
    switch (kind) {
      case 0: day.world.OverlapCircle({0, 0}, 370, hits, monsterTag); break;
      case 1: day.world.OverlapBox({0, 300}, {104, 1200}, hits, monsterTag); break;
      default: day.world.OverlapRotatedBox({0, 300}, {104, 1200}, 30, hits, monsterTag); break;
    }
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["found"] = static_cast<double>(hits.size());
  state.SetLabel(kind == 0 ? "circle" : kind == 1 ? "box" : "rotated box");
}
BENCHMARK(BM_OverlapQuery)->Arg(0)->Arg(1)->Arg(2);

void BM_OverlapTriggerStep(benchmark::State& state) {
  // Twenty weapon triggers among the 200 colliders, each reporting entries once.
  BossDay day;
  const Engine::ColliderTag monsterTag = day.world.Tag(MonsterManager::kMonsterTag);
  int entered = 0;
  for (int i = 0; i < 20; ++i) {
    const Engine::ColliderId arrow = day.world.AddCircle(day.world.Tag("Arrow"), {i * 40.0f - 400, 400}, 30);
    day.world.SetTrigger(arrow, [&](Engine::ColliderId) { ++entered; }, monsterTag);
  }
  for (auto _ : state) day.world.Step();
  benchmark::DoNotOptimize(entered);
}
BENCHMARK(BM_OverlapTriggerStep);

}  // namespace
