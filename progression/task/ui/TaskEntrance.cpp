// TaskModule: the home page's task button and the banner requests.
#include "client/core/Client.h"
#include "client/utility/Utility.h"
#include "progression/task/TaskModule.h"
#include "progression/task/ui/TaskScreens.h"

namespace GameClient {

std::vector<HomeEntry> TaskModule::HomeEntries() {
  if (!IsTaskUnlocked) return {};
  HomeEntry entry;
  entry.name = "BtnTask";
  entry.labelKey = "UI_HOME_BTN_TASKS";
  entry.icon = "Atlas/Home/Task";
  entry.mark = &TaskButtonMark;
  entry.open = [] { TaskDialog::Show(); };
  entry.side = HomeEntry::Side::Left;
  entry.order = 10;
  return {entry};
}

void TaskModule::OnHomeShown() {
  if (IsFirstIn) {
    IsFirstIn = false;
    for (int i = 0; i < 4; ++i) EventOnUnLockHero.Trigger();
    EventOnPlayerLevelUp.Trigger();
    EventOnChapterLevelUp.Trigger();
    EventOnMaxHeroLevel.Trigger();
    Save();
  }
  ShowCompletedTasks();
}

void TaskModule::ShowCompletedTasks() {
  if (!CompletedTaskIDList.empty()) TaskCompleteTip::ShowQueue();
}

void TaskModule::AnnounceCompleted(int) {
  // During a battle (also one opening now: its stamina was just spent) the queue waits for the
  // battle's end and the home page.
  auto inBattle = [] {
    const Client* client = Client::Ins();
    return client && client->Services.BattleOpen();
  };
  if (inBattle()) return;
  if (Utility* utility = Utility::Ins()) {
    utility->Delay([inBattle] {
      if (!inBattle()) TaskCompleteTip::ShowQueue();
    }, 1.0f);
  }
}

}  // namespace GameClient
