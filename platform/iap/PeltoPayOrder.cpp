/*
 * Turns the catalogue text into checked entries and builds the JSON orders sent to the host.
 * GetOrderList constructs one entry per array element, and the constructor passes each mandatory
 * member through Required, so a single bad entry throws and rejects the whole catalogue. StartPay
 * extends the ToJson object with the order's own data and hands it to the pay function; Restore in
 * IAPProduct sends the plain ToJson object.
 */
#include "platform/iap/PeltoPayOrder.h"

#include <atomic>
#include <set>

#include "framework/backend/PeltoCenter.h"
#include "engine/core/Clock.h"

namespace GameClient {

using Framework::JArray;
using Framework::JObject;
using Framework::JToken;

namespace {

// The kind test is passed as a pointer to a JToken member function, so one helper serves every
// type. In the message the entry is named by its id, else its name, else "?".
JToken Required(const JObject& entry, const char* member, bool (JToken::*isKind)() const noexcept,
                const char* kind) {
  const JToken value = entry[member];
  if (!(value.*isKind)()) {
    throw CatalogueError("OfflineIAP: entry " + entry["id"].OptString(entry["name"].OptString("?")) +
                         ": \"" + member + "\" must be " + kind);
  }
  return value;
}

// The backend client's current user (the analytics module sets it to the device id).
std::string CurrentUid() { return Framework::PeltoCenter::Ins().CurUid(); }

// Product 7 at millisecond 1000 with the counter at 1 gives "7-1000-1". The counter separates
// orders made in the same millisecond; it restarts with the process, where the time tells the runs
// apart.
std::string NewOrderId(std::int32_t productId) {
  static std::atomic<int> counter{0};
  return std::to_string(productId) + "-" + std::to_string(Engine::Clock::NowMilliseconds()) + "-" +
         std::to_string(++counter);
}

}  // namespace

PeltoPayOrder::PeltoPayOrder(const JObject& entry) {
  ID = Required(entry, "id", &JToken::IsInt, "a whole number").AsInt();
  Name = Required(entry, "name", &JToken::IsString, "a text").AsString();
  Payload = Required(entry, "payload", &JToken::IsArray, "an array").AsArray();
  Info = Required(entry, "info", &JToken::IsObject, "an object").AsObject();
  UsPrice = Required(entry, "usPrice", &JToken::IsNumber, "a number").AsFloat();
  CnPrice = Required(entry, "cnPrice", &JToken::IsNumber, "a number").AsFloat();
  OrderIndex = Required(entry, "order", &JToken::IsInt, "a whole number").AsInt();
  // Optional: without it StoreID stays empty, and the product is left out of the price request.
  if (entry["googlePlayID"].IsString()) StoreID = entry["googlePlayID"].AsString();
  isOffine = true;
}

std::vector<PeltoPayOrder> PeltoPayOrder::GetOrderList(std::string_view catalogueText) {
  std::vector<PeltoPayOrder> entries;
  if (catalogueText.empty()) return entries;
  const JArray catalogue = JArray::OptParse(catalogueText);
  std::set<std::int32_t> ids;
  for (const JToken& element : catalogue) {
    if (!element.IsObject()) throw CatalogueError("OfflineIAP: an entry is not an object");
    PeltoPayOrder entry(element.AsObject());
    // insert reports false for an id already present. IAPModule keys its products by id, so a
    // second entry could not be stored beside the first.
    if (!ids.insert(entry.ID).second) {
      throw CatalogueError("OfflineIAP: id " + std::to_string(entry.ID) + " appears twice");
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

JObject PeltoPayOrder::StartPay(int count, const JObject& otherInfo, const NativePay& pay,
                                HostHandler answer) const {
  JObject order = ToJson();
  order.Set("count", count);
  order.Set("desc", otherInfo["desc"].OptString());
  order.Set("type", otherInfo["productType"].OptInt(0));
  // Set before the host sees the order; the caller reads the same id from the returned object to
  // compare it with the answer.
  order.Set("orderId", NewOrderId(ID));
  if (pay) pay(order, std::move(answer));
  return order;
}

JObject PeltoPayOrder::ToJson() const {
  JObject json;
  json.Set("id", ID);
  json.Set("name", Name);
  // The member is always written, as null when the product has no store id.
  json.Set("storeID", StoreID ? JToken(*StoreID) : JToken::Null());
  json.Set("uid", CurrentUid());
  json.Set("usPrice", UsPrice);
  json.Set("cnPrice", CnPrice);
  return json;
}

}  // namespace GameClient
