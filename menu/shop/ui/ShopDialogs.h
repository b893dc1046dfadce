#pragma once
// The shop's small dialogs, each over the dimming backdrop of the menu stack:
//   StaminaShopDialog    15 stamina for 30 diamonds (3 a day), 10 for a video (5 a day)
//   ResourceLackDialog   too few diamonds, gold or hero pieces; its button jumps into the shop
//   HeroCommonCardDialog the heroes a random-piece reward (types 31 to 34) can give
//   ShopGoldBuyDialog    a gold pack bought with diamonds
//   HeroCardBuyDialog    one daily hero-card offer, bought with gold or diamonds; its copy of the
//                        card opens the hero's detail (ShopHeroCardInfoDialog)
//   RewardDailyDetailDialog  how the daily offers and their refreshes work
// Their buttons act through ShopActions (limits checked there); a video's late answer after a
// dialog closed grants and shows its popup, and closes only its own dialog.

#include <array>
#include <string>

#include "client/core/ClientEvent.h"
#include "client/rows/GameTypes.h"
#include "framework/ui/dialog/UIDialog.h"
#include "framework/ui/stack/UIShowArgs.h"

namespace UI {
class Image;
}

namespace GameClient {

void RegisterShopDialogs();

class StaminaShopDialog final : public UI::UIDialog {
 public:
  static constexpr const char* kTemplate = "UI/StaminaShopDialog";
  static StaminaShopDialog* Show();
  void Awake() override;
  void OnUIShow(const UI::UIArgs& args) override;
  void OnUIClose() override;
  void Refresh();
  void OnClickBtnBuy();
  void OnClickBtnFree();
};

class ResourceLackDialog final : public UI::UIDialog, public UI::UIShowArgs<bool, bool> {
 public:
  static constexpr const char* kTemplate = "UI/ResourceLackDialog";
  static ResourceLackDialog* Show(bool unenoughtDiamond, bool puzzle);
  void Awake() override;
  void OnUIShowArgs(bool unenoughtDiamond, bool puzzle) override;
  void OnClickShop();

 private:
  bool flag_ = false;
};

class HeroCommonCardDialog final : public UI::UIDialog, public UI::UIShowArgs<int> {
 public:
  static constexpr const char* kTemplate = "UI/HeroCommonCardDialog";
  static HeroCommonCardDialog* Show(RewardType heroPoolType);
  // The heroes listed for a pool type, in order (UnCommon before Common for type 31).
  static std::vector<int> ListedHeroes(RewardType heroPoolType);
  void Awake() override;
  void OnUIShowArgs(int heroPoolType) override;

  // The pools' backgrounds behind the cards, in the order of HeroRandomItem::PoolIndex: Common,
  // UnCommon, Rare, and Common-or-UnCommon.
  std::array<std::string, 4> SpType = {"Atlas/HeroRandom/PoolBG_0", "Atlas/HeroRandom/PoolBG_1",
                                       "Atlas/HeroRandom/PoolBG_2", "Atlas/HeroRandom/PoolBG_3"};
  UI::Image* TypeBG = nullptr;
};

class ShopGoldBuyDialog final : public UI::UIDialog, public UI::UIShowArgs<int> {
 public:
  static constexpr const char* kTemplate = "UI/ShopGoldBuyDialog";
  static ShopGoldBuyDialog* Show(int pack);
  void Awake() override;
  void OnUIShowArgs(int pack) override;
  void OnClickBuy();

 private:
  int index_ = 0;
};

class HeroCardBuyDialog final : public UI::UIDialog, public UI::UIShowArgs<int> {
 public:
  static constexpr const char* kTemplate = "UI/HeroCardBuyDialog";
  static HeroCardBuyDialog* Show(int offer);
  void Awake() override;
  void OnUIShowArgs(int offer) override;
  void OnBtnBuyClick();
  // The copied card's "i": the hero's detail (ShopHeroCardInfoDialog).
  void OnBtnInfoClick();

 private:
  int offer_ = 0;
};

class RewardDailyDetailDialog final : public UI::UIDialog {
 public:
  static constexpr const char* kTemplate = "UI/RewardDailyDetailDialog";
  static RewardDailyDetailDialog* Show();
  void Awake() override;
  void OnClickClose();
};

}  // namespace GameClient
