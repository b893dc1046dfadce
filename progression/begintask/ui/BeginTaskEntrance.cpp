// BeginTaskModule: the home page's newcomer button.
#include "progression/begintask/BeginTaskModule.h"
#include "progression/begintask/ui/BeginTaskBoard.h"

namespace GameClient {

std::vector<HomeEntry> BeginTaskModule::HomeEntries() {
  if (!IsBeginTaskUnlocked) return {};
  GetCurrentDay();  // a week that ended while the home page was away closes here
  if (!IsOpenBeginTask) return {};
  HomeEntry entry;
  entry.name = "BtnBeginTask";  // the home guide's step 10 points at it by this name
  entry.labelKey = "UI_HOME_BTN_BEGINTASK";
  entry.icon = "Atlas/Home/BeginTask";
  entry.mark = &BeginTaskNotifyMark;
  entry.open = [] { BeginTaskBoard::Show(); };
  entry.side = HomeEntry::Side::Left;
  entry.order = 20;
  return {entry};
}

}  // namespace GameClient
