#include "platform/analytics/AnalytcsModule.h"

#include "client/core/Client.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

void AnalytcsModule::Init(Framework::JsonLiteDB&, const Framework::JObject& json,
                          std::function<void()> cb) {
  KeepSave(json);
  if (cb) cb();
}

void AnalytcsModule::Event(const std::string& id,
                           const std::optional<Framework::JObject>& parameters) {
  if (Client* client = Client::Ins(); client && client->Native) {
    client->Native->ReportEvent("", id, parameters);
  }
}

}  // namespace GameClient
