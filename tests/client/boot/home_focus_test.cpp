// The game's home page played with the keyboard: the arrow keys move the focus between its
// buttons and Enter presses the focused one, through the real input routing.

#include <gtest/gtest.h>

#include <SDL.h>

#include "client/boot/HomePlaceholder.h"
#include "client/boot/MenuScene.h"
#include "engine/platform/Input.h"
#include "tests/engine/support/SdlEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "framework/ui/focus/FocusManager.h"
#include "tests/client/core/ClientTestFixture.h"

namespace GameClient {
namespace {

using Testing::ClientTest;

class HomeFocusTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    // Menu is loaded through the scene manager, not built directly, so that a button can switch
    // scenes as in the game. The gallery is registered as an empty scene: the test asks only for
    // the active scene's name.
    Engine::SceneRegistry::Register("Menu", [this] { BuildMenuScene(setup); });
    Engine::SceneRegistry::Register(HomePlaceholder::kGalleryScene, [] {});
    Engine::SceneManager::LoadScene("Menu");
    // Focus is switched on after the page has had frames to build its buttons, and two more frames
    // follow before a test reads the focused item.
    runtime.StepFrames(5, kFrame);
    Framework::FocusManager::Ins().SetEnable(true);
    runtime.StepFrames(2, kFrame);
  }
  // TapKey steps the runtime through this callback, so the key passes through real frames.
  void Key(SDL_Scancode code) {
    UI::Testing::TapKey(code, [&] { runtime.Step(kFrame); });
  }
  std::string Focused() {
    Engine::GameObject* item = Framework::FocusManager::Ins().CurrentFocusItem();
    return item ? item->Name() : "(none)";
  }
};

TEST_F(HomeFocusTest, ArrowsMoveBetweenTheHomeButtonsAndEnterPressesTheFocusedOne) {
  ASSERT_NE(HomePlaceholder::Ins(), nullptr);
  EXPECT_EQ(Focused(), "BtnBoard");
  Key(SDL_SCANCODE_DOWN);
  Key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(Focused(), "BtnGallery");
  Key(SDL_SCANCODE_UP);
  Key(SDL_SCANCODE_LEFT);
  EXPECT_EQ(Focused(), "BtnBoard");
  // The way back to the gallery is repeated because the trip above ended on BtnBoard.
  Key(SDL_SCANCODE_DOWN);
  Key(SDL_SCANCODE_RIGHT);
  ASSERT_EQ(Focused(), "BtnGallery");

  int presses = 0;
  // Added beside the button's own action, so one Enter must both count a single press and open the
  // gallery scene.
  HomePlaceholder::Ins()->gameObject()->Find("Panel/BtnGallery")->GetComponent<UI::Button>()->onClick.AddListener(
      [&] { ++presses; });
  Key(SDL_SCANCODE_RETURN);
  runtime.StepFrames(3, kFrame);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), HomePlaceholder::kGalleryScene);
}

}  // namespace
}  // namespace GameClient
