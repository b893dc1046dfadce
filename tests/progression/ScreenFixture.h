#pragma once
// The menu scene of the game over a progression fixture, in a headless window so screens are
// drawn and can be photographed (GAME_KEEP_SCREENSHOT=1 keeps the pictures in the temporary
// folder).
//
//   class PassScreensTest : public ScreenFixture<ProgressionFixture> {};
//   TEST_F(PassScreensTest, ...) { ASSERT_TRUE(StartApp()); BootMenu(); ... Screenshot("board"); }

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <optional>
#include <string>

#include "battle/page/GameBoard.h"
#include "client/boot/MenuScene.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "engine/app/App.h"
#include "engine/core/Random.h"
#include "framework/ui/stack/UIMod.h"
#include "client/boot/ModMenu.h"
#include "tests/engine/support/ScreenDriver.h"
#include "tests/engine/support/RealTimeWait.h"
#include "tests/engine/support/Screenshot.h"

namespace GameClient::Testing {

template <typename Base>
class ScreenFixture : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    Game::GameBoard::Register();
  }
  void Frames(int n) {
    if (app) app->RunFrames(n, Base::kFrame);
    else this->runtime.StepFrames(n, Base::kFrame);
  }
  void BootMenu() {
    Engine::Random::Shared().Seed(11);
    BuildMenuScene(this->setup);
    // The stand-in host answers "init" from its own thread: a loaded machine takes longer.
    ASSERT_TRUE(WaitFrames([] { return Client::IsInited(); }));
  }
  bool StartApp() {
    Engine::AppConfig config;
    config.headless = true;
    headless_.emplace(config);
    if (!headless_->Init()) return false;
    app = &*headless_;
    UI::Testing::DrawOnlyWhenRead(*app);
    return true;
  }
  // Draws the current frame into a PNG and checks that it shows a drawn screen.
  void Screenshot(const std::string& name) {
    if (!app) return;
    UI::Testing::DrawOneFrame(*app, Base::kFrame);
    EXPECT_TRUE(UI::Testing::ShootAndCheck(*app, name)) << name << " is not drawn";
  }
  // Runs frames until `done` holds, for at most a minute of real time: the stand-in host answers
  // from its own thread, which a loaded machine may hold back for a long while.
  bool WaitFrames(const std::function<bool()>& done) {
    return UI::Testing::WaitInRealTime(done, [this] { Frames(1); });
  }
  // Runs `frames` frames at most, until `done` holds: for a wait on game time.
  bool WaitFrames(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // The top group's screen of type T on the menu stack, or nullptr.
  template <typename T>
  static T* Top() {
    auto* menu = UI::UIMod<ModMenu>::Ins();
    UI::UIGroupPtr group = menu ? menu->TopGroup() : nullptr;
    return group ? group->template GetScreen<T>() : nullptr;
  }
  // Dismisses the "rewards received" popup on top by its continue button.
  void Continue() {
    RewardGetDialog* popup = Top<RewardGetDialog>();
    ASSERT_NE(popup, nullptr) << "no reward popup on top";
    ASSERT_TRUE(UI::Testing::ScreenDriver(popup->gameObject()).Click("Content/BtnContinue"));
    Frames(40);
  }

  Engine::App* app = nullptr;

 private:
  std::optional<Engine::App> headless_;
};

}  // namespace GameClient::Testing
