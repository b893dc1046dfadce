// ShopModule's ways into the shop's screens: the battle tab's growth-bundle button, shown while
// the bundle is on offer, the hero-pool dialog behind every random-piece cell, and the box
// opening and shortage dialog that the task, pass and battle screens open.
#include "menu/shop/ShopModule.h"
#include "menu/shop/ui/GrowPackDialog.h"
#include "menu/shop/ui/RewardBoxDialogs.h"
#include "menu/shop/ui/ShopDialogs.h"
#include "menu/shop/ui/ShopWidgets.h"

namespace GameClient {

std::vector<HomeEntry> ShopModule::HomeEntries() {
  if (!GrowPackDialog::IsOnOffer()) return {};
  HomeEntry entry;
  entry.name = "BtnGrowBundle";
  entry.labelKey = "UI_SHOP_BUNDLE_GROW";
  entry.icon = "Atlas/Home/GrowPack";
  entry.open = [] { GrowPackDialog::Show(); };
  entry.side = HomeEntry::Side::Right;
  entry.order = 40;
  return {entry};
}

void ShopModule::ShowHeroPool(RewardType heroPoolType) { HeroCommonCardDialog::Show(heroPoolType); }

void ShopModule::OpenRewardBox(RewardBoxType boxType, const RewardList& granted, std::function<void()> ac) {
  RewardBoxDialog::Show(boxType, granted, std::move(ac));
}

void ShopModule::ShowResourceLack(bool unenoughtDiamond, bool puzzle) { ResourceLackDialog::Show(unenoughtDiamond, puzzle); }

void ShopModule::RefreshHomeCards() {
  if (HomeService* home = ShopUi::Home()) home->RefreshAllCards();
}

}  // namespace GameClient
