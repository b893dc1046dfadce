#pragma once
// Purchases (module 7, save key "ModIAP" once something was bought). Loads the product
// catalogue "OfflineIAP" at Ready, asks the host for local prices, grants goods arrays, and
// keeps the ids of the transactions granted so that no answer is granted twice, also after a
// restart.
//
//   IAPProduct* pack = iap->ProductAt(ProductType::Diamond, 2);   // nullptr (logged) if absent
//   pack->Consumable([](const auto& goods) { if (goods) iap->UpdateResults(goods, false); });
//
// Host events: "IAP.Update" merges the store's price texts into the host layer's "IAPPrice";
// "IAP.Result" (goods the host reports outside an order) is logged and never granted: only
// the catalogue payload of a product bought through Consumable is.

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/core/SaveCarry.h"
#include "platform/iap/IAPProduct.h"
#include "platform/iap/PaidTracks.h"

namespace GameClient {

class IAPModule final : public BaseModule {
 public:
  static constexpr const char* kCatalogue = "OfflineIAP";
  static constexpr std::size_t kKeptTransactions = 256;

  std::string Name() const override { return "IAPModule"; }
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
  // Loads the catalogue, then sends the price request.
  void Ready() override;
  void Destroy() override;
  std::string ToJsonKey() const override { return "ModIAP"; }
  std::optional<Framework::JObject> ToJsonValue() override;

  // Reloads the catalogue from `text` (nullopt: the resource) and then calls `cb`. A malformed
  // catalogue is logged, keeps the products as they were and does not call `cb`.
  void UpdateProducts(const std::function<void()>& cb = {},
                      const std::optional<std::string>& text = std::nullopt);
  // Every product, by "order" ascending.
  std::vector<IAPProduct*> GetProductList();
  // The products of one "ptype" in list order.
  std::vector<IAPProduct*> GetProducts(ProductType type);
  // The `index`-th product of one "ptype"; nullptr (logged, so the screen hides the offer) when
  // the catalogue holds fewer.
  IAPProduct* ProductAt(ProductType type, int index);
  // The pass product of tier `index` (0 or 1; "ptype" 6 and its "index"), or nullptr (logged).
  IAPProduct* PassProduct(int index);
  IAPProduct* GetProduct(int id);

  // Grants a goods array and then writes the save once; none or empty does nothing.
  void UpdateResults(const std::optional<Framework::JArray>& result, bool isRestore);
  // Purchase results the host reported outside an order: none are ever granted.
  void QueryResults(const std::function<void(const std::optional<Framework::JArray>&)>& callback);

  // False when `transactionId` was granted before; otherwise records it (saved with the goods).
  bool RecordTransaction(const std::string& transactionId);
  bool WasGranted(const std::string& transactionId) const;

  // The pass and fund tracks live above this layer; without them those goods are logged.
  void SetPaidTracks(IPaidTracks* tracks) { paidTracks_ = tracks; }

  std::map<int, IAPProduct> Products;

 private:
  void SendPriceRequest();
  void Grant(int code, int amount);

  std::deque<std::string> granted_;  // oldest first
  SaveCarry carry_;                  // members and transactions this build does not know
  IPaidTracks* paidTracks_ = nullptr;
  int updateEventId_ = 0;
  int resultEventId_ = 0;
};

}  // namespace GameClient
