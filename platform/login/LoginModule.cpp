#include "platform/login/LoginModule.h"

#include "client/core/Client.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

void LoginModule::Init(Framework::JsonLiteDB&, const Framework::JObject&,
                       std::function<void()> cb) {
  if (Client* client = Client::Ins(); client && client->Native) {
    client->Native->RegisterEvent(Defines::LogoutEvent, [](const auto&) {});
  }
  if (cb) cb();
}

}  // namespace GameClient
