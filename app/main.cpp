// The game executable: reads the command line, sets up the log and the data folder, opens the
// App and boots the "Menu" scene (or the --scene given). The boot itself is the scene
// registered as "Menu" (see docs/engine.md, "Scenes and dev scenes").

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "client/boot/ModMenu.h"
#include "client/data/ShippedTables.h"

#include "battle/autoplay/AutoPlayer.h"
#include "battle/page/GameBoard.h"
#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/app/FramePhases.h"
#include "engine/core/Random.h"
#include "engine/platform/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "console/DebugConsole.h"
#include "framework/http/HttpManager.h"
#include "framework/storage/DataFolderLock.h"
#include "framework/ui/focus/FocusManager.h"
#include "platform/native/DesktopHost.h"

namespace {

constexpr const char* kBootScene = "Menu";

// The scenes --scene takes: the development scenes, and the game's own boot.
void ListScenes(std::FILE* out) {
  std::fprintf(out, "scenes for --scene:");
  for (const std::string& name : Engine::SceneRegistry::Names()) {
    if (name != kBootScene) std::fprintf(out, " %s", name.c_str());
  }
  std::fprintf(out, " (%s: the game itself, the default)\n", kBootScene);
}

// Removes the headless player's own data folder at the end of the run.
struct ScratchRemoval {
  std::filesystem::path dir;
  ~ScratchRemoval() {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const Uint64 started = SDL_GetPerformanceCounter();
  const Engine::CommandLine line = Engine::CommandLine::Parse(argc, argv);
  if (!line.error.empty()) {
    std::fprintf(stderr, "game: %s (try --help)\n", line.error.c_str());
    return 2;
  }
  if (line.help) {
    std::fputs(Engine::CommandLine::Usage(), stdout);
    ListScenes(stdout);
    return 0;
  }
  // A terminal shows what needs the player's eye; game.log keeps every line.
  if (line.verbose) {
    Engine::Log::SetMinimumLevel(Engine::Log::Level::Debug);
  } else {
    Engine::Log::SetConsoleMinimumLevel(Engine::Log::Level::Warning);
  }
  // What can stop the run is checked before the data folder, its log and lock are made.
  const std::string scene = line.scene.empty() ? kBootScene : line.scene;
  if (!Engine::SceneRegistry::Contains(scene)) {
    std::fprintf(stderr, "game: no scene named '%s' (try --help)\n", scene.c_str());
    return 2;
  }
  Engine::Paths::SetExecutablePath(argc > 0 ? argv[0] : "");
  if (line.autoplay && line.chapter > 0) {
    // The shipped tables are read from their file, the data folder left alone.
    const std::optional<int> last = GameClient::ShippedChapterCount();
    if (last && line.chapter > *last) {
      std::fprintf(stderr, "game: --chapter %d: there are %d chapters (try --help)\n", line.chapter, *last);
      return 2;
    }
  }
  Engine::AppConfig config;
  config.headless = line.headless;
  Engine::App app(config);
  if (!app.Init()) return 1;

  // The headless player keeps its battles out of the player's own save unless told where to
  // play: a fresh folder for each run, gone when it ends (so one seed always plays alike).
  std::filesystem::path scratch;
  if (line.autoplay && line.dataDir.empty()) {
    scratch = Engine::Paths::MakeScratchDir("MergeDefence-autoplay-");
    if (scratch.empty()) return 1;
  }
  const ScratchRemoval removal{scratch};
  if (!Engine::Paths::Configure(scratch.empty() ? line.dataDir : scratch.string(), argc > 0 ? argv[0] : "")) return 1;
  const std::string dataDir = Engine::Paths::DataDir().string();
  // One writer per data folder: a second copy would overwrite the first one's saves. A folder
  // that cannot hold the lock (read-only) is played without saving.
  std::string holder;
  bool unwritable = false;
  if (!Framework::DataFolderLock::Acquire(Engine::Paths::DataDir(), &holder, &unwritable)) {
    if (!unwritable) {
      std::fprintf(stderr, "game: another copy of the game is running with the data folder %s (%s)\n",
                   dataDir.c_str(), holder.c_str());
      return 3;
    }
    Engine::Paths::SetDataDirUnwritable("the data folder " + dataDir + " is not writable: " + holder);
  }
  if (Engine::Paths::DataDirUnwritable().empty() && !Engine::Log::OpenFile(Engine::Paths::LogFile().string())) {
    Engine::Log::Warning("the log file ", Engine::Paths::LogFile().string(), " could not be opened");
  }
  Engine::Log::Info("game starting; data folder ", dataDir);
  if (!Engine::Paths::DataDirUnwritable().empty()) {
    Engine::Log::Warning(Engine::Paths::DataDirUnwritable(), "; the game plays without saving");
  }
  if (line.seed) Engine::Random::Shared().Seed(*line.seed);
  Console::DebugConsole::SetRequested(line.debugConsole);
  if (!line.hostAnswer.empty()) {
    GameClient::DesktopHost::SetAnswerModeOverride(
        GameClient::DesktopHost::ParseAnswerMode(line.hostAnswer));
  }
  Engine::Log::Info("random seed ", Engine::Random::Shared().SeedValue());

  if (line.accountServer > 0) {
    // The stand-in service speaks plain http on loopback; every other address stays https.
    const std::string url = "http://127.0.0.1:" + std::to_string(line.accountServer);
    GameClient::DesktopHost::SetConfigOverride(Framework::JObject{
        {"UseTavro", true}, {"TavroApiURL", url}, {"TavroWebURL", url}});
    Framework::HttpPolicy policy = Framework::HttpManager::Ins().Policy();
    policy.allowLoopbackHttp = true;
    Framework::HttpManager::Ins().SetPolicy(policy);
  }
  // Arrows, Enter: the keyboard plays too; the headless player has no keyboard (and its frames
  // need not find focusable widgets).
  Framework::FocusManager::Ins().SetEnable(!(line.autoplay && line.headless));
  // The screens the client opens by name.
  Game::GameBoard::Register();
  // The headless player draws only the frame of a screenshot.
  if (line.autoplay && line.headless) app.GetRuntime().SetDrawEnabled(false);
  Engine::SceneManager::LoadScene(scene);
  Game::AutoPlayer* autoplay = nullptr;
  if (line.autoplay) {
    Engine::GameObject* player = Engine::GameObject::Create("AutoPlayer");
    Engine::GameObject::DontDestroyOnLoad(player);
    autoplay = player->AddComponent<Game::AutoPlayer>();
    autoplay->chapter = line.chapter;
    autoplay->heroLevel = line.heroLevel;
    autoplay->heroes = line.heroes;
    autoplay->stopAfterMoves = line.stopAfterMoves;
    autoplay->seed = Engine::Random::Shared().SeedValue();
  }

  // --until-home: the boot benchmark's stopwatch ends with the frame that first shows home.
  Engine::PhaseHook homeProbe;
  if (line.untilHome) {
    homeProbe = Engine::PhaseHook(Engine::FramePhase::EndOfFrame, [started, &app] {
      const GameClient::ModMenu* menu = GameClient::ModMenu::Ins();
      if (!menu || !menu->HomeGroup() || Engine::Application::IsQuitting()) return;
      const double ms = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - started) /
                        static_cast<double>(SDL_GetPerformanceFrequency());
      std::printf("home frame %lld after %.1f ms\n",
                  static_cast<long long>(app.GetRuntime().Clocks().frameCount), ms);
      std::fflush(stdout);
      Engine::Application::Quit();
    });
  }

  int status = 0;
  if (!line.screenshot.empty() && !line.headless) {
    // The window's frame is only readable before it is presented: ask during the last frame.
    Engine::Application::Subscribe([&](Engine::AppNotice notice) {
      if (notice == Engine::AppNotice::Quit) app.SaveScreenshot(line.screenshot);
    });
  }
  if (line.frames > 0 && !line.screenshot.empty() && !line.headless) {
    if (line.frames > 1) app.Run(line.frames - 1);  // Run(0) would run until quit
    app.SaveScreenshot(line.screenshot);
    app.RunFrames(1, 1.0 / 60.0);
  } else {
    status = app.Run(line.frames);
  }
  if (autoplay && autoplay->ExitStatus() != 0) status = autoplay->ExitStatus();
  if (!line.screenshot.empty() && line.headless) {
    if (!app.GetRuntime().DrawEnabled()) {
      app.GetRuntime().SetDrawEnabled(true);
      app.RunFrame(1.0 / 60.0);  // the last state, drawn once
    }
    if (!app.SaveScreenshot(line.screenshot)) status = 1;
  }
  app.GetRuntime().NotifyQuit();  // every way out saves: OnApplicationQuit runs once
  Engine::Log::Info("game stopped after ", app.GetRuntime().Clocks().frameCount, " frames");
  Engine::Log::CloseFile();
  return status;
}
