/*
 * Runs timers, saves on pause and quit, and wraps ads and vibration for the rest of the client.
 * Update calls Tick at a limited rate, and Tick fires one-shot timers by time stamp and then
 * periodic ones by interval. Caller callbacks go through RunGuarded, so an exception from one is
 * logged and the work goes on. The ad methods fetch Client again inside their callbacks, because
 * those run later, when the client may be gone.
 */
#include "client/utility/Utility.h"

#include <exception>

#include "client/core/Client.h"
#include "client/core/TaskEvents.h"
#include "client/modules/GameModule.h"
#include "client/core/SUtility.h"
#include "client/core/Settings.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/tips/CommonTip.h"

namespace GameClient {

namespace {

Engine::Handle<Utility> gIns;

// An empty callback is simply skipped, so optional ones need no test at the call. Only exceptions
// derived from std::exception are caught.
void RunGuarded(const Utility::Callback& callback, const char* what) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& error) {
    Engine::Log::Error("[Utility] ", what, " threw: ", error.what());
  }
}

// The callback is taken by value so that the routine owns it; a reference could dangle after the
// wait.
Engine::Routine DelayRoutine(Utility::Callback callback, float seconds) {
  co_await Engine::WaitForSeconds(seconds);
  RunGuarded(callback, "a delayed call");
}

}  // namespace

bool Utility::isBannerShow = false;

Utility* Utility::Ins() { return gIns.Get(); }

void Utility::Awake() { gIns = Engine::Handle<Utility>(this); }

void Utility::OnDestroy() {
  // Clears the handle only if it still points here, so a late destruction does not drop a newer
  // instance.
  if (gIns.Get() == this) gIns.Reset();
}

// ---- timers ------------------------------------------------------------------------------------

int Utility::AddUpdateTimer(float interval, Callback callback) {
  // Both kinds of timer draw from this one counter, so an id is never shared between them.
  const int id = nextId_++;
  // Timers with the same interval share one entry and its last run time. One added to an existing
  // entry may therefore get its first call before a full interval has passed.
  listUpdateTimer_[interval].func.push_back({id, std::move(callback)});
  return id;
}

void Utility::RemoveUpdateTimer(float interval, int id) {
  // The interval is a float key compared exactly, so pass the very value given to AddUpdateTimer.
  // An unknown interval or id does nothing.
  auto it = listUpdateTimer_.find(interval);
  if (it == listUpdateTimer_.end()) return;
  std::erase_if(it->second.func, [id](const Entry& entry) { return entry.id == id; });
  if (it->second.func.empty()) listUpdateTimer_.erase(it);
}

int Utility::AddTimer(std::int64_t stamp, Callback callback) {
  const int id = nextId_++;
  // `stamp` is a point in time on the scale of Stamp_NowDateTime, not a delay. One already past
  // fires on the next Tick.
  listTimer_[stamp].push_back({id, std::move(callback)});
  return id;
}

void Utility::RemoveTimer(std::int64_t stamp, int id) {
  auto it = listTimer_.find(stamp);
  if (it == listTimer_.end()) return;
  // Entries that Tick has already taken out to run are no longer in this list, so removing one
  // from a callback of the same stamp comes too late.
  std::erase_if(it->second, [id](const Entry& entry) { return entry.id == id; });
  if (it->second.empty()) listTimer_.erase(it);
}

void Utility::Delay(Callback callback, float seconds) {
  StartRoutine(DelayRoutine(std::move(callback), seconds));
}

void Utility::Update() {
  if (!Client::IsInited()) return;
  const double now = Engine::Time::UnscaledTime();
  // Unscaled time keeps the timers going while the game's time scale is zero. No timer can fire
  // more finely than checkTime.
  if (now - lastUpdateTimer_ > checkTime) {
    lastUpdateTimer_ = now;
    Tick();
  }
}

void Utility::Tick() {
  // One-shot timers due by now, earliest first.
  const std::int64_t stamp = SUtility::Stamp_NowDateTime();
  // The first entry is read anew each round, so a timer added by a callback with a stamp already
  // due runs in this same loop. A callback that re-arms itself must use a later stamp, or the loop
  // does not end.
  while (!listTimer_.empty() && listTimer_.begin()->first <= stamp) {
    // Moved out and erased before any call, so the callbacks can change listTimer_ freely.
    std::vector<Entry> due = std::move(listTimer_.begin()->second);
    listTimer_.erase(listTimer_.begin());
    for (const Entry& entry : due) RunGuarded(entry.callback, "a timer");
  }
  // Periodic timers, shortest interval first. Callbacks may add or remove timers.
  const double t = Engine::Time::UnscaledTime();
  // The keys are copied and looked up again because a callback may add or erase entries, which
  // could invalidate an iterator over the map. Intervals added meanwhile wait for the next Tick.
  std::vector<float> intervals;
  for (const auto& [interval, timer] : listUpdateTimer_) intervals.push_back(interval);
  for (float interval : intervals) {
    auto it = listUpdateTimer_.find(interval);
    if (it == listUpdateTimer_.end()) continue;
    if (it->second.func.empty()) {
      listUpdateTimer_.erase(it);
      continue;
    }
    if (t - it->second.lastUpdateTime > interval) {
      // Missed runs are not made up. With an interval of 1, a last run at 10 and `t` at 13.5 there
      // is one call, and the next is counted from 13.5.
      it->second.lastUpdateTime = t;
      // Works on a copy, since a callback may change the list or erase the entry. A timer removed
      // during this round still gets its call.
      const std::vector<Entry> callbacks = it->second.func;
      for (const Entry& entry : callbacks) RunGuarded(entry.callback, "a periodic timer");
    }
  }
}

// ---- pause and quit ----------------------------------------------------------------------------

void Utility::OnApplicationPause(bool paused) {
  if (!paused) return;
  Client* client = Client::Ins();
  if (!client) return;
  // Noted before the start-up test, so the time is kept even when nothing can be saved yet.
  ExitTime = SUtility::Stamp_NowDateTime();
  // Before start-up has finished the game module has not read its save: no day test.
  if (!client->Inited || !client->Game) return;
  // The day check and NewSave come before the flush, so what they change is written with it.
  client->Game->CheckTomorrow();
  client->NewSave();
  client->FlushSaves();  // the process may be stopped once hidden
}

void Utility::OnApplicationQuit() {
  Client* client = Client::Ins();
  if (!client || !client->Inited || !client->Game) return;
  GameModule& game = *client->Game;
  game.CheckTomorrow();
  game.SetGameDuration();
  client->NewSave();
  client->FlushSaves();  // the file is whole before the process ends
  // An unfinished battle: the open one (its day as it stands), else the saved one.
  std::optional<Framework::JObject> battle;
  // An open battle takes precedence: if it yields no save, the stored one is not tried. Without
  // either, no event is sent.
  if (BattleSaveProvider* open = client->Services.battleSave) {
    battle = open->BattleSave();
  } else if (game.SaveGameData) {
    battle = *game.SaveGameData;
  }
  if (battle) {
    Framework::JObject parameters;
    parameters.Set("level_undone_id", game.CurSelectChapterID);
    parameters.Set("undone_maxlevel", (*battle)["Day"].OptInt(0));
    if (AnalyticsService* analytics = client->Services.analytics) {
      analytics->Event("Level_Undone", parameters);
    }
  }
}

// ---- ads ---------------------------------------------------------------------------------------

void Utility::Ads_ShowVideo(Callback finishCb, const std::string& placement, Callback startCb,
                            Callback failCb) {
  // Without a service or a ready video the failure callback runs at once, before this method
  // returns.
  Client* client = Client::Ins();
  AdService* ads = client ? client->Services.ads : nullptr;
  if (!ads) {
    RunGuarded(failCb, "a video failure callback");
    return;
  }
  if (!ads->IsVideoReady("")) {
    UI::CommonTip::Show(Framework::LocalizedUtil::T("AD_NOT_READY"));
    RunGuarded(failCb, "a video failure callback");
    return;
  }
  ads->IsLastShowRewardAds = true;
  // The callbacks are captured by copy because the ad ends long after this call has returned.
  ads->ShowVideo(
      placement, [startCb](const auto&) { RunGuarded(startCb, "a video start callback"); },
      [finishCb, failCb](const std::optional<Framework::JObject>& answer) {
        // A missing answer counts as failure, just like a false or absent "Status", so the reward
        // callback needs an explicit success.
        if (!answer || !(*answer)["Status"].OptBool(false)) {
          UI::CommonTip::Show(Framework::LocalizedUtil::T("AD_NOT_FINISH"));
          RunGuarded(failCb, "a video failure callback");
          return;
        }
        Client* current = Client::Ins();
        if (!current) return;
        if (AnalyticsService* analytics = current->Services.analytics) {
          analytics->Event("Ad_Reward_Any_Finish");
        }
        TaskEvents::EventOnWatchedVideo.Trigger();  // the task module counts it
        RunGuarded(finishCb, "a video finish callback");
        // With this switch on, a finished video also restarts the time that ShowInter records for
        // interstitials. It clears PlayNum, while ShowInter clears LevelPlayNumInter.
        if (current->Config.Reward_IS_Switch == 1) {
          if (AdService* service = current->Services.ads) {
            service->LastShowInterAdsTime = SUtility::Stamp_NowDateTime();
          }
          if (current->Game) current->Game->PlayNum = 0;
        }
      });
}

void Utility::ShowInter(const std::string& placement, Callback startCb, Callback finishCb) {
  Client* client = Client::Ins();
  AdService* ads = client ? client->Services.ads : nullptr;
  // finishCb is handed to the check as well; on a refusal this method itself calls neither
  // callback.
  if (!ads || !ads->CanShowInterInGame(finishCb)) return;
  auto markShown = [] {
    Client* current = Client::Ins();
    if (!current) return;
    if (AdService* service = current->Services.ads) {
      service->LastShowInterAdsTime = SUtility::Stamp_NowDateTime();
    }
    if (current->Game) current->Game->LevelPlayNumInter = 0;
  };
  // Marked at the request and again when the ad starts, so a request whose ad never starts still
  // counts as shown.
  markShown();
  ads->ShowInter(
      placement,
      [markShown, startCb](const auto&) {
        markShown();
        RunGuarded(startCb, "an interstitial start callback");
      },
      [finishCb](const auto&) { RunGuarded(finishCb, "an interstitial finish callback"); });
}

void Utility::Ads_ShowBanner(Callback startCb, Callback finishCb, const std::string& placement) {
  Client* client = Client::Ins();
  AdService* ads = client ? client->Services.ads : nullptr;
  // Without a game module the no-ads flag cannot be read, and the banner is requested.
  if (!ads || (client->Game && client->Game->IsNoADS)) return;
  ads->ShowBanner(
      placement,
      [startCb](const auto&) {
        // The flag follows the service's callbacks, not the request, so it stays false until the
        // banner really starts.
        isBannerShow = true;
        RunGuarded(startCb, "a banner start callback");
      },
      [finishCb](const auto&) {
        isBannerShow = false;
        RunGuarded(finishCb, "a banner finish callback");
      },
      false);
}

void Utility::Ads_HideBanner() {
  Client* client = Client::Ins();
  if (!client) return;
  // Cleared directly, even when there is no ad service to call.
  isBannerShow = false;
  if (AdService* ads = client->Services.ads) ads->HideBanner();
}

// Both arguments are ignored; duration and amplitude come from the game module, which must
// therefore exist.
void Utility::Vibration(int, int) {
  Client* client = Client::Ins();
  HostService* host = client ? client->Services.host : nullptr;
  if (!host || !client->Game) return;
  if (!Settings::GetBool(Defines::SettingVibration, true)) return;
  host->Vibrator(client->Game->VibrationDuration, client->Game->VibrationAmplitude);
}

}  // namespace GameClient
