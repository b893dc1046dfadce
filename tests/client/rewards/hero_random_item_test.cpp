// The random hero-piece cell: each pool's background, card and amount, and its info button,
// pressed through the input routing, asking the client's hero-pool service for that pool's
// heroes once per tap however often the cell was initialised.
#include <gtest/gtest.h>

#include "client/ui/rewards/HeroRandomItem.h"
#include "client/ui/rewards/RewardItem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/client/modules/GameClientFixture.h"
#include "tests/engine/support/ScreenDriver.h"

namespace GameClient {
namespace {

class HeroRandomItemTest : public Testing::GameClientFixture {
 protected:
  void SetUp() override {
    GameClientFixture::SetUp();
    BootWith();
    pools.Install();
    canvas = UI::Factory::RootCanvas("Cells", 10);
  }
  static std::string SpriteName(const UI::Image* image) { return image && image->sprite ? image->sprite->name : ""; }

  Testing::RecordingHeroPools pools;
  Engine::GameObject* canvas = nullptr;
};

TEST_F(HeroRandomItemTest, EachPoolHasItsBackgroundCardAndAmount) {
  struct Case {
    RewardType type;
    int index;
    int num;
    const char* amount;
  };
  const Case cases[] = {
      {RewardType::HeroPuzzleRandomC, 0, 5, "x5"},
      {RewardType::HeroPuzzleRandomU, 1, 3, "x3"},
      {RewardType::HeroPuzzleRandomR, 2, 1, "x1"},
      {RewardType::HeroPuzzleRandomCU, 3, 120, "x120"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_TRUE(HeroRandomItem::IsRandomPiece(c.type));
    HeroRandomItem* cell = HeroRandomItem::Create(canvas, Reward(c.type, c.num));
    EXPECT_EQ(HeroRandomItem::PoolIndex(c.type), c.index);
    EXPECT_EQ(SpriteName(cell->ImgBG), "BG_" + std::to_string(c.index));
    EXPECT_EQ(SpriteName(cell->ImgCard), "Card_" + std::to_string(c.index));
    EXPECT_EQ(cell->TxtNum->text, c.amount);
    EXPECT_EQ(cell->PoolType(), c.type);
    Engine::GameObject::Destroy(cell->gameObject());
  }
  for (RewardType other : {RewardType::HeroPuzzle, RewardType::Gold, RewardType::RewardBox}) {
    EXPECT_FALSE(HeroRandomItem::IsRandomPiece(other));
  }
  // Lists that mix kinds pick the cell by kind.
  EXPECT_NE(RewardItem::CreateCell(canvas, Reward(RewardType::HeroPuzzleRandomU, 2))->GetComponent<HeroRandomItem>(),
            nullptr);
  EXPECT_EQ(RewardItem::CreateCell(canvas, Reward(RewardType::Gold, 2))->GetComponent<HeroRandomItem>(), nullptr);
}

TEST_F(HeroRandomItemTest, TheInfoButtonAsksForThePoolOfTheLastInitOncePerTap) {
  HeroRandomItem* cell = HeroRandomItem::Create(canvas, Reward(RewardType::HeroPuzzleRandomC, 4));
  UI::Testing::ScreenDriver screen(cell->gameObject());
  ASSERT_TRUE(screen.Click("BtnTip"));
  EXPECT_EQ(pools.shown, std::vector<RewardType>{RewardType::HeroPuzzleRandomC});

  // A cell filled again (a list redrawn in place) keeps one listener, for its new pool.
  cell->Init(Reward(RewardType::HeroPuzzleRandomCU, 6));
  cell->Init(Reward(RewardType::HeroPuzzleRandomR, 1));
  pools.shown.clear();
  ASSERT_TRUE(screen.Click("BtnTip"));
  EXPECT_EQ(pools.shown, std::vector<RewardType>{RewardType::HeroPuzzleRandomR});
  EXPECT_EQ(cell->BtnTip->onClick.ListenerCount(), 1u);

  // Without the service (a client with no shop) the tap does nothing.
  Client::Ins()->Services.heroPools = nullptr;
  pools.shown.clear();
  ASSERT_TRUE(screen.Click("BtnTip"));
  EXPECT_TRUE(pools.shown.empty());
}

}  // namespace
}  // namespace GameClient
