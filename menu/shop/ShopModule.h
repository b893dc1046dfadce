#pragma once
// The shop's state (module 13, save key "ModShop"). For now: keeps its save object, listens to
// the day roll-over, asks the client to save and calls back at once. Its tables and daily
// state come with the shop.

#include "client/core/ClientEvent.h"
#include "client/core/ModuleShell.h"

namespace GameClient {

class ShopModule final : public ModuleShell {
 public:
  ShopModule() : ModuleShell("ModShop") {}
  std::string Name() const override { return "ShopModule"; }
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
  void Destroy() override;

  // The daily reset, on GameModule::EventOnTomorrow.
  void OnRefreshInfo(ClientEvent& evt, const EventArgs& args);

  bool RedPoint = false;  // set by the battle after a first completion of a chapter

  inline static ClientEvent EventOnRefreshShopping;
};

}  // namespace GameClient
