/*
 * Loads the item rows into an ordered list and answers lookups from it. Init fills the list before
 * it runs the callback, so the callback can already look items up. Lookups return raw pointers to
 * rows the list holds by shared pointer, so one kept across another LoadTable may dangle.
 */
#include "client/modules/ItemModule.h"

#include "framework/tabledb/JsonLiteDB.h"

namespace GameClient {

void ItemModule::Init(Framework::JsonLiteDB& db, const Framework::JObject& /*json*/,
                      std::function<void()> cb) {
  LoadTable(db);
  if (cb) cb();
}

void ItemModule::LoadTable(const Framework::JsonLiteDB& db) {
  itemList.Clear();
  const Framework::JsonLiteDB::Table* table = db["Item"];
  // The list is already cleared, so a missing table leaves it empty and lookups by id or type
  // return null.
  if (!table) return;
  auto reader = table->GetReader();
  while (reader.Read()) {
    RowCells cells(reader, "Item");
    // Every item kind is a plain ItemData; kinds with own behaviour would be made here.
    auto item = std::make_shared<ItemData>(cells);
    // An id may occur once; a second row with it is reported against its ID cell.
    if (!itemList.Add(item->ID, item)) cells.Fail("ID", "repeats item " + std::to_string(item->ID));
  }
}

ItemData* ItemModule::operator[](int itemId) const {
  const auto* found = itemList.Find(itemId);
  return found ? found->get() : nullptr;
}

ItemData* ItemModule::FindItemByType(ItemType type) const {
  for (const auto& [id, item] : itemList) {
    if (item->Type == type) return item.get();
  }
  return nullptr;
}

std::vector<ItemData*> ItemModule::GetItems(ItemType type) const {
  std::vector<ItemData*> items;
  for (const auto& [id, item] : itemList) {
    if (item->Type == type) items.push_back(item.get());
  }
  return items;
}

std::vector<ItemData*> ItemModule::GetEnumerator() const {
  std::vector<ItemData*> items;
  for (const auto& [id, item] : itemList) items.push_back(item.get());
  return items;
}

}  // namespace GameClient
