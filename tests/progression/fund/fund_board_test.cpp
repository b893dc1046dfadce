// The growth fund board driven as a player drives it: a reached row is claimed, an unreached
// one refuses, claim-all pays what is left, and the small fund bought through the stand-in
// store opens its track on every reached row. The board is drawn headless.
#include <gtest/gtest.h>

#include "progression/fund/ui/GrowthFundBoard.h"
#include "tests/progression/PurchaseFixture.h"
#include "tests/progression/ScreenFixture.h"

namespace GameClient::Testing {
namespace {

using UI::Testing::ScreenDriver;

std::string Step(int id, int track) {
  return "SRRewardsContent/Viewport/Content/Fund_" + std::to_string(id) + "/FundStepItem" +
         std::to_string(track);
}

class FundBoardTest : public ScreenFixture<PurchaseFixture> {
 protected:
  ScreenDriver Board() { return ScreenDriver(GrowthFundBoard::Ins()->gameObject()); }
  void OpenBoard() {
    GrowthFundBoard::Show();
    Frames(3);
    ASSERT_NE(GrowthFundBoard::Ins(), nullptr);
  }
};

TEST_F(FundBoardTest, AReachedRowIsClaimedOnceAndAnUnreachedOneRefuses) {
  UseDesktopHost(HostAnswerMode::Confirm);
  ASSERT_TRUE(StartApp());
  BootMenu();
  Player().PlayerLevel = 4;  // rows at levels 2 and 4 reached, 6 not
  OpenBoard();
  Screenshot("fund_board");
  EXPECT_FALSE(Board().Find(Step(3, 1) + "/ObjBtn")->ActiveSelf());
  EXPECT_TRUE(Board().Find(Step(1, 2) + "/ObjLock")->ActiveSelf());

  const int diamonds = Amount(ItemType::Diamond);
  ASSERT_TRUE(Board().Click(Step(1, 1) + "/ObjBtn"));
  Frames(40);
  EXPECT_TRUE(Fund().GetLevelInfo(1)->Is1Get);
  EXPECT_EQ(Amount(ItemType::Diamond), diamonds + 50);
  Continue();
  EXPECT_TRUE(Board().Find(Step(1, 1) + "/ObjGet")->ActiveSelf());
  EXPECT_FALSE(Board().Find(Step(1, 1) + "/ObjBtn")->ActiveSelf());

  // The unreached row's handler, reached by a stale button, grants nothing.
  const int gold = Amount(ItemType::Gold);
  GrowthFundBoard::Ins()->OnClickGet(3, 1);
  Frames(5);
  EXPECT_FALSE(Fund().GetLevelInfo(3)->Is1Get);
  EXPECT_EQ(Top<RewardGetDialog>(), nullptr);

  ASSERT_TRUE(Board().Click("ObjBtnGet"));  // row 2's free gold
  Frames(40);
  EXPECT_EQ(Amount(ItemType::Gold), gold + 1000);
  Continue();
  EXPECT_TRUE(Board().Find("ObjBtnGetGrey")->ActiveSelf());
}

TEST_F(FundBoardTest, TheSmallFundBoughtOpensItsTrackOnEveryReachedRowAndACancelChangesNothing) {
  for (HostAnswerMode mode : {HostAnswerMode::Cancel, HostAnswerMode::Confirm}) {
    UseDesktopHost(mode);
    ASSERT_TRUE(StartApp());
    BootMenu();
    Player().PlayerLevel = 4;
    OpenBoard();
    ASSERT_TRUE(Board().Click("Header/BtnBuyFundSmall"));
    const bool confirm = mode == HostAnswerMode::Confirm;
    if (confirm) {
      ASSERT_TRUE(WaitFrames([&] { return Fund().UnLockFundSmall; }));
    } else {
      WaitFrames([] { return false; }, 30);
    }
    Frames(3);
    EXPECT_EQ(Fund().UnLockFundSmall, confirm);
    EXPECT_FALSE(Fund().UnLockFund);
    for (int id : {1, 2}) EXPECT_EQ(Board().Find(Step(id, 2) + "/ObjBtn")->ActiveSelf(), confirm) << id;
    EXPECT_FALSE(Board().Find(Step(3, 2) + "/ObjBtn")->ActiveSelf());
    EXPECT_EQ(SaveNow()["ModFund"]["UnLockFundSmall"].OptBool(false), confirm);
    Client::Ins()->Destroy();
    Frames(2);
  }
}

}  // namespace
}  // namespace GameClient::Testing
