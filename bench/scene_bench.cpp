// CPU per frame of the game's busiest screens on SDL's software renderer (headless,
// 1080x1920): the home page a returning player boots to (a save made by playing chapter 1 in
// an earlier run), the same with the dialog a returning player with an unfinished battle meets
// at boot (the battle left on its second day), the board scene and the gallery. A frame is a
// whole frame (input, update, tweens, layout, draw), once the screen has loaded; the budget at
// 60 frames a second is 16.7 ms. Rounds of frames interleave with rounds of the software
// renderer's own clear and flush of a canvas of its own (Bench::ClearFlush): `frame_x_min` and
// `frame_x_med` are the min and median over rounds of a round's mean frame as a ratio to its
// mean clear and flush; `frame_ms` and `clear_ms` are the medians in milliseconds.
//
//   ./scripts/bench.sh --benchmark_filter=Frame

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/compose/GameSetup.h"
#include "battle/autoplay/AutoPlayer.h"
#include "battle/dev/BoardDemo.h"
#include "battle/flow/BattleFlow.h"
#include "battle/page/GameBoard.h"
#include "battle/page/GameManager.h"
#include "bench/FrameCost.h"
#include "client/boot/MenuScene.h"
#include "client/boot/ModMenu.h"
#include "engine/app/App.h"
#include "engine/core/Random.h"
#include "engine/particles/EffectsGallery.h"
#include "engine/platform/Paths.h"
#include "engine/render/Atlas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/gallery/Gallery.h"
#include "framework/ui/stack/UIGroup.h"
#include "menu/home/MainBoard.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kRounds = 9;
constexpr int kRoundFrames = 20;

// The data folder of the screens that need no save.
void ConfigureDataFolder() {
  Engine::Paths::Configure(
      (std::filesystem::temp_directory_path() / ("frame_bench_" + std::to_string(getpid()))).string());
}

// Builds a screen in a fresh headless App, runs until it has been `ready` for `warmFrames`, then times
// rounds of whole frames against rounds of the clear and flush.
void MeasureFrames(benchmark::State& state, const std::function<void()>& build,
                   const std::function<bool()>& ready, int warmFrames) {
  Engine::Sprites::Clear();
  Engine::AppConfig config;
  config.headless = true;
  Engine::App app(config);
  if (!app.Init()) {
    state.SkipWithError("no headless App");
    return;
  }
  build();
  // `warmFrames` frames in a row ready.
  for (int frame = 0, readyFrames = 0; frame < 3000 && readyFrames < warmFrames; ++frame) {
    app.RunFrame(kFrame);
    readyFrames = !ready || ready() ? readyFrames + 1 : 0;
  }
  if (ready && !ready()) {
    state.SkipWithError("the screen never became ready");
    return;
  }
  Bench::ClearFlush base;
  Bench::Samples ratios, frameMs, clearMs;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      Bench::Samples frames, clears;
      for (int i = 0; i < kRoundFrames; ++i) frames.Add(Bench::CpuMs([&] { app.RunFrame(kFrame); }));
      for (int i = 0; i < kRoundFrames; ++i) clears.Add(base.Measure());
      ratios.Add(frames.Mean() / clears.Mean());
      frameMs.Add(frames.Mean());
      clearMs.Add(clears.Mean());
    }
  }
  Bench::ReportRounds(state, "frame_x", ratios);
  state.counters["frame_ms"] = frameMs.Median();
  state.counters["clear_ms"] = clearMs.Median();
}

// A data folder with the save of an earlier run: the headless player played chapter 1 to its
// end (or, `leaveBattle`, left the battle on its second day: the save holds an unfinished
// battle), then the game quit as a window closing does.
class PlayedFolder {
 public:
  explicit PlayedFolder(bool leaveBattle) : dir_(Engine::Paths::MakeScratchDir("MergeDefence-frame-bench-")) {
    Engine::Paths::Configure(dir_.string());
    std::FILE* quiet = std::fopen("/dev/null", "w");
    {
      Engine::AppConfig config;
      config.headless = true;
      Engine::App app(config);
      if (app.Init()) {
        Engine::Random::Shared().Seed(1);
        Game::GameBoard::Register();
        GameClient::BuildMenuScene(App::GameClientSetup(), [] { GameClient::MainBoard::Show(); });
        Engine::GameObject* object = Engine::GameObject::Create("AutoPlayer");
        Engine::GameObject::DontDestroyOnLoad(object);
        auto* player = object->AddComponent<Game::AutoPlayer>();
        player->chapter = 1;
        player->seed = 1;
        player->quitWhenDone = false;
        if (quiet) player->out = quiet;
        app.GetRuntime().SetDrawEnabled(false);
        for (int frame = 0; frame < Game::AutoPlayer::kMaxFrames && !played_; ++frame) {
          app.RunFrame(kFrame);
          played_ = leaveBattle ? OnSecondDay() : player->Done();
        }
        app.GetRuntime().NotifyQuit();
      }
    }
    if (quiet) std::fclose(quiet);
  }
  ~PlayedFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  bool Played() const { return played_; }

 private:
  static bool OnSecondDay() {
    Game::GameBoard* board = Game::GameBoard::Ins();
    Game::GameManager* manager = board ? board->Manager() : nullptr;
    return manager && manager->Flow().Phase() == Game::BattlePhase::Step && manager->Flow().CurDay() >= 2;
  }

  std::filesystem::path dir_;
  bool played_ = false;
};

// Whether a dialog is up over the home page (the top page holds more than its own group).
bool DialogOverHome() {
  const GameClient::ModMenu* menu = GameClient::ModMenu::Ins();
  return menu && menu->TopPage() && menu->TopPage()->Groups.size() > 1;
}

// The hole of the home page's tutorial step when one is up (the page dimmed around it).
Engine::GameObject* GuideHole() {
  Engine::GameObject* guide = Engine::GameObject::FindInScene("HomeGuide");
  Engine::GameObject* hole = guide ? guide->Find("Frame") : nullptr;
  return hole && hole->ActiveInHierarchy() ? hole : nullptr;
}

// Every 45 frames, what covers the home page is answered as a player would: the top dialog's
// continue or close button, the control a tutorial step points at.
void AnswerCover(int frame) {
  if (frame % 45 != 44) return;
  GameClient::ModMenu* menu = GameClient::ModMenu::Ins();
  UI::UIGroupPtr top = menu ? menu->TopGroup() : nullptr;
  if (top && DialogOverHome()) {
    for (const UI::UIItem& item : top->Items) {
      Engine::GameObject* object = item.Instance.Get();
      for (const char* path : {"Content/BtnContinue", "Content/BtnClose"}) {
        if (object && UI::ClickCentre(object->Find(path))) return;
      }
    }
    return;
  }
  UI::ClickCentre(GuideHole());
}

// The game booted on the played folder as a player starts it again, measured on its home
// page: once the popups and the tutorial step that greet the player are answered, or
// (`withDialog`) with the dialog the boot opens over it.
void MeasureReturningHome(benchmark::State& state, bool withDialog) {
  PlayedFolder folder(withDialog);
  if (!folder.Played()) {
    state.SkipWithError("the earlier run did not get its save");
    return;
  }
  int frame = 0;
  MeasureFrames(state,
                [] {
                  Game::GameBoard::Register();
                  GameClient::BuildMenuScene(App::GameClientSetup(), [] { GameClient::MainBoard::Show(); });
                },
                [withDialog, &frame] {
                  const GameClient::ModMenu* menu = GameClient::ModMenu::Ins();
                  if (!menu || !menu->HomeGroup()) return false;
                  if (withDialog) return DialogOverHome();
                  AnswerCover(frame++);
                  return !DialogOverHome() && !GuideHole();
                },
                90);
}

void BM_Frame_Home(benchmark::State& state) { MeasureReturningHome(state, false); }
BENCHMARK(BM_Frame_Home)->Name("Frame/Home")->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Frame_HomeWithDialog(benchmark::State& state) { MeasureReturningHome(state, true); }
BENCHMARK(BM_Frame_HomeWithDialog)->Name("Frame/HomeWithDialog")->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Frame_Board(benchmark::State& state) {
  // Two seconds in: the scripted player's first merges have shown every block level it makes.
  ConfigureDataFolder();
  MeasureFrames(state, [] { Game::BoardDemo::Build(); }, nullptr, 120);
}
BENCHMARK(BM_Frame_Board)->Name("Frame/Board")->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Frame_Gallery(benchmark::State& state) {
  ConfigureDataFolder();
  MeasureFrames(state,
                [] {
                  Engine::EffectsGallery::Register();
                  UI::Gallery::Build();
                },
                nullptr, 30);
}
BENCHMARK(BM_Frame_Gallery)->Name("Frame/Gallery")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
