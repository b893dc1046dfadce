/*
 * Keeps one record per item, built from the save object and completed from the item table, and
 * turns the records back into the save object. Additions and purchases look up or create a record
 * and then go through ChangeAmount, which checks the result and reports gold and diamond changes,
 * and SetAmount, which bounds the amount and requests the save. Saved data that the item table
 * cannot place travels through carry_ from Init to ToJsonValue, so Init has to run before the
 * first save is built.
 */
#include "client/modules/BagModule.h"

#include "client/core/Client.h"
#include "client/core/SaveReader.h"
#include "client/core/TaskEvents.h"
#include "client/modules/ItemModule.h"
#include "client/rows/RowCells.h"
#include "engine/core/Log.h"

namespace GameClient {

// ---- BagItemInfo ---------------------------------------------------------------------------

bool BagItemInfo::ChangeAmount(int delta) {
  if (delta == 0) return false;
  const long long result = static_cast<long long>(Amount) + delta;
  if (result < 0) return false;
  // The cap may store less than the delta asked for, yet the event below carries the full delta:
  // 95 plus 10 with a maximum of 100 stores 100 and reports 10.
  SetAmount(result > INT32_MAX ? INT32_MAX : static_cast<int>(result));
  if (Data) {
    const bool gain = delta > 0;
    // Widened before the sign is turned, since the lowest int has no positive counterpart.
    const long long size = gain ? delta : -static_cast<long long>(delta);
    if (Data->Type == ItemType::Gold) {
      (gain ? TaskEvents::EventOnGetGold : TaskEvents::EventOnConsumeGold).Trigger({size});
    } else if (Data->Type == ItemType::Diamond) {
      (gain ? TaskEvents::EventOnGetDiamond : TaskEvents::EventOnConsumeDiamond).Trigger({size});
    }
  }
  return true;
}

// A MaxAmount of 0 or less means that the item has no upper bound. The amount is stored before
// NewSave is called, and an unchanged amount causes no save.
void BagItemInfo::SetAmount(int amount) {
  const int before = Amount;
  if (amount < 0) {
    amount = 0;
  } else if (Data && Data->MaxAmount >= 1 && amount > Data->MaxAmount) {
    amount = Data->MaxAmount;
  }
  Amount = amount;
  if (Amount != before) {
    if (Client* client = Client::Ins()) client->NewSave();
  }
}

// Only checks that enough is owned; nothing is deducted here. The callback is handed on to OnUse
// or called with false, so a refused use still answers the caller.
void BagItemInfo::Use(int amount, const std::vector<int>& args, std::function<void(bool)> onDone) {
  if (Data && Amount >= amount) {
    Data->OnUse(amount, args, std::move(onDone));
  } else if (onDone) {
    onDone(false);
  }
}

Framework::JObject BagItemInfo::ToJson() const {
  Framework::JObject json;
  json.Set("Amount", Amount);
  return json;
}

// ---- BagModule -----------------------------------------------------------------------------

ItemModule* BagModule::Items() const {
  // A module set through SetItems takes precedence over the client's own.
  if (items_) return items_;
  return Client::Need<ItemModule>();
}

void BagModule::Init(Framework::JsonLiteDB& /*db*/, const Framework::JObject& json,
                     std::function<void()> cb) {
  itemList.Clear();
  carry_.Clear();
  ItemModule* items = Items();
  const SaveReader save(json, "ModBag");
  for (const Framework::JMember& member : save.Object()) {
    int itemId = 0;
    const ItemData* data =
        ParseCellInt(member.Name, itemId) && items ? (*items)[itemId] : nullptr;
    if (!data) {
      // An id the item table does not know (an update removed its row, or a newer build
      // wrote it): the player still owns it, so it is written back as stored.
      carry_.Keep("", member.Name, member.Value);
      continue;
    }
    const std::string where = "ModBag." + member.Name + ".Amount";
    const Framework::JObject stored = SaveReader::Record(member.Value, "ModBag." + member.Name);
    // Members other than Amount are held under the item's key, and ToJsonValue adds them to the
    // record again.
    carry_.KeepUnknown(member.Name, stored, {"Amount"});
    const Framework::JToken amountToken = stored["Amount"];
    if (!amountToken.IsValid()) {
      Engine::Log::Warning("[背包]", where, " is missing; item ", itemId, " starts with ",
                           data->InitAmount);
    }
    // An amount above the item's maximum is kept as stored (the maximum bounds the next
    // change); only what no amount can be is clamped.
    const int amount = SaveReader::Int(amountToken, where, data->InitAmount, 0, INT32_MAX);
    // Two keys that parse to the same id share one record, and the later amount replaces the
    // earlier one.
    if (BagItemInfo* record = (*this)[itemId]) {
      record->SetAmount(amount);
    } else {
      itemList.Add(itemId, std::make_unique<BagItemInfo>(data, amount));
    }
  }
  carry_.Log("[背包]", "ModBag");
  if (items) {
    // Runs after the saved members are read, so that a starting amount never replaces a stored
    // one.
    for (ItemData* data : items->GetEnumerator()) {
      if (!itemList.Contains(data->ID)) {
        itemList.Add(data->ID, std::make_unique<BagItemInfo>(data, data->InitAmount));
      }
    }
  }
  if (cb) cb();
}

std::optional<Framework::JObject> BagModule::ToJsonValue() {
  Framework::JObject json;
  for (const auto& [id, record] : itemList) {
    // A zero is written only for items with a starting amount. If 5 are given at the start and all
    // are spent, leaving the record out would make the next Init give 5 again.
    const bool keep = record->Amount > 0 || (record->Data && record->Data->InitAmount > 0);
    if (!keep) continue;
    Framework::JObject stored = record->ToJson();
    carry_.WriteBack(std::to_string(id), stored);
    json.Set(std::to_string(id), stored);
  }
  // The empty key matches the one used by Keep in Init and puts whole unknown members back at the
  // top level.
  carry_.WriteBack("", json);
  return json;
}

BagItemInfo* BagModule::operator[](int itemId) const {
  const auto* found = itemList.Find(itemId);
  return found ? found->get() : nullptr;
}

BagItemInfo* BagModule::AcquireItemInfo(int itemId) {
  if (BagItemInfo* record = (*this)[itemId]) return record;
  ItemModule* items = Items();
  const ItemData* data = items ? (*items)[itemId] : nullptr;
  if (!data) {
    Engine::Log::Error("Item ", itemId, " not exist !");
    return nullptr;
  }
  // The map owns the record through a unique_ptr; callers get a plain pointer that ends with
  // RemoveItem or the next Init.
  itemList.Add(itemId, std::make_unique<BagItemInfo>(data, data->InitAmount));
  return (*this)[itemId];
}

BagItemInfo* BagModule::AcquireItemInfo(ItemType type) {
  ItemModule* items = Items();
  const ItemData* data = items ? items->FindItemByType(type) : nullptr;
  return data ? AcquireItemInfo(data->ID) : nullptr;
}

bool BagModule::AddItem(ItemType type, int amount) {
  BagItemInfo* record = AcquireItemInfo(type);
  return record && record->ChangeAmount(amount);
}

// A new record begins at its InitAmount and the amount is added on top. A negative amount spends,
// and 0 returns false.
bool BagModule::AddItem(int itemId, int amount) {
  BagItemInfo* record = AcquireItemInfo(itemId);
  return record && record->ChangeAmount(amount);
}

std::vector<BagItemInfo*> BagModule::GetItems(ItemType type) const {
  std::vector<BagItemInfo*> records;
  for (const auto& [id, record] : itemList) {
    if (record->Data && record->Data->Type == type) records.push_back(record.get());
  }
  return records;
}

std::vector<BagItemInfo*> BagModule::GetEnumerator() const {
  std::vector<BagItemInfo*> records;
  for (const auto& [id, record] : itemList) records.push_back(record.get());
  return records;
}

// Destroys the record without requesting a save. A later AcquireItemInfo creates it afresh with
// the InitAmount.
void BagModule::RemoveItem(int itemId) { itemList.Remove(itemId); }

bool BagModule::BuyProp(ItemType propType, int count) {
  BagItemInfo* gold = AcquireItemInfo(ItemType::Gold);
  // The price is taken first and does not depend on count; with 89 gold the result would be -1, so
  // ChangeAmount refuses and no prop is added.
  if (!gold || !gold->ChangeAmount(-90)) return false;
  AddItem(propType, count);
  return true;
}

}  // namespace GameClient
