// The pause dialog over a real battle page, opened by the pause button or Escape and pressed
// through the routing: the grid of skill groups (the group extended last first, empty slots by
// the slot rule), the tooltips' sums, continue resuming the battle, and giving up losing once
// (the days survived counted once, the defeat's rewards).
#include "battle/page/SkillContent.h"
#include "battle/dialogs/pause/GamePauseDialog.h"
#include "battle/dialogs/pause/PauseSkillItem.h"
#include "battle/dialogs/pause/PauseSkillTips.h"
#include "battle/dialogs/recover/GameRecoverDialog.h"
#include "battle/dialogs/result/GameFailDialog.h"
#include "client/core/TaskEvents.h"
#include "client/modules/GameModule.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/ui/focus/FocusItem.h"
#include "framework/ui/focus/FocusManager.h"
#include "units/skills/SkillText.h"
#include "tests/battle/dialogs/BattleDialogFixture.h"
#include "tests/engine/support/SdlEvents.h"
#include "tests/framework/support/FocusWalk.h"

namespace Game {
namespace {

using GameClient::Client;

TEST(PauseSkillTips, SlotsAreWholeRowsWithOneEmptyRowPastTwentyFour) {
  const std::pair<int, int> cases[] = {{0, 24}, {1, 24}, {24, 24}, {25, 36}, {30, 36}, {31, 42}, {36, 42}, {37, 48}};
  for (const auto& [groups, slots] : cases) EXPECT_EQ(PauseSkillTips::SlotCount(groups), slots) << groups << " groups";
}

class PauseDialogTest : public Testing::BattleDialogTest {
 protected:
  void Take(std::initializer_list<int> ids) {
    for (int id : ids) {
      const GameClient::SkillData* row = Client::Ins()->Game->GetSkillByID(id);
      ASSERT_NE(row, nullptr) << id;
      GameBoard::Ins()->Manager()->Skills().AddSkill(*row, false);
    }
  }
  GamePauseDialog* OpenByButton() {
    UI::Testing::ScreenDriver board(GameBoard::Ins()->gameObject());
    EXPECT_TRUE(board.Click("Battle/BtnPause"));
    Frames(40);  // the pop-in
    return GamePauseDialog::Shown();
  }
  UI::Testing::ScreenDriver Screen() { return UI::Testing::ScreenDriver(GamePauseDialog::Shown()->gameObject()); }
  std::string Tips() { return Screen().Find("ObjTips/TxtTips")->GetComponent<UI::Text>()->text; }
  std::string CountOf(PauseSkillItem* item) { return item->gameObject()->Find("TxtCount")->GetComponent<UI::Text>()->text; }
};

TEST_F(PauseDialogTest, TheGridShowsTheGroupExtendedLastFirstAndTheTipsSumTheirSkills) {
  StartBattle();
  Frames(60);
  auto& texts = Framework::LocalizedDict::Instance();
  texts.Set("UI_COMMON_SKILL_INTRO_TYPE_2", "{0} attack +{1}%");
  texts.Set("UI_COMMON_SKILL_INTRO_TYPE_3", "box +{0}%");
  // A box skill (8% each), the first hero's own attack skill (10%) and the common attack skill
  // for that hero (8% each, same rarity: one cell with it), a castle repair (never listed), and
  // the box skill again, last.
  Take({100032, 100006, 100060, 100060, 100045, 100032, 100032});
  ASSERT_NE(OpenByButton(), nullptr);
  EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "the battle stays paused under the dialog";
  GamePauseDialog* dialog = GamePauseDialog::Shown();
  EXPECT_EQ(dialog->SlotCount(), 24);
  ASSERT_EQ(dialog->Items().size(), 2u);
  PauseSkillItem* box = dialog->Items()[0];
  PauseSkillItem* attack = dialog->Items()[1];
  EXPECT_EQ(box->SkillDatas().front()->SkillID, 100032);
  EXPECT_EQ(CountOf(box), "3");
  EXPECT_EQ(CountOf(attack), "3");
  // The cells show the medals of the screens outside the fight, named as the skill's icon.
  for (PauseSkillItem* cell : {box, attack}) {
    const auto& icon = cell->gameObject()->Find("ImgIcon")->GetComponent<UI::Image>()->sprite;
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->atlasPath, "Atlas/OtherSkill");
    EXPECT_EQ(icon->name, Utils::GetSkillSpriteName(*cell->SkillDatas().front()));
  }

  ASSERT_TRUE(UI::Testing::ScreenDriver::Click(box->gameObject()));
  EXPECT_TRUE(dialog->TipsShown());
  EXPECT_EQ(Tips(), "box +24%");
  // A press anywhere else (here on the panel behind the heading) hides it.
  UI::UISystem::Get().Events().Click(UI::Testing::ScreenDriver::Centre(Screen().Find("Content/TxtSkills")));
  EXPECT_FALSE(dialog->TipsShown());
  ASSERT_TRUE(UI::Testing::ScreenDriver::Click(attack->gameObject()));
  EXPECT_EQ(Tips(), Utils::HeroName(200001) + " attack +26%") << "10 + 2 x 8, both kinds for the hero";

  ASSERT_TRUE(Screen().Click("Content/BtnGoOn"));
  Frames(40);
  EXPECT_EQ(GamePauseDialog::Shown(), nullptr);
  EXPECT_GT(Engine::Time::TimeScale(), 0.0f) << "continue resumes the battle";
}

TEST_F(PauseDialogTest, EscapeOpensAndContinuesWithAnEmptyGridOfTwentyFourSlots) {
  StartBattle();
  Frames(60);
  UI::Testing::TapKey(SDL_SCANCODE_ESCAPE, [&] { Frames(1); });
  Frames(40);
  ASSERT_NE(GamePauseDialog::Shown(), nullptr);
  EXPECT_EQ(GamePauseDialog::Shown()->SlotCount(), 24);
  EXPECT_TRUE(GamePauseDialog::Shown()->Items().empty());
  UI::Testing::TapKey(SDL_SCANCODE_ESCAPE, [&] { Frames(1); });
  Frames(40);
  EXPECT_EQ(GamePauseDialog::Shown(), nullptr);
  EXPECT_GT(Engine::Time::TimeScale(), 0.0f);
}

// With the keyboard as the only device (the focus layer on, as in the game): the arrows reach
// every button of the battle page and then of the pause dialog, which Escape opens and closes
// as before (the back rule of the dialogs leaves the battle's key alone).
TEST_F(PauseDialogTest, TheArrowsReachEveryButtonOfThePageAndThePauseDialog) {
  StartBattle();
  Frames(60);
  Framework::FocusManager::Ins().SetEnable(true);
  Frames(4);
  Framework::Testing::FocusWalk walk = Framework::Testing::WalkFocus();
  ASSERT_FALSE(walk.reached.empty());
  EXPECT_TRUE(walk.unreached.empty()) << "never reached: " << walk.Names(walk.unreached);
  UI::Testing::TapKey(SDL_SCANCODE_ESCAPE, [&] { Frames(1); });
  Frames(40);
  ASSERT_NE(GamePauseDialog::Shown(), nullptr);
  walk = Framework::Testing::WalkFocus();
  ASSERT_FALSE(walk.reached.empty());
  EXPECT_TRUE(walk.unreached.empty()) << "never reached: " << walk.Names(walk.unreached);
  for (const Framework::FocusItem* item : walk.reached) {
    EXPECT_TRUE(item->gameObject()->IsChildOf(GamePauseDialog::Shown()->gameObject())) << walk.Path(item->gameObject());
  }
  UI::Testing::TapKey(SDL_SCANCODE_ESCAPE, [&] { Frames(1); });
  Frames(40);
  EXPECT_EQ(GamePauseDialog::Shown(), nullptr);
  EXPECT_GT(Engine::Time::TimeScale(), 0.0f);
  Framework::FocusManager::Ins().SetEnable(false);
}

// Escape is the pause dialog's while it is open and the page's otherwise: it closes an open
// pause once, pressed again while the dialog leaves too, and opens none under another dialog.
TEST_F(PauseDialogTest, EscapeClosesThePauseOnceAndOpensNoneUnderAnotherDialog) {
  StartBattle();
  Frames(60);
  auto escape = [&] { UI::Testing::TapKey(SDL_SCANCODE_ESCAPE, [&] { Frames(1); }); };
  escape();
  Frames(40);
  ASSERT_NE(GamePauseDialog::Shown(), nullptr);
  escape();
  escape();  // again while it pops out
  Frames(40);
  EXPECT_EQ(GamePauseDialog::Shown(), nullptr) << "the pause opened again";
  EXPECT_GT(Engine::Time::TimeScale(), 0.0f);

  ASSERT_NE(GameRecoverDialog::Show([](bool) {}), nullptr);
  Frames(40);
  escape();
  Frames(40);
  EXPECT_EQ(GamePauseDialog::Shown(), nullptr) << "the pause opened under another dialog";
}

TEST_F(PauseDialogTest, GivingUpLosesOnceAndCountsTheDaysSurvivedOnce) {
  StartBattle();
  Frames(60);
  std::vector<int> dayEvents;
  GameClient::TaskEvents::EventOnMaxSurviveDays.Register(GameClient::EventListener::Make(
      this, 1, [&](auto&, const GameClient::EventArgs& args) { dayEvents.push_back(static_cast<int>(GameClient::EventArgInt(args, 0, -1))); }));
  Flow().SetCurDay(13);  // 12 days survived
  const int gold = Gold();
  ASSERT_NE(OpenByButton(), nullptr);
  ASSERT_TRUE(GameBoard::Ins()->IsHpSliderShown());
  ASSERT_TRUE(Screen().Click("Content/BtnHome"));
  EXPECT_FALSE(GameBoard::Ins()->IsHpSliderShown()) << "the castle's bar leaves with the battle";
  AwaitCastleFall();
  EXPECT_FALSE(GameBoard::Ins()->IsHpSliderShown());
  EXPECT_EQ(GamePauseDialog::Shown(), nullptr);
  ASSERT_NE(GameFailDialog::Shown(), nullptr);
  EXPECT_EQ(Flow().Outcome(), BattleOutcome::Lost) << "no revive offer";
  EXPECT_EQ(dayEvents, std::vector<int>{12});
  EXPECT_EQ(Gold(), gold + 12 * 5);
  EXPECT_EQ(events.Count("Level_Undone"), 1);
  EXPECT_EQ(events.Count("Level_Failed"), 1);
}

// Paused (Escape) over an open offer: giving up closes the skill panel with the dialog.
TEST_F(PauseDialogTest, GivingUpOverAnOpenOfferHidesTheSkillPanel) {
  StartBattle();
  Frames(60);
  Flow().ShowHeroSkill();
  Frames(2);
  ASSERT_TRUE(GameBoard::Ins()->SkillPanel()->IsOpen());
  UI::Testing::TapKey(SDL_SCANCODE_ESCAPE, [&] { Frames(1); });
  Frames(40);
  ASSERT_NE(GamePauseDialog::Shown(), nullptr);
  ASSERT_TRUE(Screen().Click("Content/BtnHome"));
  EXPECT_FALSE(GameBoard::Ins()->SkillPanel()->IsOpen());
  EXPECT_FALSE(GameBoard::Ins()->IsHpSliderShown());
  AwaitCastleFall();
  EXPECT_NE(GameFailDialog::Shown(), nullptr);
  EXPECT_FALSE(GameBoard::Ins()->SkillPanel()->IsOpen()) << "the offer never comes back";
}

// The dialog drawn over the battle with a tooltip open (kept with GAME_KEEP_SCREENSHOT=1).
TEST_F(PauseDialogTest, TheDialogDrawsOverTheBattle) {
  StartDrawing();
  StartBattle();
  Frames(60);
  Take({100032, 100006, 100060, 100033, 100045, 100032});
  Frames(2);
  const UI::Testing::DrawnFrame page = Drawn("battle");
  ASSERT_NE(OpenByButton(), nullptr);
  ASSERT_TRUE(UI::Testing::ScreenDriver::Click(GamePauseDialog::Shown()->Items()[0]->gameObject()));
  Frames(2);
  ExpectDrawnOver(page, GamePauseDialog::Shown()->gameObject(), "Content",
                  {"Content/BtnGoOn", "Content/BtnHome", "ObjTips"});
}

}  // namespace
}  // namespace Game
