/*
 * Passes events to the native host and keeps play counters for the current day plus lists of past
 * days. Init fills the counters and lists from the save, and ToJsonValue writes them back. The
 * exit, win and prop handlers call RefreshData first, so elapsed time is booked and a finished day
 * is moved to the lists before anything new is counted. lastSaveDay names the day the today_
 * counters belong to, and enterGameTime marks the moment up to which play time has been added.
 */
#include "platform/analytics/AnalytcsModule.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "client/core/SaveReader.h"
#include "engine/core/Log.h"
#include "framework/update/UpdateManager.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

using Framework::JArray;
using Framework::JObject;
using Framework::JToken;

namespace {

NativeModule* Native() {
  // The result can be null, so callers test it before use.
  return Client::Need<NativeModule>();
}

// The value as the host receives it: texts and numbers as they are, true/false as "True" and
// "False", a missing value as the empty text, anything else as its JSON text.
JToken HostReadyValue(const JToken& value) {
  if (value.IsString() || value.IsNumber()) return value;
  if (value.IsBool()) return JToken(value.AsBool() ? "True" : "False");
  if (value.IsNone() || value.IsNull()) return JToken("");
  return JToken(value.ToString());
}

// Upper limit for stored counts, so that a loaded number fits the 32-bit fields.
constexpr int kMaxCount = std::numeric_limits<std::int32_t>::max();
constexpr double kMaxSeconds = 1e9;  // a day's play time is far below

template <typename T, typename Read>
std::deque<T> ReadDays(const SaveReader& save, const char* member, Read read) {
  // A missing or wrong member yields three zero days, while a stored array keeps its own length,
  // even when that is empty.
  if (!save.Object()[member].IsArray()) {
    save.List(member);  // a wrong kind is logged
    return std::deque<T>(AnalytcsModule::SaveDay, T{});
  }
  std::deque<T> days;
  const JArray stored = save.List(member);
  for (int i = 0; i < stored.Count(); ++i) {
    // The second argument names the entry by save key, member and index, so a message about it can
    // point to the exact place.
    days.push_back(read(stored[i], save.Key() + "." + member + "." + std::to_string(i)));
  }
  return days;
}

template <typename T>
JArray NewestDays(const std::deque<T>& days) {
  JArray array;
  // Index 0 is the newest day, so stopping at SaveDay drops the oldest: of five days in memory,
  // the first three are written.
  for (std::size_t i = 0; i < days.size() && i < AnalytcsModule::SaveDay; ++i) array.Add(days[i]);
  return array;
}

}  // namespace

// ---- module --------------------------------------------------------------------------------------

void AnalytcsModule::Init(Framework::JsonLiteDB&, const JObject& json, std::function<void()> cb) {
  // The answer is ignored, and the rest of Init does not wait for it.
  NativeModule::RequestTracking([](const std::optional<JObject>&) {});
  Framework::PeltoCenter& backend = Framework::PeltoCenter::Ins();
  // The static initialiser runs once per process, so a second Init adds no second listener. It
  // stands before backend.Init so that a configuration announced during that call already finds
  // the listener.
  static const bool listening = [&backend] {
    // The backend client outlives clients: one listener hands its configuration to whichever
    // client is current.
    backend.OnConfigInited.push_back([](const JObject& config) {
      if (Client* client = Client::Ins()) client->Config.UpdateServerConfig(config);
    });
    return true;
  }();
  (void)listening;
  backend.Init(std::make_shared<PeltoConfig>());
  SetAccount(Config.UDID(), "none");
  const SaveReader save(json, "ModAnalytcs");
  carry_.Clear();
  // The names listed are the members this module reads itself; others are held in carry_ until
  // ToJsonValue writes them back. A new saved member belongs in this list, in the reads below and
  // in ToJsonValue.
  carry_.KeepUnknown("", save.Object(),
                     {"LastSaveDay", "PlayTime", "Today_PlayTime", "ClearSpeed", "Today_GameUseTime",
                      "Today_ClearModelNum", "PropTimes", "Today_PropTimes"});
  carry_.Log("[统计]", "ModAnalytcs");
  auto count = [](const JToken& t, const std::string& where) { return SaveReader::Int(t, where, 0, 0, kMaxCount); };
  auto seconds = [](const JToken& t, const std::string& where) {
    return static_cast<float>(SaveReader::Real(t, where, 0, 0, kMaxSeconds));
  };
  // Without a stored day, today is used, so OnEnterGame sees no day change and a new save gets no
  // extra entries.
  lastSaveDay = save.Int("LastSaveDay", SUtility::Stamp_NowDateDay(), 0, kMaxCount);
  everyDay_PlayTime = ReadDays<std::int32_t>(save, "PlayTime", count);
  today_PlayTime = save.Int("Today_PlayTime", 0, 0, kMaxCount);
  everyDay_ClearSpeed = ReadDays<float>(save, "ClearSpeed", seconds);
  today_GameUseTime = static_cast<float>(save.Real("Today_GameUseTime", 0, 0, kMaxSeconds));
  today_ClearModelNum = save.Int("Today_ClearModelNum", 0, 0, kMaxCount);
  everyDay_PropTimes = ReadDays<std::int32_t>(save, "PropTimes", count);
  today_PropTimes = save.Int("Today_PropTimes", 0, 0, kMaxCount);
  // Must follow the reads above, because it compares lastSaveDay and may push the loaded counters
  // into the lists. It runs before the callback, which therefore finds statistics already rolled
  // to today.
  OnEnterGame();
  if (cb) cb();
}

std::optional<JObject> AnalytcsModule::ToJsonValue() {
  JObject save;
  save.Set("LastSaveDay", lastSaveDay);
  save.Set("PlayTime", NewestDays(everyDay_PlayTime));
  save.Set("Today_PlayTime", today_PlayTime);
  save.Set("ClearSpeed", NewestDays(everyDay_ClearSpeed));
  save.Set("Today_GameUseTime", today_GameUseTime);
  save.Set("Today_ClearModelNum", today_ClearModelNum);
  save.Set("PropTimes", NewestDays(everyDay_PropTimes));
  save.Set("Today_PropTimes", today_PropTimes);
  carry_.WriteBack("", save);
  return save;
}

// ---- events --------------------------------------------------------------------------------------

void AnalytcsModule::Event(const std::string& id, const std::optional<JObject>& param) {
  Event(id, std::nullopt, param, "");
}

void AnalytcsModule::Event(const std::string& id, const std::optional<std::string>&,
                           const std::optional<JObject>& param, const std::string& platform) {
  try {
    NativeModule* native = Native();
    if (!native) return;
    if (!param) {
      // No parameters stay distinct from an empty object, which takes the path below and is
      // reported as an object without members.
      native->ReportEvent(platform, id, std::nullopt);
      return;
    }
    JObject copy;
    // The values are converted into a new object, so the caller's parameters keep their types.
    for (const Framework::JMember& member : *param) copy.Set(member.Name, HostReadyValue(member.Value));
    native->ReportEvent(platform, id, copy);
  } catch (const std::exception& error) {
    Engine::Log::Error("[Analytics] ", id, " dropped: ", error.what());
  }
}

void AnalytcsModule::SetAccount(const std::string& id, const std::string& name) {
  accountId_ = id;
  accountName_ = name;
  Framework::PeltoCenter::Ins().SetAccount(id, name);
}

// ---- statistics ----------------------------------------------------------------------------------

void AnalytcsModule::RollDay() {
  // One entry goes to the front of all three lists in the same call, which keeps them in step.
  // lastSaveDay is left to the caller.
  everyDay_PlayTime.push_front(today_PlayTime);
  // Average time per cleared model: 120 seconds over 4 models gives 30. A day without a cleared
  // model gets 0 instead of a division by zero.
  everyDay_ClearSpeed.push_front(today_ClearModelNum >= 1 ? today_GameUseTime / today_ClearModelNum
                                                          : 0.0f);
  everyDay_PropTimes.push_front(today_PropTimes);
  today_PlayTime = 0;
  today_GameUseTime = 0;
  today_ClearModelNum = 0;
  today_PropTimes = 0;
}

void AnalytcsModule::OnEnterGame() {
  Engine::Log::Info("Enter/Resume");
  // Starting point for the next RefreshData; time before this moment is not counted as play.
  enterGameTime = SUtility::Stamp_NowDateTime();
  const std::int32_t today = SUtility::Stamp_NowDateDay();
  if (today == lastSaveDay) return;
  Engine::Log::Info("Next Day");
  RollDay();
  // One zero per day without play, but never more than the save keeps: a damaged day number
  // must not fill the lists with thousands of entries.
  const std::int64_t skipped = std::min<std::int64_t>(std::int64_t{today} - lastSaveDay - 1, SaveDay);
  // With lastSaveDay 10 and today 13, RollDay has stored day 10 and two zeros follow for days 11
  // and 12. If the clock went back, skipped is negative and nothing is added.
  for (std::int64_t i = 0; i < skipped; ++i) {
    everyDay_PlayTime.push_front(0);
    everyDay_ClearSpeed.push_front(0);
    everyDay_PropTimes.push_front(0);
  }
  lastSaveDay = today;
}

void AnalytcsModule::RefreshData() {
  const std::int64_t now = SUtility::Stamp_NowDateTime();
  today_PlayTime = static_cast<std::int32_t>(today_PlayTime + (now - enterGameTime));
  // Moving the mark forward keeps a later call from adding the same stretch again.
  enterGameTime = now;
  const std::int32_t today = SUtility::Stamp_NowDateDay();
  if (today == lastSaveDay) return;
  Engine::Log::Info("Next Day");
  const auto sinceMidnight = static_cast<std::int32_t>(now - SUtility::Stamp_Today_00_00_00());
  const std::int32_t played = today_PlayTime;
  // With 500 played and 200 since midnight, 300 goes to the old day and 200 starts the new one.
  // This must be set before RollDay, which stores today_PlayTime and then clears it.
  today_PlayTime = played - sinceMidnight;  // the part before midnight
  RollDay();
  today_PlayTime = sinceMidnight;
  lastSaveDay = today;
}

void AnalytcsModule::OnExitGame(bool needSave) {
  Engine::Log::Info("Pause/Exit");
  // Comes before the save so that the time up to now is written too.
  RefreshData();
  if (Client* client = Client::Ins(); client && needSave) client->Save();
}

void AnalytcsModule::OnGameWin(float useTime, int clearModelNum, bool needSave) {
  Engine::Log::Info("GameWin");
  // Runs before the additions, so a win after midnight counts for the new day.
  RefreshData();
  today_GameUseTime += useTime;
  today_ClearModelNum += clearModelNum;
  if (Client* client = Client::Ins(); client && needSave) client->Save();
}

void AnalytcsModule::OnUseProp(bool needSave) {
  Engine::Log::Info("UseProp");
  RefreshData();
  // Counted after RefreshData, for the same reason as in OnGameWin.
  today_PropTimes += 1;
  if (Client* client = Client::Ins(); client && needSave) client->Save();
}

// ---- backend configuration -----------------------------------------------------------------------

std::string AnalytcsModule::PeltoConfig::AppID() const {
  Client* client = Client::Ins();
  return client ? client->Config.PeltoAppID : std::string();
}

std::string AnalytcsModule::PeltoConfig::UDID() const {
  NativeModule* native = Native();
  return native ? native->GetDeviceID() : std::string();
}

std::string AnalytcsModule::PeltoConfig::PkgType() const {
  NativeModule* native = Native();
  return native ? native->GetPkgType() : std::string();
}

std::string AnalytcsModule::PeltoConfig::PkgVersion() const {
  Client* client = Client::Ins();
  // Version code 12 with patch 3 gives "12.3"; without a client the first part is 0.
  const int version = client ? client->Config.VersionCode : 0;
  return std::to_string(version) + "." +
         std::to_string(Framework::UpdateManager::Ins().PatchVersionCode());
}

JObject AnalytcsModule::PeltoConfig::DeviceInfo() const {
  NativeModule* native = Native();
  return native ? native->GetDeviceInfo() : JObject();
}

}  // namespace GameClient
