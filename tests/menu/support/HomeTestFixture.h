#pragma once
// The home page in the real menu scene for screen tests: the authored data, a stand-in battle
// page, a returning player's save when asked, and helpers to read labels and toasts.

#include <gtest/gtest.h>

#include <string>

#include "client/boot/MenuScene.h"
#include "client/boot/ModMenu.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/tips/CommonTip.h"
#include "menu/home/BattleStart.h"
#include "menu/home/MainBoard.h"
#include "menu/settings/LanguageSwitch.h"
#include "tests/client/core/ClientTestFixture.h"
#include "tests/client/data/GameDataFiles.h"
#include "tests/engine/support/HeadlessWindow.h"
#include "tests/engine/support/ScreenDriver.h"
#include "tests/framework/support/Toast.h"

namespace GameClient::Testing {

// The battle page, as far as the home page sees it: a page named "UI/GameBoard".
class StandInBattle final : public UI::SingleUiBehaviour<StandInBattle> {};

class HomeTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    hostInit = R"({"Config":{},"LoginData":{"uid":"7"}})";
    setup.data = AuthoredDataText();
    setup.partialData = false;
    UI::UIPrefabs::Register(BattleStart::kBattleScreen, [](Engine::GameObject* parent) {
      Engine::GameObject* page = Engine::GameObject::Create("StandInBattle", parent);
      page->AddComponent<StandInBattle>();
      return page;
    });
  }
  void TearDown() override {
    app = nullptr;
    UI::UIPrefabs::Unregister(BattleStart::kBattleScreen);
    Framework::LanguageEnum lang = Framework::LanguageEnum::en;
    if (Framework::Localization::Language() != lang) LanguageSwitch::Apply(lang);
    ClientTest::TearDown();
    window_.Stop();
  }
  // A headless window, so the screens are drawn and can be photographed; Frames then steps it.
  bool StartApp() {
    app = window_.Start();
    return app != nullptr;
  }
  void Frames(int n) {
    if (app) app->RunFrames(n, kFrame);
    else runtime.StepFrames(n, kFrame);
  }
  // A returning player: the first battle was played and the home guides seen (and, when
  // asked, a battle left unfinished).
  void SaveReturningPlayer(bool withSavedBattle) {
    store->files["SaveData"] = withSavedBattle ? R"({"ModGame":{"GuideIDs":[1,9,10,11,12],"GameData":{"CurSelectChapterID":1,"Day":2}}})"
                                               : R"({"ModGame":{"GuideIDs":[1,9,10,11,12]}})";
  }
  void BootHome() {
    BuildMenuScene(setup, [] { MainBoard::Show(); });
    Frames(6);
    ASSERT_TRUE(Client::IsInited());
    ASSERT_NE(MainBoard::Ins(), nullptr);
    Frames(70);  // the page takes input after a second
  }
  UI::Testing::ScreenDriver Home() { return UI::Testing::ScreenDriver(MainBoard::Ins()->gameObject()); }
  GameModule& Game() { return *Client::Ins()->Game; }
  PlayerModule& Player() { return *Client::Ins()->Player; }
  std::string Label(const char* path) {
    Engine::GameObject* object = Home().Find(path);
    return object ? object->GetComponent<UI::Text>()->text : std::string();
  }
  std::string Toast() { return ::Testing::ToastText(); }
  // The topmost shown screen object (a dialog over the home page, or the page itself).
  Engine::GameObject* TopScreen() {
    UI::UIGroupPtr top = UI::UIMod<ModMenu>::Ins()->TopGroup();
    return top && !top->Items.empty() ? top->Items.back().Instance.Get() : nullptr;
  }

  Engine::App* app = nullptr;

 private:
  UI::Testing::HeadlessWindow window_;
};

}  // namespace GameClient::Testing
