#include "menu/shop/ShopModule.h"

#include "client/core/Client.h"
#include "client/modules/GameModule.h"

namespace GameClient {

void ShopModule::Init(Framework::JsonLiteDB&, const Framework::JObject& json,
                      std::function<void()> cb) {
  KeepSave(json);
  GameModule::EventOnTomorrow.Register(EventListener::Bind(this, &ShopModule::OnRefreshInfo));
  if (Client* client = Client::Ins()) client->Save();
  if (cb) cb();
}

void ShopModule::Destroy() {
  GameModule::EventOnTomorrow.Remove(EventListener::Bind(this, &ShopModule::OnRefreshInfo));
}

void ShopModule::OnRefreshInfo(ClientEvent&, const EventArgs&) { EventOnRefreshShopping.Trigger(); }

}  // namespace GameClient
