#include "platform/analytics/AnalytcsModule.h"

#include "client/core/Client.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

void AnalytcsModule::Event(const std::string& id,
                           const std::optional<Framework::JObject>& parameters) {
  if (Client* client = Client::Ins(); client && client->Native) {
    client->Native->ReportEvent("", id, parameters);
  }
}

}  // namespace GameClient
