/*
 * Builds the basic shop page once as a tall column of four sections (daily cards, reward boxes,
 * diamonds, gold) and then redraws them from the state in ShopModule. Build creates the widgets
 * and stores the cells; the Refresh methods look children up by name and change text, icons and
 * visibility, so Build has to run first. In the daily, diamond and gold grids cell 0 is the free
 * offer paid for with a video, and a paid offer n sits in cell n + 1. Clicks go to ShopActions, to
 * a purchase dialog or to the store, and the video callbacks find the page again through
 * ShopView::Ins() before redrawing it.
 */
#include "menu/shop/ui/ShopBasicPage.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "client/utility/Utility.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LocalizedUtil.h"
#include "menu/shop/BoxRules.h"
#include "menu/shop/ShopActions.h"
#include "menu/shop/ShopModule.h"
#include "menu/shop/ShopRules.h"
#include "menu/shop/ui/DailyOfferCard.h"
#include "menu/shop/ui/RewardBoxDialogs.h"
#include "menu/shop/ui/ShopDialogs.h"
#include "menu/shop/ui/ShopView.h"
#include "menu/shop/ui/ShopWidgets.h"
#include "platform/analytics/StatEvent.h"
#include "platform/iap/IAPModule.h"
#include "progression/commonpass/CommonPassModule.h"
#include "progression/commonpass/ui/PassScreens.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;
namespace F = UI::Factory;

// All layout numbers share one space in which y grows downward. A section is kPageWidth - 28 =
// 1024 wide, which leaves 14 on each side.
constexpr float kPageWidth = 1052;
constexpr float kCellW = 320, kCellH = 460, kCellGap = 22;
// Has to cover both card rows: the second row starts at 170 + 460 + 22 = 652 and ends at 1112,
// which is exactly this height.
constexpr float kDailyH = 130 + 2 * kCellH + kCellGap + 40;
constexpr float kBoxesH = 780;
// Three rows at a pitch of 300, starting at 130 with cards 280 high, end at 1010 and leave 40 of
// the 1050 below them.
constexpr float kDiamondH = 110 + 3 * 300 + 40;
constexpr float kGoldH = 110 + 320 + 60;
// Diamonds by pack, before doubling. The price table below is indexed by cell instead, so pack 0
// (60 diamonds) goes with entry 1, "1.99". A new pack needs an entry in both.
constexpr int kDiamondCount[8] = {60, 150, 500, 1000, 1500, 2500, 5500, 12000};
constexpr const char* kDiamondPrice[9] = {"", "1.99", "3.99", "9.99", "15.99", "21.99", "33.99", "68.99", "128.99"};
const char* const kBoxNames[3] = {"BoxSmall", "BoxMiddle", "BoxBig"};

// These three look the object up on each call instead of keeping a pointer. The result can be
// null, and the methods below return early in that case.
Client* C() { return Client::Ins(); }
ShopModule* Shop() { return Client::Need<ShopModule>(); }
GameModule* Game() { return Client::Need<GameModule>(); }

// Counts as 0 when the bag module is missing or holds no entry for the item, so callers need no
// null check.
int Owned(ItemType type) {
  BagModule* bag = Client::Need<BagModule>();
  BagItemInfo* item = bag ? bag->AcquireItemInfo(type) : nullptr;
  return item ? item->Amount : 0;
}

// Columns start at 12, 354 and 696; the last one ends at 1016, inside the 1024 wide section.
float CellX(int column) { return 12 + column * (kCellW + kCellGap); }

// Returns the panel, and the callers place their widgets relative to it. The header is centred (40
// + 944 + 40 = 1024) and rises 20 above the panel, into the 30 gap that Build leaves between
// sections. The path "Header/TxtTitle" is also used by RefreshTexts, so both have to change
// together.
Engine::GameObject* Section(Engine::GameObject* content, const std::string& name, float y, float h,
                            const std::string& title) {
  Engine::GameObject* section = ShopUi::Box(content, name, 14, y, kPageWidth - 28, h, F::kPanel);
  Engine::GameObject* header = ShopUi::Box(section, "Header", 40, -20, kPageWidth - 108, 100, F::kPanelWood);
  UI::Text* caption = ShopUi::Label(header, "TxtTitle", title, 46, 0, 0, kPageWidth - 108, 94,
                                    UI::Text::Anchor::MiddleCenter, ShopUi::kLight);
  caption->bold = true;
  caption->outlineWidth = 3;
  caption->outlineColor = ShopUi::kInk;
  return section;
}

// Sends the general ad click first and then the one for the button. It suits events without
// parameters; the free diamond and free gold handlers send theirs directly because they add the
// remaining count.
void ReportVideoClick(const StatEvent& event) {
  StatEvent::Ad_Reward_Any_Click.Trigger("local", "ShopView");
  event.Trigger();
}

}  // namespace

// Stacks the sections with a running y, so a changed section height moves everything below it.
// With the present heights they start at 20, 1162, 1972 and 3052. Dynamic labels are left empty
// here and get their text from Refresh and RefreshClock.
void ShopBasicPage::Build(Engine::GameObject* content) {
  content_ = content;
  float y = 20;
  BuildDaily(Section(content, "Daily", y, kDailyH, T("UI_SHOP_DAILY_TITLE")));
  y += kDailyH + 30;
  boxSection_ = Section(content, "Boxes", y, kBoxesH, T("UI_SHOP_BOX_TITLE"));
  BuildBoxes(boxSection_);
  y += kBoxesH + 30;
  diamondSection_ = Section(content, "Diamonds", y, kDiamondH, T("SHOP_UI_DIAMOND"));
  BuildDiamonds(diamondSection_);
  y += kDiamondH + 30;
  BuildGold(Section(content, "Gold", y, kGoldH, T("SHOP_UI_GOLD")));
  y += kGoldH + 40;
  // The content takes its height from the final y, here 3052 + 490 + 40 = 3582. Without this the
  // height would not follow the sections when one of them grows.
  content->GetComponent<UI::RectTransform>()->sizeDelta.y = y;
}

// Translates the section titles again, which Refresh does not touch. The names in the list must
// equal those given to Section in Build, since they form the lookup path.
void ShopBasicPage::RefreshTexts() {
  for (auto [section, key] : {std::pair{"Daily", "UI_SHOP_DAILY_TITLE"}, std::pair{"Boxes", "UI_SHOP_BOX_TITLE"},
                              std::pair{"Diamonds", "SHOP_UI_DIAMOND"}, std::pair{"Gold", "SHOP_UI_GOLD"}}) {
    ShopUi::SetText(content_, std::string(section) + "/Header/TxtTitle", T(key));
  }
}

void ShopBasicPage::Refresh() {
  RefreshDaily();
  RefreshBoxes();
  RefreshDiamonds();
  RefreshGold();
}

// Separate from Refresh so that the countdown can be updated without redrawing the cards. The null
// check lets it run before Build has created the label.
void ShopBasicPage::RefreshClock() {
  if (txtDailyTime_) txtDailyTime_->text = SUtility::Kit_FormatHMS(static_cast<float>(SUtility::GetRemainTimeToTomorrow()));
}

// ---- daily hero cards --------------------------------------------------------------------------

void ShopBasicPage::BuildDaily(Engine::GameObject* section) {
  txtDailyTime_ = ShopUi::Label(section, "TxtDailyTime", "", 34, 40, 90, 300, 50, UI::Text::Anchor::MiddleLeft);
  ShopUi::Btn(section, "BtnDailyDetail", "?", F::kButtonBlue, 420, 86, 80, 70, [] { RewardDailyDetailDialog::Show(); });
  ShopUi::Btn(section, "BtnAdvRefresh", "", F::kButtonYellow, 560, 86, 440, 70, [this] { OnBtnAdvRefreshDailyItem(); },
              "Atlas/Home/Video");
  // Shares its place with the video refresh button above; RefreshDaily shows one of the two,
  // depending on whether free refreshes are left.
  ShopUi::Btn(section, "BtnDiamondRefresh", "", F::kButtonBlue, 560, 86, 440, 70,
              [this] { OnBtnDiamondRefreshDailyItem(); }, "Atlas/RewardIcon/Diamond");
  // Three cards to a row: cell 4 is column 1, row 1, so it lands at x 354, top 652. Each card gets
  // both a buy button and a sold picture over nearly the same area, and RefreshDaily switches
  // between them by the cell's bought flag.
  for (int cell = 0; cell < ShopModule::CAPCITY_DEILYFLAG; ++cell) {
    const float x = CellX(cell % 3), top = 170 + (cell / 3) * (kCellH + kCellGap);
    Engine::GameObject* card = ShopUi::Box(section, "Cell" + std::to_string(cell), x, top, kCellW, kCellH);
    DailyOfferCard::Build(card, DailyOfferCard::kCellArrow);
    ShopUi::Btn(card, "Btn", "", F::kButtonGreen, 20, 382, 280, 76, [this, cell] { OnBtnBuyCardClick(cell); },
                cell == 0 ? "Atlas/Home/Video" : "Atlas/RewardIcon/Gold");
    ShopUi::Picture(card, "Buy", "Atlas/Shop/Sold", 40, 370, 240, 100);
    ShopUi::Label(ShopUi::Find(card, "Buy"), "TxtSold", T("UI_SHOP_SOLD"), 40, 0, 10, 240, 80, UI::Text::Anchor::MiddleCenter,
                  ShopUi::kLight)->bold = true;
    dailyCells_[cell] = card;
  }
}

void ShopBasicPage::RefreshDaily() {
  ShopModule* shop = Shop();
  GameModule* game = Game();
  if (!shop || !game) return;
  // Has to come before any drawing, because the code below reads prices and flags that belong to
  // the current offers.
  if (shop->AutoRefreshDaily) ShopActions::RedrawDailyOffers(view_.Random());
  Engine::GameObject* section = dailyCells_[0]->Parent();
  const bool free = shop->FreeRefreshDailyCard > 0;
  ShopUi::Show(section, "BtnAdvRefresh", free);
  ShopUi::Show(section, "BtnDiamondRefresh", !free);
  ShopUi::SetText(section, "BtnAdvRefresh/Label", T("UI_SHOP_REFRESH_FREE", shop->FreeRefreshDailyCard));
  ShopUi::SetText(section, "BtnDiamondRefresh/Label",
                  T("UI_SHOP_REFRESH_PAID", ShopRules::RefreshPrice(shop->RefreshCostDiamondTimes)));
  // The free cell.
  Engine::GameObject* freeCell = dailyCells_[0];
  ShopUi::Find(freeCell, "ImgBG")->GetComponent<UI::Image>()->SetSprite("Atlas/Shop/Card_2");
  ShopUi::Find(freeCell, "ImgHero")->GetComponent<UI::Image>()->SetSprite(shop->DailyIsDiamond ? "Atlas/Shop/Diamond_2"
                                                                                        : "Atlas/Shop/Gold_1");
  ShopUi::SetText(freeCell, "TxtTitle", T(shop->DailyIsDiamond ? "SHOP_UI_DIAMOND" : "SHOP_UI_GOLD"));
  // These amounts are literal text and not read from the claim. If the reward of the free cell
  // changes in ShopActions, this line has to follow.
  ShopUi::SetText(freeCell, "TxtNum", shop->DailyIsDiamond ? "x10" : "x250");
  ShopUi::SetText(freeCell, "Btn/Label", T("UI_SHOP_FREE"));
  ShopUi::Show(freeCell, "ImgProgress", false);
  // The five offers.
  for (int offer = 0; offer < ShopModule::CAPCITY_DEILYCOSTCARD; ++offer) {
    // Offers count from 0 but cell 0 is the free one, so offer 2 is drawn in cell 3.
    // RefreshCostByCard is indexed by offer, while DetailBuyCardFlag further down is indexed by
    // cell.
    Engine::GameObject* card = dailyCells_[offer + 1];
    const bool offered = DailyOfferCard::Draw(card, offer);
    // Set in both directions on each pass, so a button disabled for an empty offer works again
    // once a later redraw fills it.
    if (auto* button = ShopUi::Find(card, "Btn")->GetComponent<UI::Button>()) button->SetInteractable(offered);
    if (!offered) {
      ShopUi::SetText(card, "Btn/Label", "-");
      continue;
    }
    const bool gold = ShopRules::CurrencyOf(offer) == ShopRules::Currency::Gold;
    ShopUi::Find(card, "Btn/Icon")->GetComponent<UI::Image>()->SetSprite(gold ? "Atlas/RewardIcon/Gold" : "Atlas/RewardIcon/Diamond");
    ShopUi::SetText(card, "Btn/Label", std::to_string(shop->RefreshCostByCard[offer]));
  }
  // Covers the free cell as well, which is why it is a loop of its own. It also runs for cells the
  // offer loop left early with "-".
  for (int cell = 0; cell < ShopModule::CAPCITY_DEILYFLAG; ++cell) {
    ShopUi::Show(dailyCells_[cell], "Btn", !shop->DetailBuyCardFlag[cell]);
    ShopUi::Show(dailyCells_[cell], "Buy", shop->DetailBuyCardFlag[cell]);
    ShopUi::SetText(dailyCells_[cell], "Buy/TxtSold", T("UI_SHOP_SOLD"));
  }
}

// Ignores a cell that is out of range or already bought. A paid cell only opens its dialog, with
// the index turned back into an offer: cell 3 opens offer 2.
void ShopBasicPage::OnBtnBuyCardClick(int cell) {
  ShopModule* shop = Shop();
  if (!shop || cell < 0 || cell >= ShopModule::CAPCITY_DEILYFLAG || shop->DetailBuyCardFlag[cell]) return;
  if (cell >= 1) {
    HeroCardBuyDialog::Show(cell - 1);
    return;
  }
  ReportVideoClick(StatEvent::Ad_Reward_Rewards_Click);
  // Captures nothing, because the page may be gone when the video ends. The reward is claimed
  // either way; the redraw happens if a shop view exists at that moment.
  Utility::Ads_ShowVideo([] {
    StatEvent::Ad_Reward_Rewards_Finish.Trigger();
    const ShopActions::Result claimed = ShopActions::ClaimFreeCell();
    if (claimed.ok()) RewardGetDialog::Show(claimed.rewards);
    if (ShopView* view = ShopView::Ins()) view->BasicPage().RefreshDaily();
  });
}

void ShopBasicPage::OnBtnAdvRefreshDailyItem() {
  ShopModule* shop = Shop();
  if (!shop || shop->FreeRefreshDailyCard <= 0) return;
  ReportVideoClick(StatEvent::Ad_Reward_Rewards_Refresh_Click);
  Utility::Ads_ShowVideo([] {
    StatEvent::Ad_Reward_Rewards_Refresh_Finish.Trigger();
    // Looked up before the refresh, not after it as in the claim callbacks, because the redraw
    // draws its random numbers from the view.
    ShopView* view = ShopView::Ins();
    if (!view) return;
    if (ShopActions::RefreshByVideo(view->Random()).ok()) view->BasicPage().RefreshDaily();
  });
}

void ShopBasicPage::OnBtnDiamondRefreshDailyItem() {
  const ShopActions::Result refreshed = ShopActions::RefreshByDiamonds(view_.Random());
  // Too few diamonds opens the lack dialog and leaves the cards as they are. Any other status
  // falls through to a redraw.
  if (refreshed.status == ShopActions::Status::Short) {
    ResourceLackDialog::Show(true, false);
    return;
  }
  RefreshDaily();
}

// ---- reward boxes ------------------------------------------------------------------------------

void ShopBasicPage::BuildBoxes(Engine::GameObject* section) {
  ShopUi::Label(section, "TxtBoxLevel", "", 40, 40, 96, 200, 60, UI::Text::Anchor::MiddleLeft)->bold = true;
  ShopUi::Bar(section, "ImgProgressLevel", 220, 106, 560, 42);
  ShopUi::Btn(section, "BtnBoxRewards", T("UI_SHOP_BOX_LEVELS"), F::kButtonYellow, 800, 92, 200, 70,
              [] { RewardBoxIntroDialog::Show(); });
  // The entry to the paid pass track while the pass runs and its gold track is not bought.
  ShopUi::Btn(section, "ObjPass", "", F::kButtonGreen, 120, 630, kPageWidth - 268, 110, [] { OpenGoldPassPurchase(); },
              "Atlas/Battle/IconPass");
  // The key and diamond buttons take the same place and the same handler; RefreshBoxes shows the
  // one that applies. Terms is dereferenced unchecked, so it must return an entry for each index
  // below kBoxes, and kBoxNames needs a name for each.
  for (int box = 0; box < BoxRules::kBoxes; ++box) {
    const BoxRules::BoxTerms& terms = *BoxRules::Terms(box);
    Engine::GameObject* cell = ShopUi::Box(section, kBoxNames[box], CellX(box), 180, kCellW, 430);
    const std::string type = box == 0 ? "ShopSmall" : box == 1 ? "ShopMiddle" : "ShopBig";
    ShopUi::Picture(cell, "ImgBox", "Atlas/Box/" + type, 30, 0, 260, 260);
    ShopUi::Label(cell, "TxtName", T(terms.titleKey), 30, 0, 262, kCellW, 50)->bold = true;
    ShopUi::Btn(cell, "BtnDiamond", std::to_string(terms.cost), F::kButtonBlue, 20, 330, 280, 80,
                [this, box] { OnBtnBuyBoxClick(box); }, "Atlas/RewardIcon/Diamond");
    ShopUi::Btn(cell, "BtnKey", "", F::kButtonGreen, 20, 330, 280, 80, [this, box] { OnBtnBuyBoxClick(box); },
                "Atlas/RewardIcon/" + std::string(box == 0 ? "KeyBronze" : box == 1 ? "KeyGold" : "KeyMaster"));
    boxes_[box] = cell;
  }
}

void ShopBasicPage::RefreshBoxes() {
  ShopModule* shop = Shop();
  GameModule* game = Game();
  if (!shop || !game) return;
  for (int box = 0; box < BoxRules::kBoxes; ++box) {
    const int keys = Owned(BoxRules::Terms(box)->key);
    // One key is enough to switch the button: with 3 keys it reads "3/1", and with none the
    // diamond price shows instead.
    ShopUi::Show(boxes_[box], "BtnKey", keys > 0);
    ShopUi::Show(boxes_[box], "BtnDiamond", keys <= 0);
    ShopUi::SetText(boxes_[box], "BtnKey/Label", std::to_string(keys) + "/1");
    ShopUi::SetText(boxes_[box], "TxtName", T(BoxRules::Terms(box)->titleKey));
  }
  // The big box is offered while the rare hero pool has entries. Its place stays empty otherwise,
  // as the boxes have fixed positions.
  boxes_[2]->SetActive(!game->RareHeroPool().empty());
  CommonPassModule* pass = Client::Need<CommonPassModule>();
  const bool passOffer = pass && pass->IsPassUnlocked && !pass->IsGoldPassUnlocked;
  ShopUi::Show(boxes_[0]->Parent(), "ObjPass", passOffer);
  if (passOffer) {
    ShopUi::SetText(boxes_[0]->Parent(), "ObjPass/Label",
                    T("UI_COMMON_PASS_THEME_TITLE_" + std::to_string(static_cast<int>(pass->CurPassTheme))));
  }
  Engine::GameObject* section = boxes_[0]->Parent();
  ShopUi::SetText(section, "BtnBoxRewards/Label", T("UI_SHOP_BOX_LEVELS"));
  // The level is stored from 0 and shown from 1, so a stored 0 reads "Lv.1".
  ShopUi::SetText(section, "TxtBoxLevel", "Lv." + std::to_string(shop->CurrentBoxLevel + 1));
  const int need = shop->BoxLevelNeed();
  ShopUi::SetText(section, "ImgProgressLevel/TxtValue", std::to_string(shop->CurrentBoxLevelEX) + "/" + std::to_string(need));
  // Progress 15 of 60 fills 0.25 of the bar. The cast avoids integer division, the cap holds the
  // fill at 1 when progress exceeds the need, and a need of 0 or less shows a full bar instead of
  // dividing by it.
  ShopUi::Find(section, "ImgProgressLevel/Fill")->GetComponent<UI::Image>()->fillAmount =
      need > 0 ? std::min(1.0f, static_cast<float>(shop->CurrentBoxLevelEX) / need) : 1.0f;
}

// Reached from both the key and the diamond button; it spends nothing itself. The clicked box is
// stored before the dialog opens, so code that runs during Show already sees it.
void ShopBasicPage::OnBtnBuyBoxClick(int box) {
  if (!BoxRules::Terms(box)) return;
  view_.CurrentClickBox = box;
  RewardBoxBuyDialog::Show(box);
}

// ---- diamonds ----------------------------------------------------------------------------------

void ShopBasicPage::BuildDiamonds(Engine::GameObject* section) {
  for (int cell = 0; cell < 9; ++cell) {
    const float x = CellX(cell % 3), top = 130 + (cell / 3) * 300;
    Engine::GameObject* item = ShopUi::Box(section, "Diamond" + std::to_string(cell), x, top, kCellW, 280, "Atlas/Common/ListItem");
    ShopUi::Picture(item, "ImgCard", "Atlas/Shop/Diamond_" + std::to_string(cell), 90, 10, 140, 140);
    ShopUi::Label(item, "TxtSingleNum", "", 40, 0, 150, kCellW, 50)->bold = true;
    Engine::GameObject* remain = ShopUi::Box(item, "ObjRemain", 0, 0, 200, 50, F::kButtonRed);
    ShopUi::Label(remain, "TxtRemainNum", "", 26, 0, 0, 200, 50, UI::Text::Anchor::MiddleCenter, ShopUi::kLight);
    ShopUi::Btn(item, "Btn", "", cell == 0 ? F::kButtonYellow : F::kButtonGreen, 30, 200, 260, 70,
                [this, cell] { OnBtnBuyGemGoodsClick(cell); }, cell == 0 ? "Atlas/Home/Video" : "");
    diamondCells_[cell] = item;
  }
}

void ShopBasicPage::RefreshDiamonds() {
  ShopModule* shop = Shop();
  Client* client = C();
  if (!shop || !client) return;
  // Hides the free card when its claims are used up. The packs do not move up, since each position
  // comes from the cell index.
  diamondCells_[0]->SetActive(shop->FreeDiamondTimes > 0);
  ShopUi::SetText(diamondCells_[0], "TxtSingleNum", "6");
  ShopUi::SetText(diamondCells_[0], "Btn/Label", T("UI_SHOP_FREE_LEFT", shop->FreeDiamondTimes));
  ShopUi::Show(diamondCells_[0], "ObjRemain", false);
  IAPModule* iap = client->IAP;
  for (int pack = 0; pack < ShopModule::kDiamondPacks; ++pack) {
    Engine::GameObject* item = diamondCells_[pack + 1];
    // While double purchases remain, a pack switches product type, amount and badge together: pack
    // 0 shows 120 instead of 60. The click handler repeats this test and must stay in step, or the
    // card would show one product and sell another.
    const bool twice = shop->PurchaseRemainDoubleDiamond[pack] > 0;
    IAPProduct* product = iap ? iap->ProductAt(twice ? ProductType::DiamondDouble : ProductType::Diamond, pack) : nullptr;
    // A pack without a matching store product is hidden as a whole.
    item->SetActive(product != nullptr);
    ShopUi::SetText(item, "TxtSingleNum", std::to_string(twice ? 2 * kDiamondCount[pack] : kDiamondCount[pack]));
    ShopUi::Show(item, "ObjRemain", twice);
    ShopUi::SetText(item, "ObjRemain/TxtRemainNum", T("SHOP_UI_REMAIN", shop->PurchaseRemainDoubleDiamond[pack]));
    ShopUi::SetText(item, "Btn/Label", product ? product->LocalPrice() : std::string("$ ") + kDiamondPrice[pack + 1]);
  }
}

void ShopBasicPage::OnBtnBuyGemGoodsClick(int cell) {
  ShopModule* shop = Shop();
  Client* client = C();
  // The upper bound is inclusive because the packs occupy cells 1 to kDiamondPacks, after the free
  // cell.
  if (!shop || !client || cell < 0 || cell > ShopModule::kDiamondPacks) return;
  if (cell == 0) {
    if (shop->FreeDiamondTimes <= 0) return;
    StatEvent::Ad_Reward_Any_Click.Trigger("local", "ShopView");
    // Sends the number of free claims left before this one is taken.
    StatEvent::Ad_Reward_Diamond_Click.Trigger("ad_reward_diamond_level_id", shop->FreeDiamondTimes);
    Utility::Ads_ShowVideo([] {
      StatEvent::Ad_Reward_Diamond_Finish.Trigger();
      const ShopActions::Result claimed = ShopActions::ClaimFreeDiamonds();
      if (claimed.ok()) RewardGetDialog::Show(claimed.rewards);
      if (ShopView* view = ShopView::Ins()) view->BasicPage().RefreshDiamonds();
    });
    return;
  }
  const int pack = cell - 1;
  const bool twice = shop->PurchaseRemainDoubleDiamond[pack] > 0;
  IAPProduct* product = client->IAP ? client->IAP->ProductAt(twice ? ProductType::DiamondDouble : ProductType::Diamond, pack) : nullptr;
  // Event names count packs from 1: cell 3 is pack 2 and gives "Diamond_Pack_3_Buy_Click" and
  // "level_diamond_pack_3_buy_id".
  const std::string n = std::to_string(pack + 1);
  const std::string family = twice ? "Double_Diamond_Pack_" : "Diamond_Pack_";
  const std::string key = std::string(twice ? "level_double_diamond_pack_" : "level_diamond_pack_") + n + "_buy_id";
  // The callback keeps the value of twice from the click, so it counts down a double purchase just
  // when the double product was the one requested. The module is fetched again and the counter
  // tested again, which keeps it from going below 0. The empty list means the callback adds no
  // rewards of its own.
  ShopView::BuyProduct(product, family + n + "_Buy_Click", family + n + "_Buy_Finish", key, [pack, twice] {
    ShopModule* s = Shop();
    if (twice && s && s->PurchaseRemainDoubleDiamond[pack] > 0) --s->PurchaseRemainDoubleDiamond[pack];
    return RewardList{};
  });
}

// ---- gold --------------------------------------------------------------------------------------

void ShopBasicPage::BuildGold(Engine::GameObject* section) {
  // One free card and the paid packs in a single row; RefreshGold expects kGoldPacks + 1 cells, so
  // a further pack needs a cell here too.
  for (int cell = 0; cell < 3; ++cell) {
    Engine::GameObject* item = ShopUi::Box(section, "Gold" + std::to_string(cell), CellX(cell), 130, kCellW, 300, "Atlas/Common/ListItem");
    ShopUi::Picture(item, "ImgGold", "Atlas/Shop/Gold_" + std::to_string(cell), 90, 10, 140, 140);
    ShopUi::Label(item, "TxtNum", "", 40, 0, 150, kCellW, 50)->bold = true;
    ShopUi::Btn(item, "Btn", "", cell == 0 ? F::kButtonYellow : F::kButtonBlue, 30, 210, 260, 76,
                [this, cell] { OnBtnBuyGoldGoodsClick(cell); }, cell == 0 ? "Atlas/Home/Video" : "Atlas/RewardIcon/Diamond");
    goldCells_[cell] = item;
  }
}

void ShopBasicPage::RefreshGold() {
  ShopModule* shop = Shop();
  if (!shop) return;
  goldCells_[0]->SetActive(shop->FreeGoldTimes > 0);
  // Amounts and prices come from the ShopActions constants, so a change there reaches the cards
  // without an edit here.
  ShopUi::SetText(goldCells_[0], "TxtNum", std::to_string(ShopActions::kFreeGold));
  ShopUi::SetText(goldCells_[0], "Btn/Label", T("UI_SHOP_FREE_LEFT", shop->FreeGoldTimes));
  for (int pack = 0; pack < ShopActions::kGoldPacks; ++pack) {
    ShopUi::SetText(goldCells_[pack + 1], "TxtNum", std::to_string(ShopActions::kGoldPackGold[pack]));
    ShopUi::SetText(goldCells_[pack + 1], "Btn/Label", std::to_string(ShopActions::kGoldPackCost[pack]));
  }
}

// Same split as the daily cards: a paid cell opens a dialog for pack cell - 1, and cell 0 plays a
// video if free claims remain.
void ShopBasicPage::OnBtnBuyGoldGoodsClick(int cell) {
  ShopModule* shop = Shop();
  if (!shop || cell < 0 || cell > ShopActions::kGoldPacks) return;
  if (cell >= 1) {
    ShopGoldBuyDialog::Show(cell - 1);
    return;
  }
  if (shop->FreeGoldTimes <= 0) return;
  StatEvent::Ad_Reward_Any_Click.Trigger("local", "ShopView");
  StatEvent::Ad_Reward_Coins_Click.Trigger("ad_reward_coin_level_id", shop->FreeGoldTimes);
  // As with the other free claims, the gold is claimed even if the shop has closed meanwhile, and
  // the reward popup shows only when the claim succeeded.
  Utility::Ads_ShowVideo([] {
    StatEvent::Ad_Reward_Coins_Finish.Trigger();
    const ShopActions::Result claimed = ShopActions::ClaimFreeGold();
    if (claimed.ok()) RewardGetDialog::Show(claimed.rewards);
    if (ShopView* view = ShopView::Ins()) view->BasicPage().RefreshGold();
  });
}

}  // namespace GameClient
