// The home page's popup queue through the input routing: feature notices mark themselves shown
// when they open and come after the level-up, the guide steps lead to the hero tab and its
// details, and a guide step finished before its turn shows nothing and lets the queue go on.
#include <gtest/gtest.h>

#include "client/ui/rewards/LevelUpDialog.h"
#include "framework/ui/dialog/UIQueue.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "menu/home/BottomMenu.h"
#include "menu/home/HomeGuide.h"
#include "menu/home/SystemUnlockDialog.h"
#include "tests/engine/support/ScreenLayout.h"
#include "tests/menu/support/HomeTestFixture.h"

namespace GameClient {
namespace {

class HomePopupsTest : public Testing::HomeTest {
 protected:
  // A player back from the first battle, the given home guides seen.
  void SaveWithGuides(const std::string& guides) {
    store->files["SaveData"] = R"({"ModGame":{"GuideIDs":[)" + guides + "]}}";
  }
  template <typename T>
  T* Top() {
    Engine::GameObject* top = TopScreen();
    return top ? top->GetComponent<T>() : nullptr;
  }
  UI::Testing::ScreenDriver Guide() { return UI::Testing::ScreenDriver(HomeGuide::Shown()->gameObject()); }
};

TEST_F(HomePopupsTest, AFeatureNoticeMarksItselfShownAtOnceAndWaitsBehindTheLevelUp) {
  struct Case {
    UI::QueueEnumType type;
    bool GameModule::*unlocked;
    bool GameModule::*shown;
    const char* text;
  };
  for (const Case c : {Case{UI::QueueEnumType::UnlockAfk, &GameModule::IsAfkUnlocked, &GameModule::IsAfkShowGuideUnlock,
                            "New: Idle rewards"},
                       Case{UI::QueueEnumType::UnlockGrowPack, &GameModule::IsGrowPackUnlocked,
                            &GameModule::IsGrowPackShowGuideUnlock, "New: Growth bundle"}}) {
    SCOPED_TRACE(c.text);
    if (Client* old = Client::Ins()) old->Destroy();
    runtime.Step(kFrame);
    SaveReturningPlayer(false);
    BootHome();
    Game().*c.unlocked = true;
    Player().IsLevelUp = true;
    Player().LevelUpNum = 1;
    MainBoard::Ins()->AutoShowDialog();
    Frames(30);
    ASSERT_NE(Top<LevelUpDialog>(), nullptr) << "the level-up comes first";
    EXPECT_FALSE(Game().*c.shown);
    ASSERT_TRUE(UI::Testing::ScreenDriver(TopScreen()).Click("Content/BtnClose"));
    Frames(50);
    SystemUnlockDialog* notice = Top<SystemUnlockDialog>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Shown(), c.type);
    EXPECT_TRUE(Game().*c.shown) << "set when it opens";
    UI::Testing::ScreenDriver dialog(notice->gameObject());
    EXPECT_EQ(dialog.Find("Content/TxtUnlock")->GetComponent<UI::Text>()->text, c.text);
    ASSERT_TRUE(dialog.Click("Content/BtnClose"));
    Frames(50);
    EXPECT_EQ(UI::UIMod<ModMenu>::Ins()->TopGroup(), MainBoard::Group);
    EXPECT_FALSE(UI::UIQueue::Ins().IsProcessing);
    MainBoard::Ins()->AutoShowDialog();
    Frames(30);
    EXPECT_EQ(UI::UIMod<ModMenu>::Ins()->TopGroup(), MainBoard::Group) << "never queued again";
  }
}

TEST_F(HomePopupsTest, TheGuideLeadsToTheHeroTabThenItsDetails) {
  SaveWithGuides("1, 9, 10");
  BootHome();
  ASSERT_NE(HomeGuide::Shown(), nullptr);
  EXPECT_EQ(HomeGuide::Shown()->Step(), 11);
  // The mask covers the page but the hero tab.
  UI::UISystem::Get().UpdateLayout();
  UI::Graphic* hit = UI::UISystem::Get().Raycast(UI::Testing::ScreenDriver::Centre(Home().Find("BottomMenu/BtnShop")));
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->gameObject()->Parent(), HomeGuide::Shown()->gameObject()) << "the shop tab is covered";
  ASSERT_TRUE(Home().Click("BottomMenu/BtnHero"));
  Frames(30);
  EXPECT_TRUE(Game().CheckGuide(11));
  EXPECT_EQ(MainBoard::Ins()->SelectedTab(), BottomMenu::Hero);
  ASSERT_NE(HomeGuide::Shown(), nullptr);
  EXPECT_EQ(HomeGuide::Shown()->Step(), 12);
  // The tip's lines inside its panel's rim, "Tap to go on" on a line of its own.
  UI::UISystem::Get().UpdateLayout();
  const auto* tip = Guide().Find("Tip/TxtTip")->GetComponent<UI::Text>();
  Engine::Rect panel = Guide().Find("Tip")->GetComponent<UI::RectTransform>()->WorldRect();
  panel = {panel.x + 24, panel.y + 24, panel.w - 48, panel.h - 48};
  EXPECT_TRUE(UI::Testing::Holds(panel, UI::Testing::InkRect(*tip))) << tip->text;
  Engine::TextStyle style;
  style.pixelSize = tip->fontSize;
  style.wrapWidth = static_cast<int>(tip->rectTransform().Size().x);
  EXPECT_LE(Engine::MeasureText(tip->text, style).height, tip->rectTransform().Size().y) << tip->text;
  EXPECT_EQ(tip->text.substr(tip->text.rfind('\n') + 1), "Tap to go on");
  ASSERT_TRUE(Guide().Click("Mask0"));  // step 12 closes on any tap
  Frames(30);
  EXPECT_TRUE(Game().CheckGuide(12));
  EXPECT_EQ(HomeGuide::Shown(), nullptr);
  EXPECT_FALSE(UI::UIQueue::Ins().IsProcessing);
}

// The steps that point at a control (9 to 11) put the small pulsing hand on it, and the control
// stays free to press through it; the tap-anywhere step 12 has none.
TEST_F(HomePopupsTest, ThePointingStepsShowTheSmallHandOnTheirControl) {
  SaveWithGuides("1, 9, 10, 11, 12");
  BootHome();
  ASSERT_EQ(HomeGuide::Shown(), nullptr);
  Engine::GameObject* target = MainBoard::Ins()->GuideTarget(11);
  ASSERT_NE(target, nullptr);
  for (const auto& [step, hand] : {std::pair{9, true}, std::pair{10, true}, std::pair{11, true}, std::pair{12, false}}) {
    SCOPED_TRACE(step);
    Game().ResetGuide(step);
    ASSERT_TRUE(HomeGuide::Run(step, target, [] {}));
    Frames(20);
    Engine::GameObject* shown = HomeGuide::Shown()->gameObject()->Find("Hand");
    EXPECT_EQ(shown != nullptr && shown->ActiveInHierarchy(), hand);
    if (hand && shown) {
      UI::UISystem::Get().UpdateLayout();
      const auto* rect = shown->GetComponent<UI::RectTransform>();
      const Engine::Rect area = rect->WorldRect();
      const Engine::Vec2 at{area.x + rect->pivot.x * area.w, area.y + rect->pivot.y * area.h};  // the fingertip
      const Engine::Vec2 centre = UI::Testing::ScreenDriver::Centre(target);
      EXPECT_NEAR(at.x, centre.x, 1.0f);
      EXPECT_NEAR(at.y, centre.y, 1.0f);
      const float scale = shown->transform().LocalScale().x;
      EXPECT_GE(scale, 0.4f - 1e-4f);
      EXPECT_LE(scale, 0.6f + 1e-4f) << "the small hand";
      EXPECT_TRUE(UI::Testing::ScreenDriver::Reachable(target)) << "the hand takes no hits";
    }
    HomeGuide::Shown()->Finish();
    Frames(10);
    ASSERT_EQ(HomeGuide::Shown(), nullptr);
  }
}

TEST_F(HomePopupsTest, AGuideStepFinishedBeforeItsTurnShowsNothingAndTheQueueGoesOn) {
  SaveReturningPlayer(false);
  BootHome();
  Game().ResetGuide(11);
  Game().IsAfkUnlocked = true;
  UI::UIQueue& queue = UI::UIQueue::Ins();
  MainBoard* board = MainBoard::Ins();
  queue.InQueue({UI::QueueEnumType::GuideHero, [board](UI::UIQueueItem::Done done) {
                   HomeGuide::Run(11, board->GuideTarget(11), done);
                 }});
  queue.InQueue({UI::QueueEnumType::UnlockAfk, [](UI::UIQueueItem::Done done) {
                   SystemUnlockDialog::Show(UI::QueueEnumType::UnlockAfk, done);
                 }});
  Game().FinishGuide(11);  // the player found the hero tab before the guide's turn
  queue.Trigger();
  Frames(30);
  EXPECT_EQ(HomeGuide::Shown(), nullptr);
  EXPECT_NE(Top<SystemUnlockDialog>(), nullptr) << "the queue did not wait on the guide";
}

// A client that went with a popup open (a restart) leaves the queue busy; the next home page
// starts it idle, so its own popups show.
TEST_F(HomePopupsTest, ANewHomePageStartsWithAnIdleQueue) {
  UI::UIQueue::Ins().IsProcessing = true;
  UI::UIQueue::Ins().InQueue({UI::QueueEnumType::UnlockFund, [](UI::UIQueueItem::Done) {}});
  SaveReturningPlayer(false);
  BootHome();
  Player().IsLevelUp = true;
  MainBoard::Ins()->AutoShowDialog();
  Frames(30);
  EXPECT_NE(Top<LevelUpDialog>(), nullptr);
  EXPECT_FALSE(UI::UIQueue::Ins().IsContainsType(UI::QueueEnumType::UnlockFund));
}

TEST_F(HomePopupsTest, APopupDueWhileABattleCoversTheHomePageWaitsForItsReturn) {
  SaveReturningPlayer(false);
  BootHome();
  Game().IsAfkUnlocked = true;
  Player().IsLevelUp = true;
  Player().LevelUpNum = 1;
  MainBoard::Ins()->AutoShowDialog();
  Frames(30);
  ASSERT_NE(Top<LevelUpDialog>(), nullptr);
  ASSERT_TRUE(UI::Testing::ScreenDriver(TopScreen()).Click("Content/BtnClose"));
  ASSERT_NE(UI::UIMod<ModMenu>::Ins()->Cover({BattleStart::kBattleScreen}), nullptr)
      << "the battle starts within the gap before the next popup";
  Frames(50);
  EXPECT_NE(TopScreen()->GetComponent<Testing::StandInBattle>(), nullptr) << "no popup over the battle";
  EXPECT_FALSE(Game().IsAfkShowGuideUnlock);
  UI::UIMod<ModMenu>::Ins()->Back(true);
  Frames(120);
  SystemUnlockDialog* notice = Top<SystemUnlockDialog>();
  ASSERT_NE(notice, nullptr) << "shown once the home page is back";
  EXPECT_EQ(notice->Shown(), UI::QueueEnumType::UnlockAfk);
}

}  // namespace
}  // namespace GameClient
