// ShopModule's ways into the shop's screens: the battle tab's growth-bundle button, shown while
// the bundle is on offer, and the hero-pool dialog behind every random-piece cell.
#include "menu/shop/ShopModule.h"
#include "menu/shop/ui/GrowPackDialog.h"
#include "menu/shop/ui/ShopDialogs.h"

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

}  // namespace GameClient
