// The home page in the real menu scene, pressed through the input routing: the first launch
// goes straight into the first battle, a later launch with a saved battle offers to resume it,
// the start button spends five stamina or says why not, a goal box pays once and is saved, the
// tabs switch, and a language switch redraws the visible texts.
#include <gtest/gtest.h>

#include "client/modules/HeroInfo.h"
#include "menu/hero/HeroCard.h"
#include "client/ui/rewards/LevelUpDialog.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "framework/ui/dialog/UIQueue.h"
#include "menu/home/MainView.h"
#include "menu/shop/ui/ShopDialogs.h"
#include "tests/menu/support/HomeTestFixture.h"

namespace GameClient {
namespace {

using HomeBoardTest = Testing::HomeTest;
using Testing::StandInBattle;

// The test writes no save before BootHome, and that makes this a first launch; the other tests
// call SaveReturningPlayer first. Nothing is clicked either, so the battle can only come from the
// boot itself.
TEST_F(HomeBoardTest, TheFirstLaunchGoesStraightIntoTheFirstBattleForFree) {
  // A literal, not a reading: the battle opens during BootHome, so stamina read afterwards would
  // already contain any charge and the comparison would prove nothing.
  const int before = 30;
  BootHome();
  EXPECT_NE(StandInBattle::Ins(), nullptr) << "the battle opened by itself";
  EXPECT_EQ(Game().CurSelectChapterID, 1);
  EXPECT_EQ(Player().GetStamina(), before) << "the first battle costs nothing";
  EXPECT_FALSE(Game().CheckGuide(1)) << "the battle's tutorial finishes step 1, not the home page";
}

// The flag true puts an unfinished battle into the save. The offer then lies in a group of its own
// above the home page, and the test answers it with OK.
TEST_F(HomeBoardTest, ALaterLaunchWithASavedBattleOffersToResumeIt) {
  SaveReturningPlayer(true);
  BootHome();
  EXPECT_EQ(StandInBattle::Ins(), nullptr) << "nothing opens before the player answers";
  UI::UIGroupPtr top = UI::UIMod<ModMenu>::Ins()->TopGroup();
  // Without this stop the driver below would be built on the home page and look for the offer's
  // buttons there.
  ASSERT_NE(top, MainBoard::Group);
  UI::Testing::ScreenDriver offer(top->Items.back().Instance.Get());
  // Read after the boot and before the answer, so the later comparison covers just what pressing
  // OK costs.
  const int stamina = Player().GetStamina();
  ASSERT_TRUE(offer.Click("Content/BtnOk"));
  runtime.StepFrames(3, kFrame);
  EXPECT_NE(StandInBattle::Ins(), nullptr);
  EXPECT_TRUE(Game().SaveGameData.has_value()) << "the battle page reads the save";
  EXPECT_EQ(Player().GetStamina(), stamina) << "a resumed battle was paid for when it began";
}

TEST_F(HomeBoardTest, DecliningTheOfferDropsTheSavedBattleAndKeepsTheHomePage) {
  SaveReturningPlayer(true);
  BootHome();
  UI::UIGroupPtr top = UI::UIMod<ModMenu>::Ins()->TopGroup();
  ASSERT_NE(top, MainBoard::Group);
  UI::Testing::ScreenDriver offer(top->Items.back().Instance.Get());
  ASSERT_TRUE(offer.Click("Content/BtnClose"));
  // Closing takes longer than opening: the offer has to leave the stack before the home group is
  // on top again, hence 40 frames and not 3.
  runtime.StepFrames(40, kFrame);
  EXPECT_EQ(StandInBattle::Ins(), nullptr);
  EXPECT_FALSE(Game().SaveGameData.has_value());
  EXPECT_EQ(UI::UIMod<ModMenu>::Ins()->TopGroup(), MainBoard::Group);
  // Clearing the battle in memory is not enough, since a copy left in the stored file could be
  // offered again at the next launch. IsObject is false for a missing key as well as for a null
  // value.
  const Framework::JToken saved = Framework::JToken::Parse(store->files["SaveData"])["ModGame"];
  EXPECT_FALSE(saved["GameData"].IsObject()) << "the save no longer holds it";
}

TEST_F(HomeBoardTest, StartSpendsFiveStaminaAndSendsLevelStart) {
  SaveReturningPlayer(false);
  BootHome();
  // Exactly the price, the lowest stamina that still starts a battle: 5 - 5 leaves 0. The next
  // test takes 4, one short.
  Player().SetStamina(5, false);
  ASSERT_TRUE(Home().Click("Main/MainView/BtnStart"));
  runtime.StepFrames(2, kFrame);
  EXPECT_NE(StandInBattle::Ins(), nullptr);
  EXPECT_EQ(Player().GetStamina(), 0);
  EXPECT_EQ(Game().CurSelectChapterID, 1);
  EXPECT_EQ(Game().CurrentLevelNumberOfChallenges, 1) << "a try at the newest chapter";
  // back() on an empty container is undefined, so the test stops here if nothing was sent. The
  // check after it wants Level_Start to be the last event, not just one among them.
  ASSERT_FALSE(analytics->events.empty());
  EXPECT_EQ(analytics->events.back(), "Level_Start");
}

// The two refusals run one after the other on the same page, each with just one condition broken,
// so each toast can be tied to its cause.
TEST_F(HomeBoardTest, TooLittleStaminaOrTooFewHeroesRefuseWithTheirMessageAndSpendNothing) {
  SaveReturningPlayer(false);
  BootHome();
  Player().SetStamina(4, false);
  ASSERT_TRUE(Home().Click("Main/MainView/BtnStart"));
  runtime.StepFrames(2, kFrame);
  EXPECT_EQ(StandInBattle::Ins(), nullptr);
  EXPECT_EQ(Player().GetStamina(), 4);
  EXPECT_EQ(Toast(), "Not enough stamina: a battle costs 5");
  ASSERT_NE(TopScreen(), nullptr);
  EXPECT_NE(TopScreen()->GetComponent<StaminaShopDialog>(), nullptr) << "the toast leads to the stamina shop";
  // The stamina shop opened by the first refusal covers the page; it has to be closed before the
  // start button can be pressed again.
  UI::UIMod<ModMenu>::Ins()->Back(true);
  runtime.StepFrames(30, kFrame);

  // Plenty of stamina now, so the missing hero is the only reason left to refuse. Battle heroes
  // are keyed by slot 0 to 3, and erasing 3 leaves three of the four.
  Player().SetStamina(20, false);
  Game().BattleHeroData.erase(3);
  ASSERT_TRUE(Home().Click("Main/MainView/BtnStart"));
  runtime.StepFrames(2, kFrame);
  EXPECT_EQ(StandInBattle::Ins(), nullptr);
  EXPECT_EQ(Player().GetStamina(), 20);
  EXPECT_EQ(Toast(), "Four heroes are needed for a battle");
}

TEST_F(HomeBoardTest, AGoalBoxPaysOnceAndTheClaimIsSaved) {
  SaveReturningPlayer(false);
  BootHome();
  ChapterInfo* info = Game().GetChapterInfo(1);
  ASSERT_NE(info, nullptr);
  // Writing the record directly does not redraw the page, so RefreshChapterUI must follow before
  // the box's state and red dot are checked. With 10 <= 12 < 20 just the first box can be claimed.
  info->MaxRecord = 12;  // goal 1 (day 10) reached, goal 2 (day 20) not
  MainView::Ins()->RefreshChapterUI();
  ASSERT_EQ(MainView::Ins()->Goal(1).state, ChapterGoals::State::CanGet);
  EXPECT_TRUE(Home().Find("Main/MainView/Progress/Boxes/ChapterReward1/RedPoint")->ActiveSelf());
  const int gold = Client::Ins()->Bag->GetItems(ItemType::Gold).front()->Amount;

  ASSERT_TRUE(Home().Click("Main/MainView/Progress/Boxes/ChapterReward1"));
  runtime.StepFrames(3, kFrame);
  EXPECT_TRUE(info->IsReward1Got);
  EXPECT_EQ(info->GotRewardCount, 1);
  EXPECT_EQ(MainView::Ins()->Goal(1).state, ChapterGoals::State::Got);
  const int paidGold = Client::Ins()->Bag->GetItems(ItemType::Gold).front()->Amount;
  // Only a rise is required, so the test holds when the reward amounts are changed. The new total
  // is kept for the second press at the end.
  EXPECT_GT(paidGold, gold);
  EXPECT_NE(std::find(analytics->events.begin(), analytics->events.end(), "Chapter_Box_1-10_Unclock"),
            analytics->events.end());
  UI::UIGroupPtr popup = UI::UIMod<ModMenu>::Ins()->TopGroup();
  ASSERT_NE(popup, MainBoard::Group) << "the rewards popup shows what was paid";
  auto* dialog = popup->GetScreen<RewardGetDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->Rewards().empty());
  runtime.StepFrames(70, kFrame);  // one save a second at most
  const Framework::JToken saved = Framework::JToken::Parse(store->files["SaveData"])["ModGame"]["ChapterInfo"]["1"];
  EXPECT_EQ(saved["Reward1"].ToString(), "1") << saved.ToString();
  EXPECT_EQ(saved["GotRewardCount"].ToString(), "1");

  // The popup must be gone before the box can be pressed a second time; the top group check two
  // lines down confirms that it closed.
  UI::Testing::ScreenDriver(dialog->gameObject()).Click("Content/BtnContinue");
  runtime.StepFrames(40, kFrame);
  EXPECT_EQ(UI::UIMod<ModMenu>::Ins()->TopGroup(), MainBoard::Group);
  // The press itself must still land on the taken box. What is refused is the payment: gold stays
  // at paidGold and no popup opens.
  ASSERT_TRUE(Home().Click("Main/MainView/Progress/Boxes/ChapterReward1"));
  runtime.StepFrames(3, kFrame);
  EXPECT_EQ(Client::Ins()->Bag->GetItems(ItemType::Gold).front()->Amount, paidGold) << "a taken goal pays nothing";
  EXPECT_EQ(UI::UIMod<ModMenu>::Ins()->TopGroup(), MainBoard::Group);
}

TEST_F(HomeBoardTest, TheTabsSwitchTheirViewsAndCaptions) {
  SaveReturningPlayer(false);
  BootHome();
  struct Case {
    const char* button;
    const char* view;
    const char* caption;
  };
  // The page starts on the battle view, so the battle tab comes last; placed first, its case would
  // pass without any switch having happened.
  for (const Case c : {Case{"BottomMenu/BtnHero", "Main/HeroView", "BottomMenu/BtnHero/Caption"},
                       Case{"BottomMenu/BtnShop", "Main/ShopView", "BottomMenu/BtnShop/Caption"},
                       Case{"BottomMenu/BtnBattle", "Main/MainView", "BottomMenu/BtnBattle/Caption"}}) {
    ASSERT_TRUE(Home().Click(c.button)) << c.button;
    runtime.StepFrames(1, kFrame);
    for (const char* view : {"Main/HeroView", "Main/ShopView", "Main/MainView"}) {
      // Each of the three views is checked after each press, so a view left open beside the new
      // one fails too. The std::string makes this a comparison of text, not of two pointers.
      EXPECT_EQ(Home().Find(view)->ActiveSelf(), std::string(view) == c.view) << c.button << " " << view;
    }
    EXPECT_TRUE(Home().Find(c.caption)->ActiveSelf()) << c.button;
  }
  ASSERT_TRUE(Home().Click("BottomMenu/BtnHero"));
  runtime.StepFrames(1, kFrame);
  Engine::GameObject* first = Home().Find("Main/HeroView/BattleSlots/Slot0/HeroCard");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetComponent<HeroCard>()->HeroID(), 200001);
}

TEST_F(HomeBoardTest, ALanguageSwitchRedrawsEveryVisibleText) {
  SaveReturningPlayer(false);
  BootHome();
  EXPECT_EQ(Label("Main/MainView/BtnStart/Label"), "Start");
  LanguageSwitch::Apply(Framework::LanguageEnum::zh);
  runtime.StepFrames(1, kFrame);
  EXPECT_EQ(Label("Main/MainView/BtnStart/Label"), "开始");
  EXPECT_EQ(Label("BottomMenu/BtnBattle/Caption"), "战斗");
  // This label has a number built into it, so the switch must format the text again and not merely
  // look up a fixed one.
  EXPECT_EQ(Label("Main/MainView/Picture/TxtMaxRecord"), "最高纪录：第0天");
  // Going from one Chinese script to the other shows that the two are kept apart: the same caption
  // changes from 战斗 to 戰鬥.
  LanguageSwitch::Apply(Framework::LanguageEnum::zht);
  runtime.StepFrames(1, kFrame);
  EXPECT_EQ(Label("BottomMenu/BtnBattle/Caption"), "戰鬥");
  EXPECT_EQ(Label("Main/ShopView/BtnBasic/Label"), "商店") << "a hidden tab is redrawn too";
}

}  // namespace
}  // namespace GameClient

namespace GameClient {
namespace {

TEST_F(HomeBoardTest, TwoLevelUpsMakeOnePopupWithBothLevelsPay) {
  SaveReturningPlayer(false);
  BootHome();
  // The level-up is set by hand, without earning experience; AutoShowDialog works from these two
  // fields.
  Player().IsLevelUp = true;
  Player().LevelUpNum = 2;
  MainBoard::Ins()->AutoShowDialog();
  MainBoard::Ins()->AutoShowDialog();  // a second call while it waits adds nothing
  runtime.StepFrames(30, kFrame);
  Engine::GameObject* top = TopScreen();
  ASSERT_NE(top, nullptr);
  ASSERT_NE(top->GetComponent<LevelUpDialog>(), nullptr);
  UI::Testing::ScreenDriver dialog(top);
  // The amounts are totals over both levels, which is why one popup is enough for the two of them.
  EXPECT_EQ(dialog.Find("Content/Diamond/TxtDiamondNum")->GetComponent<UI::Text>()->text, "x40");
  EXPECT_EQ(dialog.Find("Content/Stamina/TxtStaminaNum")->GetComponent<UI::Text>()->text, "x20");
  ASSERT_TRUE(dialog.Click("Content/BtnClose"));
  runtime.StepFrames(40, kFrame);
  // The count must be back at zero once the popup closes, or the same levels would still be
  // pending.
  EXPECT_EQ(Player().LevelUpNum, 0);
  EXPECT_EQ(UI::UIMod<ModMenu>::Ins()->TopGroup(), MainBoard::Group);
  EXPECT_FALSE(UI::UIQueue::Ins().IsProcessing) << "the queue moved on and is idle";
}

}  // namespace
}  // namespace GameClient
