#pragma once
// Local notifications (module 8, saves nothing). The game schedules its daily messages with the
// host when it goes to the background (Register) and cancels every scheduled notification at
// start-up and when it comes back (Clean), so the host holds them only while the game is away.
// No daily message is added by the game yet. The client's NotificationService.
//
//   auto info = std::make_shared<NotificationInfo>();
//   info->Title = ...; info->Time.Hour = 20;                  // 20:00:00 local time, daily
//   Client::Ins()->Notification->AddRepeat(info);

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/ClientServices.h"
#include "client/core/ModuleShell.h"

namespace GameClient {

struct NotificationTime {
  int Hour = -1;    // local hour; -1: the hour when first scheduled (kept from then on)
  int Minute = -1;  // -1: 0
  int Second = -1;  // -1: 0
  int AddSecond = 0;  // not 0: this many seconds from now, and the fields above are not used

  // The local date-time (seconds, as SUtility::NowLocalDateTime) the notification is for:
  // today at Hour:Minute:Second (possibly earlier today; the host decides about the past).
  std::int64_t ToDateTime();
  // That moment in milliseconds since 1970-01-01 00:00 UTC.
  std::int64_t ToTimeMillis();
};

struct NotificationInfo {
  std::string Title;
  std::string Message;
  NotificationTime Time;
};

class NotificationModule final : public ModuleShell, public NotificationService {
 public:
  std::string Name() const override { return "NotificationModule"; }
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
  // Schedules every daily message in list order (nothing when there is none).
  void Register() override;
  // Cancels every scheduled notification.
  void Clean() override;
  // Adds a daily message unless this same object is in the list already.
  void AddRepeat(const std::shared_ptr<NotificationInfo>& info);
  // Schedules one message once.
  void Send(NotificationInfo& info);
  void Schedule(const std::string& title, const std::string& message, NotificationTime& time,
                bool isRepeatDay);

  std::vector<std::shared_ptr<NotificationInfo>> RepeatDayMessage;
};

}  // namespace GameClient
