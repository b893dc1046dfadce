#include <gtest/gtest.h>

#include <SDL.h>

#include "client/boot/MenuScene.h"
#include "client/boot/ModMenu.h"
#include "engine/app/FramePhases.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneManager.h"
#include "framework/ui/demo/DevSceneExit.h"
#include "tests/client/core/ClientTestFixture.h"

namespace GameClient {
namespace {

using Testing::ClientTest;

class RestartTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    setup.restart = nullptr;  // the real restart: reload "Menu"
    Engine::SceneRegistry::Register("Menu", [this] { BuildMenuScene(setup); });
  }
};

TEST_F(RestartTest, RestartDestroysTheOldClientBeforeTheMenuBootsANewOne) {
  Engine::SceneManager::LoadScene("Menu");
  runtime.StepFrames(5, kFrame);
  Client* first = Client::Ins();
  ASSERT_TRUE(Client::IsInited());
  Engine::Handle<Client> old(first);

  bool oldAliveAtNewInit = false;
  setup.stepObserver = [&](const std::string&, const char* step) {
    if (std::string(step) == "Init" && old.Get()) oldAliveAtNewInit = true;
  };
  bool requested = false;
  Engine::PhaseHook restartOnce(Engine::FramePhase::Update, [&] {
    if (requested) return;
    requested = true;
    Client::RestartGame();  // as a button or the console does, inside a frame
  });
  runtime.StepFrames(6, kFrame);

  EXPECT_FALSE(old.Get());
  ASSERT_NE(Client::Ins(), nullptr);
  EXPECT_TRUE(Client::IsInited());
  EXPECT_FALSE(oldAliveAtNewInit);
  EXPECT_NE(ModMenu::Ins(), nullptr);
  EXPECT_EQ(ModMenu::Ins()->PageCount(), 1);
}

// The way back from a development scene, as the game composes it: the scene's exit restarts
// the boot, which brings up the home page again with one client.
TEST_F(RestartTest, TheBackKeyInADevelopmentSceneLeadsToTheHomePage) {
  constexpr const char* kBoardScene = "board";
  Engine::SceneRegistry::Register(kBoardScene, [] {
    UI::DevSceneExit::Create([] { Client::RestartGame(); });
  });
  Engine::SceneManager::LoadScene("Menu");
  runtime.StepFrames(5, kFrame);
  ASSERT_NE(ModMenu::Ins(), nullptr);
  ASSERT_NE(ModMenu::Ins()->HomeGroup(), nullptr);
  Engine::SceneManager::LoadScene(kBoardScene);  // as --scene board does
  runtime.StepFrames(2, kFrame);
  ASSERT_EQ(ModMenu::Ins(), nullptr);

  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  Engine::Input::HandleEvent(escape);
  runtime.StepFrames(8, kFrame);

  ASSERT_NE(ModMenu::Ins(), nullptr);
  ASSERT_NE(ModMenu::Ins()->HomeGroup(), nullptr);
  EXPECT_TRUE(Client::IsInited());
  EXPECT_EQ(ModMenu::Ins()->PageCount(), 1);
  EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Menu");
}

}  // namespace
}  // namespace GameClient
