// Cost of the battle page in the real game: one frame of a running fight (the page, its
// monsters, heroes, effects, damage numbers and skills, played by the headless player) with and
// without drawing it on the software renderer; the difference is the drawing cost per frame.
// And one frame of the board waiting for the player's move between fights (the chapter picture
// enlarged behind it), which is where a player spends most of a battle.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "app/compose/GameSetup.h"
#include "battle/autoplay/AutoPlayer.h"
#include "battle/page/GameBoard.h"
#include "battle/page/GameManager.h"
#include "client/boot/MenuScene.h"
#include "engine/app/App.h"
#include "engine/core/Random.h"
#include "engine/platform/Paths.h"
#include "engine/scene/GameObject.h"
#include "menu/home/MainBoard.h"

namespace {

using namespace Game;

// The game booted headless in a scratch data folder, its battle played to a fight with
// monsters on the field, or (`betweenFights`) to the second day's moves, where the headless
// player stops and the page settles.
struct RunningFight {
  std::filesystem::path dir = Engine::Paths::MakeScratchDir("MergeDefence-bench-");
  std::FILE* quiet = std::fopen("/dev/null", "w");
  Engine::App app{[] {
    Engine::AppConfig config;
    config.headless = true;
    return config;
  }()};
  bool ready = false;

  explicit RunningFight(bool betweenFights = false) {
    Engine::Paths::Configure(dir.string());
    if (!app.Init()) return;
    Engine::Random::Shared().Seed(1);
    GameBoard::Register();
    GameClient::BuildMenuScene(App::GameClientSetup(), [] { GameClient::MainBoard::Show(); });
    Engine::GameObject* player = Engine::GameObject::Create("AutoPlayer");
    Engine::GameObject::DontDestroyOnLoad(player);
    auto* autoplay = player->AddComponent<AutoPlayer>();
    autoplay->chapter = 1;
    autoplay->seed = 1;
    autoplay->quitWhenDone = false;
    if (quiet) autoplay->out = quiet;
    app.GetRuntime().SetDrawEnabled(false);
    for (int i = 0; i < 20000 && !ready; ++i) {
      app.RunFrame(1.0 / 60.0);
      GameBoard* board = GameBoard::Ins();
      GameManager* manager = board ? board->Manager() : nullptr;
      if (!manager) continue;
      ready = betweenFights ? manager->Flow().Phase() == BattlePhase::Step && manager->Flow().CurDay() >= 2
                            : manager->Flow().Phase() == BattlePhase::Fighting && manager->Monsters().curMonsterCount() >= 6;
    }
    if (!ready || !betweenFights) return;
    autoplay->SetEnabled(false);
    for (int i = 0; i < 180; ++i) app.RunFrame(1.0 / 60.0);  // the zoom back and the rise end
  }
  ~RunningFight() {
    if (quiet) std::fclose(quiet);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

void BM_BattlePageFrame(benchmark::State& state) {
  RunningFight fight;
  if (!fight.ready) {
    state.SkipWithError("the battle did not reach a fight");
    return;
  }
  fight.app.GetRuntime().SetDrawEnabled(state.range(0) != 0);
  for (auto _ : state) fight.app.RunFrame(1.0 / 60.0);
  GameManager* manager = GameBoard::Ins() ? GameBoard::Ins()->Manager() : nullptr;
  state.counters["monsters"] = manager ? manager->Monsters().curMonsterCount() : 0;
}
BENCHMARK(BM_BattlePageFrame)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_BattlePageBetweenFights(benchmark::State& state) {
  RunningFight fight(/*betweenFights=*/true);
  if (!fight.ready) {
    state.SkipWithError("the battle did not reach the second day");
    return;
  }
  fight.app.GetRuntime().SetDrawEnabled(state.range(0) != 0);
  for (auto _ : state) fight.app.RunFrame(1.0 / 60.0);
}
BENCHMARK(BM_BattlePageBetweenFights)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
