// GameModule: day roll-over, idle-reward timers, home unlocks, the new-player rule, switches
// and guide flags.
#include <algorithm>

#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "client/utility/Utility.h"
#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "framework/storage/PlayerPrefsAES.h"
#include "framework/util/DateTimeExt.h"

namespace GameClient {
namespace {

// Compares stored time stamps with the clock to detect a new day and to work out idle time, and
// keeps small player flags. The day test is reached from the timer set up by AddDayTimer and, on
// pause and quit, through CheckTomorrow; both rely on TodayTime235959, which ReadSave must have
// filled first. Idle time is not counted up but derived from BeginTimes and GameDuration when
// asked for, so time with the game closed is included.
std::int64_t FixedNow() { return Framework::DateTimeExt::ToTimeStamp(Framework::DateTime::Now()); }

}  // namespace

// ---- day roll-over -------------------------------------------------------------------------

bool GameModule::isTomorrow() {
  // TodayTime235959 is the last second of the day already handled. The next midnight is one second
  // later, so it is the first value to pass this test.
  if (SUtility::Stamp_Today_00_00_00() < TodayTime235959) return false;
  // However many days passed, one roll-over is announced.
  TodayTime235959 = SUtility::Stamp_Today_23_59_59();
  // The stamp is moved on before the events go out, so a listener that asks isTomorrow again gets
  // false and no second roll-over.
  EventOnTomorrow.Trigger();
  EventOnMainBoardTommorrow.Trigger();
  EventOnOutGame.Trigger();
  return true;
}

// Sets the stamp even when isTomorrow found nothing. After the clock was set back, this brings a
// stamp lying in the future back to the end of the current day.
void GameModule::CheckTomorrow() {
  isTomorrow();
  TodayTime235959 = SUtility::Stamp_Today_23_59_59();
}

// Listener on EventOnTomorrow, registered in ReadSave. The counts 2 and 4 are the same values
// ReadSave uses when the save has none.
void GameModule::OnRefreshInfo(ClientEvent& /*evt*/, const EventArgs& /*args*/) {
  OutGameADSTimes = 2;
  OUtGameResourceTimes = 4;
  FirstSetUnlockGrowthBundle = false;
}

// The utility object ticks only after start-up, on unscaled time, so the test never runs on a
// module that has not read its save and keeps its pace while a battle is slowed or paused.
void GameModule::AddDayTimer() {
  // Both conditions are needed: an id whose Utility object is gone belongs to a dead timer, so a
  // new one is added. With a live timer a repeated call changes nothing.
  if (dayTimerId_ != 0 && dayTimerOwner_.Get()) return;
  Utility* utility = Utility::Ins();
  if (!utility) return;  // no menu scene (tools, some tests): Ready tries again
  dayTimerOwner_ = Engine::Handle<Utility>(utility);
  dayTimerId_ = utility->AddUpdateTimer(kDayCheckSeconds, [this] { isTomorrow(); });
}

// The timer's callback captures this module, so it has to be removed before the module goes away.
// If the Utility object died first, only the handle and id are reset.
void GameModule::RemoveDayTimer() {
  if (Utility* utility = dayTimerOwner_.Get(); utility && dayTimerId_ != 0) {
    utility->RemoveUpdateTimer(kDayCheckSeconds, dayTimerId_);
  }
  dayTimerOwner_.Reset();
  dayTimerId_ = 0;
}

void GameModule::OnUpdate() {
  // Takes off 0.02 per call and stops at exactly 0, which matters because IsCanWatchVideo compares
  // with 0.0f and a negative rest would block videos.
  if (AdsColdTime > 0.0f) AdsColdTime = std::max(0.0f, AdsColdTime - 0.02f);
  if (!Client::IsInited()) return;
  // A clock set back before the idle start: the idle period starts again now.
  if (UnLockOutGame && BeginTimes > FixedNow()) BeginTimes = FixedNow();
}

void GameModule::OnApplicationPause(bool paused) {
  if (paused) CheckTomorrow();
}

void GameModule::OnApplicationQuit() { CheckTomorrow(); }

// ---- home unlocks --------------------------------------------------------------------------

void GameModule::CheckAfkUnlock() {
  if (IsAfkUnlocked || CurMaxChapterID() < UnLockAfxChapterLevel) return;
  IsAfkUnlocked = true;
  EventOnAfkUnlocked.Trigger();
}

void GameModule::CheckGrowPackUnlock() {
  if (IsGrowPackUnlocked || CurMaxChapterID() < UnLockGrowPackChapterLevel) return;
  IsGrowPackUnlocked = true;
  EventOnGrowPackUnlocked.Trigger();
}

// ---- idle timers ---------------------------------------------------------------------------

void GameModule::SetBeginTime() { BeginTimes = FixedNow(); }

void GameModule::SetGameDuration() {
  // StartPlayGameTime is cleared once its span is added, so a second call adds nothing. A clock
  // set back during play gives a negative span, which counts as 0.
  if (StartPlayGameTime != 0) {
    GameDuration = Engine::SaturatingAdd(
        GameDuration, std::max<std::int64_t>(0, Engine::SaturatingSub(SUtility::Stamp_NowDateTime(), StartPlayGameTime)));
    StartPlayGameTime = 0;
  }
  if (!UnLockOutGame) GameDuration = 0;
}

// Time since BeginTimes less the time spent playing: 5000 seconds since the start with a
// GameDuration of 1400 leaves 3600. The result is never below 0.
std::int64_t GameModule::GetOutGameTime() const {
  return std::max<std::int64_t>(0, Engine::SaturatingSub(Engine::SaturatingSub(FixedNow(), BeginTimes), GameDuration));
}

int GameModule::GetMinTimes() const {
  if (!UnLockOutGame) return 0;
  // Whole units of 600 seconds, six to the hour, hence the cap of MaxOutGameTime * 6. 3599 idle
  // seconds give 5 units, 3600 give 6.
  const std::int64_t units = GetOutGameTime() / 600;
  return static_cast<int>(std::min<std::int64_t>(units, MaxOutGameTime * 6));
}

int GameModule::GetHourTimes() const {
  const std::int64_t hours = std::max<std::int64_t>(0, FixedNow() - BeginTimes) / 3600;
  return static_cast<int>(std::min<std::int64_t>(hours, MaxOutGameTime));
}

// ---- new player, ads, switches -------------------------------------------------------------

int GameModule::SafeLevel() const {
  Client* client = Client::Ins();
  return client ? client->Config.is_safe_level : 4;
}

int GameModule::SafeTime() const {
  Client* client = Client::Ins();
  return client ? client->Config.is_safe_time : 240;
}

// A stored false is final here and answers at once. Otherwise the player stays new only while both
// the play count and the seconds since RunAppTime are below their limits; the first call that
// finds either reached stores false, so this query can write.
bool GameModule::IsNewPlayer() {
  Client* client = Client::Ins();
  const bool stored = client ? client->Prefs().GetBool("IsNewPlayer", true)
                             : Framework::PlayerPrefsAES::GetBool("IsNewPlayer", true);
  if (!stored) return false;
  if (!client) return true;
  if (PlayNum < SafeLevel() && SUtility::Stamp_NowDateTime() - RunAppTime < SafeTime()) return true;
  client->Prefs().SetBool("IsNewPlayer", false);
  return false;
}

bool GameModule::FirstInEachTime() const {
  Client* client = Client::Ins();
  return client ? client->Prefs().GetBool("FirstInEachTime", true)
                : Framework::PlayerPrefsAES::GetBool("FirstInEachTime", true);
}

void GameModule::SetFirstInEachTime(bool value) {
  if (Client* client = Client::Ins()) {
    client->Prefs().SetBool("FirstInEachTime", value);
  } else {
    Framework::PlayerPrefsAES::SetBool("FirstInEachTime", value);
  }
}

void GameModule::AddPlayNum(int num) {
  PlayNum += num;
  LevelPlayNumInter += num;
}

bool GameModule::IsCanWatchVideo() const {
  if (AdsColdTime != 0.0f) return false;
  Client* client = Client::Ins();
  AdService* ads = client ? client->Services.ads : nullptr;
  return ads && ads->IsVideoReady("");
}

void GameModule::RemoveAds() {
  EventOnRefreshRemoveAds.Trigger();
  Utility::Ads_HideBanner();
  if (Client* client = Client::Ins()) client->Save();
}

void GameModule::FinishGuide(int id) {
  if (!CheckGuide(id)) guideIDs.push_back(id);
}

void GameModule::ResetGuide(int id) {
  // Removes every copy of the id. FinishGuide adds no duplicates, but ReadSave takes the stored
  // list without checking for them.
  guideIDs.erase(std::remove(guideIDs.begin(), guideIDs.end(), id), guideIDs.end());
}

bool GameModule::CheckGuide(int id) const {
  return std::find(guideIDs.begin(), guideIDs.end(), id) != guideIDs.end();
}

}  // namespace GameClient
