#pragma once
// What the home page's bars and tabs read from the modules, in one place.

#include <vector>

#include "client/core/Client.h"
#include "client/modules/BagModule.h"

namespace GameClient::HomeValues {

// The bag's amount of a one-stack item (gold, diamonds); 0 without a client.
inline int Amount(ItemType type) {
  Client* client = Client::Ins();
  BagModule* bag = client ? client->Bag : nullptr;
  if (!bag) return 0;
  const std::vector<BagItemInfo*> items = bag->GetItems(type);
  return items.empty() || !items.front() ? 0 : items.front()->Amount;
}

}  // namespace GameClient::HomeValues
