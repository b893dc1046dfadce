#pragma once
// Local notifications (module 8). Init cancels every notification scheduled before and calls
// back at once. Register schedules the daily list (empty for now) on pause; Clean cancels on
// resume. The client's NotificationService.

#include <string>
#include <vector>

#include "client/core/ClientServices.h"
#include "client/core/ModuleShell.h"

namespace GameClient {

class NotificationModule final : public ModuleShell, public NotificationService {
 public:
  struct DailyMessage {
    std::string title;
    std::string message;
    int secondsOfDay = 0;  // local time of day
  };

  std::string Name() const override { return "NotificationModule"; }
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
  void Register() override;
  void Clean() override;

  std::vector<DailyMessage> Messages;
};

}  // namespace GameClient
