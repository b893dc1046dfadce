// The tutorial's steps laid over a fresh player's first battle, as the headless player meets
// them: a step's picture stands whole above its tip (the panel hides none of it), and on the
// skill step neither the hand nor the recommended card's badge covers a card's text. Each step
// is photographed (kept with GAME_KEEP_SCREENSHOT=1).
#include <set>

#include "battle/autoplay/AutoPlayer.h"
#include "battle/guide/GuideBoard.h"
#include "battle/page/GameBoard.h"
#include "battle/page/SkillContent.h"
#include "engine/ui/UISystem.h"
#include "tests/battle/dialogs/BattleDialogFixture.h"
#include "tests/engine/support/ScreenLayout.h"
#include "tests/battle/autoplay/QuietAutoPlayer.h"

namespace Game {
namespace {

class GuideLayoutTest : public Testing::BattleDialogTest {
 protected:
  void SetUp() override {
    BattleDialogTest::SetUp();
    freshPlayer = true;
  }
  Engine::Rect RectOf(Engine::GameObject* root, const char* path) {
    Engine::GameObject* part = *path ? root->Find(path) : root;
    EXPECT_NE(part, nullptr) << path;
    return part ? part->GetComponent<UI::RectTransform>()->WorldRect() : Engine::Rect{};
  }
  // Checks the step now open, once.
  void Check(GuideBoard& guide) {
    Engine::GameObject* root = guide.gameObject();
    SCOPED_TRACE("step " + std::to_string(guide.ID()));
    Engine::GameObject* picture = root->Find("ImgSpDsc");
    ASSERT_NE(picture, nullptr);
    if (picture->ActiveInHierarchy()) {
      const Engine::Rect shown = RectOf(root, "ImgSpDsc"), tip = RectOf(root, "Tips");
      EXPECT_FALSE(UI::Testing::Intersect(shown, tip)) << "the tip's panel hides " << shown.y + shown.h - tip.y << " units of the picture";
      EXPECT_TRUE(UI::Testing::Holds(RectOf(root, ""), shown)) << "the picture leaves the screen";
      ++pictures;
    }
    if (guide.ID() == 4) {
      Engine::GameObject* panel = GameBoard::Ins()->SkillPanel()->gameObject();
      EXPECT_EQ(UI::Testing::TextsCovered(panel->Find("Cards")), "");
      // The mark stays off every card's text box, whatever the length of the text in it.
      const Engine::Rect mark = RectOf(panel, "Cards/Good");
      for (const char* text : {"Cards/Card0/TxtDsc", "Cards/Card1/TxtDsc", "Cards/Card2/TxtDsc"}) {
        EXPECT_FALSE(UI::Testing::Intersect(mark, RectOf(panel, text))) << text;
      }
      EXPECT_EQ(UI::Testing::TextsCoveredBy(panel->Find("Cards"), root->Find("Hand")), "");
      sawSkillStep = true;
    }
    Shoot("guide_step_" + std::to_string(guide.ID()));
  }
  int pictures = 0;
  bool sawSkillStep = false;
};

TEST_F(GuideLayoutTest, PicturesStandAboveTheirTipsAndTheSkillStepLeavesTheCardsTextsClear) {
  StartDrawing();
  StartBattle();
  AutoPlayer* player = Testing::StartQuietAutoPlayer();
  Engine::GameObject* holder = player->gameObject();
  // Each step is read with the player paused, once it has laid itself out over a laid-out page.
  std::set<int> checked;
  for (int i = 0; i < 20000 && !player->Done() && checked.size() < 3; ++i) {
    Frames(1);
    const int id = GuideBoard::Ins() ? GuideBoard::Ins()->ID() : 0;
    if (checked.count(id) || (id != 1 && id != 3 && id != 4)) continue;
    checked.insert(id);
    holder->SetActive(false);
    Frames(3);
    ASSERT_NE(GuideBoard::Ins(), nullptr);
    UI::UISystem::Get().UpdateLayout();
    Check(*GuideBoard::Ins());
    holder->SetActive(true);
  }
  Engine::GameObject::Destroy(holder);
  EXPECT_EQ(checked, (std::set<int>{1, 3, 4}));
  EXPECT_EQ(pictures, 2) << "steps 1 and 3 show a picture";
  EXPECT_TRUE(sawSkillStep);
}

}  // namespace
}  // namespace Game
