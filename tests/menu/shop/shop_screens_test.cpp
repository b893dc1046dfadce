// The shop in the real home page: its tab and pages drawn headless (GAME_KEEP_SCREENSHOT=1 keeps
// the pictures), purchases through the stand-in store answering confirm, cancel and fail, the
// stamina shop and the shortage dialog's jump, and two box openings one after the other.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <thread>

#include "client/boot/MenuScene.h"
#include "client/boot/ModMenu.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "client/modules/HeroInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/dialog/UIQueue.h"
#include "framework/ui/stack/UIMod.h"
#include "menu/home/MainBoard.h"
#include "client/core/SUtility.h"
#include "menu/home/MainView.h"
#include "menu/shop/BoxRules.h"
#include "menu/shop/ShopRules.h"
#include "menu/shop/ui/GrowPackDialog.h"
#include "progression/commonpass/CommonPassModule.h"
#include "menu/shop/ui/RewardBoxDialogs.h"
#include "menu/shop/ui/ShopDialogs.h"
#include "menu/shop/ui/ShopView.h"
#include "tests/engine/support/ScreenDriver.h"
#include "tests/menu/support/ShopScreensFixture.h"

namespace GameClient::Testing {
namespace {

class ShopScreensTest : public ShopScreensFixture {};

TEST_F(ShopScreensTest, EveryPageOfTheShopIsDrawn) {
  // The tests that take pictures start the app first and boot the shop afterwards.
  ASSERT_TRUE(StartApp());
  BootShop(BagSave(5000, 2000, 2), ",\"ModShop\":{\"CurrentBoxLevel\":2}");
  Game().CompletedChapterCount = 3;
  Client::Ins()->CommonPass->IsPassUnlocked = true;
  // The chapters and the pass were changed after the boot, so the page has to be drawn again to
  // show what they unlock.
  ShopView::Ins()->Refresh();
  Frames(5);
  Screenshot("daily");
  ShopView::Ins()->MoveToBox();
  Frames(5);
  Screenshot("boxes");
  ShopView::Ins()->MoveToDiamond();
  Frames(5);
  Screenshot("diamonds");
  ShopView::Ins()->MoveToGold();
  Frames(5);
  Screenshot("gold");
  ASSERT_TRUE(Shop().Click("BtnPromotion"));
  Frames(5);
  EXPECT_FALSE(Shop().Find("BasicGoods")->ActiveSelf());
  EXPECT_FALSE(Client::Ins()->Shop->RedPoint) << "the promotion page clears the red dot";
  Screenshot("promotion");
}

// Follows two openings through the queue: the first is bought by clicking, the second is put in
// behind it from code. Each has to show its own rewards, and the level notice has to wait until
// both are done.
TEST_F(ShopScreensTest, ABoxOpeningIsDrawnAndTwoQueuedOpeningsShowOneAfterTheOther) {
  ASSERT_TRUE(StartApp());
  // The third number is the bronze keys: two of them, one for each opening.
  BootShop(BagSave(0, 0, 2));
  ShopView::Ins()->MoveToBox();
  Frames(3);
  // The box's key button does not open it yet; it leads to a buying dialog, whose own key button
  // pays.
  ASSERT_TRUE(Shop().Click("BasicGoods/SRBasicGoods/Viewport/Content/Boxes/BoxSmall/BtnKey"));
  Frames(30);
  auto* buy = Top<RewardBoxBuyDialog>();
  ASSERT_NE(buy, nullptr);
  ASSERT_TRUE(UI::Testing::ScreenDriver(buy->gameObject()).Click("ObjBtnKey1"));
  // A second box bought before the first opening's turn (as a battle's box would be queued).
  const BoxRules::Opening second = BoxRules::Open(*Client::Ins()->Shop, Game(), Bag(), 0);
  // With no gold or diamonds in the bag the box has to be paid with the second key. The rules
  // grant and pay at once and know nothing of pages, so the page is queued separately below.
  ASSERT_EQ(second.paid, BoxRules::Payment::Key);
  QueueBoxOpening(RewardBoxType::ShopSmall, second.rewards);
  // Both keys are gone before either opening has been seen: payment belongs to the purchase, not
  // to the page that shows it.
  EXPECT_EQ(Amount(ItemType::KeyBronze), 0);
  Frames(40);
  auto* first = Top<RewardBoxDialog>();
  ASSERT_NE(first, nullptr) << "the first opening";
  EXPECT_TRUE(Game().BoxRewardToShowList.empty()) << "each opening takes its list when it opens";
  Frames(50);
  Screenshot("box_opening");
  Frames(60);  // 1.7 s: its list shows
  auto* popup = Top<RewardGetDialog>();
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(popup->Rewards(), second.rewards) << "the first box's own list";
  // The queue moves on when the player leaves the reward list, so this click is what lets the
  // second opening appear.
  ASSERT_TRUE(UI::Testing::ScreenDriver(popup->gameObject()).Click("Content/BtnContinue"));
  Frames(60);
  ASSERT_NE(Top<RewardBoxDialog>(), nullptr) << "the second opening follows the first";
  Frames(120);
  ASSERT_NE(Top<RewardGetDialog>(), nullptr);
  // The second list comes out as it was queued, although the first opening ran in between.
  EXPECT_EQ(Top<RewardGetDialog>()->Rewards(), second.rewards);
  EXPECT_TRUE(Game().BoxRewardToShowList.empty());
  ASSERT_TRUE(UI::Testing::ScreenDriver(Top<RewardGetDialog>()->gameObject()).Click("Content/BtnContinue"));
  Frames(60);
  // 30 + 30 experience passed the first threshold of 50: back home, the level notice follows.
  EXPECT_EQ(Client::Ins()->Shop->CurrentBoxLevel, 1);
  ASSERT_NE(Top<RewardBoxUpDialog>(), nullptr);
  Screenshot("box_level_up");
}

TEST_F(ShopScreensTest, ThePaidPassTrackIsOfferedWhileThePassRunsAndItsGoldTrackIsNotBought) {
  BootShop(BagSave(0, 0));
  CommonPassModule& pass = *Client::Ins()->CommonPass;
  // The entry's visibility is worked out when the page is drawn, so each check redraws first.
  // Without that it would see the state from before the flags were changed.
  auto entry = [&] {
    ShopView::Ins()->Refresh();
    return Shop().Find("BasicGoods/SRBasicGoods/Viewport/Content/Boxes/ObjPass")->ActiveSelf();
  };
  pass.IsPassUnlocked = false;
  EXPECT_FALSE(entry());
  pass.IsPassUnlocked = true;
  pass.IsGoldPassUnlocked = false;
  // The entry needs both halves of the rule: the pass is running and its gold track is not yet
  // owned. The checks around this one turn off one half each.
  EXPECT_TRUE(entry());
  pass.IsGoldPassUnlocked = true;
  EXPECT_FALSE(entry());
}

TEST_F(ShopScreensTest, AnOpeningWithNothingToShowOrClosedTwiceCallsBackOnce) {
  BootShop(BagSave(0, 0));
  int calls = 0;
  // An empty reward list still has to open a page and call back, or whatever waits for the
  // callback would hang. The two closes without a frame between them act like a double tap.
  RewardBoxDialog* page = RewardBoxDialog::Show(RewardBoxType::GameWin, {}, [&] { ++calls; });
  ASSERT_NE(page, nullptr);
  page->OnClickClose();
  page->OnClickClose();
  // The frames are run before counting, so a second callback that came late would be seen too.
  Frames(120);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(TopScreen(), MainBoard::Ins()->gameObject());
}

// One answer of the store and whether it should end in a purchase.
struct StoreCase {
  const char* name;
  HostAnswerMode mode;
  bool bought;
};
// GoogleTest finds this by the type's namespace and prints the name in failure messages; without
// it, the case would be shown as raw bytes.
void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

// Joins the shop fixture with GetParam, so the same purchase runs once for each store answer.
class ShopStoreTest : public ShopScreensTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(ShopStoreTest, ADoubleDiamondPackGrantsItsGoodsOnceAndSavesOnceOrNothing) {
  // The host's answer is chosen before the boot, as in the starter bundle's test further down.
  UseDesktopHost(GetParam().mode);
  BootShop(BagSave(0, 0));
  // The product list arrives some time after the boot, and the store object itself may not be
  // there at first, hence the null check before the list is looked at.
  ASSERT_TRUE(WaitFor([] { return Client::Ins()->IAP && !Client::Ins()->IAP->Products.empty(); }));
  ShopView::Ins()->Refresh();
  ShopView::Ins()->MoveToDiamond();
  Frames(3);
  // Counted right before the click, so that saves made by the boot and by drawing the page do not
  // enter the difference.
  const std::size_t writes = SaveWrites();
  ASSERT_TRUE(Shop().Click("BasicGoods/SRBasicGoods/Viewport/Content/Diamonds/Diamond1/Btn"));
  Frames(20);
  const bool bought = GetParam().bought;
  // A confirmed purchase pays 120 diamonds and uses up the pack's one double turn, 1 to 0, in a
  // single save. After a cancel or a failure the diamonds, the turn and the save count are all as
  // before.
  EXPECT_EQ(Amount(ItemType::Diamond), bought ? 120 : 0);
  EXPECT_EQ(Client::Ins()->Shop->PurchaseRemainDoubleDiamond[0], bought ? 0 : 1);
  EXPECT_EQ(SaveWrites(), writes + (bought ? 1 : 0));
  auto* popup = Top<RewardGetDialog>();
  EXPECT_EQ(popup != nullptr, bought);
  // No popup is the right outcome for two of the three cases, so its content is looked at when
  // there is one.
  if (popup) {
    ASSERT_EQ(popup->Rewards().size(), 1u);
    EXPECT_EQ(popup->Rewards()[0]->Num, 120);
  }
}

// The last argument makes the case's name part of the test's name. GoogleTest wants these names
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Store, ShopStoreTest,
                         ::testing::Values(StoreCase{"Confirm", HostAnswerMode::Confirm, true},
                                           StoreCase{"Cancel", HostAnswerMode::Cancel, false},
                                           StoreCase{"Fail", HostAnswerMode::Fail, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopScreensTest, TheStaminaButtonOpensTheShopAndTooFewDiamondsLeadToTheDiamondPacks) {
  ASSERT_TRUE(StartApp());
  // Stamina costs 30 diamonds, so 29 is one short, the closest amount that must still be refused.
  BootShop(BagSave(0, 29));
  ASSERT_TRUE(Home().Click("TopMenu/Stamina/BtnAdd"));
  Frames(30);
  auto* stamina = Top<StaminaShopDialog>();
  ASSERT_NE(stamina, nullptr);
  Screenshot("stamina_shop");
  ASSERT_TRUE(UI::Testing::ScreenDriver(stamina->gameObject()).Click("BtnBuy"));
  Frames(30);
  auto* lack = Top<ResourceLackDialog>();
  ASSERT_NE(lack, nullptr);
  Screenshot("lack_diamonds");
  // A refused purchase leaves both sides alone: the diamonds are not taken and the day's three
  // purchases are still open.
  EXPECT_EQ(Amount(ItemType::Diamond), 29);
  EXPECT_EQ(Player().BuyStaminaLeftTimes, 3);
  ASSERT_TRUE(UI::Testing::ScreenDriver(lack->gameObject()).Click("BtnShop"));
  Frames(10);
  // The jump has to close the shortage dialog and the stamina shop beneath it, then change the
  // tab; a dialog left open would cover the packs it leads to.
  EXPECT_EQ(TopScreen(), MainBoard::Ins()->gameObject());
  EXPECT_EQ(MainBoard::Ins()->SelectedTab(), 0);
  // The page scrolled down (0 is its top) until the diamond packs' section starts in sight.
  auto* scroll = Shop().Find("BasicGoods/SRBasicGoods")->GetComponent<UI::ScrollRect>();
  EXPECT_GT(scroll->VerticalNormalizedPosition(), 0.05f) << "scrolled down from the daily cards";
  // Both rectangles are in world units with y growing downwards, so the section's top can be
  // compared with the view's without knowing the scroll offset.
  const Engine::Rect view = Shop().Find("BasicGoods/SRBasicGoods/Viewport")->GetComponent<UI::RectTransform>()->WorldRect();
  const Engine::Rect diamonds =
      Shop().Find("BasicGoods/SRBasicGoods/Viewport/Content/Diamonds")->GetComponent<UI::RectTransform>()->WorldRect();
  // One unit of slack allows for rounding in the scroll position.
  EXPECT_GE(diamonds.y, view.y - 1) << "the diamond packs' top is not above the view";
  EXPECT_LT(diamonds.y, view.y + view.h / 2) << "the diamond packs start in the upper half of the view";
}

TEST_F(ShopScreensTest, StaminaBoughtThreeTimesDisablesTheButton) {
  BootShop(BagSave(0, 200));
  // The dialog is opened anew for each purchase, and the reward popup is dismissed before the next
  // round so that Top finds that round's own popup.
  for (int i = 0; i < 3; ++i) {
    StaminaShopDialog* dialog = StaminaShopDialog::Show();
    Frames(30);
    ASSERT_TRUE(UI::Testing::ScreenDriver(dialog->gameObject()).Click("BtnBuy")) << i;
    Frames(30);
    auto* popup = Top<RewardGetDialog>();
    ASSERT_NE(popup, nullptr) << i;
    popup->OnClickContinue();
    Frames(30);
  }
  // Three purchases at 30 take 90 of the 200 diamonds.
  EXPECT_EQ(Amount(ItemType::Diamond), 110);
  StaminaShopDialog* dialog = StaminaShopDialog::Show();
  Frames(30);
  // The 110 diamonds left would pay for a fourth purchase, so it is the limit of three that
  // disables the button, not a lack of money.
  EXPECT_FALSE(UI::Testing::ScreenDriver(dialog->gameObject()).Find("BtnBuy")->GetComponent<UI::Button>()->IsInteractable());
  dialog->OnClickBtnBuy();  // even pressed from code: no fourth purchase
  EXPECT_EQ(Amount(ItemType::Diamond), 110);
}

}  // namespace
}  // namespace GameClient::Testing

namespace GameClient::Testing {
namespace {

TEST_F(ShopScreensTest, TheStarterBundleGrantsItsGoodsAndItsPiecesOnceAndLeavesThePage) {
  UseDesktopHost(HostAnswerMode::Confirm);
  BootShop(BagSave(0, 0));
  ASSERT_TRUE(WaitFor([] { return Client::Ins()->IAP && !Client::Ins()->IAP->Products.empty(); }));
  ASSERT_TRUE(Shop().Click("BtnPromotion"));
  Frames(3);
  // The hero may own pieces already, so the bundle's 20 are measured as a difference.
  const int pieces = Game().GetHeroInfo(200001)->PuzzleCount();
  ASSERT_TRUE(Shop().Click("PromotionGoods/SRPromotion/Viewport/Content/BundleStarter/BtnBuy"));
  Frames(20);
  EXPECT_EQ(Amount(ItemType::Gold), 500);
  EXPECT_EQ(Amount(ItemType::Diamond), 20);
  EXPECT_EQ(Amount(ItemType::KeyBronze), 2);
  EXPECT_EQ(Game().GetHeroInfo(200001)->PuzzleCount(), pieces + 20);
  // This flag is what keeps the bundle from being sold twice and what takes it off the page.
  EXPECT_TRUE(Client::Ins()->Shop->OtherBundlesWeatherBuy[ShopModule::kStarterBundle]);
  auto* popup = Top<RewardGetDialog>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Rewards().size(), 4u) << "500 gold, 20 diamonds, 2 keys and the pieces";
  // The page was redrawn by the purchase itself: the bundle is gone while the reward popup is
  // still open.
  EXPECT_FALSE(Shop().Find("PromotionGoods/SRPromotion/Viewport/Content/BundleStarter")->ActiveSelf());
}

}  // namespace
}  // namespace GameClient::Testing

namespace GameClient::Testing {
namespace {

// Walks the growth bundle from offered to expired on the battle tab. The side button is rebuilt by
// RefreshUI, while the open dialog watches the time on its own.
TEST_F(ShopScreensTest, TheBattleTabShowsTheGrowthBundleWhileItIsOnOfferAndItsButtonOpensItsDialog) {
  BootShop(BagSave(0, 0));
  Game().IsGrowPackUnlocked = true;
  // Has to be set before the tab is drawn. If the first timer still counted as unstarted, drawing
  // could start it and replace the 600 seconds set on the next line.
  Game().FirstSetUnlockGrowthBundle = true;  // its first timer ran already
  Client::Ins()->Shop->EndTimes[ShopModule::kGrowBundle] = SUtility::Stamp_NowDateTime() + 600;
  ASSERT_TRUE(Home().Click("BottomMenu/BtnBattle"));
  MainView::Ins()->RefreshUI();
  Frames(3);
  Engine::GameObject* button = MainView::Ins()->Side().Button("BtnGrowBundle");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(UI::Testing::ScreenDriver::Click(button));
  Frames(30);
  ASSERT_NE(Top<GrowPackDialog>(), nullptr);
  // An end time equal to now already counts as run out. The 90 frames give the open dialog time to
  // notice and close itself, with nothing clicked.
  Client::Ins()->Shop->EndTimes[ShopModule::kGrowBundle] = SUtility::Stamp_NowDateTime();
  Frames(90);
  EXPECT_EQ(Top<GrowPackDialog>(), nullptr) << "its time ran out";
  MainView::Ins()->RefreshUI();
  // The side menu gives null for a button it does not show, so the lookup doubles as the
  // visibility check.
  EXPECT_EQ(MainView::Ins()->Side().Button("BtnGrowBundle"), nullptr);
}

}  // namespace
}  // namespace GameClient::Testing

namespace GameClient::Testing {
namespace {

TEST_F(ShopScreensTest, ADailyCardBoughtThroughItsDialogIsMarkedSoldAndGivesItsPiecesOnce) {
  BootShop(BagSave(5000, 500));
  ShopModule& shop = *Client::Ins()->Shop;
  const int offer = 2;  // cell 3, sold for diamonds
  // The offers are drawn, so hero, price and piece count are taken from the shop instead of being
  // fixed here. Price and pieces held are read before the click, since the purchase changes what
  // they are compared with.
  const int hero = shop.DetailHeroIdList[offer];
  ASSERT_NE(Game().GetHeroInfo(hero), nullptr);
  const int pieces = Game().GetHeroInfo(hero)->PuzzleCount();
  const int price = shop.RefreshCostByCard[offer];
  // Offers count from 0 and the page's cells from 1, so offer 2 is Cell3. The click opens a
  // dialog; nothing is paid until its own button is pressed.
  ASSERT_TRUE(Shop().Click("BasicGoods/SRBasicGoods/Viewport/Content/Daily/Cell3/Btn"));
  Frames(30);
  auto* dialog = Top<HeroCardBuyDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(UI::Testing::ScreenDriver(dialog->gameObject()).Click("BtnBuy"));
  Frames(30);
  EXPECT_EQ(Amount(ItemType::Diamond), 500 - price);
  EXPECT_EQ(Game().GetHeroInfo(hero)->PuzzleCount(), pieces + shop.RefreshNumByCard[offer]);
  auto* popup = Top<RewardGetDialog>();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Rewards().size(), 1u);
  EXPECT_EQ(popup->Rewards()[0]->Type, RewardType::HeroPuzzle);
  popup->OnClickContinue();
  Frames(30);
  // A sold cell swaps its button for the sold mark, so the same offer cannot be pressed a second
  // time.
  EXPECT_TRUE(Shop().Find("BasicGoods/SRBasicGoods/Viewport/Content/Daily/Cell3/Buy")->ActiveSelf());
  EXPECT_FALSE(Shop().Find("BasicGoods/SRBasicGoods/Viewport/Content/Daily/Cell3/Btn")->ActiveSelf());
}

TEST_F(ShopScreensTest, TheDailyQuestionMarkExplainsTheOffersWithTheDaysRefreshPrices) {
  ASSERT_TRUE(StartApp());
  BootShop(BagSave(0, 0, 0));
  ASSERT_TRUE(Shop().Click("BasicGoods/SRBasicGoods/Viewport/Content/Daily/BtnDailyDetail"));
  Frames(30);
  auto* detail = Top<RewardDailyDetailDialog>();
  ASSERT_NE(detail, nullptr);
  UI::Testing::ScreenDriver dialog(detail->gameObject());
  // The prices looked for are the three steps that RefreshPrice returns, so the explanation has to
  // agree with what a refresh really costs.
  const std::string body = dialog.Find("Content/TxtDetail")->GetComponent<UI::Text>()->text;
  for (const char* price : {"30", "50", "100"}) EXPECT_NE(body.find(price), std::string::npos) << price;
  Screenshot("daily_detail");
  ASSERT_TRUE(dialog.Click("Content/BtnOk"));
  // The dialog needs some frames to close; checked at once, it could still be on top.
  Frames(40);
  EXPECT_EQ(Top<RewardDailyDetailDialog>(), nullptr);
  EXPECT_EQ(TopScreen(), MainBoard::Ins()->gameObject());
}

// Checks the arrow that tells the player a hero has enough pieces: when it shows, that it moves,
// and that redrawing the page in the middle of a hop does not shift its resting place.
TEST_F(ShopScreensTest, ADailyCardWithEnoughPiecesHopsItsArrowAndComesBackToRestAfterARedrawMidJump) {
  BootShop(BagSave(0, 0, 0));
  ShopModule& shop = *Client::Ins()->Shop;
  HeroInfo* ready = Game().GetHeroInfo(shop.DetailHeroIdList[0]);
  HeroInfo* short_ = Game().GetHeroInfo(shop.DetailHeroIdList[2]);
  ASSERT_NE(ready, nullptr);
  ASSERT_NE(short_, nullptr);
  // A gold cell and a diamond cell may hold the same hero. The pieces given below would then count
  // for both cells, and the second one would no longer be an independent check.
  ASSERT_NE(ready, short_);
  // Exactly the needed number is given, the smallest that has to show the arrow.
  ready->SetPuzzleCount(ShopRules::PieceNeed(Game(), *ready));
  ShopView::Ins()->Refresh();
  Frames(2);
  const std::string cell = "BasicGoods/SRBasicGoods/Viewport/Content/Daily/Cell";
  Engine::GameObject* arrow = Shop().Find(cell + "1/ObjImgUpgrade");
  ASSERT_TRUE(arrow->ActiveSelf());
  // The second hero's pieces are left as the boot gave them, so the expected state is computed by
  // the same rule instead of being assumed hidden.
  EXPECT_EQ(Shop().Find(cell + "3/ObjImgUpgrade")->ActiveSelf(),
            short_->PuzzleCount() >= ShopRules::PieceNeed(Game(), *short_));
  auto rest = [&] { return arrow->GetComponent<UI::RectTransform>()->anchoredPosition.y; };
  const float atRest = 316;  // its place beside the bar
  float highest = rest();
  // Upwards means a smaller y. The smallest of four frames is kept because no single frame is sure
  // to catch the hop, and stopping this early leaves it unfinished for the redraw.
  for (int i = 0; i < 4; ++i) {
    Frames(1);
    highest = std::min(highest, rest());
  }
  EXPECT_LT(highest, atRest - 5) << "the arrow hops up";
  ShopView::Ins()->Refresh();  // a redraw mid-hop starts it again from rest
  // Long enough for the restarted hop to end. If the redraw took the height in mid-hop as the
  // place of rest, the arrow would settle above 316 and climb further with each redraw.
  Frames(60);
  EXPECT_FLOAT_EQ(rest(), atRest);
}

}  // namespace
}  // namespace GameClient::Testing
