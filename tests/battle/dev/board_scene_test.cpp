// The board dev scene run headless: the scripted player makes moves through the UI routing
// and a screenshot of the board is written.

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "battle/dev/BoardDemo.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

TEST(BoardScene, AScriptedPlayerPlaysHeadlessAndTheBoardIsOnTheScreenshot) {
  namespace fs = std::filesystem;
  const fs::path png = fs::temp_directory_path() / ("board_scene_" + std::to_string(::getpid()) + ".png");
  Engine::Log::Capture capture;
  {
    Engine::AppConfig config;
    config.headless = true;
    // The draws decide how long the opening chains run and so how many moves fit in 5.5 s;
    // a fixed seed keeps the count the same on every run.
    Engine::Random::Shared().Seed(7);
    Engine::App app(config);
    ASSERT_TRUE(app.Init());
    Game::BoardDemo::Build();
    app.RunFrames(330, 1.0 / 60);
    EXPECT_TRUE(app.SaveScreenshot(png.string()));
  }
  EXPECT_TRUE(capture.Contains("scripted player on"));
  EXPECT_TRUE(capture.Contains("scripted move 2:")) << capture.Text();
  EXPECT_FALSE(capture.Contains(" E ")) << capture.Text();
  ASSERT_TRUE(fs::exists(png));
  EXPECT_GT(fs::file_size(png), 100000u);  // a drawn board, not a blank frame
  fs::remove(png);
}

}  // namespace
