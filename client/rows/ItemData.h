#pragma once
// A row of the table "Item": one currency or key.

#include <functional>
#include <string>
#include <vector>

#include "client/rows/GameTypes.h"
#include "client/rows/RowCells.h"

namespace GameClient {

class BagItemInfo;

// A sprite of a named atlas; no item row names one yet.
struct SpriteData {
  std::string AtlasName;
  std::string SpriteName;
};

class ItemData {
 public:
  // "ID", "Name", "ItemType", "InitAmount" and "MaxAmount" are required.
  explicit ItemData(const RowCells& cells);
  ItemData(int id, std::string name, ItemType type, int initAmount, int maxAmount);
  virtual ~ItemData() = default;

  // Without a bag record and with amount <= 0 nothing; otherwise ChangeAmount(amount) on the
  // record (created when missing).
  virtual void Sync(int amount);
  // No item of this game can be used: onDone(false).
  virtual void OnUse(int amount, const std::vector<int>& args,
                     std::function<void(bool)> onDone) const;

  // The bag's record of this item (nullptr without one), the amount owned (0 without one),
  // and ChangeAmount on the record (created when missing).
  BagItemInfo* MyInfo() const;
  int NowAmount() const;
  bool ChangeAmount(int delta) const;

  int ID = 0;
  std::string Name;  // a text key
  ItemType Type = ItemType::Gold;
  int InitAmount = 0;
  int MaxAmount = 0;  // 0 or less: no limit
  int ItemCost = 0;
  SpriteData Icon;
};

}  // namespace GameClient
