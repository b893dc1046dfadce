// The menu scene on the real boot road: its overlays and sound, the home group, a malformed
// table stopping start-up, and the saves written on pause and quit.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "client/boot/MenuScene.h"
#include "client/boot/ModMenu.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/tips/Black.h"
#include "framework/ui/tips/CommonTip.h"
#include "framework/ui/tips/WaitTip.h"
#include "tests/client/core/ClientTestFixture.h"
#include "tests/client/data/GameDataFiles.h"
#include "tests/engine/support/ScreenDriver.h"
#include "tests/engine/support/ErrorLines.h"

namespace GameClient {
namespace {

using Testing::ClientTest;

std::string ReadTestData(const std::string& name) {
  std::ifstream in(std::string(GAME_TEST_DATA) + "/client/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class MenuSceneTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    hostInit = R"({"Config":{},"LoginData":{"uid":"7"}})";
    setup.data = Testing::AuthoredDataText();
    setup.partialData = false;
  }
  // Builds the menu scene and steps until start-up is over.
  void BootMenu() {
    BuildMenuScene(setup);
    runtime.StepFrames(6, kFrame);
  }
};

TEST_F(MenuSceneTest, OverlaysSoundAndTheHomeGroupAreInPlaceAfterStartUp) {
  BootMenu();
  ASSERT_TRUE(Client::IsInited());
  EXPECT_NE(UI::WaitTip::Ins(), nullptr);
  EXPECT_NE(UI::Black::Ins(), nullptr);
  EXPECT_NE(UI::AudioManager::Ins(), nullptr);

  // Without the menu layer's opener the home group is an empty page.
  ModMenu* menu = ModMenu::Ins();
  ASSERT_EQ(menu->PageCount(), 1);
  ASSERT_NE(menu->HomeGroup(), nullptr);
  EXPECT_EQ(menu->HomeGroup(), menu->TopGroup());
}

TEST_F(MenuSceneTest, TheMenusOpenerShowsTheHomePage) {
  int opened = 0;
  BuildMenuScene(setup, [&] {
    ++opened;
    EXPECT_TRUE(Client::IsInited()) << "the home opens once every module is ready";
  });
  runtime.StepFrames(6, kFrame);
  EXPECT_EQ(opened, 1);
}

TEST_F(MenuSceneTest, MalformedTableRowStopsStartUpNamingTableAndRow) {
  ::Testing::ExpectErrorLines({"start-up stopped"});
  setup.data = ReadTestData("MalformedChapterData.json");
  BuildMenuScene(setup);
  runtime.StepFrames(6, kFrame);
  runtime.StepFrames(40, 0.5);  // 20 s: far past any module time-out

  ModMenu* menu = ModMenu::Ins();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(Client::IsInited());
  const std::string& error = menu->BootError();
  EXPECT_NE(error.find("\"Chapter\""), std::string::npos) << error;
  EXPECT_NE(error.find("row 1"), std::string::npos) << error;
  EXPECT_NE(error.find("GoalDay1"), std::string::npos) << error;
  EXPECT_TRUE(log.Contains("start-up stopped"));
  EXPECT_TRUE(menu->goLoading.Get()->ActiveSelf());
  auto* text = menu->goLoading.Get()->GetComponentInChildren<UI::Text>(true);
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text->text.find("\"Chapter\""), std::string::npos) << text->text;
  EXPECT_EQ(menu->PageCount(), 0);

  // No module after the game module started, no Ready ran, nothing was saved.
  EXPECT_EQ(steps.back(), "Init:GameModule");
  for (const std::string& step : steps) EXPECT_NE(step.rfind("Ready:", 0), 0u) << step;
  runtime.NotifyPause(true);
  runtime.NotifyQuit();
  EXPECT_EQ(SaveWrites(), 0u);
}

// A mistyped goal day (31000030 for 30) once kept start-up in the validator for minutes,
// logging an error for each of 31 million days: start-up ends at once with one error line.
TEST_F(MenuSceneTest, AMistypedGoalDayIsOneErrorAndStartUpGoesOn) {
  ::Testing::ExpectErrorLines({"chapter 3, column GoalDay3"});
  setup.data = Testing::WithCell("Chapter", 2, "GoalDay3", 31000030);
  BootMenu();
  ASSERT_TRUE(Client::IsInited());
  EXPECT_EQ(log.Count("[数据]"), 1) << log.Text();
  EXPECT_TRUE(log.Contains("chapter 3, column GoalDay3")) << log.Text();
}

// A save that keeps failing is told once as a toast giving the reason in words; the path and
// the process id of the temporary file stay in the log.
TEST_F(MenuSceneTest, TheSaveFailureToastGivesTheReasonInWords) {
  ::Testing::ExpectErrorLines({"No space left on device"});
  BootMenu();
  ASSERT_TRUE(Client::IsInited());
  store->failWrites = true;
  store->failReason = "cannot write /home/p/.local/share/MergeDefence/Save/SaveData.tmp-4242: No space left on device";
  Client::Ins()->NewSave();
  runtime.StepFrames(6 * 60, kFrame);  // its retry fails too
  ASSERT_NE(UI::CommonTip::Ins(), nullptr);
  ASSERT_NE(UI::CommonTip::Ins()->Content, nullptr);
  const std::string& shown = UI::CommonTip::Ins()->Content->text;
  EXPECT_NE(shown.find("No space left on device"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("4242"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("/home"), std::string::npos) << shown;
  EXPECT_TRUE(log.Contains("SaveData.tmp-4242: No space left on device"));
}

TEST_F(MenuSceneTest, PauseAndQuitAfterStartUpWriteTheSave) {
  BootMenu();
  ASSERT_TRUE(Client::IsInited());
  const std::size_t before = SaveWrites();
  runtime.NotifyPause(true);
  EXPECT_EQ(SaveWrites(), before + 1);
  runtime.NotifyPause(false);
  runtime.Step(kFrame);
  const std::size_t beforeQuit = SaveWrites();
  runtime.NotifyQuit();
  EXPECT_GT(SaveWrites(), beforeQuit);
  EXPECT_EQ(LastSaveKeys().front(), "ModAnalytcs");
  runtime.NotifyQuit();  // delivered once
}

}  // namespace
}  // namespace GameClient
