// CPU per frame of a whole seeded chapter drawn on the software renderer (headless,
// 1080x1920): the game boots in a scratch folder and the headless player plays chapter 1 with
// seed 1 to its end, tutorial included, through the real pages. Frames are sorted by what the
// battle page shows when they are drawn:
//
//   transition  the fight's zoom out, the sword and the zoom back (the board group between its
//               step and fight scales, or the sword up)
//   boss        a boss day's fight
//   fight       any other day's fight
//   between     between fights (the board waiting for moves, the day's end, the carry-over)
//   dialog      a dialog over the battle page (pause, revive, result, offers of the stack)
//
// Every frame is stepped, but only runs of frames are drawn: `drawn` frames out of every
// `period` (the rest stepped with drawing off, as the headless player runs); the first frame of
// a run repaints what the frames left undrawn changed and is not counted. Each round plays the
// chapter again in a fresh game; after every counted frame the software renderer clears and
// flushes a canvas of its own (Bench::ClearFlush), the unit of the figures. Counters, per phase:
// `<phase>_mean_x` and `<phase>_p90_x` (mean and 90th percentile of a round as ratios to the
// round's mean clear and flush, min and median over rounds), `<phase>_mean_ms` and
// `<phase>_p90_ms` (the median round, in milliseconds), `<phase>_frames` (counted frames of a
// round); `clear_ms` (the clear and flush), `frames` (frames of a round, boot included); the
// label is the headless player's summary, the same in every round for one seed.
//
//   ./scripts/bench.sh --benchmark_filter=Chapter
//   taskset -c 3 build-release/game_bench --benchmark_filter=Chapter/1/period:8

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/compose/GameSetup.h"
#include "battle/autoplay/AutoPlayer.h"
#include "battle/flow/BattleFlow.h"
#include "battle/page/GameBoard.h"
#include "battle/page/GameManager.h"
#include "bench/FrameCost.h"
#include "client/boot/MenuScene.h"
#include "client/boot/ModMenu.h"
#include "engine/app/App.h"
#include "engine/core/Random.h"
#include "engine/platform/Paths.h"
#include "engine/scene/GameObject.h"
#include "menu/home/MainBoard.h"

namespace {

using namespace Game;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kDrawn = 4;   // frames drawn in a run (the first is not counted)
constexpr int kRounds = 3;

enum class Shown { None, Transition, Boss, Fight, Between, Dialog };
constexpr std::array<const char*, 6> kShownNames = {"", "transition", "boss", "fight", "between", "dialog"};

// What the battle page shows now (None: no battle page).
Shown WhatIsShown() {
  GameBoard* board = GameBoard::Ins();
  GameManager* manager = board ? board->Manager() : nullptr;
  if (!manager) return Shown::None;
  const GameClient::ModMenu* menu = GameClient::ModMenu::Ins();
  if (menu && menu->TopPage() && menu->TopPage()->Groups.size() > 1) return Shown::Dialog;
  const BattleFlow& flow = manager->Flow();
  if (flow.Phase() == BattlePhase::FightStart) return Shown::Transition;
  Engine::GameObject* page = board->gameObject();
  const Engine::GameObject* group = page->Find("Battle/Board");
  const Engine::GameObject* sword = page->Find("Battle/AniSword");
  const float scale = group ? group->transform().LocalScale().x : 1.0f;
  const bool zooming = scale > GameBoard::kBoardFightScale + 1e-3f && scale < 1.0f - 1e-3f;
  if (zooming || (sword && sword->ActiveInHierarchy())) return Shown::Transition;
  if (flow.Phase() == BattlePhase::Fighting) return flow.IsBossLevel() ? Shown::Boss : Shown::Fight;
  return Shown::Between;
}

// One play of the chapter in a fresh game.
struct ChapterRound {
  std::filesystem::path dir = Engine::Paths::MakeScratchDir("MergeDefence-chapter-bench-");
  std::FILE* quiet = std::fopen("/dev/null", "w");
  std::unique_ptr<Engine::App> app;
  AutoPlayer* player = nullptr;

  ChapterRound() {
    Engine::Paths::Configure(dir.string());
    Engine::AppConfig config;
    config.headless = true;
    app = std::make_unique<Engine::App>(config);
    if (!app->Init()) return;
    Engine::Random::Shared().Seed(1);
    GameBoard::Register();
    GameClient::BuildMenuScene(App::GameClientSetup(), [] { GameClient::MainBoard::Show(); });
    Engine::GameObject* object = Engine::GameObject::Create("AutoPlayer");
    Engine::GameObject::DontDestroyOnLoad(object);
    player = object->AddComponent<AutoPlayer>();
    player->chapter = 1;
    player->seed = 1;
    player->quitWhenDone = false;
    if (quiet) player->out = quiet;
  }
  ~ChapterRound() {
    app.reset();
    if (quiet) std::fclose(quiet);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

void BM_ChapterFrames(benchmark::State& state) {
  const int chapter = static_cast<int>(state.range(0));
  const int period = static_cast<int>(state.range(1));
  if (chapter != 1 || period < kDrawn) {
    state.SkipWithError("chapter 1 only, and a period of at least the drawn run");
    return;
  }
  Bench::ClearFlush base;
  std::array<Bench::Samples, kShownNames.size()> meanRatio, p90Ratio, meanMs, p90Ms;
  Bench::Samples clears;
  double frames = 0;
  std::string summary;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      ChapterRound play;
      if (!play.player) {
        state.SkipWithError("the game did not start");
        return;
      }
      std::array<Bench::Samples, kShownNames.size()> shown;
      Bench::Samples roundClears;
      for (std::int64_t frame = 0; !play.player->Done() && frame < AutoPlayer::kMaxFrames; ++frame) {
        const int inRun = static_cast<int>(frame % period);
        play.app->GetRuntime().SetDrawEnabled(inRun < kDrawn);
        const double ms = Bench::CpuMs([&] { play.app->RunFrame(kFrame); });
        if (inRun == 0 || inRun >= kDrawn) continue;
        const Shown what = WhatIsShown();
        if (what == Shown::None) continue;
        shown[static_cast<std::size_t>(what)].Add(ms);
        roundClears.Add(base.Measure());
      }
      if (!play.player->Done()) {
        state.SkipWithError("the headless player did not finish the chapter");
        return;
      }
      summary = play.player->SeededSummary();
      const double clear = roundClears.Mean();
      clears.Add(clear);
      for (std::size_t i = 1; i < shown.size(); ++i) {
        if (shown[i].Empty()) continue;
        meanRatio[i].Add(shown[i].Mean() / clear);
        p90Ratio[i].Add(shown[i].Percentile(0.9) / clear);
        meanMs[i].Add(shown[i].Mean());
        p90Ms[i].Add(shown[i].Percentile(0.9));
        state.counters[std::string(kShownNames[i]) + "_frames"] = static_cast<double>(shown[i].Count());
      }
      frames = static_cast<double>(play.app->GetRuntime().Clocks().frameCount);
    }
  }
  for (std::size_t i = 1; i < kShownNames.size(); ++i) {
    const std::string name = kShownNames[i];
    Bench::ReportRounds(state, name + "_mean_x", meanRatio[i]);
    Bench::ReportRounds(state, name + "_p90_x", p90Ratio[i]);
    if (!meanMs[i].Empty()) {
      state.counters[name + "_mean_ms"] = meanMs[i].Median();
      state.counters[name + "_p90_ms"] = p90Ms[i].Median();
    }
  }
  state.counters["clear_ms"] = clears.Median();
  state.counters["frames"] = frames;
  state.SetLabel(summary);
}
BENCHMARK(BM_ChapterFrames)
    ->Name("Chapter")
    ->ArgNames({"", "period"})
    ->Args({1, 16})
    ->Args({1, 64})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
