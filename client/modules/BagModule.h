#pragma once
// How many of each item the player owns (module 11, save key "ModBag").
//
//   BagItemInfo* gold = Client::Ins()->Bag->AcquireItemInfo(ItemType::Gold);
//   if (gold && gold->Amount >= price) gold->ChangeAmount(-price);
//
// Every change of a stored amount writes the save file (nothing before start-up finished).
// The task events of gold and diamonds fire only for changes that were applied.

#include <memory>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/core/SaveCarry.h"
#include "client/core/ClientEvent.h"
#include "client/rows/ItemData.h"
#include "client/rows/OrderedMap.h"

namespace GameClient {

class ItemModule;

// An item and an amount.
class ItemInfo {
 public:
  ItemInfo() = default;
  ItemInfo(const ItemData* data, int amount) : Data(data), Amount(amount) {}
  virtual ~ItemInfo() = default;

  const ItemData* Data = nullptr;
  int Amount = 0;
};

// The bag's record of one item.
class BagItemInfo final : public ItemInfo {
 public:
  using ItemInfo::ItemInfo;

  // Refuses a delta of 0 and a result below 0 (false, nothing changes, no event). Otherwise
  // stores amount + delta through SetAmount (bounded by the item's maximum), fires the gold or
  // diamond gain / spend task event with the size of the delta, and returns true.
  bool ChangeAmount(int delta);
  // Below 0 gives 0; above a maximum of 1 or more gives the maximum. Writes the save file when
  // the stored amount changed.
  void SetAmount(int amount);
  // When at least `amount` is owned, the item's OnUse; otherwise onDone(false).
  void Use(int amount, const std::vector<int>& args, std::function<void(bool)> onDone);
  Framework::JObject ToJson() const;
};

class BagModule final : public BaseModule {
 public:
  std::string Name() const override { return "BagModule"; }
  // Reads "ModBag". Each Amount is checked (0 and up, no wrapping; SaveReader.h); a
  // member without one is logged and gets the InitAmount. Members whose key is no id of the
  // item table are kept as stored and written back (logged once). Then every item without a
  // record gets its InitAmount.
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
  std::string ToJsonKey() const override { return "ModBag"; }
  std::optional<Framework::JObject> ToJsonValue() override;

  BagItemInfo* operator[](int itemId) const;
  // The record; created with the item's InitAmount when missing. nullptr (logged "Item <id>
  // not exist !") when the item table has no such id.
  BagItemInfo* AcquireItemInfo(int itemId);
  // The record of the first item of that type; nullptr when no row has the type.
  BagItemInfo* AcquireItemInfo(ItemType type);
  bool AddItem(ItemType type, int amount);
  bool AddItem(int itemId, int amount);
  std::vector<BagItemInfo*> GetItems(ItemType type) const;
  std::vector<BagItemInfo*> GetEnumerator() const;
  void RemoveItem(int itemId);
  // Spends 90 gold; when that is refused, false; otherwise adds `count` of `propType`.
  bool BuyProp(ItemType propType, int count);

  // The item rows the bag reads (the client's item module by default; tests set their own).
  void SetItems(ItemModule* items) { items_ = items; }
  ItemModule* Items() const;

  OrderedMap<int, std::unique_ptr<BagItemInfo>> itemList;
  inline static ClientEvent ItemAmountChange;  // nothing fires it

 private:
  ItemModule* items_ = nullptr;
  SaveCarry carry_;  // members of ids the item table does not know, as stored
};

}  // namespace GameClient
