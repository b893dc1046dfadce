// Every reward box of the composed game opens on one road: the task dialog's daily box, a small
// box of the shop, the victory dialog's video box and a box of the season pass, pressed in one
// session, each open the box opening, which shows exactly what its caller granted and leaves
// nothing waiting behind it.
#include <gtest/gtest.h>

#include <map>

#include "app/compose/GameSetup.h"
#include "battle/autoplay/AutoPlayer.h"
#include "battle/dialogs/result/GameWinDialog.h"
#include "battle/page/GameBoard.h"
#include "client/modules/HeroInfo.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/util/DateTimeExt.h"
#include "menu/settings/LanguageSwitch.h"
#include "menu/shop/BoxRules.h"
#include "menu/shop/ui/RewardBoxDialogs.h"
#include "menu/shop/ui/ShopDialogs.h"
#include "progression/commonpass/CommonPassModule.h"
#include "progression/commonpass/ui/PassScreens.h"
#include "progression/task/TaskModule.h"
#include "progression/task/ui/TaskScreens.h"
#include "tests/menu/support/ShopScreensFixture.h"
#include "tests/battle/autoplay/QuietAutoPlayer.h"

namespace GameClient::Testing {
namespace {

using UI::Testing::ScreenDriver;
using Ledger = std::map<std::string, int>;  // "item <type>" or "hero <id>": amount

class RewardBoxRoadTest : public ShopScreensFixture {
 protected:
  void SetUp() override {
    ShopScreensFixture::SetUp();
    setup.compose = WithHost(App::ComposeGame);
  }
  void TearDown() override {
    if (Framework::Localization::Language() != Framework::LanguageEnum::en) LanguageSwitch::Apply(Framework::LanguageEnum::en);
    ShopScreensFixture::TearDown();
  }
  // The pass running at `level` (its guides seen) and the task dialog open, as save members.
  static std::string PassAndTasks(int level) {
    const std::int64_t now = Framework::DateTimeExt::ToTimeStamp(Framework::DateTime::Now());
    return R"(,"ModTask":{"IsTaskUnlocked":1,"IsShowGuideUnlock":1},)"
           R"("CommonPass":{"IsPassUnlocked":1,"IsShowGuideDetail":1,"IsShowGuideGoldPass":1,"IsShowGuidePass":1,)"
           R"("CurPassState":1,"PassLevel":)" + std::to_string(level) + R"(,"EndTime":)" + std::to_string(now + 86400) + "}";
  }

  // What the player owns of everything a box grants: the bag's five currencies and keys and
  // every hero's pieces.
  Ledger Owned() {
    Ledger owned;
    for (int type = 1; type <= 5; ++type) owned["item " + std::to_string(type)] = Amount(static_cast<ItemType>(type));
    for (const auto& [id, info] : Game().HeroInfos) owned["hero " + std::to_string(id)] = info->PuzzleCount();
    return owned;
  }
  // What a shown list adds to the ledger.
  static Ledger Added(const RewardList& shown) {
    Ledger added;
    for (const RewardPtr& reward : shown) {
      const int type = static_cast<int>(reward->Type);
      if (type >= 1 && type <= 5) added["item " + std::to_string(type)] += reward->Num;
      if (const auto* hero = dynamic_cast<const RewardHero*>(reward.get())) added["hero " + std::to_string(hero->HeroID)] += reward->Num;
    }
    return added;
  }
  static Ledger Change(const Ledger& before, const Ledger& after) {
    Ledger change;
    for (const auto& [key, amount] : after) {
      const auto it = before.find(key);
      if (const int delta = amount - (it == before.end() ? 0 : it->second)) change[key] = delta;
    }
    return change;
  }

  // The opening on top, then its popup; continues it and returns what it showed. The queue is
  // empty while the opening runs and after it.
  RewardList Opening(RewardBoxType type, const std::string& picture) {
    Frames(3);
    RewardBoxDialog* opening = Top<RewardBoxDialog>();
    EXPECT_NE(opening, nullptr) << "no box opening for " << RewardBoxTypeName(type);
    if (!opening) return {};
    EXPECT_TRUE(Game().BoxRewardToShowList.empty()) << "the opening took its list";
    EXPECT_EQ(ScreenDriver(opening->gameObject()).Find("Content/ObjTxtTitle/TxtBoxName")->GetComponent<UI::Text>()->text,
              Framework::LocalizedUtil::T(std::string("BOX_TITLE_") + RewardBoxTypeName(type)));
    for (int i = 0; i < 200 && !Top<RewardGetDialog>(); ++i) Frames(1);
    RewardGetDialog* popup = Top<RewardGetDialog>();
    EXPECT_NE(popup, nullptr) << "the opening showed no rewards";
    if (!popup) return {};
    Frames(20);
    Screenshot(picture);
    const RewardList shown = popup->Rewards();
    EXPECT_TRUE(ScreenDriver(popup->gameObject()).Click("Content/BtnContinue"));
    Frames(90);  // both pages pop out
    EXPECT_EQ(Top<RewardBoxDialog>(), nullptr) << "continuing closes the opening too";
    EXPECT_TRUE(Game().BoxRewardToShowList.empty());
    return shown;
  }
};

TEST_F(RewardBoxRoadTest, TaskShopVictoryAndPassBoxesEachShowTheirOwnListAndLeaveNothingWaiting) {
  UseDesktopHost(HostAnswerMode::Confirm);
  ASSERT_TRUE(StartApp());
  BootShop(BagSave(0, 0, 1), PassAndTasks(5));
  ASSERT_EQ(Client::Ins()->Services.rewardBoxes, Client::Ins()->Shop);

  // 1. The task dialog's daily box after five claims.
  Client::Ins()->Task->DailyTaskCompleteCount = TaskModule::kDailyBoxClaims;
  ASSERT_TRUE(Home().Click("BottomMenu/BtnBattle"));
  Frames(10);
  ASSERT_TRUE(Home().Click("Main/MainView/SideLeft/BtnTask"));
  Frames(30);
  ASSERT_NE(TaskDialog::Shown(), nullptr);
  Ledger before = Owned();
  ASSERT_TRUE(ScreenDriver(TaskDialog::Shown()->gameObject()).Click("Content/Daily/BtnDailyBox"));
  RewardList shown = Opening(RewardBoxType::Task, "road_task_box");
  EXPECT_EQ(shown.size(), 3u) << "gold, diamonds and pieces of the Task box";
  EXPECT_EQ(Change(before, Owned()), Added(shown));
  ASSERT_TRUE(ScreenDriver(TaskDialog::Shown()->gameObject()).Click("Content/BtnClose"));
  Frames(40);

  // 2. A small box of the shop, paid with a key: its own pieces, not the task box's list.
  ASSERT_TRUE(Home().Click("BottomMenu/BtnShop"));
  Frames(3);
  ShopView::Ins()->MoveToBox();
  Frames(3);
  ASSERT_TRUE(Shop().Click("BasicGoods/SRBasicGoods/Viewport/Content/Boxes/BoxSmall/BtnKey"));
  Frames(30);
  auto* buy = Top<RewardBoxBuyDialog>();
  ASSERT_NE(buy, nullptr);
  before = Owned();
  ASSERT_TRUE(ScreenDriver(buy->gameObject()).Click("ObjBtnKey1"));
  shown = Opening(RewardBoxType::ShopSmall, "road_shop_box");
  ASSERT_FALSE(shown.empty());
  Ledger added = Added(shown);
  added["item 3"] -= 1;  // the bronze key it cost
  EXPECT_EQ(Change(before, Owned()), added);
  for (int i = 0; i < 10 && TopScreen() != MainBoard::Ins()->gameObject(); ++i) {
    UI::UIMod<ModMenu>::Ins()->Back(true);  // the box level's notice, if it came
    Frames(30);
  }

  // 3. The victory dialog's box, for a watched video.
  Game::GameWinDialog* win = Game::GameWinDialog::Show(1, false);
  ASSERT_NE(win, nullptr);
  Frames(40);
  before = Owned();
  ASSERT_TRUE(ScreenDriver(win->gameObject()).Click("Content/BtnReward"));
  for (int i = 0; i < 300 && !Top<RewardBoxDialog>(); ++i) Frames(1);  // the stand-in host answers from its thread
  ASSERT_NE(Top<RewardBoxDialog>(), nullptr) << "the video was not answered";
  shown = Opening(RewardBoxType::GameWin, "road_victory_box");
  EXPECT_EQ(Change(before, Owned()), Added(shown));
  EXPECT_FALSE(win->gameObject()->Find("Content/BtnReward")->ActiveSelf());
  UI::UIMod<ModMenu>::Ins()->Back(true);
  Frames(40);

  // 4. The box of the pass's fifth level (its free reward), levels 1 to 4 claimed.
  CommonPassModule& pass = *Client::Ins()->CommonPass;
  for (int level = 1; level <= 4; ++level) pass.GetCommonPassLevelInfo(pass.CurPassTheme, level)->IsCommonRewardGet = true;
  ASSERT_TRUE(Home().Click("BottomMenu/BtnBattle"));
  Frames(10);
  ASSERT_TRUE(Home().Click("Main/MainView/SideRight/BtnCommonPass"));
  Frames(10);
  ASSERT_NE(CommonPassBoard::Ins(), nullptr);
  before = Owned();
  ASSERT_TRUE(ScreenDriver(CommonPassBoard::Ins()->gameObject()).Click("ScrollReward/Viewport/Content/Level_5/RewardCommon/BtnGet"));
  shown = Opening(RewardBoxType::CommonNormal, "road_pass_box");
  EXPECT_EQ(Change(before, Owned()), Added(shown));
  EXPECT_TRUE(pass.GetCommonPassLevelInfo(pass.CurPassTheme, 5)->IsCommonRewardGet);
}

// The pass board's level for 30 diamonds with fewer: the shop's diamond shortage dialog over the
// board (drawn in the three languages), whose button leads to the shop's diamonds.
TEST_F(RewardBoxRoadTest, TooFewDiamondsForAPassLevelOpenTheShopsShortageDialogOverTheBoard) {
  UseDesktopHost(HostAnswerMode::Confirm);
  ASSERT_TRUE(StartApp());
  BootShop(BagSave(0, 12), PassAndTasks(3));
  ASSERT_TRUE(Home().Click("BottomMenu/BtnBattle"));
  Frames(10);
  for (Framework::LanguageEnum lang : {Framework::LanguageEnum::en, Framework::LanguageEnum::zh, Framework::LanguageEnum::zht}) {
    LanguageSwitch::Apply(lang);
    Frames(2);
    ASSERT_TRUE(Home().Click("Main/MainView/SideRight/BtnCommonPass"));
    Frames(10);
    ASSERT_NE(CommonPassBoard::Ins(), nullptr);
    ASSERT_TRUE(ScreenDriver(CommonPassBoard::Ins()->gameObject()).Click("Header/BtnUnlockLevel"));
    Frames(30);
    ResourceLackDialog* lack = Top<ResourceLackDialog>();
    ASSERT_NE(lack, nullptr) << "no shortage dialog over the board";
    EXPECT_TRUE(ScreenDriver(lack->gameObject()).Find("Content/ObjImgDiamond")->ActiveSelf());
    EXPECT_EQ(Top<CommonPassUnLockLevelDialog>(), nullptr);
    Screenshot(std::string("pass_shortage_") + (lang == Framework::LanguageEnum::en ? "en" : lang == Framework::LanguageEnum::zh ? "zh" : "zht"));
    if (lang != Framework::LanguageEnum::zht) {
      ASSERT_TRUE(ScreenDriver(lack->gameObject()).Click("Content/BtnClose"));
      Frames(30);
      ASSERT_TRUE(ScreenDriver(CommonPassBoard::Ins()->gameObject()).Click("Header/BtnClose"));
      Frames(30);
    } else {
      ASSERT_TRUE(ScreenDriver(lack->gameObject()).Click("Content/BtnShop"));
      Frames(30);
      EXPECT_EQ(CommonPassBoard::Ins(), nullptr) << "the shop is reached from the home page";
      ASSERT_NE(ShopView::Ins(), nullptr);
      EXPECT_TRUE(ShopView::Ins()->gameObject()->ActiveInHierarchy());
    }
  }
  EXPECT_EQ(Amount(ItemType::Diamond), 12) << "nothing spent";
  EXPECT_EQ(Client::Ins()->CommonPass->CurPassLevel, 3);
}

// The headless player answers a box opening over the home page as any other popup: the opening,
// then its rewards popup, and its run goes on from the home page.
TEST_F(RewardBoxRoadTest, TheHeadlessPlayerAnswersABoxOpeningOverTheHomePage) {
  ASSERT_TRUE(StartApp());
  BootShop(BagSave(0, 0, 1));
  const BoxRules::Opening opened = BoxRules::Open(*Client::Ins()->Shop, Game(), Bag(), 0);
  ASSERT_FALSE(opened.rewards.empty());
  Client::Ins()->Services.rewardBoxes->OpenRewardBox(RewardBoxType::ShopSmall, opened.rewards);
  Frames(2);
  ASSERT_NE(Top<RewardBoxDialog>(), nullptr);
  auto* player = Game::Testing::StartQuietAutoPlayer();
  Engine::GameObject* holder = player->gameObject();
  bool popupSeen = false;
  for (int i = 0; i < 600 && TopScreen() != MainBoard::Ins()->gameObject() && !Game::GameBoard::Ins(); ++i) {
    Frames(1);
    popupSeen = popupSeen || Top<RewardGetDialog>() != nullptr;
  }
  EXPECT_TRUE(popupSeen);
  EXPECT_TRUE(TopScreen() == MainBoard::Ins()->gameObject() || Game::GameBoard::Ins()) << "the player is stuck on a popup";
  EXPECT_TRUE(Game().BoxRewardToShowList.empty());
  EXPECT_FALSE(player->Done());
  Engine::GameObject::Destroy(holder);
  Frames(1);
}

}  // namespace
}  // namespace GameClient::Testing
