/*
 * Remembers which transactions were granted, builds the product table from the catalogue and turns
 * goods arrays into bag items, ad removal or pass and fund unlocks. Init restores the ids from the
 * save and subscribes to host events; Ready then loads the products and requests store prices,
 * which come back through the update event. A purchase answer first passes RecordTransaction, and
 * its goods then arrive at UpdateResults, which grants pair by pair and saves once. The list and
 * lookup methods hand out pointers into Products, so a catalogue reload invalidates them.
 */
#include "platform/iap/IAPModule.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/core/SaveReader.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "framework/update/UResources.h"
#include "platform/native/NativeModule.h"

namespace GameClient {

using Framework::JArray;
using Framework::JObject;
using Framework::JToken;

void IAPModule::Init(Framework::JsonLiteDB&, const JObject& json, std::function<void()> cb) {
  granted_.clear();
  const SaveReader save(json, "ModIAP");
  carry_.Clear();
  // Every member except the id list is set aside here, so that ToJsonValue can put it back instead
  // of dropping it.
  carry_.KeepUnknown("", save.Object(), {"Transactions"});
  for (const JToken& id : save.List("Transactions")) {
    if (id.IsString()) {
      granted_.push_back(id.AsString());
    } else {
      // An element that is not text cannot be compared as an id, but it is kept for the next save.
      carry_.KeepElement("Transactions", id);
    }
  }
  carry_.Log("[IAP]", "ModIAP");
  if (NativeModule* native = Client::Need<NativeModule>()) {
    updateEventId_ = native->RegisterEvent(
        Defines::IAPUpdateEvent, [](const std::optional<JObject>& prices) {
          Client* current = Client::Ins();
          if (!current || !prices) return;
          // Merging into a copy keeps the price texts of products that the new report does not
          // mention.
          JObject merged = current->Config["IAPPrice"].OptObject().Copy();
          merged.Merge(*prices);
          JObject update;
          update.Set("IAPPrice", merged);
          current->Config.UpdateNativeConfig(update);
        });
    resultEventId_ = native->RegisterEvent(
        Defines::IAPResultEvent, [](const std::optional<JObject>& result) {
          Engine::Log::Warning("[IAP] the host reported goods outside an order; not granted: ",
                               result ? result->ToString() : std::string("(none)"));
        });
  }
  if (cb) cb();
}

// The request runs as the callback, so it sees the rebuilt table; without a usable catalogue none
// is sent.
void IAPModule::Ready() { UpdateProducts([this] { SendPriceRequest(); }); }

void IAPModule::Destroy() {
  if (NativeModule* native = Client::Need<NativeModule>()) {
    native->RemoveEvent(Defines::IAPUpdateEvent, updateEventId_);
    native->RemoveEvent(Defines::IAPResultEvent, resultEventId_);
  }
}

std::optional<JObject> IAPModule::ToJsonValue() {
  // The carry counts too: a save holding only unknown members must still be written, or they would
  // be lost.
  if (granted_.empty() && carry_.Empty()) return std::nullopt;
  JArray ids;
  for (const std::string& id : granted_) ids.Add(id);
  carry_.WriteBackElements("Transactions", ids);
  JObject save;
  save.Set("Transactions", ids);
  carry_.WriteBack("", save);
  return save;
}

// ---- catalogue ----------------------------------------------------------------------------------

void IAPModule::UpdateProducts(const std::function<void()>& cb,
                               const std::optional<std::string>& text) {
  std::string catalogue;
  if (text) {
    catalogue = *text;
  } else if (Framework::ResourcePtr resource = Framework::UResources::Load(kCatalogue)) {
    catalogue = std::string(resource->Text());
  }
  // An empty text passed by the caller ends here as well: the products stay and cb is not called.
  if (catalogue.empty()) {
    // The backend's order list would serve here; it is never asked, so nothing changes.
    Engine::Log::Warning("[IAP] no catalogue \"", kCatalogue, "\": no products");
    return;
  }
  // Parsing fills a local list first, so an exception leaves Products untouched; the table is
  // cleared only once the whole catalogue has been read.
  std::vector<PeltoPayOrder> entries;
  try {
    entries = PeltoPayOrder::GetOrderList(catalogue);
  } catch (const CatalogueError& error) {
    Engine::Log::Error("[IAP] catalogue not loaded: ", error.what());
    return;
  }
  Products.clear();
  for (PeltoPayOrder& entry : entries) {
    const int id = entry.ID;
    Products.emplace(id, IAPProduct(std::move(entry)));
  }
  if (cb) cb();
}

std::vector<IAPProduct*> IAPModule::GetProductList() {
  std::vector<IAPProduct*> list;
  for (auto& [id, product] : Products) list.push_back(&product);
  // The map iterates by ascending id and the stable sort keeps that for equal orders: ids 5, 7, 9
  // with orders 2, 1, 1 come out as 7, 9, 5.
  std::stable_sort(list.begin(), list.end(), [](const IAPProduct* a, const IAPProduct* b) {
    return a->OrderIndex < b->OrderIndex;
  });
  return list;
}

std::vector<IAPProduct*> IAPModule::GetProducts(ProductType type) {
  std::vector<IAPProduct*> list = GetProductList();
  // A product without a "ptype" reads as -1, which equals no ProductType, so it appears in no
  // typed list.
  std::erase_if(list, [type](const IAPProduct* p) { return p->PType() != static_cast<int>(type); });
  return list;
}

IAPProduct* IAPModule::ProductAt(ProductType type, int index) {
  const std::vector<IAPProduct*> list = GetProducts(type);
  // The index is a position in the sorted, filtered list, not a product id. With three matches 0
  // to 2 are valid; the signed comparison also rejects negatives.
  if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<std::size_t>(index)];
  Engine::Log::Error("[IAP] no product ", index, " of ptype ", static_cast<int>(type), " (",
                     list.size(), " in the catalogue): the offer is hidden");
  return nullptr;
}

IAPProduct* IAPModule::PassProduct(int index) {
  for (IAPProduct* product : GetProducts(ProductType::Pass)) {
    // Matches the "index" written in the info, not the list position; if two products share it,
    // the one with the lower order wins.
    if (product->PayOrder->Info["index"].OptInt(-1) == index) return product;
  }
  Engine::Log::Error("[IAP] no pass product of index ", index, ": the offer is hidden");
  return nullptr;
}

IAPProduct* IAPModule::GetProduct(int id) {
  auto it = Products.find(id);
  return it == Products.end() ? nullptr : &it->second;
}

void IAPModule::SendPriceRequest() {
  JObject request;
  for (IAPProduct* product : GetProductList()) {
    // The request maps each store id to the product's type number. A product without a store id is
    // left out and shows its catalogue price.
    if (product->StoreID) request.Set(*product->StoreID, static_cast<int>(product->Type));
  }
  if (NativeModule* native = Client::Need<NativeModule>()) native->UpdatePrice(request);
}

// ---- granting -----------------------------------------------------------------------------------

bool IAPModule::WasGranted(const std::string& transactionId) const {
  return std::find(granted_.begin(), granted_.end(), transactionId) != granted_.end();
}

bool IAPModule::RecordTransaction(const std::string& transactionId) {
  // Test and record happen in one call, so the second answer with the same id gets false.
  if (WasGranted(transactionId)) return false;
  // New ids go to the back and the front is trimmed: the 257th id pushes out the oldest.
  granted_.push_back(transactionId);
  while (granted_.size() > kKeptTransactions) granted_.pop_front();
  return true;
}

void IAPModule::UpdateResults(const std::optional<JArray>& result, bool /*isRestore*/) {
  if (!result || result->Count() == 0) return;
  for (const JToken& pair : *result) {
    // The pair [1000, 50] adds 50 diamonds. An unreadable code becomes 0, which matches no case in
    // Grant.
    Grant(pair.At(0).OptInt(0), pair.At(1).OptInt(0));
  }
  // Saving after the loop puts all goods of the array into one save, together with the transaction
  // id recorded before.
  if (Client* client = Client::Ins()) client->NewSave();
}

void IAPModule::Grant(int code, int amount) {
  Client* client = Client::Ins();
  if (!client) return;
  // Without a bag, or without an entry for the item type, the goods are skipped.
  auto addToBag = [client, amount](ItemType type) {
    if (!client->Bag) return;
    if (BagItemInfo* item = client->Bag->AcquireItemInfo(type)) item->ChangeAmount(amount);
  };
  switch (static_cast<ItemTypeIAP>(code)) {
    case ItemTypeIAP::Diamond: addToBag(ItemType::Diamond); break;
    case ItemTypeIAP::Coin: addToBag(ItemType::Gold); break;
    case ItemTypeIAP::KeyBronze: addToBag(ItemType::KeyBronze); break;
    case ItemTypeIAP::KeySliver: addToBag(ItemType::KeyGold); break;
    case ItemTypeIAP::KeyMaster: addToBag(ItemType::KeyMaster); break;
    case ItemTypeIAP::RemoveADS:
      if (client->Game) {
        client->Game->IsNoADS = true;
        client->Game->RemoveAds();
      }
      break;
    case ItemTypeIAP::PassGolden:
    case ItemTypeIAP::PassPremiumGolden:
    case ItemTypeIAP::FundSmall:
    case ItemTypeIAP::Fund:
      // Four codes share this branch so that the missing-tracks check stands once. 4000 unlocks
      // the pass with 0 points, 4001 with 3000; 7000 unlocks the small fund, 7001 the full one.
      // The amount plays no part.
      if (!paidTracks_) {
        Engine::Log::Error("[IAP] goods ", code, " bought but no pass or fund is installed");
      } else if (code == static_cast<int>(ItemTypeIAP::PassGolden)) {
        paidTracks_->UnlockGoldPass(0);
      } else if (code == static_cast<int>(ItemTypeIAP::PassPremiumGolden)) {
        paidTracks_->UnlockGoldPass(kPremiumPassPoints);
      } else {
        paidTracks_->UnlockFund(code == static_cast<int>(ItemTypeIAP::FundSmall));
      }
      break;
    default: break;  // hero pieces and the weekly pass are granted by the screens; others: nothing
  }
}

void IAPModule::QueryResults(const std::function<void(const std::optional<JArray>&)>& callback) {
  // Answers at once with nullopt, so a caller waiting for the result can go on.
  if (callback) callback(std::nullopt);
}

}  // namespace GameClient
