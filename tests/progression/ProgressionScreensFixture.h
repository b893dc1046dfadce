#pragma once
// The progression fixture with the menu scene booted (the home page on the menu stack) and,
// when asked, a headless window so the screens are drawn and can be photographed
// (GAME_KEEP_SCREENSHOT=1 keeps the pictures in the temporary folder).
//
//   class BoardTest : public ProgressionScreensFixture {};
//   TEST_F(BoardTest, ...) { ASSERT_TRUE(StartApp()); BootMenu(); OpenEntry("BtnTask"); }

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "client/boot/MenuScene.h"
#include "client/boot/ModMenu.h"
#include "engine/app/App.h"
#include "tests/engine/support/HeadlessWindow.h"
#include "tests/progression/ProgressionFixture.h"

namespace GameClient::Testing {

class ProgressionScreensFixture : public ProgressionFixture {
 protected:
  void Frames(int n) {
    if (app) app->RunFrames(n, kFrame);
    else runtime.StepFrames(n, kFrame);
  }
  void BootMenu() {
    Engine::Random::Shared().Seed(11);
    BuildMenuScene(setup);
    Frames(6);
    ASSERT_TRUE(Client::IsInited());
    ASSERT_NE(ModMenu::Ins()->HomeGroup(), nullptr);
  }
  // Runs the action of the home page's side button `name` (the menu layer draws the button).
  bool OpenEntry(const std::string& name) {
    for (const HomeEntry& entry : Client::Ins()->Services.homeEntries.Entries()) {
      if (entry.name == name && entry.open) {
        entry.open();
        return true;
      }
    }
    return false;
  }
  void Screenshot(const std::string& name) {
    if (!app) return;
    const std::filesystem::path png = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + ".png");
    UI::Testing::DrawOneFrame(*app);
    EXPECT_TRUE(app->SaveScreenshot(png.string()));
    EXPECT_GT(std::filesystem::file_size(png), 50000u);
    if (!std::getenv("GAME_KEEP_SCREENSHOT")) std::filesystem::remove(png);
  }
  // A headless window, so the screens are drawn and can be photographed.
  bool StartApp() {
    app = window_.Start();
    return app != nullptr;
  }
  Engine::App* app = nullptr;

 private:
  UI::Testing::HeadlessWindow window_;
};

}  // namespace GameClient::Testing
