// The victory and defeat dialogs over a real battle page: rewards granted once when they open,
// the victory box for a video taken once (a second tap or a late video grants nothing), the
// defeat's analytics on the direct path, and continue back home. Pressed through the routing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "battle/screen/GameBoard.h"
#include "battle/screen/GameManager.h"
#include "battle/screens/result/GameFailDialog.h"
#include "battle/screens/result/GameWinDialog.h"
#include "client/boot/HomePlaceholder.h"
#include "client/boot/MenuScene.h"
#include "client/core/ClientServices.h"
#include "client/core/TaskEvents.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "engine/app/App.h"
#include "engine/scene/GameObject.h"
#include "tests/client/core/ClientTestFixture.h"
#include "tests/client/data/GameDataFiles.h"
#include "tests/engine/support/ScreenDriver.h"

namespace Game {
namespace {

using GameClient::Client;

// Videos that finish when the test says so.
class HeldVideos final : public GameClient::AdService {
 public:
  bool IsVideoReady(const std::string&) override { return true; }
  // Keeps only the finish callback and returns, so the video counts as still playing until
  // FinishAll. That gap is what lets a test tap again or close the dialog in between.
  void ShowVideo(const std::string&, AdCallback, AdCallback onFinish) override { pending.push_back(onFinish); }
  bool CanShowInterInGame(const std::function<void()>&) override { return false; }
  void ShowInter(const std::string&, AdCallback, AdCallback) override {}
  void ShowBanner(const std::string&, AdCallback, AdCallback, bool) override {}
  void HideBanner() override {}
  // The list is moved out before the calls, so a callback that asks for another video adds to the
  // emptied list instead of changing the one being walked. Each held video finishes as watched.
  void FinishAll() {
    auto calls = std::move(pending);
    pending.clear();
    for (auto& call : calls) call(Framework::JObject{{"Status", true}});
  }
  std::vector<AdCallback> pending;
};

class Events final : public GameClient::AnalyticsService {
 public:
  // Parameters are kept as JSON text, "" when there are none, so that a test can search them for a
  // single key and value.
  void Event(const std::string& id, const std::optional<Framework::JObject>& parameters) override {
    sent.emplace_back(id, parameters ? Framework::JToken(*parameters).ToString() : "");
  }
  int Count(const std::string& id) const {
    return static_cast<int>(std::count_if(sent.begin(), sent.end(), [&](const auto& e) { return e.first == id; }));
  }
  std::vector<std::pair<std::string, std::string>> sent;
};

class ResultDialogsTest : public GameClient::Testing::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    hostInit = R"({"Config":{},"LoginData":{"uid":"7"}})";
    setup.data = GameClient::Testing::AuthoredDataText();
    GameBoard::Register();
  }
  void StartBattle() {
    GameClient::BuildMenuScene(setup);
    Frames(6);
    ASSERT_TRUE(Client::IsInited());
    Client::Ins()->Services.ads = &videos;
    Client::Ins()->Services.analytics = &events;
    UI::Testing::ScreenDriver home(GameClient::HomePlaceholder::Ins()->gameObject());
    ASSERT_TRUE(home.Click("BtnBattle"));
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
  // The client holds plain pointers to this fixture's videos and events. They are cleared before
  // the base class tears down, so nothing is left pointing at members about to be destroyed; a
  // test that failed before start-up ended has no client to clear.
  void TearDown() override {
    if (Client::IsInited()) {
      Client::Ins()->Services.ads = nullptr;
      Client::Ins()->Services.analytics = nullptr;
    }
    ClientTest::TearDown();
  }
  BattleFlow& Flow() { return GameBoard::Ins()->Manager()->Flow(); }
  int Gold() { return Client::Ins()->Bag->AcquireItemInfo(GameClient::ItemType::Gold)->Amount; }
  void PopIn() { Frames(40); }

  HeldVideos videos;
  Events events;
  Engine::App* app = nullptr;
};

TEST_F(ResultDialogsTest, AVictoryGrantsOnceAndItsBoxOnceEvenForASecondTapOrALateVideo) {
  StartBattle();
  int surviveDays = -1;
  int victories = 0;
  using GameClient::EventListener;
  // Both listeners are registered before the win, since the events are sent as the result opens.
  // The -1 start value, also the fallback for a missing argument, cannot be taken for a real count
  // of days.
  GameClient::TaskEvents::EventOnMaxSurviveDays.Register(EventListener::Make(this, 1, [&](auto&, const auto& args) {
    surviveDays = static_cast<int>(GameClient::EventArgInt(args, 0, -1));
  }));
  GameClient::TaskEvents::EventOnVictory.Register(EventListener::Make(this, 2, [&](auto&, const auto&) { ++victories; }));
  // Read before the win because opening the dialog already pays: 60 + 20 x 5 = 160 for 20 days
  // survived.
  const int gold = Gold();
  Flow().SetCurDay(21);  // the last of 20 days survived
  Flow().OnGameWin();
  GameWinDialog* dialog = GameWinDialog::Ins();
  ASSERT_NE(dialog, nullptr);
  PopIn();
  EXPECT_EQ(dialog->SurviveDays(), 20);
  EXPECT_EQ(surviveDays, 20);
  EXPECT_EQ(victories, 1);
  EXPECT_EQ(Gold(), gold + 60 + 20 * 5) << "chapter 1's victory gold, granted on opening";
  ASSERT_GE(dialog->Rewards().size(), 3u);
  EXPECT_EQ(dialog->Rewards()[0]->Num, 200);

  UI::Testing::ScreenDriver screen(dialog->gameObject());
  ASSERT_TRUE(screen.Click("Content/BtnReward"));
  ASSERT_TRUE(screen.Click("Content/BtnReward"));  // a second tap while the video plays
  // Both taps reach the ad service, so the button does not hold back the second one; the single
  // grant has to be kept when the videos finish. With 300 from the box the total is 160 + 300 =
  // 460, where a double grant would give 760.
  ASSERT_EQ(videos.pending.size(), 2u);
  videos.FinishAll();
  EXPECT_EQ(Gold(), gold + 160 + 300) << "the box row's gold, once";
  EXPECT_EQ(events.Count("Ad_Reward_Victory_Box_Finish"), 1);
  EXPECT_FALSE(dialog->gameObject()->Find("Content/BtnReward")->ActiveSelf());

  ASSERT_TRUE(screen.Click("Content/BtnContinue"));
  Frames(40);
  EXPECT_EQ(GameWinDialog::Ins(), nullptr);
  EXPECT_EQ(GameBoard::Ins(), nullptr) << "continue leaves the battle";
  // Continue pays nothing further: the total is still the 460 reached before it.
  EXPECT_EQ(Gold(), gold + 460);
}

TEST_F(ResultDialogsTest, AVideoFinishedAfterTheVictoryClosedGrantsNothing) {
  StartBattle();
  Flow().SetCurDay(21);
  Flow().OnGameWin();
  PopIn();
  UI::Testing::ScreenDriver screen(GameWinDialog::Ins()->gameObject());
  ASSERT_TRUE(screen.Click("Content/BtnReward"));
  ASSERT_TRUE(screen.Click("Content/BtnContinue"));
  Frames(40);
  ASSERT_EQ(GameBoard::Ins(), nullptr);
  // Read after the dialog has closed, so the victory's own gold is already counted and any later
  // change could come only from the late video. The held callback outlives its dialog and must do
  // nothing when it is finally called.
  const int gold = Gold();
  videos.FinishAll();
  Frames(2);
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(events.Count("Ad_Reward_Victory_Box_Finish"), 0);
}

TEST_F(ResultDialogsTest, ADirectDefeatSendsLevelFailedOnceAndGrantsTheDaysSurvived) {
  StartBattle();
  // The flag is set before the defeat because the result takes it on opening and clears it, so one
  // extra reward cannot serve two results.
  Client::Ins()->Game->IsExtraFinishReward = true;
  const int gold = Gold();
  Flow().SetCurDay(8);  // 7 days survived
  Flow().OnGameFail(false);  // no revive on this path
  GameFailDialog* dialog = GameFailDialog::Ins();
  ASSERT_NE(dialog, nullptr);
  PopIn();
  EXPECT_EQ(dialog->SurviveDays(), 7);
  EXPECT_TRUE(dialog->IsExtraReward());
  EXPECT_FALSE(Client::Ins()->Game->IsExtraFinishReward) << "taken by this result";
  // 7 days x 5 = 35, and 35 x 1.2 = 42.
  EXPECT_EQ(Gold(), gold + 42) << "7 x 5 raised by a fifth";
  ASSERT_EQ(events.Count("Level_Failed"), 1);
  // The count of 1 asserted above guarantees that this search finds an entry, so the iterator may
  // be followed.
  const auto failed = std::find_if(events.sent.begin(), events.sent.end(), [](auto& e) { return e.first == "Level_Failed"; });
  EXPECT_NE(failed->second.find("\"level_failed_id\":1"), std::string::npos) << failed->second;
  // This carries the current day, 8, not the 7 days survived that the reward is worked out from.
  EXPECT_NE(failed->second.find("\"failed_maxlevel\":8"), std::string::npos) << failed->second;

  UI::Testing::ScreenDriver screen(dialog->gameObject());
  ASSERT_TRUE(screen.Click("Content/BtnDetails"));
  EXPECT_TRUE(dialog->DetailsShown());
  ASSERT_TRUE(screen.Click("Content/BtnContinue"));
  Frames(40);
  EXPECT_EQ(GameBoard::Ins(), nullptr);
  EXPECT_EQ(Gold(), gold + 42) << "granted once";
}

// Both dialogs drawn over the battle: the victory's rewards, the defeat's damage rows (kept with GAME_KEEP_SCREENSHOT=1).
TEST_F(ResultDialogsTest, BothDialogsDrawOverTheBattle) {
  namespace fs = std::filesystem;
  Engine::AppConfig config;
  config.headless = true;
  Engine::App headless(config);
  ASSERT_TRUE(headless.Init());
  app = &headless;
  StartBattle();
  Frames(60);
  // Each result ends its battle, so the victory is taken first and a second battle is opened at
  // the end of that pass for the defeat.
  for (bool victory : {true, false}) {
    const fs::path png = fs::temp_directory_path() /
                         ((victory ? "game_win_dialog_" : "game_fail_dialog_") + std::to_string(::getpid()) + ".png");
    if (victory) {
      Flow().SetCurDay(21);
      Flow().OnGameWin();
    } else {
      Flow().SetCurDay(13);
      Flow().OnGameFail(false);
    }
    Frames(60);
    // The two dialogs are different types; casting one to the shared base gives both branches of
    // the choice a common type.
    BattleResultDialog* dialog = victory ? static_cast<BattleResultDialog*>(GameWinDialog::Ins()) : GameFailDialog::Ins();
    ASSERT_NE(dialog, nullptr);
    UI::Testing::ScreenDriver screen(dialog->gameObject());
    if (!victory) ASSERT_TRUE(screen.Click("Content/BtnDetails"));  // the defeat shows its damage rows
    Frames(2);
    EXPECT_TRUE(headless.SaveScreenshot(png.string()));
    Frames(1);
    EXPECT_GT(fs::file_size(png), 100000u);
    if (!std::getenv("GAME_KEEP_SCREENSHOT")) fs::remove(png);
    ASSERT_TRUE(screen.Click("Content/BtnContinue"));
    Frames(40);
    if (victory) {  // the next battle for the defeat's picture
      UI::Testing::ScreenDriver home(GameClient::HomePlaceholder::Ins()->gameObject());
      ASSERT_TRUE(home.Click("BtnBattle"));
      Frames(60);
      ASSERT_NE(GameBoard::Ins(), nullptr);
    }
  }
  // The App is destroyed when this body ends, before TearDown runs, so the fixture must not keep
  // its address.
  app = nullptr;
}

}  // namespace
}  // namespace Game
