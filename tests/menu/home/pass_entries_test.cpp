// The season pass and growth fund buttons on the battle tab: shown once each feature is open,
// opening their boards through the input routing, and while the pass has ended the pass
// button and the home page's popup queue open the end-of-pass dialog.
#include <gtest/gtest.h>

#include "framework/util/DateTimeExt.h"
#include "menu/shop/ShopModule.h"
#include "progression/commonpass/ui/PassScreens.h"
#include "progression/fund/ui/GrowthFundBoard.h"
#include "tests/engine/support/Screenshot.h"
#include "tests/menu/support/HomeTestFixture.h"
#include "tests/progression/ProgressionFixture.h"

namespace GameClient {
namespace {

class PassEntriesTest : public Testing::HomeTest {
 protected:
  void AddUpperModules(Client& client) override {
    client.AddModule(client.Shop);
    Testing::AddProgressionLayer(client);
  }
  // A returning player with the pass and the fund open and their guides seen; `ended`: the pass
  // ran out at level 2.
  void BootOpen(bool ended) {
    const std::int64_t now = Framework::DateTimeExt::ToTimeStamp(Framework::DateTime::Now());
    store->files["SaveData"] =
        R"({"ModGame":{"GuideIDs":[1,9,10,11,12]},"ModFund":{"IsFundUnlocked":1,"IsShowGuideUnlock":1},)"
        R"("CommonPass":{"IsPassUnlocked":1,"IsShowGuideDetail":1,"IsShowGuideGoldPass":1,"IsShowGuidePass":1,)"
        R"("CurPassState":1,"PassLevel":2,"EndTime":)" +
        std::to_string(ended ? now - 10 : now + 86400) + "}}";
    BootHome();
  }
  static constexpr const char* kPass = "Main/MainView/SideRight/BtnCommonPass";
  static constexpr const char* kFund = "Main/MainView/SideRight/BtnFund";
};

TEST_F(PassEntriesTest, TheButtonsOpenThePassAndTheFundBoards) {
  ASSERT_TRUE(StartApp());
  BootOpen(false);
  ASSERT_NE(Home().Find(kPass), nullptr);
  ASSERT_NE(Home().Find(kFund), nullptr);
  EXPECT_TRUE(Home().Find(std::string(kPass) + "/RedPoint")->ActiveSelf()) << "levels 1 and 2 wait";
  Frames(2);
  EXPECT_TRUE(UI::Testing::ShootAndCheck(*app, "home_pass_entries"));

  ASSERT_TRUE(Home().Click(kPass));
  Frames(5);
  ASSERT_NE(CommonPassBoard::Ins(), nullptr);
  ASSERT_TRUE(UI::Testing::ScreenDriver(CommonPassBoard::Ins()->gameObject()).Click("Header/BtnClose"));
  Frames(5);
  EXPECT_EQ(CommonPassBoard::Ins(), nullptr);

  ASSERT_TRUE(Home().Click(kFund));
  Frames(5);
  EXPECT_NE(GrowthFundBoard::Ins(), nullptr);
}

TEST_F(PassEntriesTest, AnEndedPassOpensItsDialogFromTheQueueAndFromItsButton) {
  ASSERT_TRUE(StartApp());
  BootOpen(true);
  ASSERT_EQ(Client::Ins()->CommonPass->CurPassState, PassState::End);
  Frames(60);
  auto* end = dynamic_cast<CommonPassBeforeBuyRewardDialog*>(
      TopScreen() ? TopScreen()->GetComponent<CommonPassBeforeBuyRewardDialog>() : nullptr);
  ASSERT_NE(end, nullptr) << "the home page's queue shows the end of the pass";
  end->Close();
  Frames(40);
  ASSERT_TRUE(Home().Click(kPass));
  Frames(40);
  EXPECT_EQ(CommonPassBoard::Ins(), nullptr);
  ASSERT_NE(TopScreen(), nullptr);
  EXPECT_NE(TopScreen()->GetComponent<CommonPassBeforeBuyRewardDialog>(), nullptr);
}

}  // namespace
}  // namespace GameClient
