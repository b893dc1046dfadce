// Cost of the battle logic at its peak: one frame of a boss-day fight with 100 monsters whose
// passives fire about once a second each (slowing every fighting hero, trapping, removing),
// and all ten hero kinds of grade 5 with every skill taken once attacking through their
// weapons (arrows, axes, gas, clods and sandstorms, fists and waves, bombs, blisters and
// swirls, bats, darts, clones and smoke, notes). Hero and skill rows are the authored ones.

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/board/model/BoardGrid.h"
#include "battle/board/model/BoardModel.h"
#include "battle/board/model/TextBoard.h"
#include "battle/flow/BattleFlow.h"
#include "client/modules/GameModule.h"
#include "engine/physics/OverlapWorld.h"
#include "engine/platform/Paths.h"
#include "framework/tabledb/JsonLiteDB.h"
#include "units/arms/ArmsManager.h"
#include "units/heroes/GuidedHeroes.h"
#include "units/heroes/HeroBoard.h"
#include "units/heroes/HeroFactory.h"
#include "units/heroes/HeroManager.h"
#include "units/monsters/MonsterManager.h"
#include "bench/BossDayField.h"

namespace {

using namespace Game;
using GameClient::MonsterPassiveSkillType;

// What the passives and skills do to the board, kept as cheap as the real acts' bookkeeping.
struct BenchBoard final : HeroBoard, PassiveTargets {
  explicit BenchBoard(BoardModel& board) : board(board) {}
  BoardModel& board;
  std::vector<int> rows;
  std::vector<CellPos> cells;
  int acts = 0;
  const BoardModel& Model() const override { return board; }
  bool IsFighting() const override { return true; }
  std::vector<int>& SwirlPosY() override { return rows; }
  std::vector<CellPos>& ShadowCloneMap() override { return cells; }
  void SetBlockShown(CellPos, bool) override {}
  void ChangeTempAttackSpeed(CellPos, float) override { ++acts; }
  void RemoveHero(CellPos) override { ++acts; }
  void TrapHero(CellPos) override { ++acts; }
  void ChangeHeroSpeed(CellPos, float, float) override { ++acts; }
};

// The table resource the game itself reads ("Data" among the resource roots), found from any
// working folder.
std::string AuthoredData() {
  const std::optional<std::filesystem::path> path = Engine::Paths::ResolveResource("Data", {".json"});
  std::ifstream in(path ? *path : std::filesystem::path(), std::ios::binary);
  if (!in) return "{}";
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The ten heroes on the play area at grade 5 (letters A..J are 200001..200010), level-1
// blocks between them for the clones.
constexpr const char* kBoard =
    "A5 B B5 C C5 D\n"
    "D5 E E5 F F5 G\n"
    "G5 H H5 I I5 J\n"
    "J5 A A5 B B5 C\n"
    "C5 D D5 E E5 F\n"
    "F5 G G5 H H5 I";

struct PeakDay : Bench::BossDayField {
  GameClient::GameModule game;
  BenchBoard heroBoard{board};
  // The weapon pools and skill counts serve four heroes each: three rosters cover the ten.
  std::array<HeroManager, 3> rosters;
  std::vector<std::unique_ptr<ArmsManager>> arms;
  std::vector<std::unique_ptr<BaseHero>> fighters;

  bool ready = false;  // the authored tables were found

  PeakDay() {
    const std::string data = AuthoredData();
    if (data == "{}") return;
    ready = true;
    Framework::JsonLiteDB db;
    db.Load(data);
    game.LoadTables(db);
    monster.passiveSkills = {{MonsterPassiveSkillType::HeroSpeedDown, {1.0f, 0.1f, 0.5f}},
                             {MonsterPassiveSkillType::TrappedHero, {1.5f}},
                             {MonsterPassiveSkillType::RemoveHero, {2.0f}}};
    TextBoard::Load(board, kBoard);
    StartFight(&heroBoard);
    const std::array<std::array<int, 4>, 3> groups{{{200001, 200002, 200003, 200004},
                                                   {200005, 200006, 200007, 200008},
                                                   {200009, 200010, 200009, 200010}}};
    for (std::size_t g = 0; g < groups.size(); ++g) {
      std::map<int, const GameClient::HeroData*> slots;
      for (int s = 0; s < 4; ++s) slots[s] = game.GetHeroData(groups[g][static_cast<std::size_t>(s)]);
      rosters[g].Init(slots);
      arms.push_back(std::make_unique<ArmsManager>(ArmsWorld{&world, monsters->MonsterTag(), monsters.get()}));
      arms.back()->InitPool(rosters[g].HeroID());
      for (int s = 0; s < 4; ++s) {
        const GameClient::HeroData* row = slots[s];
        if (g == 2 && s >= 2) break;  // the third roster holds two heroes
        for (const auto& skill : row->skills) rosters[g].AddSkill(*skill);
        const HeroTargets targets{&world, monsters->MonsterTag(), arms.back().get(), &flow.Clock(), &random,
                                  monsters.get()};
        std::unique_ptr<BaseHero> hero = MakeGuidedHero(row->ID, row, 10, rosters[g], targets, heroBoard);
        if (!hero) hero = GetBaseHeroByID(row->ID, row, 10, rosters[g], targets);
        const std::vector<CellPos> cells = board.GetHeroBlocks(row->ID, 5);
        const CellPos cell = cells.empty() ? CellPos{5, 10} : cells.front();
        hero->position = [cell] { return BoardGrid::LocalPos(cell); };
        hero->SetMergeGrade(5);
        hero->BeginFight();
        fighters.push_back(std::move(hero));
      }
    }
    for (int i = 0; i < 120; ++i) Frame();  // two seconds in: weapons out, passives running
  }

  void Frame() {
    constexpr float dt = 1.3f / 60;
    flow.Update(dt, 1.0f / 60);
    monsters->Update(dt);
    for (auto& hero : fighters) hero->Tick(dt);
    for (auto& a : arms) a->Update(dt);
    world.Step();
  }
};

void BM_BattleTenHeroesPeakFrame(benchmark::State& state) {
  PeakDay day;
  if (!day.ready) {
    state.SkipWithError("the table resource \"Data\" was not found among the resource roots");
    return;
  }
  const int acts = day.heroBoard.acts;
  for (auto _ : state) day.Frame();
  std::size_t weapons = 0;
  for (auto& a : day.arms) weapons += a->ShownCount();
  state.counters["monsters"] = static_cast<double>(day.monsters->curMonsterCount());
  state.counters["weapons"] = static_cast<double>(weapons);
  state.counters["passive acts/frame"] =
      benchmark::Counter(day.heroBoard.acts - acts, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BattleTenHeroesPeakFrame);

}  // namespace
