/*
 * Checks the debug console at three levels: the arithmetic that fits it to a screen, its menu and
 * windows driven by hand, and the real DebugConsole fed with SDL events. The hand-driven tests
 * pass key states and touch counts straight to the menu, then let the GUI run its frame. The
 * windows act on the booted client's modules, so their effects are read back from the bag, player,
 * game and task state. The console's request flag and setting are global, so the tests that switch
 * them on must also clear them.
 */
#include <gtest/gtest.h>

#include "client/boot/MenuScene.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "client/core/Settings.h"
#include "console/ConsoleWindows.h"
#include "console/DebugConsole.h"
#include "console/GMMenu.h"
#include "engine/app/App.h"
#include "engine/platform/Input.h"
#include "progression/begintask/BeginTaskModule.h"
#include "progression/commonpass/CommonPassModule.h"
#include "progression/task/TaskModule.h"
#include "tests/progression/ProgressionFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "framework/storage/KeySettings.h"
#include "tests/client/modules/GameClientFixture.h"
#include "tests/console/ConsoleSwitch.h"
#include "tests/engine/support/ScreenDriver.h"
#include "tests/engine/support/SdlEvents.h"
#include "tests/engine/support/ErrorLines.h"

namespace Console {
namespace {

TEST(ConsoleFitTest, TheDesignAreaFillsOneEdgeAndIsCentredAlongTheOther) {
  struct Case {
    ScreenFixMode mode;
    Engine::Vec2 screen;
    float scale;
    Engine::Vec2 origin;
    Engine::Vec2 visible;
  };
  // The fixed edge sets the scale and the other edge shows more than the design. In the first case
  // 900 / 600 = 1.5 and 1600 / 1.5 = 1066.667, which is 266.667 wider than 800; half of that lies
  // on each side, so the origin is at -133.333. In the last, 1600 / 800 = 2 shows 800 of height,
  // 200 more than 600, so the origin is at -100.
  const std::vector<Case> cases = {
      {ScreenFixMode::FixedHeight, {1600, 900}, 1.5f, {-133.333f, 0}, {1066.667f, 600}},
      {ScreenFixMode::FixedHeight, {800, 600}, 1.0f, {0, 0}, {800, 600}},
      {ScreenFixMode::FixedWidth, {1600, 1600}, 2.0f, {0, -100}, {800, 800}},
  };
  for (const Case& c : cases) {
    const ConsoleFit fit = ConsoleFit::For(c.mode, {800, 600}, c.screen);
    EXPECT_NEAR(fit.scale, c.scale, 1e-3);
    EXPECT_NEAR(fit.origin.x, c.origin.x, 1e-2);
    EXPECT_NEAR(fit.origin.y, c.origin.y, 1e-2);
    EXPECT_NEAR(fit.visible.x, c.visible.x, 1e-2);
    EXPECT_NEAR(fit.visible.y, c.visible.y, 1e-2);
    EXPECT_NEAR(fit.center.x, 400, 1e-2);  // the design centre is the screen's centre
    EXPECT_NEAR(fit.center.y, 300, 1e-2);
    // The origin is the visible area's top left corner in design units, so it has to land on pixel
    // (0, 0).
    const Engine::Vec2 corner = fit.ToScreen(fit.origin);
    EXPECT_NEAR(corner.x, 0, 1e-3);
  }
}

class ConsoleMenuTest : public GameClient::Testing::GameClientFixture {
 protected:
  // The player window's pass and newcomer task actions reach into progression modules, so the
  // client needs them before it boots.
  void AddUpperModules(GameClient::Client& client) override {
    GameClient::Testing::AddProgressionModules(client);
  }
  void SetUp() override {
    GameClientFixture::SetUp();
    GameClient::BuildTipsAndOverlays();  // the reset's toast
    gui.AdjustScreen({1600, 900});
  }
  bool Open(GUIModule& module) { return gui.IsWindowOpen(module); }
  // Runs one console frame: the menu handles the input first, then the GUI settles which windows
  // are open and whether anything shows.
  void Frame(bool f1, bool escape, int touches) {
    menu.Frame(f1, escape, touches);
    gui.Frame();
  }
  // Declared before the menu, which keeps a reference to it: members are destroyed in reverse
  // order, so the menu goes first.
  ClientGUI gui;
  GMMenu menu{gui};
};

TEST_F(ConsoleMenuTest, KeysAndTouchesToggleTheMenuAndItsWindowsLeaveWithIt) {
  BootWith();
  Frame(true, false, 0);
  ASSERT_TRUE(Open(menu));
  EXPECT_TRUE(gui.ShowGUI);
  const GUIWindow& bar = menu.Window();
  // At 1600 by 900 the visible area is 1066.667 by 600, so a bar 100 high starts at 600 - 100 =
  // 500.
  EXPECT_NEAR(bar.WinRect.y, 500, 1e-3);  // 100 high along the bottom of the visible area
  EXPECT_NEAR(bar.WinRect.w, 1066.667f, 1e-2);

  menu.Choose(1);  // "背包"
  EXPECT_EQ(menu.Selected(), 1);
  EXPECT_TRUE(Open(menu.Entry(1)));
  menu.Choose(0);  // one window at a time
  EXPECT_FALSE(Open(menu.Entry(1)));
  const int id = menu.Entry(0).Window().WinID;
  gui.ShowWindow(menu.Entry(0), false);  // open already: only a new id
  EXPECT_GT(menu.Entry(0).Window().WinID, id);
  // The menu bar and the window of entry 0; showing a window again does not list it twice.
  EXPECT_EQ(gui.OpenWindows().size(), 2u);

  Frame(true, false, 0);  // F1 again: the menu closes, the console hides ...
  EXPECT_FALSE(Open(menu));
  EXPECT_TRUE(gui.OpenWindows().empty());  // ... and its windows with it
  Frame(false, false, 0);
  EXPECT_EQ(menu.Selected(), -1);  // the next frame forgets the closed choice

  struct Step {
    int touches;
    bool open;
  };
  // Each change to three or more touches toggles the menu, even when a finger lifts: 3 opens it, 4
  // closes it, back to 3 opens it again. Counts of 2 and 1 leave it as it is.
  for (const Step step : {Step{2, false}, {3, true}, {4, false}, {3, true}, {2, true}, {1, true}}) {
    Frame(false, false, step.touches);
    EXPECT_EQ(Open(menu), step.open) << step.touches << " touches";
  }
  Frame(false, true, 1);
  EXPECT_FALSE(Open(menu));  // Escape closes
}

TEST_F(ConsoleMenuTest, EachWindowChangesTheStateItNames) {
  BootWith(R"({"ModBag": {"1": {"Amount": 3000}}})");
  // Looks the item up afresh at each call, so a check never reads an entry fetched before the
  // change.
  auto bagItem = [&](GameClient::ItemType type) { return Bag().AcquireItemInfo(type); };
  ASSERT_TRUE(GMConsole::AddGold(-5000));  // less than 5000: all of it
  EXPECT_EQ(bagItem(GameClient::ItemType::Gold)->Amount, 0);
  EXPECT_FALSE(GMConsole::AddGold(-5000));  // nothing left: the bag refuses a change of 0
  ASSERT_TRUE(GMConsole::AddGold(100000));
  EXPECT_EQ(bagItem(GameClient::ItemType::Gold)->Amount, 100000);

  GMPlayer& player = *menu.Find<GMPlayer>();
  // Emptied first, so that the refill has something to restore.
  Player().SetStamina(0, false);
  player.RestoreStamina();
  EXPECT_EQ(Player().GetStamina(), Player().StrengthMax);
  const int chapters = Game().CompletedChapterCount;
  player.AddChapter();
  EXPECT_EQ(Game().CompletedChapterCount, chapters + 1);
  ASSERT_FALSE(Game().LockHeroInfo().empty());
  // The hero has to be taken while some are still locked; UnlockAllHeroes below empties this list.
  GameClient::HeroInfo* hero = Game().LockHeroInfo().front();
  const int pieces = hero->PuzzleCount();
  // Text that is not a number and an id without a hero are both refused; only the real id adds
  // pieces.
  EXPECT_FALSE(player.AddHeroPieces("x1", 100));
  EXPECT_FALSE(player.AddHeroPieces("999999", 100));
  EXPECT_TRUE(player.AddHeroPieces(std::to_string(hero->Data->ID), 100));
  EXPECT_EQ(hero->PuzzleCount(), pieces + 100);
  player.UnlockAllHeroes();
  EXPECT_TRUE(Game().LockHeroInfo().empty());
  GameClient::Client& client = *GameClient::Client::Ins();
  player.MaxPassLevel();
  EXPECT_EQ(client.CommonPass->CurPassLevel, client.CommonPass->GetMaxLevel());
  // Both counters are read before the call because the checks below compare against their growth.
  const int videos = client.Task->WatchVideoTimes, done = client.Task->DailyTaskCompleteCount;
  player.FinishNewcomerTasks();
  // The fill's own videos and completed daily tasks count too, then the console adds 10 and 5.
  EXPECT_GE(client.Task->WatchVideoTimes, videos + 100 + 10);
  EXPECT_GE(client.Task->DailyTaskCompleteCount, done + 5);
  EXPECT_TRUE(client.BeginTask->UnGotReward()) << "the newcomer tasks its events count are completed";

  GMBag& bag = *menu.Find<GMBag>();
  gui.ShowWindow(bag, false);
  bag.SelectClass(2);  // "白银钥匙": the items of type KeyGold
  ASSERT_FALSE(bag._addItem.empty());
  for (const auto* data : bag._addItem) EXPECT_EQ(data->Type, GameClient::ItemType::KeyGold);
  const size_t listed = bag._items.size();
  ASSERT_TRUE(bag.AddDefinition(0));
  // The count may stay the same, since adding an item the bag already lists only raises its
  // amount.
  EXPECT_GE(bag._items.size(), listed);
  bag._selected = 0;
  const int before = bag._items[0]->Amount;
  ASSERT_TRUE(bag.AddSelected(-100));  // more than owned: all of it
  EXPECT_EQ(bag._items[0]->Amount, 0);
  // Without this, the 0 above could mean that there was nothing to take.
  EXPECT_GT(before, 0);
  // Breaks after every four characters, not bytes: each of these nine takes three bytes in UTF-8,
  // and they split 4 + 4 + 1.
  EXPECT_EQ(GMConsole::BreakName("一二三四五六七八九"), "一二三四\n五六七八\n九");

  // Outside a battle the battle windows do nothing.
  GMGame& game = *menu.Find<GMGame>();
  EXPECT_FALSE(game.ApplySteps());
  EXPECT_FALSE(game.Win());
  // Text that is not a number leaves the forced time scale at 1.
  game.strTimescale = "x";
  game.ApplyTimeScale();
  EXPECT_EQ(GMGame::forceTimeScale, 1);
  EXPECT_EQ(menu.Find<GMBlock>()->Describe(), "当前不在游戏界面，请先进入游戏");

  // Comes last because it replaces the whole save with an empty object.
  menu.Find<GMReset>()->Reset();
  EXPECT_EQ(store->writes.back(), (std::pair<std::string, std::string>{"SaveData", "{}"}));
}

class DebugConsoleTest : public GameClient::Testing::GameClientFixture {
 protected:
  void TearDown() override {
    // The console goes before the fixture tears down the runtime its object lives in.
    Console::Testing::SwitchConsoleOff();
    GameClientFixture::TearDown();
  }
  void Press(SDL_Scancode key) {
    UI::Testing::TapKey(key, [&] { runtime.Step(kFrame); });
  }
};

TEST_F(DebugConsoleTest, OnOnlyWhenSwitchedOnAndThenToggledByItsKeys) {
  ::Testing::ExpectErrorLines({"ClientDebugGUI has been created mutiple times!"});
#ifdef GAME_DEBUG_TOOLS
  GTEST_SKIP() << "a debug build always has the console";
#endif
  Framework::KeySettings::LoadDefault();  // the setting is enciphered
  EXPECT_FALSE(DebugConsole::Enabled());
  GameClient::Settings::SetBool(DebugConsole::kSetting, true);
  EXPECT_TRUE(DebugConsole::Enabled());
  // The setting is cleared before the request is made, so the next check shows that the request
  // alone is enough.
  GameClient::Settings::SetBool(DebugConsole::kSetting, false);
  DebugConsole::SetRequested(true);  // --debug-console
  ASSERT_TRUE(DebugConsole::Enabled());

  BootWith();
  DebugConsole* console = DebugConsole::Create();
  ASSERT_NE(console, nullptr);
  // The refused second call also logs the error line expected at the top of the test.
  EXPECT_EQ(DebugConsole::Create(), nullptr);  // one only
  Press(SDL_SCANCODE_F1);
  EXPECT_TRUE(console->Host().IsWindowOpen(console->Menu()));
  Press(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(console->Host().IsWindowOpen(console->Menu()));
}


TEST(DebugConsoleInput, WhileOpenItKeepsPressesOnItsWindowsAndItsKeysFromTheGame) {
  // Clears the request even when an ASSERT leaves the test early. Declared before the app, it is
  // destroyed after it.
  struct Requested {
    Requested() { DebugConsole::SetRequested(true); }
    ~Requested() { DebugConsole::SetRequested(false); }
  } requested;
  Engine::AppConfig config;
  config.headless = true;
  Engine::App app(config);
  ASSERT_TRUE(app.Init());
  // A game button along the bottom edge, where the console's menu bar opens.
  Engine::GameObject* canvas = UI::Factory::RootCanvas("Canvas");
  UI::Button* button = UI::Factory::MakeButton(canvas, "BtnUnder", "OK");
  auto* rect = button->gameObject()->GetComponent<UI::RectTransform>();
  // Anchor and pivot sit at the middle of the bottom edge and the offset lifts the button by 20,
  // so it lies beneath the menu bar.
  rect->SetAnchors({0.5f, 1}, {0.5f, 1});
  rect->pivot = {0.5f, 1};
  rect->anchoredPosition = {0, -20};
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  DebugConsole* console = DebugConsole::Create();
  ASSERT_NE(console, nullptr);
  // The button's centre is measured only after a frame has run, once the layout is in place.
  app.RunFrame(1.0 / 60);
  const Engine::Vec2 at = UI::Testing::ScreenDriver::Centre(button->gameObject());
  // Headless, window points are reference units.
  auto tap = [&](Uint32 type) {
    UI::Testing::PushMouse(type, static_cast<int>(at.x), static_cast<int>(at.y));
    app.RunFrame(1.0 / 60);
  };
  // Press and release go into separate frames, so the UI sees both states.
  auto click = [&] {
    tap(SDL_MOUSEBUTTONDOWN);
    tap(SDL_MOUSEBUTTONUP);
  };
  auto key = [&](SDL_Scancode code) {
    UI::Testing::PushKey(SDL_KEYDOWN, code);
    app.RunFrame(1.0 / 60);
    // Read in the frame of the press, before the release is pushed: the result tells whether the
    // press got past the console to the game.
    const bool gameSaw = Engine::Input::KeyDown(code);
    UI::Testing::PushKey(SDL_KEYUP, code);
    app.RunFrame(1.0 / 60);
    return gameSaw;
  };

  EXPECT_FALSE(key(SDL_SCANCODE_F1));  // the console's own key
  ASSERT_TRUE(console->Host().IsWindowOpen(console->Menu()));
  app.RunFrame(1.0 / 60);  // drawn once
  // The game alone would still let the press through: only the console keeps it.
  ASSERT_TRUE(UI::Testing::ScreenDriver::Reachable(button->gameObject()));
  click();
  EXPECT_EQ(clicks, 0) << "a click on the console's menu bar pressed the button beneath";
  // The press itself must be kept back too, not just the click that a release would complete.
  EXPECT_FALSE(button->IsPressed());

  EXPECT_FALSE(key(SDL_SCANCODE_ESCAPE));  // closes the console, not a game screen
  EXPECT_FALSE(console->Host().IsWindowOpen(console->Menu()));
  app.RunFrame(1.0 / 60);
  click();
  // The same point now reaches the button, so it was the console that held back the earlier click.
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(key(SDL_SCANCODE_ESCAPE));  // closed: the game has its keys back
}

}  // namespace
}  // namespace Console
