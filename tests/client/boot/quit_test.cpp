// The game's way out on the real App: losing the focus pauses and saves, closing the window
// delivers the quit notice once, writes the save and stops the loop.
#include <gtest/gtest.h>

#include <SDL.h>

#include "client/boot/MenuScene.h"
#include "engine/app/App.h"
#include "tests/client/core/ClientTestFixture.h"
#include "tests/client/data/GameDataFiles.h"

namespace GameClient {
namespace {

using Testing::ClientTest;

class QuitTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    hostInit = R"({"Config":{},"LoginData":{"uid":"7"}})";
    setup.data = Testing::AuthoredDataText();
    setup.partialData = false;
  }
  static void PushWindowEvent(SDL_Window* window, Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = kind;
    SDL_PushEvent(&event);
  }
};

TEST_F(QuitTest, FocusLossSavesAndClosingTheWindowQuitsOnceAfterSaving) {
  Engine::AppConfig config;
  config.headless = true;
  Engine::App app(config);
  ASSERT_TRUE(app.Init());
  BuildMenuScene(setup);
  app.RunFrames(6, kFrame);
  ASSERT_TRUE(Client::IsInited());
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // whatever the offscreen window queued

  std::size_t writes = SaveWrites();
  PushWindowEvent(app.Window(), SDL_WINDOWEVENT_FOCUS_LOST);
  app.RunFrames(1, kFrame);
  EXPECT_EQ(SaveWrites(), writes + 1) << "a pause after start-up writes the save";
  PushWindowEvent(app.Window(), SDL_WINDOWEVENT_FOCUS_GAINED);
  app.RunFrames(1, kFrame);

  writes = SaveWrites();
  PushWindowEvent(app.Window(), SDL_WINDOWEVENT_CLOSE);
  const std::int64_t framesBefore = app.GetRuntime().Clocks().frameCount;
  app.Run(100);
  EXPECT_TRUE(app.GetRuntime().QuitRequested());
  EXPECT_LT(app.GetRuntime().Clocks().frameCount - framesBefore, 100) << "the loop stopped";
  EXPECT_GT(SaveWrites(), writes) << "the quit notice wrote the save";
  const std::string& text = log.Text();
  const std::size_t first = text.find("application quitting");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(text.find("application quitting", first + 1), std::string::npos) << "quit once";
  const std::size_t afterQuit = SaveWrites();
  app.GetRuntime().NotifyQuit();  // main() delivers it again on every way out: once is all
  EXPECT_EQ(SaveWrites(), afterQuit);
  EXPECT_EQ(LastSaveKeys().front(), "ModAnalytcs");
}

}  // namespace
}  // namespace GameClient
