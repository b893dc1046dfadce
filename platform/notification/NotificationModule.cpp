#include "platform/notification/NotificationModule.h"

#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

void NotificationModule::Init(Framework::JsonLiteDB&, const Framework::JObject&,
                              std::function<void()> cb) {
  Clean();
  if (cb) cb();
}

void NotificationModule::Register() {
  Client* client = Client::Ins();
  if (Messages.empty() || !client || !client->Native) return;
  const std::int64_t today = SUtility::Stamp_Today_00_00_00();
  for (const DailyMessage& entry : Messages) {
    std::int64_t at = today + entry.secondsOfDay;
    if (at <= SUtility::Stamp_NowDateTime()) at += SUtility::ONE_DAY_SECONDS;
    client->Native->CallHost("localNotification",
                             {HostValue(entry.title), HostValue(entry.message),
                              HostValue(static_cast<std::int64_t>(at * 1000)), HostValue(true)});
  }
}

void NotificationModule::Clean() {
  if (Client* client = Client::Ins(); client && client->Native) {
    client->Native->CallHost("cleanNotification");
  }
}

}  // namespace GameClient
