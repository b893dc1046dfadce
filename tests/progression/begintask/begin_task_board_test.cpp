// The newcomer board in the real game: opened by its home entry, a claim on a row and on a box
// through the real input routing, the day tabs with a pinned clock, the bars, and the board
// closing itself when the week ends (GAME_KEEP_SCREENSHOT=1 keeps its picture).
#include <gtest/gtest.h>

#include "client/ui/rewards/RewardGetDialog.h"
#include "engine/audio/AudioClip.h"
#include "framework/localization/LString.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/Localization.h"
#include "framework/ui/sound/AudioManager.h"
#include "framework/ui/sound/AudioPlayer.h"
#include "progression/begintask/ui/BeginTaskBoard.h"
#include "tests/engine/support/ScreenDriver.h"
#include "tests/progression/ProgressionScreensFixture.h"

namespace GameClient::Testing {
namespace {

class BeginTaskBoardTest : public ProgressionScreensFixture {
 protected:
  BeginTaskModule& Begin() { return *Client::Ins()->BeginTask; }
  void At(std::int64_t seconds) { Engine::Clock::Pin((Begin().TaskBeginTime + seconds) * 1000, kZone); }
  BeginTaskBoard* Open() {
    if (!OpenEntry("BtnBeginTask")) return nullptr;
    Frames(10);
    return BeginTaskBoard::Ins();
  }
  std::string RowPath(int id) const { return "TransBeginTaskContent/Task_" + std::to_string(id); }
  // The texts of `lang`, as the settings dialog switches them.
  static void Speak(Framework::LanguageEnum lang) {
    Framework::Localization::SetLanguage(lang);
    Framework::LocalizedDict::Instance().UnLoad();
    Framework::LString::Load_ScriptText();
  }
  void TearDown() override {
    if (Framework::Localization::Language() != Framework::LanguageEnum::en) Speak(Framework::LanguageEnum::en);
    ProgressionScreensFixture::TearDown();
  }
  // Closes the rewards popup on top with its own button.
  void Continue() {
    auto* popup = UI::UIMod<ModMenu>::Ins()->TopGroup()->GetScreen<RewardGetDialog>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(UI::Testing::ScreenDriver(popup->gameObject()).Click("Content/BtnContinue"));
    Frames(40);
  }
};

TEST_F(BeginTaskBoardTest, RowsAndBoxesAreClaimedOnceFromTheBoard) {
  ASSERT_TRUE(StartApp());
  BootMenu();
  BeginTaskModule& begin = Begin();
  const auto& day1 = begin.GetGoalDayBeginTaskInfo(1);
  ASSERT_GE(day1.size(), 2u);
  for (int i = 0; i < 2; ++i) Complete(day1[i]->Data());
  EXPECT_TRUE(begin.BeginTaskNotifyMark.IsNotify()) << "the entry's red dot";
  BeginTaskBoard* board = Open();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->ShownDay(), 1);
  UI::Testing::ScreenDriver screen(board->gameObject());
  EXPECT_TRUE(screen.Find("Day_1/RedPoint")->ActiveSelf());
  EXPECT_FALSE(screen.Find("Day_2/RedPoint")->ActiveSelf());
  Screenshot("begin_task_board");

  const int gold = Gold();
  for (int i = 0; i < 2; ++i) {
    const int id = day1[i]->ID();
    ASSERT_TRUE(screen.Click(RowPath(id) + "/BtnGet")) << id;
    Frames(2);
    EXPECT_EQ(day1[i]->State(), TaskState::Rewarded);
    Continue();
    ASSERT_NE(screen.Find(RowPath(id)), nullptr);
    EXPECT_TRUE(screen.Find(RowPath(id) + "/ObjGot")->ActiveSelf());
    EXPECT_FALSE(screen.Find(RowPath(id) + "/BtnGet")->ActiveSelf());
  }
  EXPECT_EQ(Gold(), gold + day1[0]->Data().Reward1->Num + day1[1]->Data().Reward1->Num);
  EXPECT_EQ(begin.GetProgressScout(), 100);
  EXPECT_FLOAT_EQ(board->ScoreFill(), 0.125f);

  // Box 0 reached: its dot is lit, the week's dot too; a claim pays once.
  EXPECT_TRUE(screen.Find("Box_0/RedPoint")->ActiveSelf());
  EXPECT_FALSE(screen.Find("Box_1/RedPoint")->ActiveSelf());
  EXPECT_TRUE(begin.BeginTaskNotifyMark.IsNotify());
  const int beforeBox = Gold();
  ASSERT_TRUE(screen.Click("Box_0"));
  Frames(2);
  EXPECT_TRUE(begin.HasGetRewardBoxList[0]);
  EXPECT_EQ(Gold(), beforeBox + 200);
  Continue();
  EXPECT_TRUE(screen.Find("Box_0/ObjGet")->ActiveSelf());
  EXPECT_FALSE(screen.Find("Box_0/RedPoint")->ActiveSelf());
  EXPECT_FALSE(begin.BoxNotifyMark.IsNotify());
  EXPECT_TRUE(SaveNow()["ModBeginTask"]["HasGetRewardBoxList"].AsArray().At(0).AsBool());
  ASSERT_TRUE(screen.Click("Box_0"));  // claimed: only what it held
  Frames(2);
  EXPECT_EQ(Gold(), beforeBox + 200);
  EXPECT_TRUE(board->TipShown());
  ASSERT_TRUE(screen.Click("Box_7"));  // not reached: its rewards, no claim
  EXPECT_FALSE(begin.HasGetRewardBoxList[7]);
  // The tip shows the final box's hero pieces as a cell of their hero (the old tip's cells go
  // at the frame's end).
  Frames(1);
  EXPECT_EQ(screen.Find("ObjTips/TransRewardTip")->ChildCount(), static_cast<int>(begin.BoxReardsList[7].size()));
  Screenshot("begin_task_tip");

  ASSERT_TRUE(screen.Click("BtnClose"));
  Frames(20);
  EXPECT_EQ(BeginTaskBoard::Ins(), nullptr);
}

TEST_F(BeginTaskBoardTest, DayTabsFollowTheDayAndTheWeeksEndClosesTheBoard) {
  BootMenu();
  BeginTaskModule& begin = Begin();
  // A day-1 task completed on day 1 is still claimable on day 3, from tab 1.
  const auto& day1 = begin.GetGoalDayBeginTaskInfo(1);
  Complete(day1[0]->Data());
  At(2 * 86400 + 10);
  BeginTaskBoard* board = Open();
  ASSERT_NE(board, nullptr);
  UI::Testing::ScreenDriver screen(board->gameObject());
  EXPECT_EQ(board->ShownDay(), 3);
  EXPECT_NEAR(board->DayBarFill(), 2 / 7.0f + 0.1f, 1e-5);
  // Days once more than one is left, and the points named over their bar.
  const auto textOf = [&screen](const char* path) { return screen.Find(path)->GetComponent<UI::Text>()->text; };
  EXPECT_EQ(textOf("TxtTime"), "Ends in 4d 23h 59m");
  EXPECT_EQ(textOf("TxtProgressNum"), "Points: " + std::to_string(begin.GetProgressScout()));
  EXPECT_NE(screen.Find(RowPath(begin.GetGoalDayBeginTaskInfo(3)[0]->ID())), nullptr);
  // Every tab clicks with the button sound, a locked one too.
  UI::AudioPlayer* sfx = UI::AudioManager::Ins()->SfxPlayer;
  auto lastClip = [sfx] { return sfx->Source().Clip() ? sfx->Source().Clip()->Name() : ""; };
  sfx->Play(UI::AudioManager::AudioPath_OpenBox);
  ASSERT_EQ(lastClip(), UI::AudioManager::AudioPath_OpenBox);
  ASSERT_TRUE(screen.Click("Day_5"));  // locked: nothing changes
  EXPECT_EQ(board->ShownDay(), 3);
  EXPECT_FALSE(screen.Find("Day_5/RedPoint")->ActiveSelf());
  EXPECT_EQ(lastClip(), UI::AudioManager::AudioPath_Btn);
  sfx->Play(UI::AudioManager::AudioPath_OpenBox);
  ASSERT_TRUE(screen.Click("Day_1"));
  EXPECT_EQ(board->ShownDay(), 1);
  EXPECT_EQ(lastClip(), UI::AudioManager::AudioPath_Btn);
  EXPECT_TRUE(screen.Find(RowPath(day1[0]->ID()) + "/BtnGet")->ActiveSelf());

  // The next newcomer day sends the page home; the end of the week closes it and the entry.
  At(3 * 86400 + 10);
  Frames(70);
  EXPECT_EQ(BeginTaskBoard::Ins(), nullptr);
  ASSERT_NE(Open(), nullptr);
  At(BeginTaskModule::TaskDuratingTime + 1);
  Frames(70);
  EXPECT_EQ(BeginTaskBoard::Ins(), nullptr);
  EXPECT_FALSE(begin.IsOpenBeginTask);
  EXPECT_FALSE(OpenEntry("BtnBeginTask")) << "no entry once the week is over";
}

TEST_F(BeginTaskBoardTest, DayTabsReadOnOneLineInEveryLanguage) {
  BootMenu();
  for (Framework::LanguageEnum lang :
       {Framework::LanguageEnum::en, Framework::LanguageEnum::zh, Framework::LanguageEnum::zht}) {
    Speak(lang);
    BeginTaskBoard* board = Open();
    ASSERT_NE(board, nullptr);
    UI::Testing::ScreenDriver screen(board->gameObject());
    for (int day = 1; day <= BeginTaskModule::kDays; ++day) {
      const UI::Text* label = screen.Find("Day_" + std::to_string(day) + "/Label")->GetComponent<UI::Text>();
      const float width = label->rectTransform().Size().x;
      SCOPED_TRACE(Framework::LanguageName(lang) + " " + label->text);
      EXPECT_NE(label->text.find(std::to_string(day)), std::string::npos);
      EXPECT_FALSE(label->wrap);
      EXPECT_LE(label->PreferredWidth(), width);
      EXPECT_GE(label->fontSize, 30) << "still a tab's caption, not fine print";
    }
    ASSERT_TRUE(screen.Click("BtnClose"));
    Frames(20);
    ASSERT_EQ(BeginTaskBoard::Ins(), nullptr);
  }
}

// A week that ended while no newcomer screen was open takes the entry with it.
TEST_F(BeginTaskBoardTest, TheEntryGoesWithTheWeek) {
  BootTasks();
  auto hasEntry = [] {
    for (const HomeEntry& entry : Client::Ins()->Services.homeEntries.Entries()) {
      if (entry.name == "BtnBeginTask") return entry.mark == &Client::Ins()->BeginTask->BeginTaskNotifyMark;
    }
    return false;
  };
  At(BeginTaskModule::TaskDuratingTime - 1);
  EXPECT_TRUE(hasEntry());
  At(BeginTaskModule::TaskDuratingTime);
  EXPECT_FALSE(hasEntry());
  EXPECT_FALSE(Begin().IsOpenBeginTask);
}

TEST(BeginTaskBoardBars, FillByScoreAndByDay) {
  const struct {
    int score;
    float fill;
  } scores[] = {{0, 0}, {50, 0.0625f}, {100, 0.125f}, {250, 0.3125f}, {600, 0.6875f}, {1200, 1}, {1300, 1}};
  for (const auto& c : scores) EXPECT_FLOAT_EQ(BeginTaskBoard::ProgressFill(c.score), c.fill) << c.score;
  EXPECT_FLOAT_EQ(BeginTaskBoard::DayFill(1), 0.1f);
  EXPECT_NEAR(BeginTaskBoard::DayFill(6), 5 / 7.0f + 0.1f, 1e-6);
  EXPECT_FLOAT_EQ(BeginTaskBoard::DayFill(7), 1);
}

}  // namespace
}  // namespace GameClient::Testing
