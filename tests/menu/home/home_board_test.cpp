// The home page in the real menu scene, pressed through the input routing: the first launch
// goes straight into the first battle, a later launch with a saved battle offers to resume it,
// the start button spends five stamina or says why not, a goal box pays once and is saved, the
// tabs switch, and a language switch redraws the visible texts.
#include <gtest/gtest.h>

#include "client/boot/MenuScene.h"
#include "client/boot/ModMenu.h"
#include "client/modules/HeroInfo.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/tips/CommonTip.h"
#include "menu/home/BattleStart.h"
#include "menu/home/MainBoard.h"
#include "menu/home/MainView.h"
#include "menu/settings/LanguageSwitch.h"
#include "tests/client/core/ClientTestFixture.h"
#include "tests/client/data/GameDataFiles.h"
#include "tests/engine/support/ScreenDriver.h"

namespace GameClient {
namespace {

// The battle page, as far as the home page sees it: a page named "UI/GameBoard".
class StandInBattle final : public UI::SingleUiBehaviour<StandInBattle> {};

class HomeBoardTest : public Testing::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    hostInit = R"({"Config":{},"LoginData":{"uid":"7"}})";
    setup.data = Testing::AuthoredDataText();
    UI::UIPrefabs::Register(BattleStart::kBattleScreen, [](Engine::GameObject* parent) {
      Engine::GameObject* page = Engine::GameObject::Create("StandInBattle", parent);
      page->AddComponent<StandInBattle>();
      return page;
    });
  }
  void TearDown() override {
    UI::UIPrefabs::Unregister(BattleStart::kBattleScreen);
    Framework::LanguageEnum lang = Framework::LanguageEnum::en;
    if (Framework::Localization::Language() != lang) LanguageSwitch::Apply(lang);
    ClientTest::TearDown();
  }
  // A returning player: the first battle was played (and, when asked, left unfinished).
  void SaveReturningPlayer(bool withSavedBattle) {
    store->files["SaveData"] = withSavedBattle ? R"({"ModGame":{"GuideIDs":[1],"GameData":{"Chapter":1}}})"
                                               : R"({"ModGame":{"GuideIDs":[1]}})";
  }
  void BootHome() {
    BuildMenuScene(setup, [] { MainBoard::Show(); });
    runtime.StepFrames(6, kFrame);
    ASSERT_TRUE(Client::IsInited());
    ASSERT_NE(MainBoard::Ins(), nullptr);
    runtime.StepFrames(70, kFrame);  // the page takes input after a second
  }
  UI::Testing::ScreenDriver Home() { return UI::Testing::ScreenDriver(MainBoard::Ins()->gameObject()); }
  GameModule& Game() { return *Client::Ins()->Game; }
  PlayerModule& Player() { return *Client::Ins()->Player; }
  std::string Label(const char* path) {
    Engine::GameObject* object = Home().Find(path);
    return object ? object->GetComponent<UI::Text>()->text : std::string();
  }
  std::string Toast() {
    UI::CommonTip* tip = UI::CommonTip::Ins();
    return tip && tip->Content ? tip->Content->text : std::string();
  }
  int Topmost() {  // groups above the home page
    int above = 0;
    auto* menu = UI::UIMod<ModMenu>::Ins();
    for (UI::UIGroupPtr top = menu->TopGroup(); top && top != menu->HomeGroup(); top = nullptr) ++above;
    return above;
  }
};

TEST_F(HomeBoardTest, TheFirstLaunchGoesStraightIntoTheFirstBattleForFree) {
  const int before = 30;
  BootHome();
  EXPECT_NE(StandInBattle::Ins(), nullptr) << "the battle opened by itself";
  EXPECT_EQ(Game().CurSelectChapterID, 1);
  EXPECT_EQ(Player().GetStamina(), before) << "the first battle costs nothing";
  EXPECT_TRUE(Game().CheckGuide(1)) << "the next launch is a returning player's";
}

TEST_F(HomeBoardTest, ALaterLaunchWithASavedBattleOffersToResumeIt) {
  SaveReturningPlayer(true);
  BootHome();
  EXPECT_EQ(StandInBattle::Ins(), nullptr) << "nothing opens before the player answers";
  UI::UIGroupPtr top = UI::UIMod<ModMenu>::Ins()->TopGroup();
  ASSERT_NE(top, MainBoard::Group);
  UI::Testing::ScreenDriver offer(top->Items.back().Instance.Get());
  const int stamina = Player().GetStamina();
  ASSERT_TRUE(offer.Click("Content/BtnResume"));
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
  ASSERT_TRUE(offer.Click("Content/BtnDecline"));
  runtime.StepFrames(40, kFrame);
  EXPECT_EQ(StandInBattle::Ins(), nullptr);
  EXPECT_FALSE(Game().SaveGameData.has_value());
  EXPECT_EQ(UI::UIMod<ModMenu>::Ins()->TopGroup(), MainBoard::Group);
  const Framework::JToken saved = Framework::JToken::Parse(store->files["SaveData"])["ModGame"];
  EXPECT_FALSE(saved["GameData"].IsObject()) << "the save no longer holds it";
}

TEST_F(HomeBoardTest, StartSpendsFiveStaminaAndSendsLevelStart) {
  SaveReturningPlayer(false);
  BootHome();
  Player().SetStamina(5, false);
  ASSERT_TRUE(Home().Click("Main/MainView/BtnStart"));
  runtime.StepFrames(2, kFrame);
  EXPECT_NE(StandInBattle::Ins(), nullptr);
  EXPECT_EQ(Player().GetStamina(), 0);
  EXPECT_EQ(Game().CurSelectChapterID, 1);
  EXPECT_EQ(Game().CurrentLevelNumberOfChallenges, 1) << "a try at the newest chapter";
  ASSERT_FALSE(analytics->events.empty());
  EXPECT_EQ(analytics->events.back(), "Level_Start");
}

TEST_F(HomeBoardTest, TooLittleStaminaOrTooFewHeroesRefuseWithTheirMessageAndSpendNothing) {
  SaveReturningPlayer(false);
  BootHome();
  Player().SetStamina(4, false);
  ASSERT_TRUE(Home().Click("Main/MainView/BtnStart"));
  runtime.StepFrames(2, kFrame);
  EXPECT_EQ(StandInBattle::Ins(), nullptr);
  EXPECT_EQ(Player().GetStamina(), 4);
  EXPECT_EQ(Toast(), "Not enough stamina: a battle costs 5");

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

  UI::Testing::ScreenDriver(dialog->gameObject()).Click("Content/BtnContinue");
  runtime.StepFrames(40, kFrame);
  EXPECT_EQ(UI::UIMod<ModMenu>::Ins()->TopGroup(), MainBoard::Group);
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
  for (const Case c : {Case{"BottomMenu/BtnHero", "Main/HeroView", "BottomMenu/BtnHero/Caption"},
                       Case{"BottomMenu/BtnShop", "Main/ShopView", "BottomMenu/BtnShop/Caption"},
                       Case{"BottomMenu/BtnBattle", "Main/MainView", "BottomMenu/BtnBattle/Caption"}}) {
    ASSERT_TRUE(Home().Click(c.button)) << c.button;
    runtime.StepFrames(1, kFrame);
    for (const char* view : {"Main/HeroView", "Main/ShopView", "Main/MainView"}) {
      EXPECT_EQ(Home().Find(view)->ActiveSelf(), std::string(view) == c.view) << c.button << " " << view;
    }
    EXPECT_TRUE(Home().Find(c.caption)->ActiveSelf()) << c.button;
  }
  ASSERT_TRUE(Home().Click("BottomMenu/BtnHero"));
  runtime.StepFrames(1, kFrame);
  EXPECT_EQ(Label("Main/HeroView/Hero0/TxtName"), "Archer");
}

TEST_F(HomeBoardTest, ALanguageSwitchRedrawsEveryVisibleText) {
  SaveReturningPlayer(false);
  BootHome();
  EXPECT_EQ(Label("Main/MainView/BtnStart/Label"), "Start");
  LanguageSwitch::Apply(Framework::LanguageEnum::zh);
  runtime.StepFrames(1, kFrame);
  EXPECT_EQ(Label("Main/MainView/BtnStart/Label"), "开始");
  EXPECT_EQ(Label("BottomMenu/BtnBattle/Caption"), "战斗");
  EXPECT_EQ(Label("Main/MainView/Picture/TxtMaxRecord"), "最高纪录：第0天");
  LanguageSwitch::Apply(Framework::LanguageEnum::zht);
  runtime.StepFrames(1, kFrame);
  EXPECT_EQ(Label("BottomMenu/BtnBattle/Caption"), "戰鬥");
  EXPECT_EQ(Label("Main/ShopView/Gold/TxtName"), "金幣") << "a hidden tab is redrawn too";
}

}  // namespace
}  // namespace GameClient
