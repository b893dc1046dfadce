// The hero damage panel: what it shows of a damage table, and that it comes only with the
// debug console, which exists only when switched on.
#include "console/HarmPanel.h"

#include <gtest/gtest.h>

#include <imgui.h>

#include <algorithm>
#include <climits>

#include "units/monsters/HeroHarmTable.h"
#include "battle/page/GameManager.h"
#include "client/core/Settings.h"
#include "console/ConsoleWindows.h"
#include "console/DebugConsole.h"
#include "engine/render/Utf8.h"
#include "engine/scene/GameObject.h"
#include "framework/storage/KeySettings.h"
#include "tests/battle/dialogs/BattleDialogFixture.h"
#include "tests/console/ConsoleSwitch.h"

namespace Console {
namespace {

using Kind = HarmPanelLine::Kind;

// Three days: the first two fought to their end (the second for over an hour), the third
// still running; the sums pass 32 bits.
TEST(HarmPanel, EachDayShowsItsFightTimeItsHeroesAndItsTotal) {
  Game::HeroHarmTable table;
  table.AddHarm(1, 200003, 40);
  table.AddHarm(1, 200001, 5);
  table.AddHarm(1, 200003, 2);
  table.AddHarm(2, 200003, INT_MAX);
  table.AddHarm(2, 200003, INT_MAX);
  table.AddHarm(3, 200001, 7);
  const std::map<int, std::int64_t> start{{1, 1000}, {2, 2000}, {3, 9000}};
  const std::map<int, std::int64_t> end{{1, 1065}, {2, 5705}};
  const std::vector<HarmPanelLine> expected = {
      {Kind::Day, "第1天"},
      {Kind::Text, "战斗时长:01:05"},
      {Kind::Text, "英雄200003伤害: 42"},  // heroes in the order they first hit that day
      {Kind::Text, "英雄200001伤害: 5"},
      {Kind::Text, "总伤害: 47"},
      {Kind::Gap, ""},
      {Kind::Day, "第2天"},
      {Kind::Text, "战斗时长:01:01:45"},
      {Kind::Text, "英雄200003伤害: 4294967294"},
      {Kind::Text, "总伤害: 4294967294"},
      {Kind::Gap, ""},
      {Kind::Day, "第3天"},
      {Kind::Text, "战斗时长:00:30"},  // running: until now
      {Kind::Text, "英雄200001伤害: 7"},
      {Kind::Text, "总伤害: 7"},
      {Kind::Gap, ""},
  };
  EXPECT_EQ(HarmPanelLines(table, start, end, 9030), expected);
  EXPECT_TRUE(HarmPanelLines(Game::HeroHarmTable{}, start, end, 9030).empty());
}

TEST(HarmPanel, FightTimeOfDaysNeverStartedFoughtAgainOrUnderAClockSetBack) {
  struct Case {
    const char* what;
    std::map<int, std::int64_t> start, end;
    std::int64_t now, seconds;
  };
  const std::vector<Case> cases = {
      {"ended", {{4, 100}}, {{4, 160}}, 500, 60},
      {"running", {{4, 100}}, {}, 130, 30},
      {"fought again after its end", {{4, 300}}, {{4, 160}}, 310, 10},
      {"never started", {}, {{4, 160}}, 500, 0},
      {"clock set back while running", {{4, 100}}, {}, 40, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FightSeconds(4, c.start, c.end, c.now), c.seconds) << c.what;
}

class HarmPanelWindowTest : public Game::Testing::BattleDialogTest {
 protected:
  void TearDown() override {
    Console::Testing::SwitchConsoleOff();
    BattleDialogTest::TearDown();
  }
};

TEST_F(HarmPanelWindowTest, AbsentWithoutTheDebugSettingAndDrawingTheOpenBattleWithIt) {
#ifdef GAME_DEBUG_TOOLS
  GTEST_SKIP() << "a debug build always has the console";
#endif
  Framework::KeySettings::LoadDefault();  // the setting is enciphered
  StartDrawing();
  StartBattle();
  Game::GameManager* battle = Game::GameManager::Ins();
  ASSERT_NE(battle, nullptr);

  EXPECT_EQ(DebugConsole::Create(), nullptr) << "a console (and its damage panel) without the setting";
  EXPECT_EQ(DebugConsole::Ins(), nullptr);

  GameClient::Settings::SetBool(DebugConsole::kSetting, true);
  DebugConsole* console = DebugConsole::Create();
  ASSERT_NE(console, nullptr);
  GMMenu& menu = console->Menu();
  GMHarm* panel = menu.Find<GMHarm>();
  ASSERT_NE(panel, nullptr);
  const auto& buttons = menu.Buttons();
  const auto button = std::find(buttons.begin(), buttons.end(), "伤害");
  ASSERT_NE(button, buttons.end());
  Frames(1);  // fitted to the screen
  menu.Toggle();
  menu.Choose(static_cast<int>(button - buttons.begin()));
  battle->Monsters().AddHarm(200001, 9);
  Frames(1);
  DrawFrame();  // the console builds its fonts when it first draws
  EXPECT_TRUE(console->Host().IsWindowOpen(*panel));
  EXPECT_EQ(panel->Window().WinTitle, "英雄伤害面板");
  const std::vector<HarmPanelLine> lines = panel->Lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], (HarmPanelLine{Kind::Day, "第" + std::to_string(battle->Flow().CurDay()) + "天"}));
  EXPECT_NE(std::find(lines.begin(), lines.end(), HarmPanelLine{Kind::Text, "英雄200001伤害: 9"}), lines.end());

  // Drawn with a font that holds every character it shows.
  ImFont* font = console->PanelFont();
  ASSERT_NE(font, nullptr) << "no CJK font for the panel";
  const std::string glyphs = std::string(kHarmPanelGlyphs) + "0123456789: ";
  for (size_t i = 0; i < glyphs.size();) {
    const std::uint32_t code = Engine::Utf8::Next(glyphs, i);
    EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(code)), nullptr) << "U+" << std::hex << code;
  }
  Shoot("harm_panel");
}

}  // namespace
}  // namespace Console
