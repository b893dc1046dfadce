// Cost of the skill offers: one offer of three from pools the size of the data set's (about
// 120 skills over three rarities), and a pick with its retirement and admission checks.

#include <benchmark/benchmark.h>

#include <memory>

#include "battle/board/model/BoardRandom.h"
#include "units/skills/SkillManager.h"

namespace {

using namespace Game;

SkillPoolSources DataSetSizedPools() {
  SkillPoolSources s;
  for (int i = 0; i < 120; ++i) {
    auto row = std::make_shared<GameClient::SkillData>();
    row->SkillID = 100000 + i;
    row->Rarity = static_cast<GameClient::SkillRarity>(1 + i % 3);
    row->SkillType = 1 + i % 17;
    row->Priority = 100 - 30 * (i % 3);
    row->Pool = {1, 3, 4};
    if (i % 10 == 9) row->PreActiveSkillID = {100000 + i - 9};
    (i % 2 ? s.hero : s.common).push_back(row);
  }
  s.boss = s.common;
  return s;
}

void BM_SkillOffer(benchmark::State& state) {
  XorShiftRandom random{5};
  SkillManager skills(random);
  skills.Init(DataSetSizedPools(), 20, [] { return 12; });
  for (auto _ : state) benchmark::DoNotOptimize(skills.GetHeroSkill());
}
BENCHMARK(BM_SkillOffer);

void BM_SkillPick(benchmark::State& state) {
  XorShiftRandom random{5};
  SkillManager skills(random);
  const SkillPoolSources sources = DataSetSizedPools();
  skills.Init(sources, 20, [] { return 12; });
  std::size_t i = 0;
  for (auto _ : state) {
    skills.AddSkill(*sources.common[i % sources.common.size()], false);
    ++i;
  }
}
BENCHMARK(BM_SkillPick);

}  // namespace
