// FundModule: the home page's fund button.
#include "progression/fund/FundModule.h"
#include "progression/fund/ui/GrowthFundBoard.h"

namespace GameClient {

// Hands back an empty list while the fund is locked or fully claimed. The entry stores the address
// of FundNotifyMark, so the module must outlive it.
std::vector<HomeEntry> FundModule::HomeEntries() {
  if (!IsFundUnlocked || IsGetAllReward()) return {};
  HomeEntry entry;
  entry.name = "BtnFund";
  entry.labelKey = "UI_HOME_BTN_FUND";
  entry.icon = "Atlas/Home/Fund";
  entry.mark = &FundNotifyMark;
  entry.open = [] { GrowthFundBoard::Show(); };
  entry.side = HomeEntry::Side::Right;
  entry.order = 20;
  return {entry};
}

}  // namespace GameClient
