#pragma once
// The shop tab of the home page ("UI/ShopView"): the basic page (daily hero cards, reward boxes,
// diamonds, gold) and the promotion page (growth, help and starter bundles, the chapter-pack
// carousel), chosen by two buttons at its top. Everything it shows is re-read from ShopModule,
// the bag and the catalogue at every refresh; the buttons act through ShopActions, BoxRules and
// the in-app products, and open the popups.
//
//   ShopView::Ins()->MoveToBox();        // the jumps of the shortage dialog
//
// Index: ShopView.cpp (tab, pages, refresh, jumps, purchases), ShopBasicPage.cpp (daily cards,
// boxes, diamonds, gold), ShopPromotionPage.cpp (bundles, chapter packs).

#include <array>
#include <functional>
#include <string>

#include "client/core/ClientEvent.h"
#include "client/rewards/Reward.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "menu/shop/ChapterPackCarousel.h"

namespace Engine {
class GameObject;
}
namespace UI {
class Button;
class Image;
class ScrollRect;
class Text;
}

namespace GameClient {

class IAPProduct;
class StatEvent;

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
  // Grants what bundle `bundle` (ShopModule::Bundle) gives beyond its goods and marks it bought
  // (and run out, for a timed one); the rewards granted.
  static RewardList GrantBundle(int bundle);
  // "+200 Diamonds  +2 Gold keys": what a product's goods carry.
  // With `kilo` the counts above 1000 read in thousands ("1.5k").
  static std::string GoodsText(const IAPProduct& product, bool kilo = false);

 private:
  // ---- building (ShopBasicPage.cpp, ShopPromotionPage.cpp)
  void BuildBasicPage(Engine::GameObject* content);
  void BuildDaily(Engine::GameObject* section);
  void BuildBoxes(Engine::GameObject* section);
  void BuildDiamonds(Engine::GameObject* section);
  void BuildGold(Engine::GameObject* section);
  void BuildPromotionPage(Engine::GameObject* content);

  // The day's first visit: the red dot and the bundle timers that start once a day.
  void StartDay();

  // ---- drawing
  void RefreshTexts();
  void RefreshBundleTexts();
  void RefreshTop(bool promotion);
  void RefreshDaily();
  void RefreshBoxes();
  void RefreshDiamonds();
  void RefreshGold();
  void RefreshBundles();
  void RefreshChapterPack();
  void CheckPromotionEmpty();

  // ---- buttons
  void OnBtnBuyCardClick(int cell);
  void OnBtnAdvRefreshDailyItem();
  void OnBtnDiamondRefreshDailyItem();
  void OnBtnDailyDetail();
  void OnBtnBuyBoxClick(int box);
  void OnBtnBuyGemGoodsClick(int cell);
  void OnBtnBuyGoldGoodsClick(int cell);
  void OnBtnBuyBundle(int bundle);
  void OnBtnBuyChapterPack();

  inline static ShopView* ins_ = nullptr;

  Engine::GameObject* basic_ = nullptr;
  Engine::GameObject* promotion_ = nullptr;
  UI::ScrollRect* basicScroll_ = nullptr;
  Engine::GameObject* promotionContent_ = nullptr;
  std::array<Engine::GameObject*, 6> dailyCells_{};
  std::array<Engine::GameObject*, 3> boxes_{};
  std::array<Engine::GameObject*, 9> diamondCells_{};
  std::array<Engine::GameObject*, 3> goldCells_{};
  std::array<Engine::GameObject*, 4> bundles_{};
  Engine::GameObject* chapterPack_ = nullptr;
  Engine::GameObject* boxSection_ = nullptr;
  Engine::GameObject* diamondSection_ = nullptr;
  UI::Text* txtDailyTime_ = nullptr;
  ChapterPackCarousel carousel_;
  Engine::Random random_;
  Jump pendingJump_ = Jump::None;
  int jumpFrames_ = 0;
  int refreshHandler_ = 0;
  int languageHandler_ = 0;
  bool built_ = false;
};

}  // namespace GameClient
