#pragma once
// Local notifications (module 8). Init cancels every notification scheduled before and calls
// back at once. Register schedules the daily list (empty for now) on pause; Clean cancels on
// resume.

#include <string>
#include <vector>

#include "client/core/ModuleShell.h"

namespace GameClient {

class NotificationModule final : public ModuleShell {
 public:
  struct DailyMessage {
    std::string title;
    std::string message;
    int secondsOfDay = 0;  // local time of day
  };

  std::string Name() const override { return "NotificationModule"; }
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
  void Register();
  void Clean();

  std::vector<DailyMessage> Messages;
};

}  // namespace GameClient
