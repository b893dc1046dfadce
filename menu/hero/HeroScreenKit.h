#pragma once
// Small helpers the hero screens share: the open client's game module and gold, texts and
// visibility of bound parts, and the one-time registration of a screen component type.

#include <string>

#include "client/core/Client.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/template/Template.h"
#include "framework/ui/stack/UITypeRegistry.h"

namespace GameClient::HeroScreenKit {

inline GameModule* Game() {
  Client* client = Client::Ins();
  return client ? client->Game : nullptr;
}

// The home page's refreshes (none while no home page exists).
inline HomeService* Home() {
  Client* client = Client::Ins();
  return client ? client->Services.home : nullptr;
}

inline int OwnedGold() {
  Client* client = Client::Ins();
  BagItemInfo* gold = client && client->Bag ? client->Bag->AcquireItemInfo(ItemType::Gold) : nullptr;
  return gold ? gold->Amount : 0;
}

// Sets the text of the part at `path`; a missing part is logged by `bind` (screen, path, parent).
inline void SetText(UI::Binder& bind, const std::string& path, const std::string& text) {
  if (auto* label = bind.Get<UI::Text>(path)) label->text = text;
}

inline void ShowAt(UI::Binder& bind, const std::string& path, bool shown) {
  if (Engine::GameObject* object = bind.Get<Engine::GameObject>(path)) object->SetActive(shown);
}

// Makes T readable from templates under `type`, once per process.
template <typename T>
void RegisterOnce(const char* type) {
  static const bool registered = [type] {
    UI::EnsureScreenComponentTypes();
    UI::RegisterScreenComponent<T>(type);
    return true;
  }();
  (void)registered;
}

}  // namespace GameClient::HeroScreenKit
