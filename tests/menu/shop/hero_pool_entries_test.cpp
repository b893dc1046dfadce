// The ways to a random piece's hero list from outside the shop, pressed as a player presses
// them: the random-piece entry of a box previewed from a season pass row, the hero-piece lines
// of the task boxes' dialogs and a task row's random reward. Each opens the shop's pool dialog
// with its pool's title.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/ui/rewards/RewardBoxShowDialog.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/util/DateTimeExt.h"
#include "menu/shop/ShopModule.h"
#include "menu/shop/ui/ShopDialogs.h"
#include "progression/commonpass/ui/PassScreens.h"
#include "progression/task/ui/TaskBoxDialogs.h"
#include "progression/task/ui/TaskRewardItem.h"
#include "progression/task/ui/TaskScreens.h"
#include "tests/engine/support/Screenshot.h"
#include "tests/menu/support/HomeTestFixture.h"
#include "tests/progression/ProgressionFixture.h"

namespace GameClient {
namespace {

using Framework::LocalizedUtil::T;
using UI::Testing::ScreenDriver;

class HeroPoolEntriesTest : public Testing::HomeTest {
 protected:
  void AddUpperModules(Client& client) override {
    client.AddModule(client.Shop);
    Testing::AddProgressionLayer(client);
    client.Services.heroPools = client.Shop;  // as the game's composition installs it
  }
  // A returning player in a running pass at level 2, its guides seen.
  void BootInPass() {
    const std::int64_t now = Framework::DateTimeExt::ToTimeStamp(Framework::DateTime::Now());
    store->files["SaveData"] =
        R"({"ModGame":{"GuideIDs":[1,9,10,11,12]},)"
        R"("CommonPass":{"IsPassUnlocked":1,"IsShowGuideDetail":1,"IsShowGuideGoldPass":1,"IsShowGuidePass":1,)"
        R"("CurPassState":1,"PassLevel":2,"EndTime":)" + std::to_string(now + 86400) + "}}";
    BootHome();
  }
  template <typename T>
  T* Top() {
    Engine::GameObject* top = TopScreen();
    return top ? top->GetComponent<T>() : nullptr;
  }
  // The pool dialog on top, its title checked and closed again.
  void ExpectPoolDialog(const char* titleKey) {
    Frames(20);
    HeroCommonCardDialog* pool = Top<HeroCommonCardDialog>();
    ASSERT_NE(pool, nullptr) << "no hero-pool dialog on top";
    EXPECT_EQ(ScreenDriver(pool->gameObject()).Find("Content/Ribbon/TxtTitle")->GetComponent<UI::Text>()->text,
              T(titleKey));
    pool->Close();
    Frames(40);
  }
};

TEST_F(HeroPoolEntriesTest, ABoxPreviewedFromAPassRowListsItsRandomPiecesHeroes) {
  ASSERT_TRUE(StartApp());
  BootInPass();
  OpenCommonPass();
  Frames(5);
  ASSERT_NE(CommonPassBoard::Ins(), nullptr);
  // Level 5's free reward, out of reach, is a wooden chest: 500 gold and 10 Common pieces.
  ASSERT_TRUE(ScreenDriver(CommonPassBoard::Ins()->gameObject())
                  .Click("ScrollReward/Viewport/Content/Level_5/RewardCommon/BtnTip"));
  Frames(30);
  RewardBoxShowDialog* preview = Top<RewardBoxShowDialog>();
  ASSERT_NE(preview, nullptr);
  Frames(2);
  EXPECT_TRUE(UI::Testing::ShootAndCheck(*app, "pass_box_preview_pool_cell"));
  ASSERT_TRUE(ScreenDriver(preview->gameObject()).Click("Content/TransContent/HeroRandomItem/BtnTip"));
  ExpectPoolDialog("HeroCommonCardDialog_Content_Title_Common");
  EXPECT_EQ(Top<RewardBoxShowDialog>(), preview) << "closing the list returns to the preview";
}

TEST_F(HeroPoolEntriesTest, TheTaskBoxesHeroPieceLinesListTheirPoolsHeroes) {
  ASSERT_TRUE(StartApp());
  BootInPass();
  // Both boxes hold Common pieces: the C line shows, with its info button.
  TaskRewardBoxDialog* daily = TaskRewardBoxDialog::Show();
  ASSERT_NE(daily, nullptr);
  Frames(30);
  EXPECT_TRUE(UI::Testing::ShootAndCheck(*app, "task_box_pool_button"));
  ASSERT_TRUE(ScreenDriver(daily->gameObject()).Click("Content/C/BtnTip"));
  ExpectPoolDialog("HeroCommonCardDialog_Content_Title_Common");
  daily->OnClickClose();
  Frames(40);

  VideoRewardBoxTipDialog* video = VideoRewardBoxTipDialog::Show();
  ASSERT_NE(video, nullptr);
  Frames(30);
  ASSERT_TRUE(ScreenDriver(video->gameObject()).Click("Content/C/BtnTip"));
  ExpectPoolDialog("HeroCommonCardDialog_Content_Title_Common");
  // The U and R lines (hidden for these rows) name pools 33 and 34; nothing past them.
  video->OnBtnClickTip(1);
  ExpectPoolDialog("HeroCommonCardDialog_Content_Title_Rare");
  video->OnBtnClickTip(2);
  ExpectPoolDialog("HeroCommonCardDialog_Content_Title_Epic");
  video->OnBtnClickTip(3);
  Frames(20);
  EXPECT_EQ(Top<HeroCommonCardDialog>(), nullptr);
  EXPECT_EQ(Top<VideoRewardBoxTipDialog>(), video);
}

TEST_F(HeroPoolEntriesTest, ATaskRowsRandomPiecesListTheirPoolsHeroes) {
  ASSERT_TRUE(StartApp());
  BootInPass();
  TaskModule& tasks = *Client::Ins()->Task;
  // Challenge task 2005 pays Common pieces and pass points: draw the day's lists until it is
  // among them.
  const TaskData* pieces = tasks.GetChallengeTaskData(2005);
  ASSERT_NE(pieces, nullptr);
  ASSERT_EQ(pieces->Reward1->Type, RewardType::HeroPuzzleRandomC);
  auto listed = [&] {
    return std::any_of(tasks.TodayChallengeTaskList.begin(), tasks.TodayChallengeTaskList.end(),
                       [&](const auto& row) { return row->ID == pieces->ID; });
  };
  Engine::Random draw(1);
  tasks.random = &draw;
  for (int seed = 2; !listed() && seed < 100; ++seed) {
    draw.Seed(seed);
    tasks.ResetTask();
  }
  tasks.random = nullptr;
  ASSERT_TRUE(listed());
  TaskDialog* dialog = TaskDialog::Show();
  ASSERT_NE(dialog, nullptr);
  Frames(40);
  ScreenDriver screen(dialog->gameObject());
  ASSERT_TRUE(screen.Click("Content/BtnChallenge"));
  Frames(2);
  const std::string row = "Content/Challenge/Task_" + std::to_string(pieces->ID);
  Engine::GameObject* pointsTip = screen.Find(row + "/RewardItem2/ObjBtnTip");
  ASSERT_NE(pointsTip, nullptr);
  EXPECT_FALSE(pointsTip->ActiveSelf()) << "pass points have no pool";
  EXPECT_TRUE(UI::Testing::ShootAndCheck(*app, "task_row_pool_button"));
  ASSERT_TRUE(screen.Click(row + "/RewardItem1/ObjBtnTip"));
  ExpectPoolDialog("HeroCommonCardDialog_Content_Title_Common");
}

// Each pool's list stands on that pool's own background (the colour of its piece cells).
TEST_F(HeroPoolEntriesTest, EachPoolListStandsOnItsPoolsBackground) {
  BootInPass();
  const std::pair<RewardType, const char*> cases[] = {{RewardType::HeroPuzzleRandomCU, "PoolBG_3"},
                                                      {RewardType::HeroPuzzleRandomC, "PoolBG_0"},
                                                      {RewardType::HeroPuzzleRandomU, "PoolBG_1"},
                                                      {RewardType::HeroPuzzleRandomR, "PoolBG_2"}};
  for (const auto& [type, sprite] : cases) {
    ASSERT_NE(HeroCommonCardDialog::Show(type), nullptr);
    Frames(20);
    HeroCommonCardDialog* pool = Top<HeroCommonCardDialog>();
    ASSERT_NE(pool, nullptr);
    Engine::GameObject* background = ScreenDriver(pool->gameObject()).Find("Content/TypeBG");
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->ActiveInHierarchy());
    EXPECT_EQ(background->GetComponent<UI::Image>()->sprite->name, sprite) << static_cast<int>(type);
    pool->Close();
    Frames(40);
  }
}

}  // namespace
}  // namespace GameClient
