// CommonPassModule: the home page's pass button and the end-of-pass popup.
#include "client/core/Client.h"
#include "framework/ui/dialog/UIQueue.h"
#include "progression/commonpass/CommonPassModule.h"
#include "progression/commonpass/ui/PassScreens.h"

namespace GameClient {

std::vector<HomeEntry> CommonPassModule::HomeEntries() {
  if (!IsPassUnlocked) return {};
  HomeEntry entry;
  entry.name = "BtnCommonPass";
  entry.labelKey = "UI_HOME_BTN_PASS";
  entry.icon = "Atlas/Home/Pass";
  entry.mark = &PassNotifyMark;
  entry.open = [] { OpenCommonPass(); };  // the end-of-pass dialog while the pass has ended
  entry.side = HomeEntry::Side::Right;
  entry.order = 10;
  return {entry};
}

void CommonPassModule::OnHomeShown() {
  // Offered once a run: the home page tells its providers at every return, also from the
  // dialog itself, and the pass button opens it again.
  if (!IsEnded() || endOffered_) return;
  endOffered_ = true;
  UI::UIQueue& queue = UI::UIQueue::Ins();
  queue.InQueue({UI::QueueEnumType::CommonPassEnd, [](UI::UIQueueItem::Done done) {
                   CommonPassModule* pass = Client::Need<CommonPassModule>();
                   if (pass && pass->IsEnded()) {
                     OpenCommonPassEnd(done);
                   } else {
                     done();
                   }
                 }});
  if (!queue.IsProcessing) queue.Trigger();
}

}  // namespace GameClient
