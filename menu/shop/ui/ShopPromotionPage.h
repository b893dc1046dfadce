#pragma once
// The promotion page of the shop tab ("PromotionGoods"): the growth, help and starter bundles
// with their timers, and the chapter-pack carousel. Hidden offers take no room in its column.
// Also the bundle rules the growth-pack dialog shares: what a bundle grants beyond its goods.

#include <array>

#include "client/rewards/Reward.h"
#include "menu/shop/ChapterPackCarousel.h"

namespace Engine {
class GameObject;
}

namespace GameClient {

class ShopPromotionPage {
 public:
  // Builds the bundles and the chapter pack into `content` (a column that fits its children).
  void Build(Engine::GameObject* content);
  void RefreshTexts();
  // Redraws the bundles (their timers too) and the chapter pack.
  void Refresh();
  void RefreshBundles();
  void RefreshChapterPack();
  // Whether any bundle or the chapter pack is on offer.
  bool HasOffers() const;

  // Grants what bundle `bundle` (ShopModule::Bundle) gives beyond its goods and marks it bought
  // (and run out, for a timed one); the rewards granted.
  static RewardList GrantBundle(int bundle);
  // What bundle `bundle` gives beyond its product's goods (hero pieces, random pieces), not
  // granted: the banner's cells show them beside the goods.
  static RewardList BundleExtras(int bundle);

 private:
  void OnBtnBuyBundle(int bundle);
  void OnBtnBuyChapterPack();

  std::array<Engine::GameObject*, 4> bundles_{};
  Engine::GameObject* chapterPack_ = nullptr;
  ChapterPackCarousel carousel_;
};

}  // namespace GameClient
