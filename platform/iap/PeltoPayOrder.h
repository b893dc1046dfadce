#pragma once
// One entry of the product catalogue "OfflineIAP" (a JSON array of entries), and the start of
// its purchase through the host.
//
//   auto entries = PeltoPayOrder::GetOrderList(text);   // throws CatalogueError when malformed
//   entry.StartPay(1, otherInfo, pay, answer);         // pay = NativeModule::Order

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/JToken.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

// A catalogue entry that lacks a required member, holds one of the wrong JSON type, or repeats
// an id; the message names the entry and the member.
class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PeltoPayOrder {
 public:
  using NativePay = std::function<void(const Framework::JObject& order, HostHandler answer)>;

  // Reads one catalogue object ("id", "name", "payload", "info", "usPrice", "cnPrice",
  // "order" required; "googlePlayID" optional).
  explicit PeltoPayOrder(const Framework::JObject& entry);
  // The entries of a catalogue text in its order: empty for an empty text or one that is not
  // a JSON array; throws CatalogueError for a malformed entry or a repeated id.
  static std::vector<PeltoPayOrder> GetOrderList(std::string_view catalogueText);

  // Sends the order object through `pay` and returns it: {"id", "name", "storeID", "uid",
  // "usPrice", "cnPrice", "count", "desc", "type", "orderId"}; "orderId" is new for every call
  // and the host must echo it in its answer.
  Framework::JObject StartPay(int count, const Framework::JObject& otherInfo,
                              const NativePay& pay, HostHandler answer) const;
  // {"id", "name", "storeID", "uid", "usPrice", "cnPrice"} (the restore request).
  Framework::JObject ToJson() const;

  std::int32_t ID = 0;
  std::string Name;
  Framework::JArray Payload;
  Framework::JObject Info;
  float UsPrice = 0;
  float CnPrice = 0;
  std::int32_t OrderIndex = 0;
  std::optional<std::string> StoreID;
  bool isOffine = true;
};

}  // namespace GameClient
