// Cost of the battle logic: one frame of a boss-day fight with 100 monsters on the field and
// four heroes attacking (waves, walking, area tests, hits, trigger contacts), and the overlap
// layer's queries at that load (100 monster boxes among 200 colliders).

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "battle/board/model/BoardGrid.h"
#include "battle/board/model/BoardModel.h"
#include "battle/flow/BattleFlow.h"
#include "engine/physics/OverlapWorld.h"
#include "units/heroes/BaseHero.h"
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
