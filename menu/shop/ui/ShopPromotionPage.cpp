/*
 * Lays out four bundle banners and one chapter-pack panel in a column, then keeps them in step
 * with the shop's state and the store's products. Build has to run first, because the refreshes
 * write into the objects it stores in bundles_ and chapterPack_. A refresh looks up an offer's
 * product, shows or hides the offer, and draws its goods and price. A tap goes through
 * ShopView::BuyProduct, whose grant callback records the purchase in ShopModule before the tab is
 * redrawn. HasOffers reads the active flags that the refreshes leave behind.
 */
#include "menu/shop/ui/ShopPromotionPage.h"

#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/HeroInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LocalizedUtil.h"
#include "menu/shop/ShopActions.h"
#include "menu/shop/ShopModule.h"
#include "menu/shop/ShopRules.h"
#include "menu/shop/ui/OfferGoods.h"
#include "menu/shop/ui/ShopView.h"
#include "menu/shop/ui/ShopWidgets.h"
#include "platform/iap/IAPModule.h"

namespace GameClient {

namespace {

using Framework::LocalizedUtil::T;
namespace F = UI::Factory;

constexpr float kBannerW = 1000, kBannerH = 340, kChapterH = 420, kGap = 24;
// The bundles in the order the page shows them, with their product and their texts.
struct BundleSpec {
  int bundle;  // ShopModule::Bundle
  const char* name;
  const char* sprite;
  ProductType type;
  int indexInType;  // the position among the products of its type
  const char* titleKey;
  // The event names sent on the tap and after the purchase, and below them the key under which the
  // chapter number is sent.
  const char* click;
  const char* finish;
  const char* param;
  int heroId;  // pieces the shop grants itself (0: none)
  int heroPieces;
};
// Row order is the order on the page, while bundles_ is indexed by the bundle id. A new row
// therefore needs an id below 4, or the array in the header has to grow with it.
const BundleSpec kBundles[] = {
    {ShopModule::kGrowBundle, "BundleGrow", "Atlas/Shop/Offer/Grow", ProductType::GrowBundle, 0, "UI_SHOP_BUNDLE_GROW",
     "Growth_Pack_1_Buy_Click", "Growth_Pack_1_Buy_Finish", "level_growth_pack_1_buy_id", 200008, 8},
    {ShopModule::kHelpBundle1, "BundleHelp1", "Atlas/Shop/Offer/Help1", ProductType::HelpBundle, 0, "UI_SHOP_BUNDLE_HELP1",
     "Power_Pack_1_Buy_Click", "Power_Pack_1_Buy_Finish", "level_power_pack_1_buy_id", 0, 0},
    {ShopModule::kHelpBundle2, "BundleHelp2", "Atlas/Shop/Offer/Help2", ProductType::HelpBundle, 1, "UI_SHOP_BUNDLE_HELP2",
     "Power_Pack_2_Buy_Click", "Power_Pack_2_Buy_Finish", "level_power_pack_2_buy_id", 0, 0},
    {ShopModule::kStarterBundle, "BundleStarter", "Atlas/Shop/Offer/Starter", ProductType::StartBundle, 0,
     "UI_SHOP_BUNDLE_STARTER", "Starter_Pack_Buy_Click", "Starter_Pack_Buy_Finish", "level_starter_pack_buy_id", 200001, 20},
};

ShopModule* Shop() { return Client::Need<ShopModule>(); }
GameModule* Game() { return Client::Need<GameModule>(); }

// Null means there is nothing to sell, and RefreshBundles then hides the banner.
IAPProduct* ProductOf(const BundleSpec& terms) {
  IAPModule* iap = Client::Need<IAPModule>();
  return iap ? iap->ProductAt(terms.type, terms.indexInType) : nullptr;
}

void Title(UI::Text* text) {
  text->bold = true;
  text->outlineWidth = 3;
  text->outlineColor = ShopUi::kInk;
}

// A negative pack is the carousel's "nothing selected" and gives null here, so callers can pass
// Current() unchecked.
IAPProduct* ChapterProduct(int pack) {
  IAPModule* iap = Client::Need<IAPModule>();
  return iap && pack >= 0 ? iap->ProductAt(ProductType::LevelBundle, pack) : nullptr;
}

}  // namespace

// Builds the list afresh on each call and grants nothing, so the banner preview and GrantBundle
// share one source and cannot drift apart. An unknown id gives an empty list. The growth bundle,
// for example, yields 8 pieces of hero 200008.
RewardList ShopPromotionPage::BundleExtras(int bundle) {
  const BundleSpec* found = nullptr;
  for (const BundleSpec& candidate : kBundles) found = candidate.bundle == bundle ? &candidate : found;
  GameModule* game = Game();
  RewardList extras;
  if (!found || !game) return extras;
  if (found->heroId != 0) extras.push_back(std::make_shared<RewardHero>(RewardType::HeroPuzzle, found->heroPieces, found->heroId));
  if (bundle == ShopModule::kHelpBundle2) {
    extras.push_back(std::make_shared<Reward>(RewardType::HeroPuzzleRandomC, 10));
    // The second random entry is left out while its hero pool is empty, so help bundle 2 shows and
    // grants one extra instead of two.
    if (!game->UnCommonHeroPool().empty()) extras.push_back(std::make_shared<Reward>(RewardType::HeroPuzzleRandomU, 30));
  }
  return extras;
}

// Runs as the grant callback after a successful purchase. An unknown bundle or a missing module
// returns early, before anything is granted or marked. The list returned comes from GrantRewards,
// not from the preview.
RewardList ShopPromotionPage::GrantBundle(int bundle) {
  const BundleSpec* found = nullptr;
  for (const BundleSpec& candidate : kBundles) found = candidate.bundle == bundle ? &candidate : found;
  if (!found) return {};
  const BundleSpec& terms = *found;
  ShopModule* shop = Shop();
  if (!shop || !Game()) return {};
  RewardList resolved = GrantRewards(BundleExtras(bundle));
  shop->OtherBundlesWeatherBuy[terms.bundle] = true;
  // Ids below kTimedBundles carry a countdown, and buying one flags it as cooling and sets its end
  // time again. The other bundles get the bought mark alone.
  if (terms.bundle < ShopModule::kTimedBundles) {
    shop->IsCooldingFlag[terms.bundle] = true;
    shop->SetEndCoolTime(terms.bundle);
  }
  return resolved;
}

void ShopPromotionPage::Build(Engine::GameObject* content) {
  // A column: hidden offers take no room.
  auto* column = content->AddComponent<UI::VerticalLayoutGroup>();
  column->spacing = kGap;
  column->padding = {26, 20, 26, 40};
  column->fitContent = true;
  // With a step of 340 + 24 = 364 the banners start at 20, 384, 748 and 1112, and the chapter pack
  // at 1476.
  float y = 20;
  for (const BundleSpec& terms : kBundles) {
    // Parts over the banner's art: the title on its plank, the countdown on its clock plate, the
    // goods in its tray, the hero on its stage.
    Engine::GameObject* banner = ShopUi::Box(content, terms.name, 26, y, kBannerW, kBannerH, terms.sprite);
    Title(ShopUi::Label(banner, "TxtTitle", T(terms.titleKey), 46, 66, 24, 554, 76, UI::Text::Anchor::MiddleLeft, ShopUi::kLight));
    Title(ShopUi::Label(banner, "TxtTime", "", 36, 730, 28, 226, 64, UI::Text::Anchor::MiddleCenter, ShopUi::kLight));
    OfferGoods::Build(banner, 40, 112, 620, 118);
    // Rank 1 is a placeholder picture; RefreshBundles swaps in the player's own rank once the
    // hero's data is found.
    if (terms.heroId != 0) ShopUi::Picture(banner, "ImgHero", "Atlas/Hero/" + std::to_string(terms.heroId) + "_1", 745, 100, 190, 190);
    // Points into the static table, so the click handler can keep it after the loop ends. The
    // handler also holds this page, which must outlive the button.
    const BundleSpec* bundle = &terms;
    ShopUi::Btn(banner, "BtnBuy", "", F::kButtonGreen, 40, 248, 320, 78, [this, bundle] { OnBtnBuyBundle(bundle->bundle); });
    bundles_[terms.bundle] = banner;
    y += kBannerH + kGap;
  }
  chapterPack_ = ShopUi::Box(content, "ChapterBundle", 26, y, kBannerW, kChapterH, "Atlas/Shop/Offer/Chapter");
  Title(ShopUi::Label(chapterPack_, "TxtTitle", "", 46, 170, 24, 660, 76, UI::Text::Anchor::MiddleCenter, ShopUi::kLight));
  OfferGoods::Build(chapterPack_, 160, 118, 680, 148);
  ShopUi::Btn(chapterPack_, "BtnBuy", "", F::kButtonGreen, 340, 300, 320, 90, [this] { OnBtnBuyChapterPack(); });
  ShopUi::Btn(chapterPack_, "BtnLeft", "", F::kButtonYellow, 20, 150, 90, 120, [this] {
    carousel_.Move(-1);
    RefreshChapterPack();
  }, "Atlas/Home/ArrowLeft");
  // The right arrow mirrors the left: 1000 - 110 = 890, plus its width of 90, leaves the same 20
  // at the edge.
  ShopUi::Btn(chapterPack_, "BtnRight", "", F::kButtonYellow, kBannerW - 110, 150, 90, 120, [this] {
    carousel_.Move(+1);
    RefreshChapterPack();
  }, "Atlas/Home/ArrowRight");
}

void ShopPromotionPage::Refresh() {
  RefreshBundles();
  RefreshChapterPack();
}

// Looks at each object's own active flag, so the answer holds even while the whole page is hidden.
// It is as fresh as the last refresh.
bool ShopPromotionPage::HasOffers() const {
  for (Engine::GameObject* bundle : bundles_) {
    if (bundle && bundle->ActiveSelf()) return true;
  }
  return chapterPack_ && chapterPack_->ActiveSelf();
}

// The chapter pack's title is not written here because it depends on the selected pack;
// RefreshChapterPack writes it.
void ShopPromotionPage::RefreshTexts() {
  for (const BundleSpec& terms : kBundles) {
    if (Engine::GameObject* banner = bundles_[terms.bundle]) ShopUi::SetText(banner, "TxtTitle", T(terms.titleKey));
  }
}

// ShopView::Update calls this every frame to move the countdowns, so work added here is paid for
// each frame.
void ShopPromotionPage::RefreshBundles() {
  ShopModule* shop = Shop();
  GameModule* game = Game();
  if (!shop || !game) return;
  for (const BundleSpec& terms : kBundles) {
    Engine::GameObject* banner = bundles_[terms.bundle];
    if (!banner) continue;
    if (terms.bundle < ShopModule::kTimedBundles) {
      const std::int64_t left = shop->EndLeftTime(terms.bundle);
      // A countdown that has run out is set again here. The text below still uses the value read
      // before that, so the new end time can show from the next pass at the earliest.
      if (left <= 0) shop->SetEndCoolTime(terms.bundle);
      ShopUi::SetText(banner, "TxtTime", ShopModule::TimeByTwoUnits(left));
    }
    IAPProduct* product = ProductOf(terms);
    const bool shown = product && ShopRules::BundleVisible(*shop, *game, terms.bundle);
    // Touches the active flag on a change alone, as this runs every frame.
    if (banner->ActiveSelf() != shown) banner->SetActive(shown);
    if (!shown) continue;
    RewardList goods = ShopActions::GoodsRewards(product->Goods);
    // The extras come from a temporary list, so moving them out costs nothing and leaves no shared
    // state changed.
    for (RewardPtr& extra : BundleExtras(terms.bundle)) goods.push_back(std::move(extra));
    OfferGoods::Draw(ShopUi::Find(banner, "Goods"), goods);
    ShopUi::SetText(banner, "BtnBuy/Label", product->LocalPrice());
    if (terms.heroId != 0) {
      if (const HeroData* hero = game->GetHeroData(terms.heroId)) {
        ShopUi::Find(banner, "ImgHero")->GetComponent<UI::Image>()->SetSprite(
            "Atlas/Hero/" + std::to_string(terms.heroId) + "_" + std::to_string(game->GetHeroEvolutionRank(*hero)));
      }
    }
  }
}

void ShopPromotionPage::OnBtnBuyBundle(int bundle) {
  for (const BundleSpec& terms : kBundles) {
    if (terms.bundle != bundle) continue;
    ShopModule* shop = Shop();
    GameModule* game = Game();
    // Visibility is checked again at the tap, because the offer may have lapsed since the banner
    // was drawn.
    if (!shop || !game || !ShopRules::BundleVisible(*shop, *game, bundle)) return;
    // The store answers later, so the callback keeps a pointer into the static table, not a
    // reference to a local.
    const BundleSpec* chosen = &terms;
    ShopView::BuyProduct(ProductOf(terms), terms.click, terms.finish, terms.param, [chosen] { return GrantBundle(chosen->bundle); });
    return;
  }
}

void ShopPromotionPage::RefreshChapterPack() {
  ShopModule* shop = Shop();
  GameModule* game = Game();
  if (!shop || !game || !chapterPack_) return;
  // Restores the selection on the first refresh and again when the current pack is no longer
  // available, for instance after it was bought. Otherwise the player's position in the carousel
  // is kept.
  if (carousel_.Current() < 0 || !carousel_.Available(carousel_.Current())) {
    carousel_.Restore(shop->CurrentChapterIndex, shop->ChapterBundlesWeatherBuy, game->CompletedChapterCount);
  }
  const int pack = carousel_.Current();
  IAPProduct* product = ChapterProduct(pack);
  const bool shown = product != nullptr;
  chapterPack_->SetActive(shown);
  if (!shown) return;
  // Stored in the module so that a page built later can restore to the same pack.
  shop->CurrentChapterIndex = pack;
  // Packs count from 0 and their labels from 1, so pack 0 is shown as 1 and its click event is
  // "Chapter_Pack_1_Buy_Click".
  ShopUi::SetText(chapterPack_, "TxtTitle", T("UI_SHOP_CHAPTER_BUNDLE_TITLE", pack + 1));
  OfferGoods::Draw(ShopUi::Find(chapterPack_, "Goods"), ShopActions::GoodsRewards(product->Goods));
  ShopUi::SetText(chapterPack_, "BtnBuy/Label", product->LocalPrice());
  ShopUi::Show(chapterPack_, "BtnLeft", carousel_.HasLeft());
  ShopUi::Show(chapterPack_, "BtnRight", carousel_.HasRight());
}

void ShopPromotionPage::OnBtnBuyChapterPack() {
  const int pack = carousel_.Current();
  IAPProduct* product = ChapterProduct(pack);
  if (!product) return;
  const std::string n = std::to_string(pack + 1);
  // Captures the pack number by value, since the arrows can move the carousel before the store
  // answers. The empty key sends the events without a chapter.
  ShopView::BuyProduct(product, "Chapter_Pack_" + n + "_Buy_Click", "Chapter_Pack_" + n + "_Buy_Finish", "", [pack] {
    ShopModule* shop = Shop();
    GameModule* game = Game();
    if (shop && pack < ShopModule::CAPCITY_CHAPTER) {
      shop->ChapterBundlesWeatherBuy[pack] = true;
      // The tab may be gone by now, so the page is looked up again instead of captured. The bought
      // mark above is set either way.
      if (ShopView* view = ShopView::Ins(); view && game) {
        ShopPromotionPage& page = view->PromotionPage();
        page.carousel_.AfterPurchase(shop->ChapterBundlesWeatherBuy, game->CompletedChapterCount);
        shop->CurrentChapterIndex = page.carousel_.Current();
      }
    }
    // Chapter packs have no extras beyond the product's goods, so there is nothing to add.
    return RewardList{};
  });
}

}  // namespace GameClient
