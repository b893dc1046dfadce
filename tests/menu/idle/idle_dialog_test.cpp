// The idle rewards dialog from the battle tab's button, pressed through the input routing: the
// clock starts at the first look, a claim pays once and restarts it, the fast claims keep
// their daily limits and prices even when a handler is reached with none left, and a clock
// that starts in the future restarts; the piece cells' info button asks for its pool's heroes.
#include <gtest/gtest.h>

#include "client/ui/rewards/RewardGetDialog.h"
#include "engine/ui/Text.h"
#include "menu/home/MainView.h"
#include "menu/idle/OutGameDialog.h"
#include "tests/menu/support/HomeTestFixture.h"

namespace GameClient {
namespace {

class IdleDialogTest : public Testing::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    SaveReturningPlayer(false);
  }
  // Back on the home page: the popups a claim left are dismissed.
  void DismissPopups() {
    for (int i = 0; i < 5 && TopScreen() != MainBoard::Ins()->gameObject(); ++i) {
      if (auto* dialog = TopScreen()->GetComponent<UI::UIDialog>()) dialog->Close();
      runtime.StepFrames(40, kFrame);
    }
  }
  // The button shows once idle rewards are unlocked.
  OutGameDialog* Open() {
    DismissPopups();
    Game().IsAfkUnlocked = true;
    Game().IsAfkShowGuideUnlock = true;  // its notice was seen
    MainView::Ins()->RefreshUI();
    EXPECT_TRUE(Home().Click("Main/MainView/BtnOutGame"));
    runtime.StepFrames(30, kFrame);
    Engine::GameObject* top = TopScreen();
    return top ? top->GetComponent<OutGameDialog>() : nullptr;
  }
  UI::Testing::ScreenDriver Dialog(OutGameDialog* dialog) { return UI::Testing::ScreenDriver(dialog->gameObject()); }
  int Gold() { return Client::Ins()->Bag->AcquireItemInfo(ItemType::Gold)->Amount; }
  int Diamonds() { return Client::Ins()->Bag->AcquireItemInfo(ItemType::Diamond)->Amount; }
};

TEST_F(IdleDialogTest, TheFirstLookStartsTheClockWithNothingToClaim) {
  BootHome();
  ASSERT_FALSE(Game().UnLockOutGame);
  OutGameDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Game().UnLockOutGame);
  EXPECT_LE(IdleRewards::Now() - Game().BeginTimes, 1);
  EXPECT_EQ(dialog->Shown().units, 0);
  EXPECT_TRUE(Dialog(dialog).Find("Content/TxtEmpty")->ActiveSelf());
  const int gold = Gold();
  dialog->OnClickGet();  // even reached directly, an empty claim pays nothing
  EXPECT_EQ(Gold(), gold);
}

TEST_F(IdleDialogTest, ThePieceCellsInfoButtonAsksForTheCommonPoolsHeroes) {
  BootHome();
  Testing::RecordingHeroPools pools;
  pools.Install();
  Game().UnLockOutGame = true;
  Game().BeginTimes = IdleRewards::Now() - 16 * 3600;  // full: 6 Common pieces at chapter 1
  OutGameDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(Dialog(dialog).Click("Content/Rewards/HeroRandomItem/BtnTip"));
  EXPECT_EQ(pools.shown, std::vector<RewardType>{RewardType::HeroPuzzleRandomC});
  EXPECT_EQ(TopScreen(), dialog->gameObject()) << "the button asks; it claims nothing";
}

// Counts above 1000 keep their thousands with a "k"; the gold and experience cells at chapter 20
// after sixteen hours hold 1440 each.
TEST_F(IdleDialogTest, CellCountsAboveAThousandAreWrittenInThousands) {
  const std::pair<int, const char*> cases[] = {{0, "0"}, {6, "6"}, {999, "999"}, {1000, "1000"},
                                               {1001, "1k"}, {1440, "1k"}, {2999, "2k"}, {15000, "15k"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(IdleRewards::CellAmountText(amount), text) << amount;

  BootHome();
  Game().CompletedChapterCount = 19;
  Game().UnLockOutGame = true;
  Game().BeginTimes = IdleRewards::Now() - 16 * 3600;
  OutGameDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->Shown().gold, 1440);
  Engine::GameObject* cells = Dialog(dialog).Find("Content/Rewards");
  ASSERT_NE(cells, nullptr);
  std::vector<std::string> counts;
  for (int i = 0; i < cells->ChildCount(); ++i) {
    counts.push_back(cells->GetChild(i)->Find("TxtNum")->GetComponent<UI::Text>()->text);
  }
  ASSERT_GE(counts.size(), 2u);
  EXPECT_EQ(counts[0], "1k");
  EXPECT_EQ(counts[1], "1k");
}

TEST_F(IdleDialogTest, AClaimPaysOnceRestartsTheClockAndShowsThePopupOnTheHomePage) {
  BootHome();
  Game().UnLockOutGame = true;
  Game().BeginTimes = IdleRewards::Now() - 2 * 3600 - 30;  // 12 units
  OutGameDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Shown().units, 12);
  const int gold = Gold();
  ASSERT_TRUE(Dialog(dialog).Click("Content/Buttons/BtnGet"));
  runtime.StepFrames(30, kFrame);
  EXPECT_EQ(Gold(), gold + 12 * 5) << "chapter 1 pays 33 an hour: 5 a unit";
  EXPECT_LE(IdleRewards::Now() - Game().BeginTimes, 1);
  Engine::GameObject* top = TopScreen();
  ASSERT_NE(top, nullptr);
  auto* popup = top->GetComponent<RewardGetDialog>();
  ASSERT_NE(popup, nullptr) << "the rewards popup on the home page";
  EXPECT_EQ(UI::UIMod<ModMenu>::Ins()->TopGroup()->Items.size(), 1u);
}

TEST_F(IdleDialogTest, FastClaimsTakeStaminaThenDiamondsAndStopAtTheDailyLimit) {
  BootHome();
  Game().UnLockOutGame = true;
  Game().SetBeginTime();
  Player().SetStamina(20, false);
  Client::Ins()->Bag->AcquireItemInfo(ItemType::Diamond)->ChangeAmount(100 - Diamonds());
  OutGameDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(Dialog(dialog).Click("Content/Buttons/BtnFast"));
  EXPECT_TRUE(dialog->IsFastView());
  EXPECT_TRUE(Dialog(dialog).Find("Content/Buttons/BtnStamina")->ActiveSelf());
  EXPECT_FALSE(Dialog(dialog).Find("Content/Buttons/BtnDiamond")->ActiveSelf());
  const int gold = Gold();
  ASSERT_TRUE(Dialog(dialog).Click("Content/Buttons/BtnStamina"));
  runtime.StepFrames(30, kFrame);
  EXPECT_EQ(Player().GetStamina(), 5);
  EXPECT_EQ(Game().OUtGameResourceTimes, 3);
  EXPECT_EQ(Gold(), gold + 36 * 5) << "six hours at chapter 1";
  EXPECT_LE(IdleRewards::Now() - Game().BeginTimes, 1) << "a fast claim leaves the clock alone";

  for (int price : {10, 20, 30}) {
    const int before = Diamonds();
    const int levelUps = Player().LevelUpNum;  // the experience paid may level up, which pays diamonds
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Dialog(dialog).Click("Content/Buttons/BtnFast"));
    ASSERT_TRUE(Dialog(dialog).Click("Content/Buttons/BtnDiamond")) << price;
    runtime.StepFrames(30, kFrame);
    EXPECT_EQ(Diamonds(), before - price + Player().LevelUpRewardDiamond * (Player().LevelUpNum - levelUps));
  }
  EXPECT_EQ(Game().OUtGameResourceTimes, 0);
  dialog = Open();
  ASSERT_NE(dialog, nullptr);
  dialog->OnClickFastGet();
  const int diamonds = Diamonds();
  const int paidGold = Gold();
  dialog->OnClickDiamond();  // reached with none left (the button is greyed): nothing happens
  dialog->OnClickStamina();
  EXPECT_EQ(Diamonds(), diamonds);
  EXPECT_EQ(Gold(), paidGold);
  EXPECT_EQ(Game().OUtGameResourceTimes, 0);
}

TEST_F(IdleDialogTest, AClockThatStartsInTheFutureRestartsNow) {
  BootHome();
  Game().UnLockOutGame = true;
  Game().BeginTimes = IdleRewards::Now() + 5 * 3600;
  OutGameDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_LE(Game().BeginTimes, IdleRewards::Now());
  EXPECT_EQ(dialog->Shown().units, 0);
  EXPECT_EQ(Game().GetHourTimes(), 0);
}

}  // namespace
}  // namespace GameClient
