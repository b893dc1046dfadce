/*
 * Runs the shop tab: it builds two pages under a pair of buttons, switches between them, scrolls
 * to a requested section and carries purchases through the store. Awake builds everything and sets
 * built_, which keeps earlier enable and refresh calls from touching missing objects. Refresh
 * updates the pages and then reselects the tab kept in ShopModule::StayTab, while Update moves the
 * clocks and any pending jump. BuyProduct is static and finds the view again through Ins() when
 * the store answers, because the tab may have been destroyed in between.
 */
#include "menu/shop/ui/ShopView.h"

#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "client/ui/rewards/RewardGetDialog.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/stack/UIPrefab.h"
#include "framework/ui/stack/UITypeRegistry.h"
#include "framework/ui/tips/CommonTip.h"
#include "menu/shop/ShopActions.h"
#include "menu/shop/ShopModule.h"
#include "menu/shop/ShopRules.h"
#include "menu/shop/ui/GrowPackDialog.h"
#include "menu/shop/ui/RewardBoxDialogs.h"
#include "menu/shop/ui/ShopDialogs.h"
#include "menu/shop/ui/ShopWidgets.h"
#include "platform/analytics/StatEvent.h"
#include "platform/iap/IAPProduct.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;
namespace F = UI::Factory;

// Each page gets what is left under the buttons: 1490 - 130 = 1360 units of height.
constexpr float kWidth = 1080, kHeight = 1490;
constexpr float kTopHeight = 130;

ShopModule* Shop() {
  return Client::Need<ShopModule>();
}

}  // namespace

// The static local makes the body run once, however often this is called, so nothing is registered
// twice.
void ShopView::RegisterTypes() {
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<ShopView>("ShopView");
    UI::UIPrefabs::Register(kTemplate, [](Engine::GameObject* parent) {
      Engine::GameObject* root = F::Stretched("ShopView", parent);
      root->AddComponent<ShopView>();
      return root;
    });
    RegisterShopDialogs();
    RegisterRewardBoxDialogs();
    GrowPackDialog::RegisterType();
    return true;
  }();
  (void)registered;
}

void ShopView::Awake() {
  ins_ = this;
  random_.Seed(static_cast<std::uint64_t>(SUtility::Stamp_NowDateTime()));
  Engine::GameObject* root = gameObject();
  UI::Button* basic = ShopUi::Btn(root, "BtnBasic", T("UI_SHOP_PAGE_BASIC"), F::kButtonYellow, 60, 14, 460, 100,
                                  [this] { OnBtnBasicClick(); });
  UI::Button* promotion = ShopUi::Btn(root, "BtnPromotion", T("UI_SHOP_PAGE_PROMOTION"), F::kButtonBlue, 560, 14,
                                      460, 100, [this] { OnBtnPromitionClick(); });
  (void)basic;
  // Hidden at first; RefreshTop finds it by the path "BtnPromotion/RedPoint" and sets it from
  // ShopModule::RedPoint.
  ShopUi::RedDot(promotion->gameObject());

  basic_ = ShopUi::Box(root, "BasicGoods", 0, kTopHeight, kWidth, kHeight - kTopHeight);
  basicScroll_ = F::MakeScrollView(basic_, "SRBasicGoods", {kWidth, kHeight - kTopHeight});
  basicPage_.Build(basicScroll_->content->gameObject());

  promotion_ = ShopUi::Box(root, "PromotionGoods", 0, kTopHeight, kWidth, kHeight - kTopHeight);
  UI::ScrollRect* promotionScroll = F::MakeScrollView(promotion_, "SRPromotion", {kWidth, kHeight - kTopHeight});
  promotionPage_.Build(promotionScroll->content->gameObject());

  // The number pairs with this object to name the listener, and OnDestroy rebuilds the same pair
  // to remove it.
  refreshHandler_ = 1;
  ShopModule::EventOnRefreshShopping.Register(EventListener::Make(this, refreshHandler_, [this](ClientEvent&, const EventArgs&) {
    StartDay();
    Refresh();
  }));
  languageHandler_ = Framework::Localization::AddRefreshAllText([this] { Refresh(); });
  // Set once all children exist, and before StartDay, so later refreshes are let through.
  built_ = true;
  StartDay();  // the home board builds its tabs at its first show
}

// Raises the red dot, which opening the promotion page clears. When the refresh event arrives with
// that page selected, the Refresh that follows clears it again at once.
void ShopView::StartDay() {
  ShopModule* shop = Shop();
  GameModule* game = Client::Need<GameModule>();
  if (!shop || !game) return;
  shop->RedPoint = true;
  ShopRules::StartDayTimers(*shop, *game, SUtility::Stamp_NowDateTime());
  if (HomeService* home = ShopUi::Home()) home->RefreshBottomUI();
}

// Both handlers capture this view, so they must be removed before it goes away. The instance
// pointer is cleared only if it still names this view, as a newer one may have replaced it.
void ShopView::OnDestroy() {
  ShopModule::EventOnRefreshShopping.Remove(EventListener::Make(this, refreshHandler_, {}));
  if (languageHandler_) Framework::Localization::RemoveRefreshAllText(languageHandler_);
  languageHandler_ = 0;
  if (ins_ == this) ins_ = nullptr;
}

void ShopView::OnEnable() {
  if (built_) Refresh();
}

// Order matters: unlock timers start before the pages are drawn, and the pages are drawn before a
// tab is selected, because the empty-page check reads the offers' active flags.
void ShopView::Refresh() {
  if (!built_) return;
  RefreshTexts();
  ShopModule* shop = Shop();
  Client* client = Client::Ins();
  if (!shop || !client || !client->Game) return;
  ShopRules::StartUnlockTimers(*shop, *client->Game, SUtility::Stamp_NowDateTime());
  basicPage_.Refresh();
  promotionPage_.Refresh();
  if (shop->StayTab) OnBtnBasicClick();
  else OnBtnPromitionClick();
}

void ShopView::RefreshTexts() {
  Engine::GameObject* root = gameObject();
  ShopUi::SetText(root, "BtnBasic/Label", T("UI_SHOP_PAGE_BASIC"));
  ShopUi::SetText(root, "BtnPromotion/Label", T("UI_SHOP_PAGE_PROMOTION"));
  basicPage_.RefreshTexts();
  promotionPage_.RefreshTexts();
}

void ShopView::OnBtnBasicClick() {
  basic_->SetActive(true);
  promotion_->SetActive(false);
  if (ShopModule* shop = Shop()) shop->StayTab = true;
  RefreshTop(false);
}

// Opening this page counts as having seen the offers, so the red dot is cleared before RefreshTop
// draws it. Refresh also comes through here, so the empty-page tip can appear again on a redraw.
void ShopView::OnBtnPromitionClick() {
  basic_->SetActive(false);
  promotion_->SetActive(true);
  if (ShopModule* shop = Shop()) {
    shop->StayTab = false;
    shop->RedPoint = false;
  }
  RefreshTop(true);
  CheckPromotionEmpty();
}

void ShopView::RefreshTop(bool promotion) {
  ShopModule* shop = Shop();
  ShopUi::Show(gameObject(), "BtnPromotion/RedPoint", shop && shop->RedPoint);
  for (const char* name : {"BtnBasic", "BtnPromotion"}) {
    Engine::GameObject* button = ShopUi::Find(gameObject(), name);
    // True for the button of the open page. With promotion false, "BtnBasic" gives false == false
    // and turns white, while "BtnPromotion" turns grey.
    const bool shown = (std::string(name) == "BtnPromotion") == promotion;
    if (auto* label = button ? ShopUi::Find(button, "Label") : nullptr) {
      label->GetComponent<UI::Text>()->color = shown ? Engine::Color{255, 255, 255, 255} : Engine::Color{120, 128, 145, 255};
    }
  }
  if (HomeService* home = ShopUi::Home()) home->RefreshBottomUI();
}

void ShopView::CheckPromotionEmpty() {
  // The page can be selected while the whole tab is hidden; no tip is shown then.
  if (!promotion_->ActiveInHierarchy()) return;
  if (!promotionPage_.HasOffers()) UI::CommonTip::Show(T("UI_COMMON_NOT_ENOUGH_GOODS"));
}

void ShopView::Update() {
  // A jump scrolls the pages alone: it does not wait on the shop's state.
  if (pendingJump_ != Jump::None && --jumpFrames_ <= 0) {
    const Jump where = pendingJump_;
    pendingJump_ = Jump::None;
    switch (where) {
      case Jump::Box: MoveToBox(); break;
      case Jump::Diamond: MoveToDiamond(); break;
      case Jump::Gold: MoveToGold(); break;
      case Jump::None: break;
    }
  }
  if (!Shop()) return;
  promotionPage_.RefreshBundles();
  basicPage_.RefreshClock();
}

// A second call before the scroll replaces the target and restarts the count.
void ShopView::JumpTo(Jump where, int frames) {
  OnBtnBasicClick();
  pendingJump_ = where;
  jumpFrames_ = frames;
}

void ShopView::MoveToBox() {
  // Selects the basic page again, since the player may have switched pages while the jump was
  // waiting.
  OnBtnBasicClick();
  if (Engine::GameObject* section = basicPage_.BoxSection()) {
    basicScroll_->ScrollTo(*section->GetComponent<UI::RectTransform>());
  }
}

void ShopView::MoveToDiamond() {
  OnBtnBasicClick();
  if (Engine::GameObject* section = basicPage_.DiamondSection()) {
    basicScroll_->ScrollTo(*section->GetComponent<UI::RectTransform>());
  }
}

// The gold packs close the basic page: its bottom (1 is the bottom of a scroll view here).
void ShopView::MoveToGold() {
  OnBtnBasicClick();
  basicScroll_->SetVerticalNormalizedPosition(1);
}

void ShopView::BuyProduct(IAPProduct* product, const std::string& clickEvent, const std::string& finishEvent,
                          const std::string& paramKey, std::function<RewardList()> grant, int paramValue) {
  if (!product) {
    Engine::Log::Warning("[商店]", clickEvent, ": the catalogue holds no such product; the offer is hidden");
    return;
  }
  GameModule* game = Client::Need<GameModule>();
  // The chapter is fixed at the tap, so the click and finish events carry the same number even if
  // progress changes meanwhile. Without a game module it is 0.
  const int chapter = paramValue >= 0 ? paramValue : game ? game->CurMaxChapterID() : 0;
  if (paramKey.empty()) StatEvent(clickEvent).Trigger();
  else StatEvent(clickEvent).Trigger(paramKey, chapter);
  // The callback holds copies of all it needs, because the caller's strings and the view may be
  // gone when it runs.
  product->Consumable([finishEvent, paramKey, chapter, grant](const std::optional<Framework::JArray>& goods) {
    if (!goods || goods->Count() == 0) return;  // cancelled or failed: nothing changes
    if (paramKey.empty()) StatEvent(finishEvent).Trigger();
    else StatEvent(finishEvent).Trigger(paramKey, chapter);
    const RewardList shown = ShopActions::CompletePurchase(goods, grant);
    if (!shown.empty()) RewardGetDialog::Show(shown);
    // Comes last, so the redraw sees the state that the grant and the goods have left.
    if (ShopView* view = ShopView::Ins()) view->Refresh();
  });
}

}  // namespace GameClient
