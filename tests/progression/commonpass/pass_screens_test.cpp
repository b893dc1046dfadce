// The season pass screens driven as a player drives them: claims on the board, the gold pass
// bought through the stand-in store (and refused on cancel), and the end of a pass routing
// every way in to its dialog. The boards are drawn headless.
#include <gtest/gtest.h>

#include "progression/commonpass/ui/PassScreens.h"
#include "progression/task/ui/TaskScreens.h"
#include "tests/progression/PurchaseFixture.h"
#include "tests/progression/ScreenFixture.h"

namespace GameClient::Testing {
namespace {

using UI::Testing::ScreenDriver;

std::string Row(int level, bool gold) {
  return "ScrollReward/Viewport/Content/Level_" + std::to_string(level) +
         (gold ? "/RewardGold" : "/RewardCommon");
}

class PassScreensTest : public ScreenFixture<PurchaseFixture> {
 protected:
  void OpenBoard() {
    OpenCommonPass();
    Frames(3);
    ASSERT_NE(CommonPassBoard::Ins(), nullptr);
  }
  ScreenDriver Board() { return ScreenDriver(CommonPassBoard::Ins()->gameObject()); }
  void StartPass(int level) {
    Pass().IsPassUnlocked = true;
    Pass().CurPassState = PassState::Started;
    Pass().SetEndTime();
    Pass().CurPassLevel = level;
  }
  bool Claimed(int level, bool gold) {
    CommonPassLevelInfo* info = Pass().GetCommonPassLevelInfo(Pass().CurPassTheme, level);
    return gold ? info->IsGoldRewardGet : info->IsCommonRewardGet;
  }
};

TEST_F(PassScreensTest, TheBoardClaimsAFreeAndAGoldRewardAndShowsWhatWasPaid) {
  UseDesktopHost(HostAnswerMode::Confirm);
  ASSERT_TRUE(StartApp());
  BootMenu();
  StartPass(2);
  Pass().IsGoldPassUnlocked = true;
  OpenBoard();
  Screenshot("pass_board");
  // Level 2's free reward waits for level 1's.
  EXPECT_FALSE(Board().Find(Row(2, false) + "/BtnGet")->ActiveSelf());
  EXPECT_FALSE(Board().Find(Row(3, false) + "/BtnGet")->ActiveSelf());
  EXPECT_TRUE(Board().Find(Row(3, false) + "/ObjImgLock")->ActiveSelf());

  const int gold = Amount(ItemType::Gold);
  ASSERT_TRUE(Board().Click(Row(1, false) + "/BtnGet"));
  Frames(40);
  EXPECT_TRUE(Claimed(1, false));
  EXPECT_GT(Amount(ItemType::Gold), gold);
  Continue();
  EXPECT_TRUE(Board().Find(Row(1, false) + "/ObjImgGot")->ActiveSelf());
  EXPECT_TRUE(Board().Find(Row(2, false) + "/BtnGet")->ActiveSelf());

  const int diamonds = Amount(ItemType::Diamond);
  ASSERT_TRUE(Board().Click(Row(1, true) + "/BtnGet"));
  Frames(40);
  EXPECT_TRUE(Claimed(1, true));
  EXPECT_GT(Amount(ItemType::Diamond), diamonds);  // level 1's gold reward: diamonds
  Continue();
  EXPECT_FALSE(Board().Find(Row(1, true) + "/BtnGet")->ActiveSelf());
}

TEST_F(PassScreensTest, ALevelBoughtOnTheBoardCostsThirtyDiamonds) {
  UseDesktopHost(HostAnswerMode::Confirm);
  ASSERT_TRUE(StartApp());
  BootMenu();
  StartPass(3);
  Bag().AcquireItemInfo(ItemType::Diamond)->SetAmount(45);
  OpenBoard();
  ASSERT_TRUE(Board().Click("Header/BtnUnlockLevel"));
  Frames(40);
  auto* confirm = Top<CommonPassUnLockLevelDialog>();
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(ScreenDriver(confirm->gameObject()).Click("Content/BtnFree"));
  Frames(40);
  EXPECT_EQ(Pass().CurPassLevel, 4);
  EXPECT_EQ(Amount(ItemType::Diamond), 15);
  // Fifteen diamonds are not enough: only a tip, no dialog.
  ASSERT_TRUE(Board().Click("Header/BtnUnlockLevel"));
  Frames(5);
  EXPECT_EQ(Top<CommonPassUnLockLevelDialog>(), nullptr);
  EXPECT_EQ(Pass().CurPassLevel, 4);
}

TEST_F(PassScreensTest, TheSecondTierBoughtAtLevelZeroPaysTenLevelsInOneClaim) {
  UseDesktopHost(HostAnswerMode::Confirm);
  ASSERT_TRUE(StartApp());
  BootMenu();
  StartPass(0);
  OpenBoard();
  ASSERT_TRUE(Board().Click("Header/BtnActive"));
  Frames(40);
  auto* buy = Top<CommonPassBuyGoldPassDialog>();
  ASSERT_NE(buy, nullptr);
  Screenshot("gold_pass_dialog");
  ASSERT_TRUE(ScreenDriver(buy->gameObject()).Click("Content/GoldPass/BtnBuyGoldPass"));
  ASSERT_TRUE(WaitFrames([&] { return Pass().IsGoldPassUnlocked; }));
  Frames(60);
  EXPECT_EQ(Pass().CurPassLevel, 10);
  auto* claim = Top<CommonPassGetAllRewardDialog>();
  ASSERT_NE(claim, nullptr);
  EXPECT_FALSE(Board().Find("Header/BtnActive")->ActiveSelf());
  ASSERT_TRUE(ScreenDriver(claim->gameObject()).Click("Content/Shown/BtnGet"));
  Frames(40);
  for (int level = 1; level <= 10; ++level) {
    EXPECT_TRUE(Claimed(level, false) && Claimed(level, true)) << level;
  }
  EXPECT_FALSE(Claimed(11, false));
  Continue();
  EXPECT_EQ(SaveNow()["ModIAP"]["Transactions"].Count(), 1);
}

TEST_F(PassScreensTest, ACancelledPurchaseLeavesTheDialogOpenAndThePassAsItWas) {
  UseDesktopHost(HostAnswerMode::Cancel);
  ASSERT_TRUE(StartApp());
  BootMenu();
  StartPass(2);
  OpenGoldPassPurchase();
  Frames(40);
  auto* buy = Top<CommonPassBuyGoldPassDialog>();
  ASSERT_NE(buy, nullptr);
  ASSERT_TRUE(ScreenDriver(buy->gameObject()).Click("Content/CommonPass/BtnBuyCommonPass"));
  ASSERT_TRUE(WaitFrames([&] { return !buy->Buying(); }));
  Frames(5);
  EXPECT_FALSE(Pass().IsGoldPassUnlocked);
  EXPECT_EQ(Pass().CurPassLevel, 2);
  EXPECT_EQ(Top<CommonPassBuyGoldPassDialog>(), buy);
}

TEST_F(PassScreensTest, WhileThePassHasEndedEveryWayInOpensTheEndOfPassDialog) {
  UseDesktopHost(HostAnswerMode::Confirm);
  ASSERT_TRUE(StartApp());
  BootMenu();
  StartPass(3);
  Pass().EndTime = 1;  // long past
  Pass().CheckEnd();
  ASSERT_EQ(Pass().CurPassState, PassState::End);

  OpenGoldPassPurchase();  // the shop's and the board's purchase entry
  Frames(40);
  EXPECT_EQ(Top<CommonPassBuyGoldPassDialog>(), nullptr);
  auto* end = Top<CommonPassBeforeBuyRewardDialog>();
  ASSERT_NE(end, nullptr);
  Screenshot("pass_end_dialog");
  ASSERT_TRUE(ScreenDriver(end->gameObject()).Click("Content/Shown/BtnGet"));  // the free rewards
  Frames(40);
  EXPECT_EQ(Pass().CurPassState, PassState::Started);
  EXPECT_EQ(Pass().CurPassLevel, 0);
  EXPECT_FALSE(Pass().IsGoldPassUnlocked);
  Continue();
  OpenCommonPass();
  Frames(3);
  EXPECT_NE(CommonPassBoard::Ins(), nullptr);
}

TEST_F(PassScreensTest, BuyingAtTheEndPaysBothTracksOfReachedLevelsAndStartsTheNextPass) {
  UseDesktopHost(HostAnswerMode::Confirm);
  ASSERT_TRUE(StartApp());
  BootMenu();
  StartPass(2);
  Pass().EndTime = 1;
  Pass().CheckEnd();
  OpenCommonPass();
  Frames(40);
  EXPECT_EQ(CommonPassBoard::Ins(), nullptr);
  auto* end = Top<CommonPassBeforeBuyRewardDialog>();
  ASSERT_NE(end, nullptr);
  const int diamonds = Amount(ItemType::Diamond);
  ASSERT_TRUE(ScreenDriver(end->gameObject()).Click("Content/Shown/BtnMoreGet"));
  ASSERT_TRUE(WaitFrames([&] { return Pass().CurPassState == PassState::Started; }));
  Frames(40);
  EXPECT_GT(Amount(ItemType::Diamond), diamonds);  // level 1's gold diamonds
  EXPECT_EQ(Pass().CurPassLevel, 0);
  EXPECT_FALSE(Pass().IsGoldPassUnlocked);  // the next pass starts without it
  EXPECT_NE(Top<RewardGetDialog>(), nullptr);
}

TEST_F(PassScreensTest, ALockedPassTaskOffersTheGoldPass) {
  UseDesktopHost(HostAnswerMode::Confirm);
  ASSERT_TRUE(StartApp());
  BootMenu();
  StartPass(1);
  TaskDialog::Show();
  Frames(40);
  TaskModule& tasks = *Client::Ins()->Task;
  ASSERT_FALSE(tasks.TodayDailyPassTaskList.empty());
  const std::string lock = "Content/Daily/Task_" + std::to_string(tasks.TodayDailyPassTaskList[0]->ID) + "/ObjLock";
  ScreenDriver dialog(TaskDialog::Ins()->gameObject());
  ASSERT_TRUE(dialog.Find(lock)->ActiveSelf());
  ASSERT_TRUE(dialog.Click(lock));
  Frames(40);
  EXPECT_NE(Top<CommonPassBuyGoldPassDialog>(), nullptr);
}

}  // namespace
}  // namespace GameClient::Testing
