#pragma once
// The basic page of the shop tab ("BasicGoods"): the daily hero cards and their refreshes, the
// reward boxes with the box level and the gold pass entry, the diamond packs and the gold packs.
// Built once into the page's scroll content; every refresh re-reads the shop module and the bag.
// The shop view owns it and outlives its buttons.

#include <array>

namespace Engine {
class GameObject;
}
namespace UI {
class Text;
}

namespace GameClient {

class ShopView;

class ShopBasicPage {
 public:
  explicit ShopBasicPage(ShopView& view) : view_(view) {}

  // Builds the four sections into `content` and sizes it to hold them.
  void Build(Engine::GameObject* content);
  void RefreshTexts();
  // Redraws the daily cards, the boxes, the diamonds and the gold.
  void Refresh();
  void RefreshDaily();
  void RefreshDiamonds();
  void RefreshGold();
  // The time left until the daily cards are drawn again.
  void RefreshClock();

  // Where the jumps scroll to (nullptr before Build).
  Engine::GameObject* BoxSection() const { return boxSection_; }
  Engine::GameObject* DiamondSection() const { return diamondSection_; }

 private:
  void BuildDaily(Engine::GameObject* section);
  void BuildBoxes(Engine::GameObject* section);
  void BuildDiamonds(Engine::GameObject* section);
  void BuildGold(Engine::GameObject* section);
  void RefreshBoxes();

  void OnBtnBuyCardClick(int cell);
  void OnBtnAdvRefreshDailyItem();
  void OnBtnDiamondRefreshDailyItem();
  void OnBtnBuyBoxClick(int box);
  void OnBtnBuyGemGoodsClick(int cell);
  void OnBtnBuyGoldGoodsClick(int cell);

  ShopView& view_;
  Engine::GameObject* content_ = nullptr;
  std::array<Engine::GameObject*, 6> dailyCells_{};
  std::array<Engine::GameObject*, 3> boxes_{};
  std::array<Engine::GameObject*, 9> diamondCells_{};
  std::array<Engine::GameObject*, 3> goldCells_{};
  Engine::GameObject* boxSection_ = nullptr;
  Engine::GameObject* diamondSection_ = nullptr;
  UI::Text* txtDailyTime_ = nullptr;
};

}  // namespace GameClient
