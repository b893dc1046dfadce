/*
 * Builds the shop's popups and turns their taps into purchases or claims. Static Show functions go
 * through Open, which registers the dialog types first and packs the arguments. Awake then builds
 * the widgets with empty texts where the content varies, and OnUIShow or OnUIShowArgs fills them
 * by looking the widgets up by name, so a name changed in one place must change in the other.
 * Button handlers call ShopActions and mostly hand its result to ShowResult, which opens the
 * reward popup or the shortage dialog. The dialogs also share state on ShopModule: IsLessDiamond
 * and CurrentClickCardHero are written on show and read on a later tap.
 */
#include "menu/shop/ui/ShopDialogs.h"

#include <algorithm>

#include "client/boot/ModMenu.h"
#include "client/core/Client.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/modules/HeroInfo.h"
#include "client/modules/HeroRules.h"
#include "client/modules/PlayerModule.h"
#include "client/ui/rewards/HeroRandomItem.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "client/utility/Utility.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Factory.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Image.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/stack/UIMod.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "menu/hero/HeroScreenKit.h"
#include "menu/shop/ShopActions.h"
#include "menu/shop/ShopModule.h"
#include "menu/shop/ShopRules.h"
#include "menu/shop/ui/DailyOfferCard.h"
#include "menu/shop/ui/ShopHeroCardInfoDialog.h"
#include "menu/shop/ui/ShopView.h"
#include "menu/shop/ui/ShopWidgets.h"
#include "platform/analytics/StatEvent.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;
namespace F = UI::Factory;

// Registers the types before opening, so a Show function works from whichever screen calls it
// first, with no setup step at startup.
template <typename Dialog>
Dialog* Open(const UI::UIArgs& args = {}) {
  RegisterShopDialogs();
  return ShopUi::OpenDialog<Dialog>(args);
}

// Callers test the result for null before they use it.
ShopModule* Shop() { return Client::Need<ShopModule>(); }

// Shows what a claim granted; a refused claim shows the shortage dialog when currency lacks.
void ShowResult(const ShopActions::Result& result) {
  // A status that is neither Short nor ok shows nothing, so callers may pass a result without
  // sorting it first. The false picks the currency wording of the shortage dialog, not the
  // hero-piece one.
  if (result.status == ShopActions::Status::Short) ResourceLackDialog::Show(result.lackDiamonds, false);
  else if (result.ok()) RewardGetDialog::Show(result.rewards);
}

}  // namespace

void RegisterShopDialogs() {
  // The static's initializer runs once per process; later calls only find it set. That makes it
  // cheap enough for Open to call each time.
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    ShopUi::RegisterDialog<StaminaShopDialog>("StaminaShopDialog");
    ShopUi::RegisterDialog<ResourceLackDialog>("ResourceLackDialog");
    ShopUi::RegisterDialog<HeroCommonCardDialog>("HeroCommonCardDialog");
    ShopUi::RegisterDialog<ShopGoldBuyDialog>("ShopGoldBuyDialog");
    ShopUi::RegisterDialog<HeroCardBuyDialog>("HeroCardBuyDialog");
    ShopUi::RegisterDialog<RewardDailyDetailDialog>("RewardDailyDetailDialog");
    // The reward popup is registered along with the dialogs because ShowResult opens it straight
    // after a purchase. A new dialog opened through Open needs its own line in this list.
    RewardGetDialog::RegisterType();
    return true;
  }();
  (void)registered;
}

// ---- stamina shop ------------------------------------------------------------------------------

StaminaShopDialog* StaminaShopDialog::Show() { return Open<StaminaShopDialog>(); }

// Builds two offers side by side from one loop: offer 0 is the paid one, offer 1 the one for a
// video. The left-times labels start empty and are filled by Refresh.
void StaminaShopDialog::Awake() {
  Engine::GameObject* content = ShopUi::DialogPanel(gameObject(), 900, 760, T("UI_STAMINASHOP_TITLE"), [this] { Close(); });
  for (int offer = 0; offer < 2; ++offer) {
    const bool paid = offer == 0;
    // Cells are 370 wide and 410 apart: the first spans 60 to 430, the second 470 to 840, which
    // leaves a gap of 40 and a margin of 60 on both sides of the 900 panel. Refresh finds the
    // labels and buttons inside by the names given here, so those differ between the cells.
    Engine::GameObject* cell = ShopUi::Box(content, paid ? "Buy" : "Free", 60 + offer * 410, 120, 370, 560, "Atlas/Common/ListItem");
    ShopUi::Picture(cell, "Icon", "Atlas/RewardIcon/Stamina", 95, 30, 180, 180);
    ShopUi::Label(cell, "TxtAmount", "x" + std::to_string(paid ? ShopRules::kStaminaBought : ShopRules::kStaminaFree), 48,
                  0, 220, 370, 70)->bold = true;
    ShopUi::Label(cell, paid ? "TxtBuyLeftTimes" : "TxtFreeLeftTimes", "", 32, 0, 300, 370, 60);
    // The paid button's label is its diamond price, the other's is the word for free. The lambda
    // copies `paid`, since the loop variable is gone by the time the button is tapped.
    ShopUi::Btn(cell, paid ? "BtnBuy" : "BtnFree", paid ? std::to_string(ShopRules::kStaminaDiamondCost) : T("UI_SHOP_FREE"),
                paid ? F::kButtonBlue : F::kButtonYellow, 35, 430, 300, 100,
                [this, paid] { paid ? OnClickBtnBuy() : OnClickBtnFree(); },
                paid ? "Atlas/RewardIcon/Diamond" : "Atlas/Home/Video");
  }
}

// Fills the counters at once, then listens for the player module's refresh event so they stay
// right while the dialog is open. OnUIClose has to undo the registration.
void StaminaShopDialog::OnUIShow(const UI::UIArgs& args) {
  UIDialog::OnUIShow(args);
  Refresh();
  PlayerModule::EventOnRefreshDialog.Register(EventListener::Make(this, 1, [this](ClientEvent&, const EventArgs&) { Refresh(); }));
}

void StaminaShopDialog::OnUIClose() {
  // The listener is identified by this dialog and the number 1, the same pair that OnUIShow
  // registered; the callback is left empty because it is not needed for removal. Changing the
  // number in one place only would leave a callback holding `this` after the close.
  PlayerModule::EventOnRefreshDialog.Remove(EventListener::Make(this, 1, {}));
  UIDialog::OnUIClose();
}

// Re-reads both counters from the player module; without a module the dialog keeps what it last
// showed.
void StaminaShopDialog::Refresh() {
  PlayerModule* player = Client::Need<PlayerModule>();
  if (!player) return;
  Engine::GameObject* root = gameObject();
  ShopUi::SetText(root, "TxtBuyLeftTimes", T("UI_STAMINASHOP_LEFTTIMES_TXT", player->BuyStaminaLeftTimes));
  ShopUi::SetText(root, "TxtFreeLeftTimes", T("UI_STAMINASHOP_LEFTTIMES_TXT", player->GetFreeStaminaLeftTimes));
  // Pairs each button with its own counter, so a used-up paid offer does not lock the free one.
  // With 0 and 2 left, BtnBuy goes dead and BtnFree stays live.
  for (auto [path, left] : {std::pair{"BtnBuy", player->BuyStaminaLeftTimes}, std::pair{"BtnFree", player->GetFreeStaminaLeftTimes}}) {
    if (Engine::GameObject* button = ShopUi::Find(root, path)) button->GetComponent<UI::Button>()->SetInteractable(left > 0);
  }
}

// Spent leaves the dialog open with no popup. Success closes it before the rewards appear, while a
// shortage keeps it open beneath the shortage dialog, so the player comes back to the offer.
void StaminaShopDialog::OnClickBtnBuy() {
  const ShopActions::Result bought = ShopActions::BuyStamina();
  if (bought.status == ShopActions::Status::Spent) return;
  if (bought.ok()) Close();
  ShowResult(bought);
}

void StaminaShopDialog::OnClickBtnFree() {
  PlayerModule* player = Client::Need<PlayerModule>();
  // Tested before the video starts, so that nobody watches one with no claim left. ShopActions
  // gives its own answer after the video, and that result decides the grant.
  if (!player || player->GetFreeStaminaLeftTimes <= 0) return;
  StatEvent::Ad_Reward_Any_Click.Trigger("local", "Staimina");
  StatEvent::Ad_Reward_Power_Click.Trigger();
  // The video's callback may run after this dialog is gone. It therefore captures a handle instead
  // of `this`, and Get() returning null just skips the close.
  Engine::Handle<StaminaShopDialog> self(this);
  Utility::Ads_ShowVideo([self] {
    StatEvent::Ad_Reward_Power_Finish.Trigger();
    // The claim comes before the handle is looked at, so the stamina does not depend on the dialog
    // still being open. A refused claim ends here, with the dialog untouched and no popup.
    const ShopActions::Result claimed = ShopActions::ClaimFreeStamina();
    if (!claimed.ok()) return;
    if (StaminaShopDialog* dialog = self.Get()) dialog->Close();
    ShowResult(claimed);
  });
}

// ---- shortage ----------------------------------------------------------------------------------

ResourceLackDialog* ResourceLackDialog::Show(bool unenoughtDiamond, bool puzzle) {
  return Open<ResourceLackDialog>(UI::MakeArgs(unenoughtDiamond, puzzle));
}

// The gold and diamond pictures share one spot; OnUIShowArgs shows one of them at most.
void ResourceLackDialog::Awake() {
  Engine::GameObject* content = ShopUi::DialogPanel(gameObject(), 860, 640, T("UI_LACK_TITLE"), [this] { Close(); });
  ShopUi::Picture(content, "ObjImgGold", "Atlas/RewardIcon/Gold", 330, 110, 200, 200);
  ShopUi::Picture(content, "ObjImgDiamond", "Atlas/RewardIcon/Diamond", 330, 110, 200, 200);
  ShopUi::Label(content, "TxtMore", "", 40, 40, 320, 780, 80)->wrap = true;
  ShopUi::Label(content, "TxtW", T("UI_LACK_GO_SHOP"), 32, 40, 400, 780, 60);
  ShopUi::Btn(content, "BtnShop", T("UI_LACK_SHOP"), F::kButtonGreen, 250, 500, 360, 110, [this] { OnClickShop(); });
}

// Picks one of three looks. (false, false) shows gold, (true, false) shows diamonds, and puzzle =
// true hides both pictures and the TxtW line whatever the first flag says. The first flag is kept
// on the shop module and the second in flag_, for OnClickShop to read.
void ResourceLackDialog::OnUIShowArgs(bool unenoughtDiamond, bool puzzle) {
  if (ShopModule* shop = Shop()) shop->IsLessDiamond = unenoughtDiamond;
  flag_ = puzzle;
  Engine::GameObject* root = gameObject();
  ShopUi::Show(root, "ObjImgGold", !puzzle && !unenoughtDiamond);
  ShopUi::Show(root, "ObjImgDiamond", !puzzle && unenoughtDiamond);
  ShopUi::Show(root, "TxtW", !puzzle);
  std::string more = T(unenoughtDiamond ? "UI_LACK_DIAMOND" : "UI_LACK_GOLD");
  // Replaces the currency text chosen above. If a shop view exists, it is already scrolled to the
  // boxes behind this dialog, before the button is tapped.
  if (puzzle) {
    more = T("UI_LACK_MORE") + T("HEROINFO_UI_PUZZLE") + " ?";
    if (ShopView* view = ShopView::Ins()) view->JumpTo(ShopView::Jump::Box);
  }
  ShopUi::SetText(root, "TxtMore", more);
}

void ResourceLackDialog::OnClickShop() {
  // Both flags are copied to locals before the tab changes, so the code after OpenShopTab reads
  // nothing more from this dialog or the module.
  const bool puzzle = flag_;
  ShopModule* shop = Shop();
  const bool diamonds = shop && shop->IsLessDiamond;
  HomeService* home = ShopUi::Home();
  if (!home) return;
  // The tab is opened first and the view asked for afterwards, so the jump goes to the view as it
  // stands once the tab is open. With no view the tab still opens, only without a scroll.
  home->OpenShopTab();
  if (ShopView* view = ShopView::Ins()) {
    // Hero pieces take precedence over the currency flag: puzzle goes to the boxes even when
    // IsLessDiamond is set.
    if (puzzle) view->JumpTo(ShopView::Jump::Box, 2);
    else view->JumpTo(diamonds ? ShopView::Jump::Diamond : ShopView::Jump::Gold, 4);
  }
}

// ---- hero pools --------------------------------------------------------------------------------

HeroCommonCardDialog* HeroCommonCardDialog::Show(RewardType heroPoolType) {
  return Open<HeroCommonCardDialog>(UI::MakeArgs(static_cast<int>(heroPoolType)));
}

// Collects ids pool by pool, keeping each pool's own order. A type that is not a hero pool, or a
// missing game module, gives an empty list. OnUIShowArgs lays out its cards in this order.
std::vector<int> HeroCommonCardDialog::ListedHeroes(RewardType heroPoolType) {
  std::vector<int> ids;
  GameModule* game = Client::Need<GameModule>();
  if (!game) return ids;
  auto add = [&ids](const std::vector<const HeroData*>& pool) {
    for (const HeroData* hero : pool) ids.push_back(hero->ID);
  };
  switch (heroPoolType) {
    case RewardType::HeroPuzzleRandomCU: add(game->UnCommonHeroPool()); add(game->CommonHeroPool()); break;
    case RewardType::HeroPuzzleRandomC: add(game->CommonHeroPool()); break;
    case RewardType::HeroPuzzleRandomU: add(game->UnCommonHeroPool()); break;
    case RewardType::HeroPuzzleRandomR: add(game->RareHeroPool()); break;
    default: break;
  }
  return ids;
}

// Builds the frame and an empty grid; its heights are provisional, as OnUIShowArgs resizes them to
// the number of cards. Four cards of 200 with three gaps of 20 take 860 of the grid's 880 width.
void HeroCommonCardDialog::Awake() {
  Engine::GameObject* content = ShopUi::DialogPanel(gameObject(), 960, 1200, "", [this] { Close(); });
  TypeBG = F::AddImage(ShopUi::Box(content, "TypeBG", 24, 94, 912, 1080), SpType[0], UI::Image::Type::Sliced);
  TypeBG->raycastTarget = false;
  Engine::GameObject* cards = ShopUi::Box(content, "TransCards", 40, 110, 880, 1040);
  auto* grid = cards->AddComponent<UI::GridLayoutGroup>();
  grid->cellSize = {200, 270};
  grid->spacing = {20, 20};
  grid->constraintCount = 4;
}

void HeroCommonCardDialog::OnUIShowArgs(int heroPoolType) {
  const RewardType type = static_cast<RewardType>(heroPoolType);
  // A type outside the four pools has no key and gets an empty title; ListedHeroes gives no cards
  // for it either.
  const char* key = type == RewardType::HeroPuzzleRandomCU  ? "HeroCommonCardDialog_Content_Title_CommonRare"
                    : type == RewardType::HeroPuzzleRandomC ? "HeroCommonCardDialog_Content_Title_Common"
                    : type == RewardType::HeroPuzzleRandomU ? "HeroCommonCardDialog_Content_Title_Rare"
                    : type == RewardType::HeroPuzzleRandomR ? "HeroCommonCardDialog_Content_Title_Epic"
                                                            : nullptr;
  ShopUi::SetText(gameObject(), "Content/Ribbon/TxtTitle", key ? T(key) : std::string());
  if (TypeBG) TypeBG->SetSprite(SpType[static_cast<std::size_t>(HeroRandomItem::PoolIndex(type))]);
  Engine::GameObject* cards = ShopUi::Find(gameObject(), "TransCards");
  GameModule* game = Client::Need<GameModule>();
  if (!cards || !game) return;
  for (int id : ListedHeroes(type)) {
    const HeroData* hero = game->GetHeroData(id);
    // An id without data is skipped before a card is made, so it leaves no hole in the grid and
    // does not count towards the rows.
    if (!hero) continue;
    Engine::GameObject* card = F::Element("Hero" + std::to_string(id), cards, {200, 270});
    // Keeps the picture name within Card_1 to Card_3: a rarity of 0 uses Card_1 and one of 4 uses
    // Card_3.
    const int rarity = std::clamp(static_cast<int>(hero->rarity), 1, 3);
    F::AddImage(card, "Atlas/Shop/Card_" + std::to_string(rarity))->raycastTarget = false;
    ShopUi::Picture(card, "ImgHero", "Atlas/Hero/" + std::to_string(id) + "_2", 20, 30, 160, 160);
    ShopUi::Label(card, "TxtName", T("UI_HERO_NAME_" + std::to_string(id)), 26, 0, 200, 200, 50);
  }
  // The panel ends under the last row of cards (four a row, 270 tall, 20 apart).
  const int rows = std::max(1, (cards->ChildCount() + 3) / 4);
  // A row takes 270 plus a gap of 20, and the last row's gap is taken off. Five cards make (5 + 3)
  // / 4 = 2 rows, so 2 * 290 - 20 = 560; an empty pool still gets one row, 270.
  const float gridHeight = static_cast<float>(rows) * 290 - 20;
  cards->GetComponent<UI::RectTransform>()->sizeDelta.y = gridHeight;
  // The background starts 16 above the grid (94 against 110), so the extra 40 leaves 24 below the
  // last row.
  if (TypeBG) TypeBG->rectTransform().sizeDelta.y = gridHeight + 40;
  if (Engine::GameObject* content = ShopUi::Find(gameObject(), "Content")) {
    // Adds up from the top: 94 down to the background, its height, then 26 of margin. With two
    // rows that is 94 + 600 + 26 = 720.
    content->GetComponent<UI::RectTransform>()->sizeDelta.y = 94 + gridHeight + 40 + 26;
  }
}

// ---- gold packs --------------------------------------------------------------------------------

ShopGoldBuyDialog* ShopGoldBuyDialog::Show(int pack) { return Open<ShopGoldBuyDialog>(UI::MakeArgs(pack)); }

// The picture is a placeholder and the amount and price are blank here; OnUIShowArgs sets all
// three for the pack.
void ShopGoldBuyDialog::Awake() {
  Engine::GameObject* content = ShopUi::DialogPanel(gameObject(), 800, 640, T("SHOP_UI_GOLD"), [this] { Close(); });
  ShopUi::Picture(content, "ImgGold", "Atlas/Shop/Gold_1", 280, 110, 240, 240);
  ShopUi::Label(content, "TxtGoldNum", "", 48, 0, 360, 800, 70)->bold = true;
  ShopUi::Btn(content, "BtnBuy", "", F::kButtonBlue, 220, 480, 360, 110, [this] { OnClickBuy(); }, "Atlas/RewardIcon/Diamond");
}

void ShopGoldBuyDialog::OnUIShowArgs(int pack) {
  // Clamped because index_ is used directly on the pack tables, here and in OnClickBuy. It counts
  // from 0 while the pictures count from 1, so pack 0 shows Gold_1.
  index_ = std::clamp(pack, 0, ShopActions::kGoldPacks - 1);
  ShopUi::Find(gameObject(), "ImgGold")->GetComponent<UI::Image>()->SetSprite("Atlas/Shop/Gold_" + std::to_string(index_ + 1));
  ShopUi::SetText(gameObject(), "TxtGoldNum", "x " + std::to_string(ShopActions::kGoldPackGold[index_]));
  ShopUi::SetText(gameObject(), "BtnBuy/Label", std::to_string(ShopActions::kGoldPackCost[index_]));
}

// The IsClosing test keeps a second tap during the close from buying twice. The dialog closes
// whatever the outcome, so a shortage dialog opens in its place, unlike in HeroCardBuyDialog.
void ShopGoldBuyDialog::OnClickBuy() {
  if (IsClosing()) return;
  const ShopActions::Result bought = ShopActions::BuyGoldPack(index_);
  Close();
  ShowResult(bought);
}

// ---- hero cards --------------------------------------------------------------------------------

HeroCardBuyDialog* HeroCardBuyDialog::Show(int offer) { return Open<HeroCardBuyDialog>(UI::MakeArgs(offer)); }

// Lays out the card copy, the details and the buy button with no hero yet. The gold icon on the
// button is provisional too: OnUIShowArgs swaps it by the offer's currency.
void HeroCardBuyDialog::Awake() {
  Engine::GameObject* content = ShopUi::DialogPanel(gameObject(), 860, 880, "", [this] { Close(); });
  // A copy of the offer's card, with its own arrow hopping over the portrait's corner.
  Engine::GameObject* holder = ShopUi::Box(content, "TransCard", 270, 110, DailyOfferCard::kWidth, DailyOfferCard::kFaceHeight);
  DailyOfferCard::Build(ShopUi::Box(holder, "HeroCard", 0, 0, DailyOfferCard::kWidth, DailyOfferCard::kFaceHeight),
                        DailyOfferCard::kCopyArrow);
  // The "i" sits on the card's right rim beside the portrait, clear of the name whatever its length.
  ShopUi::Btn(holder, "BtnInfo", "i", F::kButtonBlue, DailyOfferCard::kWidth - 30, 140, 76, 76, [this] { OnBtnInfoClick(); });
  ShopUi::Label(content, "TxtCardDetails", "", 32, 60, 510, 740, 180)->wrap = true;
  ShopUi::Btn(content, "BtnBuy", "", F::kButtonGreen, 250, 720, 360, 110, [this] { OnBtnBuyClick(); }, "Atlas/RewardIcon/Gold");
}

// Fills the dialog from the shop module's per-offer arrays. The index is clamped before the module
// check, so offer_ is a valid index for OnBtnBuyClick even when the rest is skipped.
void HeroCardBuyDialog::OnUIShowArgs(int offer) {
  ShopModule* shop = Shop();
  GameModule* game = Client::Need<GameModule>();
  offer_ = std::clamp(offer, 0, ShopModule::CAPCITY_DEILYCOSTCARD - 1);
  if (!shop || !game) return;
  const int id = shop->DetailHeroIdList[offer_];
  // Remembered on the shop module for OnBtnInfoClick, which has no hero of its own to open.
  shop->CurrentClickCardHero = game->GetHeroInfo(id);
  Engine::GameObject* root = gameObject();
  // Draw reports whether the slot holds an offer; the "i" is hidden when it does not.
  const bool offered = DailyOfferCard::Draw(ShopUi::Find(root, "TransCard/HeroCard"), offer_);
  ShopUi::Show(root, "TransCard/BtnInfo", offered);
  ShopUi::SetText(root, "Content/Ribbon/TxtTitle", T("UI_HERO_NAME_" + std::to_string(id)));
  ShopUi::SetText(root, "TxtCardDetails", T("UI_HERO_INTRO_" + std::to_string(id)));
  ShopUi::SetText(root, "BtnBuy/Label", std::to_string(shop->RefreshCostByCard[offer_]));
  // The currency depends on the offer's position, not on the hero in it, so the icon is set again
  // on each show.
  const bool gold = ShopRules::CurrencyOf(offer_) == ShopRules::Currency::Gold;
  ShopUi::Find(root, "BtnBuy/Icon")->GetComponent<UI::Image>()->SetSprite(gold ? "Atlas/RewardIcon/Gold" : "Atlas/RewardIcon/Diamond");
}

// Opens the detail on top without closing this dialog. It does nothing during the close, or when
// the hero or its data is missing.
void HeroCardBuyDialog::OnBtnInfoClick() {
  ShopModule* shop = Shop();
  HeroInfo* info = shop ? shop->CurrentClickCardHero : nullptr;
  if (IsClosing() || !info || !info->Data) return;
  // The levelling rules are checked at the tap, against the gold owned at that moment.
  const bool canLevelUp = HeroRules::CheckLevelUp(*info, HeroScreenKit::OwnedGold()) == HeroRules::LevelUpCheck::Ready;
  ShopHeroCardInfoDialog::Show(*info->Data, canLevelUp);
}

void HeroCardBuyDialog::OnBtnBuyClick() {
  if (IsClosing()) return;
  const ShopActions::Result bought = ShopActions::BuyOffer(offer_);
  // Handled apart from the other results because those close the dialog. Staying open lets the
  // player get the currency and tap again.
  if (bought.status == ShopActions::Status::Short) {
    ResourceLackDialog::Show(bought.lackDiamonds, false);  // this dialog stays open
    return;
  }
  Close();
  // The cards are redrawn before the popup opens, so the screen behind it already shows the hero's
  // new state.
  if (HomeService* home = ShopUi::Home()) home->RefreshAllCards();
  ShowResult(bought);
}

// ---- daily offers explained ---------------------------------------------------------------------

RewardDailyDetailDialog* RewardDailyDetailDialog::Show() { return Open<RewardDailyDetailDialog>(); }

// The text is composed once, here, with the prices of refresh steps 0, 1 and 2 filled in that
// order. Taking them from RefreshPrice keeps the explanation in step with the rules when prices
// change.
void RewardDailyDetailDialog::Awake() {
  Engine::GameObject* content = ShopUi::DialogPanel(gameObject(), 860, 900, T("UI_SHOP_DAILY_DETAIL_TITLE"),
                                                    [this] { OnClickClose(); });
  UI::Text* body = ShopUi::Label(content, "TxtDetail",
                                 T("UI_SHOP_DAILY_DETAIL_BODY", ShopRules::RefreshPrice(0), ShopRules::RefreshPrice(1),
                                   ShopRules::RefreshPrice(2)),
                                 36, 60, 110, 740, 600, UI::Text::Anchor::UpperLeft);
  body->wrap = true;
  ShopUi::Btn(content, "BtnOk", T("UI_COMMON_OK"), F::kButtonGreen, 250, 750, 360, 110, [this] { OnClickClose(); });
}

void RewardDailyDetailDialog::OnClickClose() { Close(); }

}  // namespace GameClient
