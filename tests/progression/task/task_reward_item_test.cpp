// A task row's reward cell: the frame and picture of each kind of reward, the info button only
// on random pieces, and that button asking the client's hero-pool service for the reward's
// pool when pressed through the input routing.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/task/ui/TaskRewardItem.h"
#include "tests/engine/support/ScreenDriver.h"
#include "tests/progression/ProgressionFixture.h"

namespace GameClient::Testing {
namespace {

class TaskRewardItemTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    BootTasks();
    pools.Install();
    canvas = UI::Factory::RootCanvas("Rows", 10);
  }
  static std::string Name(const UI::Image* image) { return image && image->sprite ? image->sprite->name : ""; }

  RecordingHeroPools pools;
  Engine::GameObject* canvas = nullptr;
};

TEST_F(TaskRewardItemTest, EachKindHasItsFramePictureAndInfoButton) {
  struct Case {
    RewardPtr reward;
    const char* frame;
    const char* picture;
    bool tip;
  };
  const Case cases[] = {
      {std::make_shared<Reward>(RewardType::Gold, 300), "ListItem", "Gold", false},
      {std::make_shared<Reward>(RewardType::PassPoint, 40), "ListItem", "PassPoint", false},
      {std::make_shared<Reward>(RewardType::BeginTaskPoint, 50), "ListItem", "BeginTaskPoint", false},
      {std::make_shared<RewardHero>(RewardType::HeroPuzzle, 2, 200001), "BG_0", "200001_1", false},  // Common
      {std::make_shared<RewardHero>(RewardType::HeroPuzzle, 2, 200005), "BG_1", "200005_1", false},  // UnCommon
      {std::make_shared<Reward>(RewardType::HeroPuzzleRandomC, 5), "BG_0", "PuzzleRandomC", true},
      {std::make_shared<Reward>(RewardType::HeroPuzzleRandomCU, 5), "BG_1", "PuzzleRandomU", true},
      {std::make_shared<Reward>(RewardType::HeroPuzzleRandomU, 2), "BG_1", "PuzzleRandomU", true},
      {std::make_shared<Reward>(RewardType::HeroPuzzleRandomR, 1), "BG_2", "PuzzleRandomR", true},
  };
  // One cell filled again and again, as a rerolled row is.
  TaskRewardItem* item = TaskRewardItem::Create(canvas, "RewardItem1", 80);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reward->Type));
    item->Init(*c.reward);
    EXPECT_EQ(Name(item->ImgBg), c.frame);
    EXPECT_EQ(Name(item->ImgIcon), c.picture);
    EXPECT_EQ(item->ObjBtnTip->ActiveSelf(), c.tip);
    EXPECT_EQ(item->TxtNum->text, "x" + std::to_string(c.reward->Num));
  }
}

TEST_F(TaskRewardItemTest, TheInfoButtonOfARandomPieceAsksForItsPool) {
  TaskRewardItem* item = TaskRewardItem::Create(canvas, "RewardItem1", 80);
  item->Init(Reward(RewardType::HeroPuzzleRandomU, 2));
  ASSERT_TRUE(UI::Testing::ScreenDriver(item->gameObject()).Click("ObjBtnTip"));
  EXPECT_EQ(pools.shown, std::vector<RewardType>{RewardType::HeroPuzzleRandomU});
  item->Init(Reward(RewardType::Gold, 100));
  item->OnClickBtnTip();  // a stale press on a cell now showing gold
  EXPECT_EQ(pools.shown.size(), 1u);
}

}  // namespace
}  // namespace GameClient::Testing
