// The gold pass tiers and the two funds bought through the stand-in store.
#include <gtest/gtest.h>

#include "tests/progression/PurchaseFixture.h"

namespace GameClient {
namespace {

// Buys the pass and both funds through a desktop host whose answer each test chooses, then checks
// the modules and the save. The host is set before BootDesktop, and the products are taken from
// the IAP module of the client just booted.
class PaidTracksTest : public Testing::PurchaseFixture {};

TEST_F(PaidTracksTest, EachProductOpensItsTrackOnceAndTheSaveKeepsIt) {
  UseDesktopHost(HostAnswerMode::Confirm);
  BootDesktop();
  IAPModule& iap = *Client::Ins()->IAP;
  ASSERT_NE(iap.PassProduct(1), nullptr);
  ASSERT_TRUE(Buy(*iap.PassProduct(1)));  // goods 4001: the track and 3000 points
  EXPECT_TRUE(Pass().IsGoldPassUnlocked);
  // The 3000 points go wholly into levels: ten gained, none left over.
  EXPECT_EQ(Pass().CurPassLevel, 10);
  EXPECT_EQ(Pass().CurPassPoint, 0);
  EXPECT_TRUE(Pass().IsCanGetReward());

  IAPProduct* small = FundModule::FundProduct(iap, true);
  IAPProduct* full = FundModule::FundProduct(iap, false);
  ASSERT_TRUE(small && full && small != full);
  ASSERT_TRUE(Buy(*small));
  EXPECT_TRUE(Fund().UnLockFundSmall);
  EXPECT_FALSE(Fund().UnLockFund);
  ASSERT_TRUE(Buy(*full));
  EXPECT_TRUE(Fund().UnLockFund);

  const Framework::JObject save = SaveNow();
  EXPECT_EQ(save["CommonPass"]["IsGoldPassUnlocked"].OptInt(0), 1);
  EXPECT_EQ(save["CommonPass"]["PassLevel"].OptInt(0), 10);
  EXPECT_TRUE(save["ModFund"]["UnLockFund"].OptBool(false));
  // One transaction for each confirmed purchase: the pass, the small fund and the full fund.
  EXPECT_EQ(save["ModIAP"]["Transactions"].Count(), 3);
}

TEST_F(PaidTracksTest, ACancelledOrFailedPurchaseChangesNothing) {
  for (HostAnswerMode mode : {HostAnswerMode::Cancel, HostAnswerMode::Fail}) {
    UseDesktopHost(mode);
    BootDesktop();
    IAPModule& iap = *Client::Ins()->IAP;
    EXPECT_FALSE(Buy(*iap.PassProduct(0)));
    EXPECT_FALSE(Buy(*FundModule::FundProduct(iap, true)));
    EXPECT_FALSE(Pass().IsGoldPassUnlocked);
    EXPECT_FALSE(Fund().UnLockFundSmall);
    EXPECT_EQ(Pass().CurPassPoint, 0);
    // Both answers run in one test body, so this client is torn down before the next round boots
    // its own.
    Client::Ins()->Destroy();
    runtime.Step(kFrame);
  }
}

}  // namespace
}  // namespace GameClient
