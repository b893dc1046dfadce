// CPU per frame of the game's busiest screens on SDL's software renderer (headless,
// 1080x1920): the home page after the real boot road, the board scene and the gallery.
// One iteration is one whole frame (input, update, tweens, layout, draw), once the screen has
// loaded; the budget at 60 frames a second is 16.7 ms.
//
//   ./scripts/bench.sh --benchmark_filter=Frame

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/compose/GameSetup.h"
#include "battle/dev/BoardDemo.h"
#include "client/boot/MenuScene.h"
#include "client/boot/ModMenu.h"
#include "client/core/SaveStore.h"
#include "engine/app/App.h"
#include "engine/particles/EffectsGallery.h"
#include "engine/platform/Paths.h"
#include "engine/render/Atlas.h"
#include "engine/ui/gallery/Gallery.h"
#include "menu/home/MainBoard.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void ConfigureDataFolder() {
  static const bool configured = Engine::Paths::Configure(
      (std::filesystem::temp_directory_path() / ("frame_bench_" + std::to_string(getpid())))
          .string());
  (void)configured;
}

// Builds a screen in a fresh headless App, runs `warmFrames` (or until `ready`), then times
// whole frames.
void MeasureFrames(benchmark::State& state, const std::function<void()>& build,
                   const std::function<bool()>& ready, int warmFrames) {
  ConfigureDataFolder();
  Engine::Sprites::Clear();
  Engine::AppConfig config;
  config.headless = true;
  Engine::App app(config);
  if (!app.Init()) {
    state.SkipWithError("no headless App");
    return;
  }
  build();
  for (int frame = 0; frame < 600 && (frame < warmFrames || (ready && !ready())); ++frame) {
    app.RunFrame(kFrame);
  }
  if (ready && !ready()) {
    state.SkipWithError("the screen never became ready");
    return;
  }
  for (auto _ : state) app.RunFrame(kFrame);
}

void BM_Frame_Home(benchmark::State& state) {
  MeasureFrames(state,
                [] {
                  // A returning player: the tutorial (a first launch's battle) is done.
                  GameClient::ClientSetup setup = App::GameClientSetup();
                  auto store = std::make_shared<GameClient::MemorySaveStore>();
                  store->files["SaveData"] = R"({"ModGame":{"GuideIDs":[1,9,10,11,12]}})";
                  setup.saveStore = store;
                  GameClient::BuildMenuScene(setup, [] { GameClient::MainBoard::Show(); });
                },
                [] {
                  const GameClient::ModMenu* menu = GameClient::ModMenu::Ins();
                  return menu && menu->HomeGroup();
                },
                30);
}
BENCHMARK(BM_Frame_Home)->Name("Frame/Home")->Unit(benchmark::kMillisecond);

void BM_Frame_Board(benchmark::State& state) {
  // Two seconds in: the scripted player's first merges have shown every block level it makes.
  MeasureFrames(state, [] { Game::BoardDemo::Build(); }, nullptr, 120);
}
BENCHMARK(BM_Frame_Board)->Name("Frame/Board")->Unit(benchmark::kMillisecond);

void BM_Frame_Gallery(benchmark::State& state) {
  MeasureFrames(state,
                [] {
                  Engine::EffectsGallery::Register();
                  UI::Gallery::Build();
                },
                nullptr, 30);
}
BENCHMARK(BM_Frame_Gallery)->Name("Frame/Gallery")->Unit(benchmark::kMillisecond);

}  // namespace
