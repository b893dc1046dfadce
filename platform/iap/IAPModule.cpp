#include "platform/iap/IAPModule.h"

#include "client/core/Client.h"
#include "engine/core/Log.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

void IAPModule::Init(Framework::JsonLiteDB&, const Framework::JObject&,
                     std::function<void()> cb) {
  if (Client* client = Client::Ins(); client && client->Native) {
    client->Native->RegisterEvent(Defines::IAPUpdateEvent,
                                  [](const std::optional<Framework::JObject>& prices) {
                                    Client* current = Client::Ins();
                                    if (!current || !prices) return;
                                    Framework::JObject merged =
                                        current->Config.NativeConfig()["IAPPrice"].OptObject().Copy();
                                    merged.Merge(*prices);
                                    Framework::JObject update;
                                    update.Set("IAPPrice", merged);
                                    current->Config.UpdateNativeConfig(update);
                                  });
    client->Native->RegisterEvent(Defines::IAPResultEvent,
                                  [](const std::optional<Framework::JObject>&) {
                                    Engine::Log::Info("[IAP] result received");
                                  });
  }
  if (cb) cb();
}

}  // namespace GameClient
