#include <gtest/gtest.h>

#include <set>

#include "framework/localization/LocalizedUtil.h"
#include "platform/iap/IAPModule.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/engine/support/ErrorLines.h"

namespace GameClient {
namespace {

using Framework::JArray;
using Framework::JObject;
using Testing::PlatformFixture;

class FakeTracks final : public IPaidTracks {
 public:
  void UnlockGoldPass(int points) override { passPoints.push_back(points); }
  // True stands for goods id 7000 and false for 7001, as the grants further down show.
  void UnlockFund(bool small) override { funds.push_back(small); }
  std::vector<int> passPoints;
  std::vector<bool> funds;
};

class IAPTest : public PlatformFixture {
 protected:
  IAPModule& IAP() { return *Client::Ins()->IAP; }

  // Starts buying `product`; `goods` receives the callback's answer.
  void StartBuying(IAPProduct& product) {
    // Cleared before the order goes out, so an answer left from an earlier purchase cannot end the
    // next wait.
    answered = false;
    goods.reset();
    product.Consumable([this](const std::optional<JArray>& result) {
      answered = true;
      goods = result;
    });
  }
  // The order object the recording host received last.
  JObject LastOrder() {
    for (auto it = host->calls.rbegin(); it != host->calls.rend(); ++it) {
      if (it->method == "rec_order") return JObject::OptParse(std::get<std::string>(it->args[0]));
    }
    return JObject();
  }
  // Answers the last order on the recording host and delivers the answer.
  void AnswerOrder(const std::string& content) {
    // Answers go to the callback of the newest order, so StartBuying must have run before. The
    // frames after it let the client receive the answer.
    host->Answer(host->LastCallbackId("order"), content);
    runtime.StepFrames(2, kFrame);
  }
  // Takes the id from the newest order, so the text is valid for that order alone and has to be
  // built after StartBuying.
  std::string Success(const std::string& transaction) {
    return R"({"Status":true,"orderId":")" + LastOrder()["orderId"].OptString() +
           R"(","transactionId":")" + transaction + R"("})";
  }

  // Tells a refused purchase from one still under way, since goods is empty in both.
  bool answered = false;
  std::optional<JArray> goods;
};

TEST_F(IAPTest, CatalogueHoldsEveryOfferTheScreensPickByKindAndIndex) {
  BootWith();
  const std::vector<IAPProduct*> list = IAP().GetProductList();
  ASSERT_EQ(list.size(), 44u);
  std::set<std::string> storeIds;
  // Strictly rising, so the list is sorted and no two offers share a place.
  for (std::size_t i = 1; i < list.size(); ++i) EXPECT_LT(list[i - 1]->OrderIndex, list[i]->OrderIndex);
  for (IAPProduct* product : list) {
    SCOPED_TRACE(product->ID);
    // Both are optional and are dereferenced below, so the test must stop here if one is missing.
    ASSERT_TRUE(product->Name && product->StoreID);
    // The insertion fails when two products carry the same store id.
    EXPECT_TRUE(storeIds.insert(*product->StoreID).second);
    EXPECT_GT(product->Goods.Count(), 0);
    for (const char* language : {"en", "zh", "zht"}) {
      const JObject texts = JObject::OptParse(
          Testing::ReadText(Testing::SourceResource(std::string(language) + "/ScriptText.json")));
      EXPECT_TRUE(texts[*product->Name].IsString()) << language << " lacks " << *product->Name;
    }
  }
  // The counts add up to the 44 products above: 1 + 1 + 2 + 20 + 2 + 8 + 8 + 2.
  const std::vector<std::pair<ProductType, std::size_t>> counts = {
      {ProductType::StartBundle, 1}, {ProductType::GrowBundle, 1}, {ProductType::HelpBundle, 2},
      {ProductType::LevelBundle, 20}, {ProductType::Pass, 2},      {ProductType::Diamond, 8},
      {ProductType::DiamondDouble, 8}, {ProductType::Fund, 2}};
  for (const auto& [type, count] : counts) {
    EXPECT_EQ(IAP().GetProducts(type).size(), count) << static_cast<int>(type);
  }
  // The shop's bundle list is [starter, growth, help 1, help 2] in list order.
  EXPECT_LT(IAP().ProductAt(ProductType::StartBundle, 0)->OrderIndex,
            IAP().ProductAt(ProductType::GrowBundle, 0)->OrderIndex);
  EXPECT_EQ(IAP().ProductAt(ProductType::Fund, 0)->Goods.ToString(), "[[7000,1]]");
  EXPECT_EQ(IAP().PassProduct(1)->Goods.ToString(), "[[4001,1]]");
  EXPECT_EQ(IAP().ProductAt(ProductType::DiamondDouble, 7)->Goods.ToString(), "[[1000,24000]]");

  // The price request names every store id with its product kind.
  ASSERT_EQ(host->CountCalls("updatePrice"), 1u);
  // Relies on the price request being the last call that the boot makes to the host.
  const JObject request = JObject::OptParse(std::get<std::string>(host->calls.back().args[0]));
  EXPECT_EQ(request.Count(), 44);
}

TEST_F(IAPTest, AMissingOfferIsHiddenAndLoggedNeverIndexedPastTheEnd) {
  ::Testing::ExpectErrorLines({"the offer is hidden"});
  BootWith();
  // There are 20 level bundles, so index 20 is the first one past the end. The same holds for
  // index 2 of the two passes.
  EXPECT_EQ(IAP().ProductAt(ProductType::LevelBundle, 20), nullptr);
  EXPECT_EQ(IAP().ProductAt(ProductType::Diamond, -1), nullptr);
  EXPECT_EQ(IAP().PassProduct(2), nullptr);
  EXPECT_TRUE(log.Contains("the offer is hidden"));
}

TEST_F(IAPTest, MalformedCatalogueKeepsTheProductsAndSkipsTheCallback) {
  ::Testing::ExpectErrorLines({"catalogue not loaded"});
  BootWith();
  // One bad entry rejects the whole text. In the third case the first product is valid by itself,
  // yet it is not taken over either.
  const std::vector<std::string> broken = {
      R"([{"id":1,"name":"a","payload":[],"info":{},"usPrice":1,"cnPrice":1}])",           // no order
      R"([{"id":"1","name":"a","payload":[],"info":{},"usPrice":1,"cnPrice":1,"order":1}])",  // id text
      R"([{"id":1,"name":"a","payload":[],"info":{},"usPrice":1,"cnPrice":1,"order":1},
          {"id":1,"name":"b","payload":[],"info":{},"usPrice":1,"cnPrice":1,"order":2}])",    // twice
      R"([5])"};
  for (const std::string& text : broken) {
    bool called = false;
    IAP().UpdateProducts([&] { called = true; }, text);
    EXPECT_FALSE(called) << text;
    EXPECT_EQ(IAP().Products.size(), 44u) << text;
  }
  bool called = false;
  IAP().UpdateProducts([&] { called = true; },
                       R"([{"id":9,"name":"a","payload":[[1000,1]],"info":{},"usPrice":1,"cnPrice":6,"order":1}])");
  EXPECT_TRUE(called);
  // A valid text replaces the catalogue as a whole: the 44 products give way to this one.
  ASSERT_EQ(IAP().Products.size(), 1u);
  EXPECT_FALSE(IAP().GetProduct(9)->StoreID);  // no store id: still loads
  // The host has sent no price for this product, so the label is made from usPrice, 1, and not
  // from cnPrice, 6.
  EXPECT_EQ(IAP().GetProduct(9)->LocalPrice(), "$1");
}

TEST_F(IAPTest, OnlyAnEchoedSuccessfulAnswerBuysAndGoodsAreTheCataloguesCopy) {
  BootWith();
  IAPProduct& pack = *IAP().ProductAt(ProductType::Diamond, 0);
  struct Case {
    const char* what;
    // A function rather than a text, because the order id to be echoed exists only once the
    // purchase has started.
    std::function<std::string()> answer;
  };
  const std::vector<Case> refused = {
      {"not an object", [] { return std::string("cancel"); }},
      {"Status false", [&] { return R"({"Status":false,"orderId":")" + LastOrder()["orderId"].OptString() + "\"}"; }},
      {"error member", [&] { return R"({"error":"declined","orderId":")" + LastOrder()["orderId"].OptString() + "\"}"; }},
      {"no order id", [] { return std::string(R"({"Status":true,"transactionId":"t0"})"); }},
      {"other order", [] { return std::string(R"({"Status":true,"orderId":"1-2-3","transactionId":"t0"})"); }},
  };
  for (const Case& c : refused) {
    StartBuying(pack);
    AnswerOrder(c.answer());
    // A refused order still calls back, so a waiting screen gets its answer, but with no goods.
    EXPECT_TRUE(answered) << c.what;
    EXPECT_FALSE(goods) << c.what;
  }

  StartBuying(pack);
  const JObject order = LastOrder();
  EXPECT_EQ(order.Keys(), (std::vector<std::string>{"id", "name", "storeID", "uid", "usPrice",
                                                     "cnPrice", "count", "desc", "type", "orderId"}));
  EXPECT_EQ(order["uid"].OptString(), Client::Ins()->Native->GetDeviceID());
  // Goods named by the host are ignored: the catalogue payload is what was bought.
  AnswerOrder(R"({"Status":true,"orderId":")" + order["orderId"].OptString() +
              R"(","transactionId":"t1","payload":[[1000,99999]]})");
  ASSERT_TRUE(goods);
  EXPECT_EQ(goods->ToString(), "[[1000,60]]");
  goods->Set(0, JArray{1000, 5});  // a screen changing its array leaves the catalogue alone
  EXPECT_EQ(pack.Goods.ToString(), "[[1000,60]]");
}

TEST_F(IAPTest, ATransactionIsGrantedOnceAlsoAfterARestart) {
  BootWith();
  IAPProduct* pack = IAP().ProductAt(ProductType::Diamond, 1);
  StartBuying(*pack);
  AnswerOrder(Success("tx-42"));
  ASSERT_TRUE(goods);
  IAP().UpdateResults(goods, false);
  const JObject save = SaveNow();
  EXPECT_EQ(save["ModIAP"]["Transactions"].ToString(), R"(["tx-42"])");

  StartBuying(*pack);
  // This answer echoes the new order's id correctly, so it passes that check. What stops it is the
  // transaction id, which has already been granted.
  AnswerOrder(Success("tx-42"));  // the same transaction answered again
  EXPECT_TRUE(answered);
  EXPECT_FALSE(goods);

  // A new client reads the granted ids back.
  Client::Ins()->Destroy();
  runtime.Step(kFrame);
  BootWith(save.ToString());
  // The earlier pointer belonged to the destroyed client, so the product is looked up again.
  pack = IAP().ProductAt(ProductType::Diamond, 1);
  StartBuying(*pack);
  AnswerOrder(Success("tx-42"));
  EXPECT_FALSE(goods);
  // The same product with a new transaction goes through: what is blocked is the transaction, not
  // a repeated purchase.
  StartBuying(*pack);
  AnswerOrder(Success("tx-43"));
  EXPECT_TRUE(goods);
}

TEST_F(IAPTest, GoodsArraysGrantTheirRowsAndSaveOnce) {
  BootWith();
  FakeTracks tracks;
  IAP().SetPaidTracks(&tracks);
  const int diamonds = Amount(ItemType::Diamond);
  const int gold = Amount(ItemType::Gold);
  const int keys = Amount(ItemType::KeyGold);

  std::size_t writes = SaveWrites();
  // Each row is a goods id and a count. Here 1000 adds 300 diamonds and 7000 unlocks the small
  // fund.
  IAP().UpdateResults(JArray::OptParse("[[1000,300],[7000,1]]"), false);
  EXPECT_EQ(Amount(ItemType::Diamond), diamonds + 300);
  EXPECT_EQ(tracks.funds, std::vector<bool>{true});
  EXPECT_GT(SaveWrites(), writes);

  writes = SaveWrites();
  IAP().UpdateResults(JArray::OptParse("[[2000,5],[9999,1],[1001,0]]"), false);  // nothing to grant
  // An array with rows is saved once even if none of them grants anything.
  EXPECT_EQ(SaveWrites(), writes + 1);
  EXPECT_EQ(Amount(ItemType::Gold), gold);

  // Both passes unlock the gold track, 4001 with 3000 points and 4000 with none. The count given
  // as text grants nothing and does not hold back the other rows.
  IAP().UpdateResults(JArray::OptParse("[[4001,1],[4000,1],[7001,1],[3001,2],[1001,\"x\"]]"), false);
  EXPECT_EQ(tracks.passPoints, (std::vector<int>{3000, 0}));
  EXPECT_EQ(tracks.funds, (std::vector<bool>{true, false}));
  EXPECT_EQ(Amount(ItemType::KeyGold), keys + 2);

  ASSERT_FALSE(Game().IsNoADS);
  IAP().UpdateResults(JArray::OptParse("[[5000,1]]"), false);
  EXPECT_TRUE(Game().IsNoADS);

  writes = SaveWrites();
  // Neither a refused purchase nor an empty array writes a save, so a screen can pass on the
  // callback's result as it is.
  IAP().UpdateResults(std::nullopt, false);
  IAP().UpdateResults(JArray(), false);
  EXPECT_EQ(SaveWrites(), writes);
}

TEST_F(IAPTest, HostPushedResultsAreNeverGrantedAndPricesMergeIntoTheHostLayer) {
  BootWith();
  const int diamonds = Amount(ItemType::Diamond);
  // Pushed without any order, so there is nothing to match it against and the balance has to stay
  // as it was.
  host->PushEvent("IAP.Result", R"({"goods":[[1000,5000]]})");
  runtime.StepFrames(2, kFrame);
  EXPECT_EQ(Amount(ItemType::Diamond), diamonds);

  host->PushEvent("IAP.Update", R"({"a":"$1","b":"$2"})");
  runtime.StepFrames(2, kFrame);
  // The second update names only "a", and the price of "b" from the first must survive it.
  host->PushEvent("IAP.Update", R"({"a":"£1"})");
  runtime.StepFrames(2, kFrame);
  EXPECT_EQ(Client::Ins()->Config["IAPPrice"]["a"].OptString(), "£1");
  EXPECT_EQ(Client::Ins()->Config["IAPPrice"]["b"].OptString(), "$2");
}

// ---- through the desktop stand-in store ------------------------------------------------------

TEST_F(IAPTest, StandInStoreSellsAtOnceInConfirmModeAndReportsCataloguePrices) {
  UseDesktopHost(HostAnswerMode::Confirm);
  BootDesktop();
  // The store's prices arrive some time after the boot, and the price check below has to wait for
  // them.
  ASSERT_TRUE(WaitFor([&] { return Client::Ins()->Config["IAPPrice"].IsObject(); }));
  IAPProduct& pack = *IAP().ProductAt(ProductType::Diamond, 2);
  EXPECT_EQ(pack.LocalPrice(), "$9.99");

  const int diamonds = Amount(ItemType::Diamond);
  StartBuying(pack);
  ASSERT_TRUE(WaitFor([&] { return answered; }));
  ASSERT_TRUE(goods);
  // The diamonds are added here, not when the store answers.
  IAP().UpdateResults(goods, false);
  EXPECT_EQ(Amount(ItemType::Diamond), diamonds + 500);
  EXPECT_EQ(SaveNow()["ModIAP"]["Transactions"].Count(), 1);
}

TEST_F(IAPTest, StandInStoreCancelAndFailureGrantNothingAndSaySo) {
  // Each mode gets a client of its own, which is destroyed at the end of the round so that the
  // next one can boot.
  for (HostAnswerMode mode : {HostAnswerMode::Cancel, HostAnswerMode::Fail}) {
    UseDesktopHost(mode);
    BootDesktop();
    StartBuying(*IAP().ProductAt(ProductType::StartBundle, 0));
    ASSERT_TRUE(WaitFor([&] { return answered; }));
    EXPECT_FALSE(goods);
    // The two messages differ, so the line logged in the first round cannot satisfy the check in
    // the second.
    EXPECT_TRUE(log.Contains(mode == HostAnswerMode::Cancel ? "not bought: error cancelled"
                                                            : "not bought: error failed"));
    Client::Ins()->Destroy();
    runtime.Step(kFrame);
  }
}

TEST_F(IAPTest, StandInStoreAsksWithNameAndPriceAndBuysOnlyOnBuy) {
  UseDesktopHost(HostAnswerMode::Ask);
  BootDesktop();
  IAPProduct& bundle = *IAP().ProductAt(ProductType::StartBundle, 0);

  StartBuying(bundle);
  // No frame is stepped before the search: in this mode the order opens the store's panel within
  // the call.
  Engine::GameObject* store = Engine::GameObject::FindInScene("StandInStore");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->Find("Panel/TxtPrice")->GetComponent<UI::Text>()->text, "$1.99");
  EXPECT_EQ(store->Find("Panel/TxtProduct")->GetComponent<UI::Text>()->text,
            Framework::LocalizedUtil::T(*bundle.Name));
  Click(store->Find("Panel/BtnCancel"));
  ASSERT_TRUE(WaitFor([&] { return answered; }));
  EXPECT_FALSE(goods);

  StartBuying(bundle);
  // Searched for again, because the panel of the cancelled order is not the one to press.
  Click(Engine::GameObject::FindInScene("StandInStore")->Find("Panel/BtnBuy"));
  ASSERT_TRUE(WaitFor([&] { return answered; }));
  ASSERT_TRUE(goods);
  EXPECT_EQ(goods->ToString(), "[[1001,500],[1000,20],[3000,2]]");
  // The panel is looked for one frame after the purchase, which gives it time to leave the scene.
  runtime.Step(kFrame);
  EXPECT_EQ(Engine::GameObject::FindInScene("StandInStore"), nullptr);
}

}  // namespace
}  // namespace GameClient
