/*
 * Copies a catalogue entry into the fields that screens read, and runs buying, restoring and price
 * display for it. Consumable sends an order through PeltoPayOrder::StartPay; the host's answer is
 * checked by Refusal, then recorded in IAPModule, and only then do the goods reach the callback.
 * Restore asks the host directly and records no transaction. Neither method grants anything
 * itself: the caller passes the goods on to IAPModule::UpdateResults.
 */
#include "platform/iap/IAPProduct.h"

#include <cstdio>

#include "client/core/Client.h"
#include "engine/core/Log.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/ui/tips/CommonTip.h"
#include "platform/iap/IAPModule.h"

namespace GameClient {

using Framework::JArray;
using Framework::JObject;

namespace {

std::optional<std::string> OptText(const JObject& info, const char* member) {
  // A member of another JSON type counts as absent and is not converted.
  if (info[member].IsString()) return info[member].AsString();
  return std::nullopt;
}

std::string Number(float value) {
  char text[32];
  // %g drops trailing zeros and keeps six significant digits, which also hides float rounding:
  // 4.99f gives "4.99" and 6.0f gives "6".
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// Why an answer does not count as a purchase; empty when it does.
std::string Refusal(const std::optional<JObject>& answer, const std::string& orderId) {
  if (!answer) return "cancelled";  // the host's answer for a cancel or a failure
  if ((*answer)["error"].IsValid()) return "error " + (*answer)["error"].OptString("?");
  // Only an explicit false refuses; an answer without "Status" goes on to the order id check.
  if ((*answer)["Status"].IsBool() && !(*answer)["Status"].AsBool()) return "failed";
  if ((*answer)["orderId"].OptString() != orderId) {
    return "answer for order \"" + (*answer)["orderId"].OptString() + "\", not \"" + orderId + "\"";
  }
  return {};
}

}  // namespace

IAPProduct::IAPProduct(PeltoPayOrder order) {
  ID = order.ID;
  Name = OptText(order.Info, "name");
  Desc = OptText(order.Info, "desc");
  ImgName = OptText(order.Info, "img");
  Type = static_cast<IAPProductType>(order.Info["type"].OptInt(0));
  Goods = order.Payload;
  CNPrice = order.CnPrice;
  USPrice = order.UsPrice;
  OrderIndex = order.OrderIndex;
  StoreID = order.StoreID;
  OtherInfo.Set("productType", static_cast<int>(Type));
  OtherInfo.Set("desc", Desc ? Framework::JToken(*Desc) : Framework::JToken::Null());
  Client* client = Client::Ins();
  OtherInfo.Set("payType", client ? client->Config.TypeName : std::string());
  // The move comes last because the fields above are still read from the entry.
  PayOrder = std::move(order);
}

void IAPProduct::Consumable(GoodsCallback callback, bool /*isOnline*/) {
  Client* client = Client::Ins();
  if (!PayOrder || !client || !client->Native) {
    if (callback) callback(std::nullopt);
    return;
  }
  NativeModule* native = client->Native;
  // The handler is built before StartPay creates the order id, so both sides share this string,
  // which is filled from the returned order below.
  auto orderId = std::make_shared<std::string>();
  // The handler captures copies of the id and goods instead of this, because a catalogue reload
  // destroys the product while an answer may still be pending.
  const std::int32_t productId = ID;
  const JArray goods = Goods;
  auto answer = [orderId, productId, goods, callback](const std::optional<JObject>& result) {
    const std::string refusal = Refusal(result, *orderId);
    Client* current = Client::Ins();
    IAPModule* iap = current ? current->IAP : nullptr;
    std::string transaction = result ? (*result)["transactionId"].OptString() : std::string();
    // Without a transaction id from the host, the order's own id takes its place in the granted
    // list.
    if (transaction.empty()) transaction = *orderId;
    // The refusal is tested first, so a refused answer never enters its id in the granted list.
    if (refusal.empty() && iap && !iap->RecordTransaction(transaction)) {
      Engine::Log::Warning("[IAP] transaction ", transaction, " was granted before: not again");
      if (callback) callback(std::nullopt);
      return;
    }
    if (!refusal.empty()) {
      Engine::Log::Info("[IAP] product ", productId, " not bought: ", refusal);
      // No answer at all and the error text "cancelled" both show the cancel tip; other refusals
      // show the failure tip.
      UI::CommonTip::Show(Framework::LocalizedUtil::T(
          refusal == "cancelled" || (result && (*result)["error"].OptString() == "cancelled")
              ? "IAP_PURCHASE_CANCELLED"
              : "IAP_PURCHASE_FAILED"));
      if (callback) callback(std::nullopt);
      return;
    }
    Engine::Log::Info("[IAP] product ", productId, " bought (transaction ", transaction, ")");
    if (callback) callback(goods.Copy());
  };
  const JObject order = PayOrder->StartPay(
      1, OtherInfo,
      [native](const JObject& info, HostHandler handler) { native->Order(info, std::move(handler)); },
      std::move(answer));
  *orderId = order["orderId"].OptString();
}

void IAPProduct::Restore(GoodsCallback callback) {
  Client* client = Client::Ins();
  if (!PayOrder || !client || !client->Native) {
    if (callback) callback(std::nullopt);
    return;
  }
  if (Type == IAPProductType::Consumable) {
    Engine::Log::Error("This Product is Consumable, can not restore!");
    if (callback) callback(std::nullopt);
    return;
  }
  const JArray goods = Goods;
  client->Native->Restore(PayOrder->ToJson(), [goods, callback](const std::optional<JObject>& result) {
    // Only an "error" or an explicit false "Status" refuses. No order id is compared, since the
    // request from ToJson carries none.
    const bool ok = result && !(*result)["error"].IsValid() &&
                    !((*result)["Status"].IsBool() && !(*result)["Status"].AsBool());
    if (callback) callback(ok ? std::optional<JArray>(goods.Copy()) : std::nullopt);
  });
}

std::string IAPProduct::LocalPrice() const {
  if (Client* client = Client::Ins(); client && StoreID) {
    const Framework::JToken prices = client->Config["IAPPrice"];
    // An empty or non-text store price is passed over, and the catalogue price in the language's
    // currency is shown: a USPrice of 4.99 gives "$4.99".
    if (prices.IsObject() && prices[*StoreID].IsString() && !prices[*StoreID].AsString().empty()) {
      return prices[*StoreID].AsString();
    }
  }
  if (Framework::Localization::Language() == Framework::LanguageEnum::zh) return "￥" + Number(CNPrice);
  return "$" + Number(USPrice);
}

}  // namespace GameClient
