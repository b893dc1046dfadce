/*
 * Builds the parts of an offer card once and then refills them from the shop and hero state on
 * each draw. Build creates named children, and Draw finds them again by those names, so the two
 * must agree on them. Draw takes the hero and count from ShopModule, the piece target from
 * ShopRules::PieceNeed and the owned pieces from HeroInfo. The arrow's resting height is stored on
 * the arrow itself by Build and read by HopArrow, so Build must run before Draw.
 */
#include "menu/shop/ui/DailyOfferCard.h"

#include <algorithm>
#include <string>

#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/HeroInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LocalizedUtil.h"
#include "menu/hero/HeroCard.h"
#include "menu/shop/ShopModule.h"
#include "menu/shop/ShopRules.h"
#include "menu/shop/ui/ShopWidgets.h"

namespace GameClient::DailyOfferCard {

namespace {

using Framework::LocalizedUtil::T;

// The arrow's rest, kept on the arrow so a redraw mid-hop starts again from there (the layout
// keeps the local and the anchored place a fixed offset apart).
struct ArrowRest final : Engine::Component {
  // Anchored height at rest, written once by Build; the hop animation moves the arrow but not this
  // value.
  float y = 0;
};

void HopArrow(Engine::GameObject* arrow) {
  auto* rect = arrow->GetComponent<UI::RectTransform>();
  const float restY = arrow->GetComponent<ArrowRest>()->y;
  // The animation is given a local height, while the rest is stored as an anchored one. Adding the
  // arrow's present distance from rest converts it: stored 316 with the arrow now at 300 adds 16
  // to the current local height, which is the resting place again.
  PlayJumpAnimation(arrow, rect->ComputeLocalPosition().y + (restY - rect->anchoredPosition.y));
}

}  // namespace

void Build(Engine::GameObject* card, Engine::Vec2 arrowRest) {
  ShopUi::Picture(card, "ImgBG", "Atlas/Shop/Card_1", 10, 0, 300, 400);
  ShopUi::Picture(card, "ImgHero", "Atlas/RewardIcon/Gold", 50, 50, 220, 220);
  ShopUi::Label(card, "TxtTitle", "", 34, 10, 6, 300, 48)->bold = true;
  ShopUi::Label(card, "TxtNum", "", 36, 10, 272, 300, 46);
  ShopUi::Bar(card, "ImgProgress", 40, 322, 240, 34);
  UI::Image* arrow = ShopUi::Picture(card, "ObjImgUpgrade", "Atlas/HeroUI/Upgrade", arrowRest.x, arrowRest.y, 40, 46);
  arrow->gameObject()->AddComponent<ArrowRest>()->y = arrowRest.y;
  arrow->gameObject()->SetActive(false);
}

bool Draw(Engine::GameObject* card, int offer) {
  Client* client = Client::Ins();
  ShopModule* shop = client ? client->Shop : nullptr;
  GameModule* game = client ? client->Game : nullptr;
  // The range check comes before the offer is used as an index into the shop's per-card arrays.
  if (!shop || !game || offer < 0 || offer >= ShopModule::CAPCITY_DEILYCOSTCARD) return false;
  const HeroData* hero = game->GetHeroData(shop->DetailHeroIdList[offer]);
  HeroInfo* info = hero ? game->GetHeroInfo(hero->ID) : nullptr;
  // A card counts as offered only with hero data, the player's hero record and a positive count;
  // the code after the early return relies on both pointers being set.
  const bool offered = hero && info && shop->RefreshNumByCard[offer] > 0;
  ShopUi::Show(card, "ImgHero", offered);
  ShopUi::Show(card, "ImgProgress", offered);
  Engine::GameObject* arrow = ShopUi::Find(card, "ObjImgUpgrade");
  if (!offered) {
    arrow->SetActive(false);
    ShopUi::SetText(card, "TxtTitle", T("UI_SHOP_NO_OFFER"));
    ShopUi::SetText(card, "TxtNum", "");
    return false;
  }
  // The back sprites used are Card_1 to Card_3, so a rarity outside that range takes the nearest
  // one.
  const int rarity = std::clamp(static_cast<int>(hero->rarity), 1, 3);
  ShopUi::Find(card, "ImgBG")->GetComponent<UI::Image>()->SetSprite("Atlas/Shop/Card_" + std::to_string(rarity));
  ShopUi::Find(card, "ImgHero")->GetComponent<UI::Image>()->SetSprite(
      "Atlas/Hero/" + std::to_string(hero->ID) + "_" + std::to_string(game->GetHeroEvolutionRank(*hero)));
  ShopUi::SetText(card, "TxtTitle", T("UI_HERO_NAME_" + std::to_string(hero->ID)));
  ShopUi::SetText(card, "TxtNum", "x" + std::to_string(shop->RefreshNumByCard[offer]));
  const int need = ShopRules::PieceNeed(*game, *info);
  auto* fill = ShopUi::Find(card, "ImgProgress/Fill")->GetComponent<UI::Image>();
  // A hero in the UnLock state still needs summon pieces, so it never shows as "MAX", whatever its
  // level says.
  const bool max = info->IsMaxLevel() && info->State != HeroState::UnLock;
  // Enough pieces for the next summon or level: the arrow beside the bar hops.
  const bool canUp = !max && need > 0 && info->PuzzleCount() >= need;
  arrow->SetActive(canUp);
  if (canUp) HopArrow(arrow);
  if (max) {
    fill->fillAmount = 1;
    ShopUi::SetText(card, "ImgProgress/TxtValue", "MAX");
  } else {
    // A need of 0 would divide by zero, so it shows a full bar instead. With 12 pieces of 20 the
    // fill is 0.6, and a surplus stops at 1.
    fill->fillAmount = need > 0 ? std::min(1.0f, static_cast<float>(info->PuzzleCount()) / need) : 1.0f;
    ShopUi::SetText(card, "ImgProgress/TxtValue", std::to_string(info->PuzzleCount()) + "/" + std::to_string(need));
  }
  return true;
}

}  // namespace GameClient::DailyOfferCard
