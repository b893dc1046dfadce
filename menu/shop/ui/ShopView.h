#pragma once
// The shop tab of the home page ("UI/ShopView"): the basic page (daily hero cards, reward boxes,
// diamonds, gold) and the promotion page (growth, help and starter bundles, the chapter-pack
// carousel), chosen by two buttons at its top. Everything it shows is re-read from ShopModule,
// the bag and the catalogue at every refresh; the buttons act through ShopActions, BoxRules and
// the in-app products, and open the popups.
//
//   ShopView::Ins()->MoveToBox();        // the jumps of the shortage dialog
//
// The pages are units of their own: ShopBasicPage (daily cards, boxes, diamonds, gold) and
// ShopPromotionPage (bundles, chapter packs); this file holds the tab, the jumps and purchases.

#include <functional>
#include <string>

#include "client/core/ClientEvent.h"
#include "client/rewards/Reward.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "menu/shop/ui/ShopBasicPage.h"
#include "menu/shop/ui/ShopPromotionPage.h"

namespace Engine {
class GameObject;
}
namespace UI {
class ScrollRect;
}

namespace GameClient {

class IAPProduct;

class ShopView final : public Engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/ShopView";
  enum class Jump { None, Box, Diamond, Gold };

  static ShopView* Ins() { return ins_; }
  static void RegisterTypes();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  // Redraws everything from the modules (and the day's offers when they are due).
  void Refresh();
  void OnBtnBasicClick();
  void OnBtnPromitionClick();
  // Scrolls the basic page to the reward boxes, the free diamonds or the gold, a few frames
  // after the tab was selected (the layout has to place the page first).
  void JumpTo(Jump where, int frames = 2);
  void MoveToBox();
  void MoveToDiamond();
  void MoveToGold();
  int CurrentClickBox = 0;

  // The random source of the offer draws (the shared one unless a test sets its own).
  Engine::Random& Random() { return random_; }

  // Buys `product` through the store; on a bought goods array sends `finish`, runs `grant`
  // (marks and grants what the goods do not carry), grants the goods, shows the popup and
  // redraws the tab if it still exists. A cancel or failure changes nothing.
  // `paramValue` goes with `paramKey` (-1: the current chapter).
  static void BuyProduct(IAPProduct* product, const std::string& clickEvent, const std::string& finishEvent,
                         const std::string& paramKey, std::function<RewardList()> grant, int paramValue = -1);
  ShopBasicPage& BasicPage() { return basicPage_; }
  ShopPromotionPage& PromotionPage() { return promotionPage_; }

 private:
  // The day's first visit: the red dot and the bundle timers that start once a day.
  void StartDay();
  void RefreshTexts();
  void RefreshTop(bool promotion);
  void CheckPromotionEmpty();

  inline static ShopView* ins_ = nullptr;

  Engine::GameObject* basic_ = nullptr;
  Engine::GameObject* promotion_ = nullptr;
  UI::ScrollRect* basicScroll_ = nullptr;
  ShopBasicPage basicPage_{*this};
  ShopPromotionPage promotionPage_;
  Engine::Random random_;
  Jump pendingJump_ = Jump::None;
  int jumpFrames_ = 0;
  int refreshHandler_ = 0;
  int languageHandler_ = 0;
  bool built_ = false;
};

}  // namespace GameClient
