/*
 * Turns notification times into UTC milliseconds and passes them to the native module. Register
 * and Send both go through Schedule, which resolves the time at that moment; without a native
 * module, scheduling and cleaning do nothing.
 */
#include "platform/notification/NotificationModule.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

std::int64_t NotificationTime::ToDateTime() {
  const std::int64_t now = SUtility::NowLocalDateTime();
  if (AddSecond != 0) return now + AddSecond;
  // The double remainder keeps the time of day non-negative even for a negative now: with 86400
  // seconds a day, -1 gives 86399 and a midnight of -86400.
  const std::int64_t midnight = now - (now % SUtility::ONE_DAY_SECONDS + SUtility::ONE_DAY_SECONDS) %
                                          SUtility::ONE_DAY_SECONDS;
  // Defaults are written back, so later calls reuse them: a first call at 14:25:10 with nothing
  // set stores 14, 0, 0 and returns 14:00:00 today.
  if (Hour == -1) Hour = static_cast<int>((now - midnight) / 3600);
  if (Minute == -1) Minute = 0;
  if (Second == -1) Second = 0;
  return midnight + Hour * 3600LL + Minute * 60LL + Second;
}

std::int64_t NotificationTime::ToTimeMillis() {
  return SUtility::Stamp_TimeToStamp(ToDateTime()) * 1000;
}

void NotificationModule::Init(Framework::JsonLiteDB&, const Framework::JObject&,
                              std::function<void()> cb) {
  Clean();
  if (cb) cb();
}

void NotificationModule::Register() {
  // Entries are dereferenced unchecked; AddRepeat keeps null out of the list.
  for (const auto& info : RepeatDayMessage) Schedule(info->Title, info->Message, info->Time, true);
}

void NotificationModule::Clean() {
  if (NativeModule* native = Client::Need<NativeModule>()) native->CleanNotification();
}

void NotificationModule::AddRepeat(const std::shared_ptr<NotificationInfo>& info) {
  if (!info || std::find(RepeatDayMessage.begin(), RepeatDayMessage.end(), info) != RepeatDayMessage.end()) {
    return;
  }
  RepeatDayMessage.push_back(info);
}

void NotificationModule::Send(NotificationInfo& info) {
  Schedule(info.Title, info.Message, info.Time, false);
}

void NotificationModule::Schedule(const std::string& title, const std::string& message,
                                  NotificationTime& time, bool isRepeatDay) {
  if (NativeModule* native = Client::Need<NativeModule>()) {
    native->LocalNotification(title, message, time.ToTimeMillis(), isRepeatDay);
  }
}

}  // namespace GameClient
