/*
 * Boots the menu scene on the headless client fixture and checks what the player would see: the
 * home page after a good start, the loading screen with an error after a bad one. BuildMenuScene
 * only sets the scene up, so each boot test steps five frames before it looks at the client. The
 * language choice is a plain function and is tested without a scene. Restarts are merely counted
 * by the fixture, so the menu can still be inspected after one.
 */
#include "client/boot/ModMenu.h"

#include <gtest/gtest.h>

#include "client/boot/MenuScene.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"
#include "framework/update/UpdateManager.h"
#include "tests/client/core/ClientTestFixture.h"
#include "tests/engine/support/ErrorLines.h"

namespace GameClient {
namespace {

using Framework::LanguageEnum;
using Testing::ClientTest;

TEST(ModMenuLanguageTest, StoredValueWinsElseOnlyThreeSystemLanguagesAreTaken) {
  struct Case {
    const char* stored;
    LanguageEnum system;
    LanguageEnum expected;
  };
  // With "1001" stored and an English system the result is zht, so the stored value decides. With
  // nothing usable stored the system language counts, but fr, ko and the unknown value all end at
  // en.
  const Case cases[] = {
      {"en", LanguageEnum::zh, LanguageEnum::en},
      {"EN", LanguageEnum::zh, LanguageEnum::en},     // names ignore case
      {"1001", LanguageEnum::en, LanguageEnum::zht},  // numbers too
      {"fr", LanguageEnum::zh, LanguageEnum::fr},     // a stored value is used unchanged
      {"", LanguageEnum::fr, LanguageEnum::en},
      {"", LanguageEnum::zht, LanguageEnum::zht},
      {"", LanguageEnum::zh, LanguageEnum::zh},
      {"garbage", LanguageEnum::ko, LanguageEnum::en},
      {"", LanguageEnum::unkonwn, LanguageEnum::en},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ModMenu::PickLanguage(c.stored, c.system), c.expected) << "stored " << c.stored;
  }
}

class MenuBootTest : public ClientTest {};

TEST_F(MenuBootTest, MenuSceneBootsTheClientAndShowsTheHomePage) {
  BuildMenuScene(setup);
  ModMenu* menu = ModMenu::Ins();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->goLoading.Get()->ActiveSelf());
  runtime.StepFrames(5, kFrame);

  ASSERT_TRUE(Client::IsInited());
  EXPECT_TRUE(log.Contains("[客户端]初始化完成"));
  EXPECT_EQ(menu->PageCount(), 1);
  EXPECT_FALSE(menu->goLoading.Get()->ActiveSelf());
  EXPECT_FALSE(Framework::UpdateManager::Ins().IsEnable());
  EXPECT_EQ(ModMenu::passUpdateTime, 0);
}

TEST_F(MenuBootTest, SwitchedOffUpdatesNeverCheckOnResume) {
  BuildMenuScene(setup);
  runtime.StepFrames(5, kFrame);
  ASSERT_TRUE(Client::IsInited());
  runtime.NotifyPause(true);
  runtime.NotifyPause(false);
  runtime.Step(kFrame);
  EXPECT_EQ(Framework::UpdateManager::Ins().ChecksRun(), 0);
  EXPECT_EQ(ModMenu::passUpdateTime, 0);
}

TEST_F(MenuBootTest, PassedCheckRestartsOnlyWhenAPatchIsWaiting) {
  BuildMenuScene(setup);
  runtime.StepFrames(5, kFrame);
  ModMenu* menu = ModMenu::Ins();
  // The pin is in milliseconds while passUpdateTime holds seconds, hence 1'800'000'000'000 here
  // and 1'800'000'000 below.
  Engine::Clock::ScopedPin pin(1'800'000'000'000, 0);
  menu->OnPassUpdate();
  EXPECT_EQ(ModMenu::passUpdateTime, 1'800'000'000);
  EXPECT_EQ(restarts, 0);
  menu->OnFindPatchUpdate("patch", 2.5f);
  EXPECT_EQ(menu->hasPatch, 1);
  EXPECT_TRUE(log.Contains("Find patch: patch, 2.5"));
  // Same call as before, but hasPatch is now 1: it restarts once and clears the mark.
  menu->OnPassUpdate();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(menu->hasPatch, 0);
  // passUpdateTime is static and outlives this menu; other tests here expect it to be 0.
  ModMenu::passUpdateTime = 0;
}

TEST_F(MenuBootTest, UnusableDataKeepsTheLoadingScreenWithTheError) {
  ::Testing::ExpectErrorLines({"start-up stopped"});
  // "Values" is a number where rows belong, and the boot error has to name the table, quotes
  // included.
  setup.data = std::string(R"({"Item":{"Columes":["ID"],"Values":7}})");
  BuildMenuScene(setup);
  runtime.StepFrames(5, kFrame);
  ModMenu* menu = ModMenu::Ins();
  EXPECT_FALSE(Client::IsInited());
  EXPECT_NE(menu->BootError().find("\"Item\""), std::string::npos) << menu->BootError();
  EXPECT_TRUE(menu->goLoading.Get()->ActiveSelf());
  EXPECT_EQ(menu->PageCount(), 0);
}

}  // namespace
}  // namespace GameClient
