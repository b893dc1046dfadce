#pragma once
// A battle page opened from the home page's battle button, with videos that finish when the
// test says so and a recorder of the analytics events: the fixture of the battle's dialogs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "battle/page/GameBoard.h"
#include "battle/page/GameManager.h"
#include "battle/dialogs/reserve/ReserveSkillBoard.h"
#include "client/boot/MenuScene.h"
#include "client/core/ClientServices.h"
#include "client/modules/BagModule.h"
#include "engine/app/App.h"
#include "tests/battle/page/OpenBattlePage.h"
#include "tests/client/core/ClientTestFixture.h"
#include "tests/client/data/GameDataFiles.h"
#include "tests/engine/support/ScreenDriver.h"

namespace Game::Testing {

using GameClient::Client;

// Videos that finish when the test says so.
class HeldVideos final : public GameClient::AdService {
 public:
  bool IsVideoReady(const std::string&) override { return true; }
  void ShowVideo(const std::string&, AdCallback, AdCallback onFinish) override { pending.push_back(onFinish); }
  bool CanShowInterInGame(const std::function<void()>&) override { return false; }
  void ShowInter(const std::string&, AdCallback, AdCallback) override {}
  void ShowBanner(const std::string&, AdCallback, AdCallback, bool) override {}
  void HideBanner() override {}
  // Answers every video asked for so far: watched to the end, or not.
  void FinishAll(bool watched = true) {
    auto calls = std::move(pending);
    pending.clear();
    for (auto& call : calls) call(Framework::JObject{{"Status", watched}});
  }
  std::vector<AdCallback> pending;
};

class Events final : public GameClient::AnalyticsService {
 public:
  void Event(const std::string& id, const std::optional<Framework::JObject>& parameters) override {
    sent.emplace_back(id, parameters ? Framework::JToken(*parameters).ToString() : "");
  }
  int Count(const std::string& id) const {
    return static_cast<int>(std::count_if(sent.begin(), sent.end(), [&](const auto& e) { return e.first == id; }));
  }
  std::vector<std::pair<std::string, std::string>> sent;
};

class BattleDialogTest : public GameClient::Testing::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    hostInit = R"({"Config":{},"LoginData":{"uid":"7"}})";
    setup.data = GameClient::Testing::AuthoredDataText();
    GameBoard::Register();
  }
  // A player who has played the battle's tutorial, unless `freshPlayer`.
  void StartBattle() {
    if (!freshPlayer && !store->files.count("SaveData")) {
      store->files["SaveData"] = R"({"ModGame":{"GuideIDs":[1,2,3,4,5,6,7,8]}})";
    }
    GameClient::BuildMenuScene(setup);
    Frames(6);
    ASSERT_TRUE(Client::IsInited());
    Client::Ins()->Services.ads = &videos;
    Client::Ins()->Services.analytics = &events;
    if (beforeBattlePage) beforeBattlePage();
    ASSERT_TRUE(Testing::OpenBattlePage());
    Frames(3);
    ASSERT_NE(GameBoard::Ins(), nullptr);
  }
  void Frames(int n) {
    if (app) {
      app->RunFrames(n, kFrame);
    } else {
      runtime.StepFrames(n, kFrame);
    }
  }
  void TearDown() override {
    if (Client::IsInited()) {
      Client::Ins()->Services.ads = nullptr;
      Client::Ins()->Services.analytics = nullptr;
    }
    app = nullptr;
    drawing.reset();
    ClientTest::TearDown();
  }
  BattleFlow& Flow() { return GameBoard::Ins()->Manager()->Flow(); }
  // The reserved-skill screen that a victory's continue opens: its confirm button, home.
  void ConfirmReserve() {
    ASSERT_NE(ReserveSkillBoard::Ins(), nullptr);
    ASSERT_TRUE(UI::Testing::ScreenDriver(ReserveSkillBoard::Ins()->gameObject()).Click("ObjCloseMask/BtnGet"));
    Frames(2);
  }
  int Gold() { return Client::Ins()->Bag->AcquireItemInfo(GameClient::ItemType::Gold)->Amount; }
  void PopIn() { Frames(40); }
  // The castle's fall before the defeat dialog (real seconds).
  void AwaitCastleFall() { Frames(static_cast<int>(GameBoard::kFailTime * 60) + 2); }
  // Draws through a headless window from here on (call before StartBattle).
  void StartDrawing() {
    Engine::AppConfig config;
    config.headless = true;
    drawing = std::make_unique<Engine::App>(config);
    ASSERT_TRUE(drawing->Init());
    app = drawing.get();
  }
  // Saves the current frame as /tmp/<name>_<pid>.png (kept with GAME_KEEP_SCREENSHOT=1).
  void Shoot(const std::string& name) {
    namespace fs = std::filesystem;
    ASSERT_NE(app, nullptr);
    const fs::path png = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(app->SaveScreenshot(png.string()));
    Frames(1);  // taken during the next frame's draw
    EXPECT_GT(fs::file_size(png), 100000u);
    if (!std::getenv("GAME_KEEP_SCREENSHOT")) fs::remove(png);
  }

  bool freshPlayer = false;
  std::function<void()> beforeBattlePage;  // run once the client is up, before the page opens
  HeldVideos videos;
  Events events;
  Engine::App* app = nullptr;
  std::unique_ptr<Engine::App> drawing;
};

}  // namespace Game::Testing
