#pragma once
// The progression layer's modules over the real platform modules, with the desktop stand-in
// store answering purchases (confirm, cancel or fail): the pass and the fund bought as a
// player buys them.
//
//   UseDesktopHost(HostAnswerMode::Confirm);
//   BootDesktop();
//   Buy(*Client::Ins()->IAP->PassProduct(1));   // waits for the answer, grants the goods

#include "tests/platform/PlatformFixture.h"
#include "tests/progression/ProgressionFixture.h"

namespace GameClient::Testing {

class PurchaseFixture : public PlatformFixture {
 protected:
  void AddUpperModules(Client& client) override { AddProgressionModules(client); }

  // Buys through the stand-in store and grants what it sold; false when nothing was bought.
  bool Buy(IAPProduct& product) {
    bool answered = false;
    std::optional<Framework::JArray> goods;
    product.Consumable([&](const std::optional<Framework::JArray>& result) {
      answered = true;
      goods = result;
    });
    EXPECT_TRUE(WaitFor([&] { return answered; }));
    if (!goods || goods->Count() == 0) return false;
    Client::Ins()->IAP->UpdateResults(goods, false);
    return true;
  }

  CommonPassModule& Pass() { return *Client::Ins()->CommonPass; }
  FundModule& Fund() { return *Client::Ins()->Fund; }
};

}  // namespace GameClient::Testing
