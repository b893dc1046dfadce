// The task screens in the real game: the home entry opens the task dialog, a claim there
// grants once, a battle that completes a task shows its banner at its end, and
// the screens are drawn headless (GAME_KEEP_SCREENSHOT=1 keeps the pictures).
#include <gtest/gtest.h>

#include <unistd.h>

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <set>

#include "battle/page/GameBoard.h"
#include "battle/dialogs/pause/GamePauseDialog.h"
#include "battle/dialogs/result/GameFailDialog.h"
#include "client/boot/ModMenu.h"
#include "client/boot/MenuScene.h"
#include "engine/app/App.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/LString.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/LocalizedUtil.h"
#include "progression/task/ui/TaskBoxDialogs.h"
#include "progression/task/ui/TaskScreens.h"
#include "client/rows/RewardBoxData.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "tests/battle/page/OpenBattlePage.h"
#include "tests/engine/support/HeadlessWindow.h"
#include "tests/engine/support/ScreenDriver.h"
#include "tests/engine/support/ScreenLayout.h"
#include "tests/progression/ProgressionScreensFixture.h"

namespace GameClient::Testing {
namespace {

namespace fs = std::filesystem;

class TaskScreensTest : public ProgressionScreensFixture {
 protected:
  void SetUp() override {
    ProgressionScreensFixture::SetUp();
    Game::GameBoard::Register();
  }
};

TEST_F(TaskScreensTest, TheTaskEntryOpensTheDialogAndAClaimGrantsOnce) {
  ASSERT_TRUE(StartApp());
  BootMenu();
  TaskModule& tasks = Tasks();
  const TaskData row = *tasks.TodayDailyTaskList[1];
  Complete(row);
  Complete(*tasks.TodayChallengeTaskList[0]);
  Frames(3);
  ASSERT_TRUE(OpenEntry("BtnTask"));
  Frames(40);  // pops in
  TaskDialog* dialog = TaskDialog::Shown();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(tasks.IsCheckTask);
  UI::Testing::ScreenDriver screen(dialog->gameObject());
  EXPECT_TRUE(screen.Find("Content/BtnDaily/RedPoint")->ActiveSelf());
  Screenshot("task_dialog");

  const int claimsBefore = tasks.DailyTaskCompleteCount;
  ASSERT_TRUE(screen.Click("Content/Daily/Task_" + std::to_string(row.ID) + "/BtnGet"));
  Frames(2);
  EXPECT_EQ(tasks.GetDailyTaskInfo(row.ID)->State(), TaskState::Rewarded);
  EXPECT_EQ(tasks.DailyTaskCompleteCount, claimsBefore + 1);
  EXPECT_FALSE(screen.Find("Content/Daily/Task_" + std::to_string(row.ID) + "/BtnGet")->ActiveSelf());
  EXPECT_TRUE(screen.Find("Content/Daily/Task_" + std::to_string(row.ID) + "/ObjGot")->ActiveSelf());

  // The challenge tab and its claim.
  ASSERT_TRUE(screen.Click("Content/BtnChallenge"));
  Frames(2);
  const int challengeId = tasks.TodayChallengeTaskList[0]->ID;
  ASSERT_TRUE(screen.Click("Content/Challenge/Task_" + std::to_string(challengeId) + "/BtnGet"));
  EXPECT_EQ(tasks.GetChallengeTaskInfo(challengeId)->State(), TaskState::Rewarded);
  EXPECT_EQ(tasks.DailyTaskCompleteCount, claimsBefore + 1) << "challenge claims do not count";
  ASSERT_TRUE(screen.Click("Content/BtnClose"));
  Frames(40);
  EXPECT_EQ(TaskDialog::Shown(), nullptr);
}

// Every kind's title, with a two-digit goal, on one line clear of the row's button, in every
// language, and no part of a row over another's text.
TEST_F(TaskScreensTest, TaskTitlesStayClearOfTheirButtonsInEveryLanguage) {
  BootMenu();
  for (Framework::LanguageEnum lang :
       {Framework::LanguageEnum::en, Framework::LanguageEnum::zh, Framework::LanguageEnum::zht}) {
    Framework::Localization::SetLanguage(lang);
    Framework::LocalizedDict::Instance().UnLoad();
    Framework::LString::Load_ScriptText();
    ASSERT_TRUE(OpenEntry("BtnTask"));
    Frames(40);
    TaskDialog* dialog = TaskDialog::Shown();
    ASSERT_NE(dialog, nullptr);
    UI::Testing::ScreenDriver screen(dialog->gameObject());
    Engine::GameObject* row = screen.Find("Content/Daily/Task_" + std::to_string(Tasks().TodayDailyTaskList[0]->ID));
    ASSERT_NE(row, nullptr);
    auto* title = row->Find("TxtTitle")->GetComponent<UI::Text>();
    for (int kind = 1; kind <= 21; ++kind) {
      title->text = Framework::LocalizedUtil::T("UI_TASK_TYPE_TITLE_" + std::to_string(kind), 30);
      Frames(1);
      SCOPED_TRACE(Framework::LanguageName(lang) + ": " + title->text);
      EXPECT_EQ(UI::Testing::TextsCovered(row), "");
      EXPECT_LE(title->PreferredWidth(), title->rectTransform().Size().x + 0.5f);
      EXPECT_GE(title->fontSize, 26) << "a title, not fine print";
    }
    EXPECT_EQ(UI::Testing::TextsCovered(screen.Find("Content/Daily")), "");
    ASSERT_TRUE(screen.Click("Content/BtnClose"));
    Frames(40);
  }
  Framework::Localization::SetLanguage(Framework::LanguageEnum::en);
  Framework::LocalizedDict::Instance().UnLoad();
  Framework::LString::Load_ScriptText();
}

TEST_F(TaskScreensTest, ATaskCompletedInABattleShowsItsBannerAtTheBattlesEnd) {
  ASSERT_TRUE(StartApp());
  BootMenu();
  Frames(30);
  TaskModule& tasks = Tasks();
  ASSERT_TRUE(tasks.GetCompletedTask().empty());
  // A daily task of spending stamina, one battle's stamina short of its goal.
  auto stamina = std::make_shared<const TaskData>(*tasks.GetDailyTaskData(1003));
  tasks.TodayDailyTaskList[0] = stamina;
  tasks.ResetTask();  // picks again; the stamina row is put in below
  tasks.TodayDailyTaskList[0] = stamina;
  Client::Ins()->NewSave();
  Client::Ins()->Destroy();
  Frames(2);
  // Boot again from that save: the day's list now holds the stamina task.
  Framework::JObject save = Framework::JObject::OptParse(store->files["SaveData"]);
  save["ModTask"]["Daily"].AsObject().Set("Stat", Framework::JObject{{"ConsumeStamina_20", 15}});
  // Past the battle's tutorial: its steps over the page would keep Escape from it.
  save["ModGame"].AsObject().Set("GuideIDs", Framework::JArray{1, 2, 3, 4, 5, 6, 7, 8});
  store->files["SaveData"] = save.ToString();
  BootMenu();
  ASSERT_NE(Tasks().GetDailyTaskInfo(1003), nullptr);

  ASSERT_TRUE(Client::Ins()->Player->ChangeStamina(-5));  // as the start button spends it
  ASSERT_TRUE(Game::Testing::OpenBattlePage());
  Frames(60);
  ASSERT_NE(Game::GameBoard::Ins(), nullptr);
  EXPECT_EQ(Tasks().GetDailyTaskInfo(1003)->State(), TaskState::Completed);
  Frames(80);
  EXPECT_TRUE(TaskCompleteTip::Ins() == nullptr || !TaskCompleteTip::Ins()->IsAnim())
      << "no banner over the battle";

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  Engine::Input::HandleEvent(key);
  Frames(40);  // the pause dialog pops in
  ASSERT_NE(Game::GamePauseDialog::Shown(), nullptr);
  UI::Testing::ScreenDriver pause(Game::GamePauseDialog::Shown()->gameObject());
  ASSERT_TRUE(pause.Click("Content/BtnHome"));
  // The defeat dialog (after the castle's fall) reports the battle's tasks and asks for their banners.
  Frames(static_cast<int>(Game::GameBoard::kFailTime * 60) + 20);
  ASSERT_NE(TaskCompleteTip::Ins(), nullptr);
  EXPECT_TRUE(TaskCompleteTip::Ins()->IsAnim());
  EXPECT_EQ(TaskCompleteTip::Ins()->ShownTaskId(), 1003);
  EXPECT_FALSE(Tasks().GetDailyTaskInfo(1003)->IsNeedShowComplete);
  Screenshot("task_banner");
  // Never over the result's panel or its ribbon, from its first frame to its last.
  Engine::GameObject* result = Game::GameFailDialog::Shown() ? Game::GameFailDialog::Shown()->gameObject() : nullptr;
  ASSERT_NE(result, nullptr);
  for (int frame = 0; frame < 150 && TaskCompleteTip::Ins()->IsAnim(); frame += 5) {
    const Engine::Rect banner =
        TaskCompleteTip::Ins()->gameObject()->Find("Task_1003")->GetComponent<UI::RectTransform>()->WorldRect();
    for (const char* part : {"Content", "Content/Banner"}) {
      const Engine::Rect covered = result->Find(part)->GetComponent<UI::RectTransform>()->WorldRect();
      EXPECT_FALSE(UI::Testing::Intersect(banner, covered)) << part << " at frame " << frame;
    }
    Frames(5);
  }
  Frames(150);  // 2 s
  EXPECT_FALSE(TaskCompleteTip::Ins()->IsAnim());
  EXPECT_TRUE(Tasks().GetCompletedTask().empty());
}

// A box short of its count shows what it holds (its row's gold and piece lines only); a claim
// shows what it paid in the shared rewards popup.
TEST_F(TaskScreensTest, ABoxNotReadyShowsWhatItHoldsAndAClaimShowsItsRewards) {
  BootMenu();
  TaskModule& tasks = Tasks();
  ASSERT_TRUE(OpenEntry("BtnTask"));
  Frames(40);
  UI::Testing::ScreenDriver screen(TaskDialog::Shown()->gameObject());
  ASSERT_TRUE(screen.Click("Content/Daily/BtnDailyBox"));
  Frames(40);
  UI::UIGroupPtr top = UI::UIMod<ModMenu>::Ins()->TopGroup();
  auto* preview = top->GetScreen<TaskRewardBoxDialog>();
  ASSERT_NE(preview, nullptr) << "four claims or fewer: the preview, not the box";
  ASSERT_NE(preview->Row(), nullptr);
  std::set<std::string> expected;
  for (const RewardPtr& reward : preview->Row()->Reward) {
    if (reward->Type == RewardType::Gold) expected.insert("Gold");
    if (reward->Type == RewardType::HeroPuzzleRandomC) expected.insert("C");
    if (reward->Type == RewardType::HeroPuzzleRandomU) expected.insert("U");
    if (reward->Type == RewardType::HeroPuzzleRandomR) expected.insert("R");
  }
  UI::Testing::ScreenDriver box(preview->gameObject());
  for (const char* line : TaskBoxTipDialog::kLines) {
    EXPECT_EQ(box.Find(std::string("Content/") + line)->ActiveSelf(), expected.count(line) == 1) << line;
  }
  EXPECT_EQ(tasks.DailyTaskCompleteCount, 0) << "nothing spent";
  ASSERT_TRUE(box.Click("Content/BtnClose"));
  Frames(40);

  const TaskData row = *tasks.TodayDailyTaskList[1];
  Complete(row);
  TaskDialog::Shown()->RefreshDaily();
  ASSERT_TRUE(screen.Click("Content/Daily/Task_" + std::to_string(row.ID) + "/BtnGet"));
  Frames(5);
  auto* popup = UI::UIMod<ModMenu>::Ins()->TopGroup()->GetScreen<RewardGetDialog>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Rewards().size(), 2u);
}

// The two box glows: shown while their box can be opened, out while the box lies above the top
// of the list (scrolled out) and back when it returns; an opened box hands what it granted to
// the box opening, and its glow goes out.
TEST_F(TaskScreensTest, TheBoxGlowsShowWhileABoxCanOpenAndAnOpenedBoxGoesToTheBoxOpening) {
  ASSERT_TRUE(StartApp());
  BootMenu();
  RecordingRewardBoxes boxes;
  boxes.Install();
  TaskModule& tasks = Tasks();
  tasks.DailyTaskCompleteCount = TaskModule::kDailyBoxClaims;
  tasks.WatchVideoTimes = 12;
  ASSERT_TRUE(OpenEntry("BtnTask"));
  Frames(40);
  UI::Testing::ScreenDriver screen(TaskDialog::Shown()->gameObject());
  Engine::GameObject* videoGlow = screen.Find("Content/Daily/BtnVideoBox/TransADSEff");
  Engine::GameObject* dailyGlow = screen.Find("Content/Daily/BtnDailyBox/TransTaskEff");
  ASSERT_TRUE(videoGlow && dailyGlow);
  EXPECT_TRUE(videoGlow->ActiveSelf());
  EXPECT_TRUE(dailyGlow->ActiveSelf());
  Screenshot("task_box_glows");

  auto* list = screen.Find("Content/Daily")->GetComponent<UI::RectTransform>();
  list->anchoredPosition.y -= 200;  // as a scroll would carry the boxes above the list's top
  Frames(2);
  EXPECT_FALSE(videoGlow->ActiveSelf());
  EXPECT_FALSE(dailyGlow->ActiveSelf());
  list->anchoredPosition.y += 200;
  Frames(2);
  EXPECT_TRUE(videoGlow->ActiveSelf());
  EXPECT_TRUE(dailyGlow->ActiveSelf());

  ASSERT_TRUE(screen.Click("Content/Daily/BtnDailyBox"));
  Frames(2);
  ASSERT_EQ(boxes.openings.size(), 1u);
  EXPECT_EQ(boxes.openings[0].type, RewardBoxType::Task);
  EXPECT_EQ(boxes.openings[0].granted.size(), 3u) << "the Task box's gold, diamonds and pieces";
  EXPECT_TRUE(Game().BoxRewardToShowList.empty()) << "the opening appends what it shows";
  EXPECT_EQ(UI::UIMod<ModMenu>::Ins()->TopGroup()->GetScreen<RewardGetDialog>(), nullptr) << "the box opening shows the rewards, not the dialog";
  EXPECT_FALSE(dailyGlow->ActiveSelf());
  tasks.DailyTaskCompleteCount = TaskModule::kDailyBoxClaims;  // five more claims the same day
  Frames(2);
  EXPECT_FALSE(dailyGlow->ActiveSelf()) << "the day's box is claimed";

  ASSERT_TRUE(screen.Click("Content/Daily/BtnVideoBox"));
  Frames(2);
  ASSERT_EQ(boxes.openings.size(), 2u);
  EXPECT_EQ(boxes.openings[1].type, RewardBoxType::ADS);
  EXPECT_EQ(tasks.WatchVideoTimes, 2);
  EXPECT_FALSE(videoGlow->ActiveSelf());
}

}  // namespace
}  // namespace GameClient::Testing
