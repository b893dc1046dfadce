// The tutorial on a real battle page, pressed through the routing: the battle's steps 1 to 8
// come up on a fresh player's first battle, played to its end by the headless player, each
// recorded once; a later battle shows none. The step queue: steps asked while one is open
// come in request order, a step done meanwhile only runs its callback, a step that teaches an
// action ignores taps, and steps of a screen that closed are never shown and never call back.
#include <algorithm>
#include <set>

#include "battle/autoplay/AutoPlayer.h"
#include "battle/guide/GuideBoard.h"
#include "battle/page/GameBoard.h"
#include "battle/page/GameManager.h"
#include "client/modules/GameModule.h"
#include "framework/ui/focus/FocusManager.h"
#include "framework/ui/stack/UIGroup.h"
#include "framework/ui/stack/UIStack.h"
#include "tests/battle/dialogs/BattleDialogFixture.h"
#include "tests/engine/support/SdlEvents.h"
#include "tests/battle/autoplay/QuietAutoPlayer.h"

namespace Game {
namespace {

using GameClient::Client;

class TutorialTest : public Testing::BattleDialogTest {
 protected:
  void SetUp() override {
    BattleDialogTest::SetUp();
    freshPlayer = true;
  }
  // Plays until the page closes (or `frames` pass), noting every step that opens.
  std::vector<int> Play(int frames) {
    AutoPlayer* player = Testing::StartQuietAutoPlayer();
    Engine::GameObject* holder = player->gameObject();
    std::vector<int> shown;
    for (int i = 0; i < frames && !player->Done(); ++i) {
      Frames(1);
      const GameBoard* board = GameBoard::Ins();
      if (const GuideBoard* guide = GuideBoard::Ins(); guide && (shown.empty() || shown.back() != guide->ID())) {
        shown.push_back(guide->ID());
        if (guide->ID() == 5 && board && board->Manager()) {
          monstersAtStep5 = board->Manager()->Monsters().curMonsterCount();
        }
      }
      if (board && board->IsSpeedShown() && speedShownAfter < 0) speedShownAfter = static_cast<int>(shown.size());
      if (board && board->Manager() && board->Manager()->Flow().Speed() == 2 && fastAfter < 0) {
        fastAfter = static_cast<int>(shown.size());
      }
    }
    summary = player->Summary();
    Engine::GameObject::Destroy(holder);
    return shown;
  }
  std::string summary;
  int speedShownAfter = -1;  // how many steps had opened when the speed button first showed
  int fastAfter = -1;        // ... and when the battle first ran at speed 2
  int monstersAtStep5 = -1;  // monsters on the field when the monster step opened
};

TEST_F(TutorialTest, AFirstBattleTeachesStepsOneToEightOnceAndALaterBattleNone) {
  StartBattle();
  const std::vector<int> shown = Play(80000);
  EXPECT_NE(summary.find("won"), std::string::npos) << summary;
  const std::set<int> steps(shown.begin(), shown.end());
  EXPECT_EQ(steps, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(shown.size(), 8u) << "each step once";
  EXPECT_GT(monstersAtStep5, 0) << "the monster step shows the first wave on the field";
  const auto step7 = std::find(shown.begin(), shown.end(), 7);
  ASSERT_NE(step7, shown.end());
  EXPECT_EQ(speedShownAfter, step7 - shown.begin() + 1) << "the speed button shows with the step that teaches it";
  EXPECT_EQ(fastAfter, speedShownAfter) << "the headless player presses it once it shows";
  for (int step = 1; step <= 8; ++step) EXPECT_TRUE(Client::Ins()->Game->CheckGuide(step)) << step;
  ASSERT_EQ(GameBoard::Ins(), nullptr);

  // The game closed and launched again on the same save.
  Client::Ins()->NewSave();
  Client::Ins()->Destroy();
  runtime.GetWorld().Clear();
  runtime.Step(kFrame);
  StartBattle();
  EXPECT_TRUE(Play(60 * 120).empty()) << "no tutorial the second time";
}

// The second step over the first battle: the hole on the step counter with its arrow (kept
// with GAME_KEEP_SCREENSHOT=1).
TEST_F(TutorialTest, AStepDrawsOverTheBattle) {
  StartDrawing();
  StartBattle();
  Frames(60);
  ASSERT_NE(GuideBoard::Ins(), nullptr);
  GuideBoard::Close();  // step 1 read
  Frames(30);
  GuideBoard::Show(GuideData::Create2(GameBoard::Ins()->gameObject()->Find("Battle/GuideAnchors/GuideStep")->GetComponent<UI::RectTransform>()), {});
  Frames(20);
  Shoot("guide_step_2");
}

class GuideQueueTest : public TutorialTest {
 protected:
  void Boot() {
    GameClient::BuildMenuScene(setup);
    Frames(6);
    ASSERT_TRUE(Client::IsInited());
  }
  // A tap in the middle of the overlay, through the routing.
  void Tap() {
    ASSERT_NE(GuideBoard::Ins(), nullptr);
    UI::UISystem::Get().Events().Click(UI::Testing::ScreenDriver::Centre(GuideBoard::Ins()->gameObject()));
    Frames(2);
  }
  int Open() { return GuideBoard::Ins() ? GuideBoard::Ins()->ID() : 0; }
};

TEST_F(GuideQueueTest, StepsAskedWhileOneIsOpenComeInOrderAndADoneOneOnlyCallsBack) {
  Boot();
  std::vector<std::string> calls;
  GuideBoard::Show(GuideData::Create3(), [&] { calls.push_back("3"); });
  ASSERT_EQ(Open(), 3);
  GuideBoard::Show(GuideData::Create1(), [&] { calls.push_back("1a"); });
  GuideBoard::Show(GuideData::Create6(nullptr), [&] { calls.push_back("6"); });
  GuideBoard::Show(GuideData::Create1(), [&] { calls.push_back("1b"); });  // asked twice
  EXPECT_EQ(GuideBoard::WaitingCount(), 3u);
  Tap();
  EXPECT_EQ(Open(), 1);
  Tap();
  EXPECT_EQ(Open(), 6);
  Tap();
  EXPECT_EQ(Open(), 0) << "the second step 1 was done by its turn";
  EXPECT_EQ(calls, (std::vector<std::string>{"3", "1a", "6", "1b"}));
  const std::vector<int> done = {3, 1, 6};
  for (int step : done) EXPECT_TRUE(Client::Ins()->Game->CheckGuide(step)) << step;
}

TEST_F(GuideQueueTest, AStepThatTeachesAnActionIgnoresTapsUntilTheActionClosesIt) {
  Boot();
  GuideBoard::Show(GuideData::Create4(nullptr, 300, 900), {});
  Tap();
  EXPECT_EQ(Open(), 4) << "a tap does not end it";
  EXPECT_FALSE(Client::Ins()->Game->CheckGuide(4));
  GuideBoard::Close();
  Frames(2);
  EXPECT_EQ(Open(), 0);
  EXPECT_TRUE(Client::Ins()->Game->CheckGuide(4));
  GuideBoard::Close();  // none open: nothing
}

// With the keys alone: Enter goes on from a tap step; a step that teaches an action leaves the
// focus to what is under its hole, and Enter there does not end it.
TEST_F(GuideQueueTest, EnterGoesOnFromATapStepAndLeavesAnActionStepToItsAction) {
  Boot();
  Framework::FocusManager::Ins().SetEnable(true);
  auto enter = [&] { UI::Testing::TapKey(SDL_SCANCODE_RETURN, [&] { Frames(1); }); };
  GuideBoard::Show(GuideData::Create3(), {});
  Frames(4);
  ASSERT_EQ(Framework::FocusManager::Ins().CurrentFocusItem(), GuideBoard::Ins()->gameObject());
  enter();
  Frames(2);
  EXPECT_EQ(Open(), 0);
  GuideBoard::Show(GuideData::Create4(nullptr, 300, 900), {});
  Frames(4);
  EXPECT_NE(Framework::FocusManager::Ins().CurrentFocusItem(), GuideBoard::Ins()->gameObject());
  enter();
  Frames(2);
  EXPECT_EQ(Open(), 4);
  Framework::FocusManager::Ins().SetEnable(false);
}

TEST_F(GuideQueueTest, TheStepsOfAClosedBattlePageNeverShowNorCallBack) {
  StartBattle();
  Frames(60);
  ASSERT_EQ(Open(), 1) << "the board's rise asks for the first step";
  bool called = false;
  GuideData later = GuideData::Create3();
  later.owner = GameBoard::Ins()->gameObject();
  GuideBoard::Show(later, [&] { called = true; });
  EXPECT_EQ(GuideBoard::WaitingCount(), 1u);
  UI::UIGroupPtr page = GameBoard::Ins()->Group();
  ASSERT_NE(page, nullptr);
  page->Stack.Get()->Remove(page, true);  // the battle page leaves under its open step
  Frames(3);
  EXPECT_EQ(GameBoard::Ins(), nullptr);
  EXPECT_EQ(Open(), 0);
  EXPECT_EQ(GuideBoard::WaitingCount(), 0u);
  EXPECT_FALSE(called);
  EXPECT_FALSE(Client::Ins()->Game->CheckGuide(1)) << "not read: shown again next time";
  EXPECT_FALSE(Client::Ins()->Game->CheckGuide(3));

  // A step whose owner is gone before it is asked for is not shown either.
  Engine::GameObject* owner = Engine::GameObject::Create("Owner");
  GuideData orphan = GuideData::Create2(nullptr);
  orphan.owner = owner;
  Engine::GameObject::Destroy(owner);
  Frames(1);
  GuideBoard::Show(orphan, [&] { called = true; });
  EXPECT_EQ(Open(), 0);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Game
