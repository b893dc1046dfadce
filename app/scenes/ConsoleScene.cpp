// The "console" development scene: the game's own menu scene with the debug console open on
// its menu and the "游戏" window, once a battle runs (with --autoplay the headless player
// starts one), else on the home page. Only where the console is switched on.
//
//   game --headless --debug-console --autoplay --scene console --frames 900 --screenshot c.png

#include "app/compose/GameSetup.h"
#include "app/scenes/DevScene.h"
#include "battle/page/GameManager.h"
#include "client/boot/MenuScene.h"
#include "console/DebugConsole.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "menu/home/MainBoard.h"

namespace {

// Opens the console's menu and its battle window when a battle is running (or the client has
// started and no battle comes within a few seconds).
class ConsoleOpener final : public Engine::Component {
 public:
  void Update() override {
    Console::DebugConsole* console = Console::DebugConsole::Ins();
    if (done_ || !console || !GameClient::Client::IsInited()) return;
    if (!Game::GameManager::Ins() && ++waited_ < 300) return;
    console->Menu().Toggle();
    console->Menu().Choose(4);
    done_ = true;
  }

 private:
  bool done_ = false;
  int waited_ = 0;
};

const App::DevSceneRegistrar kConsoleScene("console", [] {
  GameClient::BuildMenuScene(App::GameClientSetup(), [] { GameClient::MainBoard::Show(); });
  if (!Console::DebugConsole::Enabled()) {
    Engine::Log::Warning("the debug console is off: add --debug-console");
    return;
  }
  if (!Console::DebugConsole::Ins()) Console::DebugConsole::Create();
  Engine::GameObject::Create("ConsoleOpener")->AddComponent<ConsoleOpener>();
});

}  // namespace
