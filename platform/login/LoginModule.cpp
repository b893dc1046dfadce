#include "platform/login/LoginModule.h"

#include "client/core/Client.h"
#include "client/core/Settings.h"
#include "engine/core/Log.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

void LoginModule::Init(Framework::JsonLiteDB&, const Framework::JObject&,
                       std::function<void()> cb) {
  Client* client = Client::Ins();
  if (client && client->Native) {
    client->Native->RegisterEvent(Defines::LogoutEvent, [](const auto&) {});
  }
  // A stored account means the player signed in with the publisher account before.
  if (client && !Settings::GetString(kStoredUserName).empty()) client->Config.UseTavro = true;
  if (client && client->Config.UseTavro) {
    Engine::Log::Warning("[Login] the publisher account service is not available in this build; "
                         "going on without an automatic login");
  }
  if (cb) cb();
}

}  // namespace GameClient
