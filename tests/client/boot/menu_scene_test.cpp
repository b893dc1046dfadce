// The menu scene on the real boot road: its overlays and sound, the home page with the
// player's numbers and its buttons to the development scenes, a malformed table stopping
// start-up, and the saves written on pause and quit.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "client/boot/HomePlaceholder.h"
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
#include "framework/ui/tips/WaitTip.h"
#include "tests/client/core/ClientTestFixture.h"
#include "tests/client/data/GameDataFiles.h"
#include "tests/engine/support/ScreenDriver.h"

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
  UI::AudioManager* audio = UI::AudioManager::Ins();
  ASSERT_NE(audio, nullptr);

  ModMenu* menu = ModMenu::Ins();
  ASSERT_EQ(menu->PageCount(), 1);
  ASSERT_NE(menu->HomeGroup(), nullptr);
  EXPECT_EQ(menu->HomeGroup(), menu->TopGroup());
  EXPECT_NE(menu->HomeGroup()->GetScreen<HomePlaceholder>(), nullptr);
  ASSERT_NE(HomePlaceholder::Ins(), nullptr);

  // The home page asked for the main music (the dummy driver plays it silently).
  const auto& clip = audio->MusicPlayer->Source().Clip();
  ASSERT_NE(clip, nullptr) << "no music started on the home page";
  EXPECT_EQ(clip->Name(), audio->BGM_Main);
}

TEST_F(MenuSceneTest, HomePageShowsThePlayersNumbersFromTheModules) {
  store->files["SaveData"] =
      R"({"ModBag": {"1": {"Amount": 1234}, "2": {"Amount": 56}},
          "ModPlayer": {"PlayerLevel": 3}})";
  BootMenu();
  ASSERT_TRUE(Client::IsInited());
  HomePlaceholder* home = HomePlaceholder::Ins();
  ASSERT_NE(home, nullptr);
  Client* client = Client::Ins();
  const int gold = client->Bag->GetItems(ItemType::Gold).front()->Amount;
  const int diamonds = client->Bag->GetItems(ItemType::Diamond).front()->Amount;
  EXPECT_EQ(gold, 1234);
  EXPECT_EQ(home->GoldText(), std::to_string(gold));
  EXPECT_EQ(home->DiamondText(), std::to_string(diamonds));
  EXPECT_EQ(home->StaminaText(), std::to_string(client->Player->GetStamina()) + "/" +
                                     std::to_string(client->Player->StrengthMax));
  EXPECT_NE(home->LevelText().find(std::to_string(client->Player->PlayerLevel)),
            std::string::npos)
      << home->LevelText();

  // A spend shows within the page's refresh.
  client->Bag->GetItems(ItemType::Gold).front()->ChangeAmount(-34);
  runtime.StepFrames(5, 0.25);
  EXPECT_EQ(home->GoldText(), "1200");
}

TEST_F(MenuSceneTest, HomeButtonsOpenTheDevelopmentScenes) {
  // Stand-ins for the game's "board" and "gallery" scenes, counting their builds.
  static std::map<std::string, int> built;
  for (const char* scene : {HomePlaceholder::kBoardScene, HomePlaceholder::kGalleryScene}) {
    Engine::SceneRegistry::Register(scene, [name = std::string(scene)] { ++built[name]; });
  }
  struct Case {
    const char* button;
    const char* scene;
  };
  for (const Case c : {Case{"Panel/BtnBoard", HomePlaceholder::kBoardScene},
                       Case{"Panel/BtnGallery", HomePlaceholder::kGalleryScene}}) {
    built.clear();
    if (Client* old = Client::Ins()) old->Destroy();
    runtime.Step(kFrame);
    BootMenu();
    ASSERT_NE(HomePlaceholder::Ins(), nullptr) << c.button;
    UI::Testing::ScreenDriver home(HomePlaceholder::Ins()->gameObject());
    ASSERT_TRUE(home.Click(c.button)) << c.button;
    runtime.StepFrames(2, kFrame);
    EXPECT_EQ(built, (std::map<std::string, int>{{c.scene, 1}})) << c.button;
    EXPECT_EQ(ModMenu::Ins(), nullptr) << "the menu scene made way for " << c.scene;
    EXPECT_NE(Client::Ins(), nullptr) << "the client lives on across scenes";
  }
}

TEST_F(MenuSceneTest, MalformedTableRowStopsStartUpNamingTableAndRow) {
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
