/*
 * Sells the growth bundle in a dialog of its own and closes it when the offer ends. Show refuses
 * to open unless IsOnOffer agrees, Awake fills the hero, goods and price once, and Update checks
 * the remaining time about once a second. A purchase goes through ShopView::BuyProduct, whose
 * callback closes the dialog and returns the result of granting the bundle. The timer and bought
 * state live in ShopModule, so the dialog holds only its tick countdown.
 */
#include "menu/shop/ui/GrowPackDialog.h"

#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "framework/localization/LocalizedUtil.h"
#include "menu/shop/ShopActions.h"
#include "menu/shop/ShopModule.h"
#include "menu/shop/ShopRules.h"
#include "menu/shop/ui/OfferGoods.h"
#include "menu/shop/ui/ShopPromotionPage.h"
#include "menu/shop/ui/ShopView.h"
#include "menu/shop/ui/ShopWidgets.h"
#include "platform/iap/IAPModule.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;
namespace F = UI::Factory;

Client* C() { return Client::Ins(); }

}  // namespace

void GrowPackDialog::RegisterType() {
  // The static initialiser runs on the first call only, so Show can call this each time without
  // registering the dialog twice.
  static const bool registered = [] {
    UI::EnsureScreenComponentTypes();
    ShopUi::RegisterDialog<GrowPackDialog>("MainGrowBundleDialog");
    return true;
  }();
  (void)registered;
}

bool GrowPackDialog::IsOnOffer() {
  Client* client = C();
  if (!client || !client->Shop || !client->Game) return false;
  // The remaining time is brought up to date first, because BundleVisible relies on EndLeftTime
  // having run this frame.
  client->Shop->EndLeftTime(ShopModule::kGrowBundle);
  return ShopRules::BundleVisible(*client->Shop, *client->Game, ShopModule::kGrowBundle);
}

GrowPackDialog* GrowPackDialog::Show() {
  RegisterType();
  if (!IsOnOffer()) return nullptr;
  return ShopUi::OpenDialog<GrowPackDialog>();
}

void GrowPackDialog::Awake() {
  Engine::GameObject* content = ShopUi::DialogPanel(gameObject(), 920, 1000, T("UI_SHOP_BUNDLE_GROW"), [this] { Close(); });
  ShopUi::Box(content, "Banner", 40, 100, 840, 560, "Atlas/Shop/BundleGrow");
  ShopUi::Picture(content, "ImgHero", "Atlas/Hero/200008_1", 300, 130, 320, 320);
  OfferGoods::Build(content, 60, 480, 800, 150);
  ShopUi::Label(content, "TxtTime", "", 44, 0, 690, 920, 70)->bold = true;
  ShopUi::Btn(content, "BtnBuy", "", F::kButtonGreen, 280, 820, 360, 120, [this] { OnClickBuy(); });
  GameModule* game = Client::Need<GameModule>();
  // The portrait set above is only the starting face; with hero data at hand it is replaced by the
  // one for the player's current evolution rank.
  if (const HeroData* hero = game ? game->GetHeroData(kHero) : nullptr) {
    ShopUi::Find(gameObject(), "ImgHero")->GetComponent<UI::Image>()->SetSprite(
        "Atlas/Hero/" + std::to_string(kHero) + "_" + std::to_string(game->GetHeroEvolutionRank(*hero)));
  }
  IAPModule* iap = Client::Need<IAPModule>();
  // Goods and price are filled only when the store module has the product; otherwise the tray
  // stays empty and the button has no label.
  if (IAPProduct* product = iap ? iap->ProductAt(ProductType::GrowBundle, 0) : nullptr) {
    RewardList goods = ShopActions::GoodsRewards(product->Goods);
    // The bundle's extra rewards follow the product's own goods, and both are drawn as one row.
    for (RewardPtr& extra : ShopPromotionPage::BundleExtras(ShopModule::kGrowBundle)) goods.push_back(std::move(extra));
    OfferGoods::Draw(ShopUi::Find(gameObject(), "Goods"), goods);
    ShopUi::SetText(gameObject(), "BtnBuy/Label", product->LocalPrice());
  }
}

void GrowPackDialog::Update() {
  if (IsClosing()) return;
  // The countdown starts at 0, so the first update already writes the time instead of leaving the
  // label blank for a second.
  untilTick_ -= Engine::Time::DeltaTime();
  if (untilTick_ > 0) return;
  untilTick_ = 1.0f;  // once a second
  ShopModule* shop = Client::Need<ShopModule>();
  if (!shop) return;
  const std::int64_t left = shop->EndLeftTime(ShopModule::kGrowBundle);
  // Running out and having been bought end the offer in the same way: the cooldown starts and is
  // flagged before the dialog closes.
  if (left <= 0 || shop->OtherBundlesWeatherBuy[ShopModule::kGrowBundle]) {
    shop->SetEndCoolTime(ShopModule::kGrowBundle);
    shop->IsCooldingFlag[ShopModule::kGrowBundle] = true;
    Close();
    return;
  }
  ShopUi::SetText(gameObject(), "TxtTime", ShopModule::TimeByTwoUnits(left));
}

void GrowPackDialog::OnClickBuy() {
  Client* client = C();
  // The offer is tested again at the click, because the time can run out between two of the
  // once-a-second checks.
  if (IsClosing() || !client || !client->IAP || !IsOnOffer()) return;
  const int completed = client->Game ? client->Game->CompletedChapterCount : 0;
  // The purchase can finish after this dialog is gone. The handle then yields null and only the
  // closing is skipped; the bundle is still granted.
  Engine::Handle<GrowPackDialog> self(this);
  ShopView::BuyProduct(client->IAP->ProductAt(ProductType::GrowBundle, 0), "Growth_Pack_1_Buy_Click",
                       "Growth_Pack_1_Buy_Finish", "level_growth_pack_1_buy_id", [self] {
                         if (GrowPackDialog* dialog = self.Get()) dialog->Close();
                         return ShopPromotionPage::GrantBundle(ShopModule::kGrowBundle);
                       }, completed);
}

}  // namespace GameClient
