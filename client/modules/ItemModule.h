#pragma once
// The item definitions of the table "Item" (module 5; saves nothing).
//
//   const ItemData* gold = Client::Ins()->Item->FindItemByType(ItemType::Gold);

#include <memory>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/rows/ItemData.h"
#include "client/rows/OrderedMap.h"

namespace GameClient {

class ItemModule final : public BaseModule {
 public:
  std::string Name() const override { return "ItemModule"; }
  // Reads the table "Item"; a malformed row throws RowError (start-up stops, naming the cell).
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;

  // The row of an item id, nullptr when none.
  ItemData* operator[](int itemId) const;
  // The first row of a type in table order, nullptr when none.
  ItemData* FindItemByType(ItemType type) const;
  std::vector<ItemData*> GetItems(ItemType type) const;
  // Every row in table order.
  std::vector<ItemData*> GetEnumerator() const;
  int GetBuyPropCost(ItemType /*type*/) const { return 90; }

  // Replaces the rows (tests and tools).
  void LoadTable(const Framework::JsonLiteDB& db);

  OrderedMap<int, std::shared_ptr<ItemData>> itemList;
};

}  // namespace GameClient
