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
#include "tests/engine/support/Screenshot.h"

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
    setup.partialData = false;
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
    ASSERT_NE(ReserveSkillBoard::Shown(), nullptr);
    ASSERT_TRUE(UI::Testing::ScreenDriver(ReserveSkillBoard::Shown()->gameObject()).Click("ObjCloseMask/BtnGet"));
    Frames(2);
  }
  int Gold() { return Client::Ins()->Bag->AcquireItemInfo(GameClient::ItemType::Gold)->Amount; }
  void PopIn() { Frames(40); }
  // The castle's fall before the defeat dialog (real seconds).
  void AwaitCastleFall() { Frames(static_cast<int>(GameBoard::kFailTime * 60) + 2); }
  // Runs through a headless window from here on (call before StartBattle). Frames are drawn only
  // where a test reads one (Drawn, Shoot): drawing the others would only cost time.
  void StartDrawing() {
    Engine::AppConfig config;
    config.headless = true;
    drawing = std::make_unique<Engine::App>(config);
    ASSERT_TRUE(drawing->Init());
    app = drawing.get();
    UI::Testing::DrawOnlyWhenRead(*app);
  }
  // Runs one frame that is drawn.
  void DrawFrame() {
    ASSERT_NE(app, nullptr) << "StartDrawing() first";
    UI::Testing::DrawOneFrame(*app, kFrame);
  }
  // Saves the current frame as /tmp/<name>_<pid>.png (kept with GAME_KEEP_SCREENSHOT=1).
  void Shoot(const std::string& name) {
    namespace fs = std::filesystem;
    ASSERT_NE(app, nullptr);
    const fs::path png = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + ".png");
    DrawFrame();
    EXPECT_TRUE(app->SaveScreenshot(png.string()));
    EXPECT_GT(fs::file_size(png), 100000u);
    if (!std::getenv("GAME_KEEP_SCREENSHOT")) fs::remove(png);
  }

  // The frame drawn last, read back (see UI::Testing::DrawnFrame); kept with
  // GAME_KEEP_SCREENSHOT=1 as <tmp>/<name>_<pid>.png.
  UI::Testing::DrawnFrame Drawn(const std::string& name) {
    EXPECT_NE(app, nullptr) << "StartDrawing() first";
    std::optional<UI::Testing::DrawnFrame> frame;
    DrawFrame();
    if (app) frame = UI::Testing::DrawnFrame::Read(*app, name);
    EXPECT_TRUE(frame.has_value()) << name << ": the frame could not be read back";
    return frame ? std::move(*frame) : UI::Testing::DrawnFrame();
  }
  // Checks that `dialog` is drawn over the page of `page` (a frame drawn before it opened): its
  // panel at `panel` and each part at `parts` change most of their pixels, and the page still
  // shows, dimmed but in many colours, above the panel.
  void ExpectDrawnOver(const UI::Testing::DrawnFrame& page, Engine::GameObject* dialog,
                       const std::string& panel, const std::vector<std::string>& parts) {
    ASSERT_NE(dialog, nullptr);
    const UI::Testing::DrawnFrame shown = Drawn(dialog->Name());
    auto rectOf = [&](const std::string& path) -> std::optional<Engine::Rect> {
      Engine::GameObject* part = dialog->Find(path);
      auto* rect = part ? part->GetComponent<UI::RectTransform>() : nullptr;
      EXPECT_TRUE(rect && part->ActiveInHierarchy()) << path << " is not shown";
      if (!rect || !part->ActiveInHierarchy()) return std::nullopt;
      return rect->WorldRect();
    };
    const auto panelRect = rectOf(panel);
    ASSERT_TRUE(panelRect);
    EXPECT_GT(shown.ChangedShare(page, *panelRect), 0.6) << panel << " is not drawn";
    for (const std::string& path : parts) {
      if (const auto rect = rectOf(path)) {
        EXPECT_GT(shown.ChangedShare(page, *rect), 0.3) << path << " is not drawn";
        EXPECT_GT(shown.Colours(*rect), 2) << path << " is a flat box";
      }
    }
    const Engine::Rect above{0, 0, static_cast<float>(Engine::kReferenceWidth), panelRect->y};
    EXPECT_GT(shown.Colours(above), 32) << "the page does not show above the dialog";
  }

  bool freshPlayer = false;
  std::function<void()> beforeBattlePage;  // run once the client is up, before the page opens
  HeldVideos videos;
  Events events;
  Engine::App* app = nullptr;
  std::unique_ptr<Engine::App> drawing;
};

}  // namespace Game::Testing
