/*
 * Describes an item and forwards questions about the owned amount to the bag module. The row holds
 * no amount itself: each call looks the bag up again and works on the record stored under this ID.
 * Without a bag, reads give null or 0 and changes do nothing.
 */
#include "client/rows/ItemData.h"

#include "client/core/Client.h"
#include "client/modules/BagModule.h"

namespace GameClient {

ItemData::ItemData(const RowCells& cells)
    : ID(cells.RequiredInt("ID")),
      Name(cells.RequiredText("Name")),
      Type(static_cast<ItemType>(cells.RequiredInt("ItemType"))),
      InitAmount(cells.RequiredInt("InitAmount")),
      MaxAmount(cells.RequiredInt("MaxAmount")),
      ItemCost(cells.OptInt("ItemCost", 0)) {}

ItemData::ItemData(int id, std::string name, ItemType type, int initAmount, int maxAmount)
    : ID(id), Name(std::move(name)), Type(type), InitAmount(initAmount), MaxAmount(maxAmount) {}

namespace {
BagModule* Bag() {
  return Client::Need<BagModule>();
}
}  // namespace

void ItemData::Sync(int amount) {
  BagModule* bag = Bag();
  if (!bag) return;
  // Tested with the plain lookup first, because AcquireItemInfo creates a missing record. An
  // existing record still receives zero or negative amounts.
  if (!(*bag)[ID] && amount <= 0) return;
  if (BagItemInfo* record = bag->AcquireItemInfo(ID)) record->ChangeAmount(amount);
}

void ItemData::OnUse(int /*amount*/, const std::vector<int>& /*args*/,
                     std::function<void(bool)> onDone) const {
  if (onDone) onDone(false);
}

BagItemInfo* ItemData::MyInfo() const {
  BagModule* bag = Bag();
  return bag ? (*bag)[ID] : nullptr;
}

int ItemData::NowAmount() const {
  const BagItemInfo* record = MyInfo();
  return record ? record->Amount : 0;
}

// Const because the bag's record changes, not this row. False means no bag, no record, or a change
// the record refused.
bool ItemData::ChangeAmount(int delta) const {
  BagModule* bag = Bag();
  BagItemInfo* record = bag ? bag->AcquireItemInfo(ID) : nullptr;
  return record && record->ChangeAmount(delta);
}

}  // namespace GameClient
