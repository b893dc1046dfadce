#pragma once
// The game's view of one product of the catalogue: what screens show and buy.
//
//   product->Consumable([](const std::optional<Framework::JArray>& goods) {
//     if (!goods || goods->Count() == 0) return;      // not bought (the player was told)
//     Client::Ins()->IAP->UpdateResults(goods, false);
//   });
//
// A purchase counts only when the host answers an object without "error", with "Status" not
// false, echoing the order's "orderId", for a transaction not granted before (IAPModule keeps
// the granted ids in the save). The goods are then the catalogue payload of the product bought
// (a copy), never goods named in the host's answer.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/json/JToken.h"
#include "platform/iap/IAPTypes.h"
#include "platform/iap/PeltoPayOrder.h"

namespace GameClient {

class IAPProduct {
 public:
  using GoodsCallback = std::function<void(const std::optional<Framework::JArray>& goods)>;

  explicit IAPProduct(PeltoPayOrder order);

  // Buys one unit; `callback` gets the goods to grant, or nullopt when nothing was bought.
  // `isOnline` changes nothing (every product is sold from the catalogue).
  void Consumable(GoodsCallback callback, bool isOnline = false);
  // Asks the host to restore a non-consumable product (consumables: nullopt at once).
  void Restore(GoodsCallback callback);
  // "$" and USPrice; "￥" and CNPrice in simplified Chinese; the store's own text when the
  // host reported one under "IAPPrice".
  std::string LocalPrice() const;
  // The "ptype" of the info (-1 when absent).
  int PType() const { return PayOrder->Info["ptype"].OptInt(-1); }

  std::int32_t ID = 0;
  std::optional<std::string> Name, Desc, ImgName;
  IAPProductType Type = IAPProductType::Consumable;
  Framework::JArray Goods;  // the catalogue's array: hand out copies only
  float CNPrice = 0, USPrice = 0;
  std::int32_t OrderIndex = 0;
  std::optional<std::string> StoreID;
  bool IsAvailable = false;
  std::optional<PeltoPayOrder> PayOrder;
  Framework::JObject OtherInfo;
};

}  // namespace GameClient
