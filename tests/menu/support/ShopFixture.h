#pragma once
// A booted client with the platform layer, the real shop and season-pass modules and the authored
// data, on the
// recording host or the desktop stand-in host (its store answers confirm, cancel or fail).
//
//   class BoxTest : public ShopFixture {};
//   TEST_F(BoxTest, ...) { BootWith(R"({"ModBag":{"2":{"Amount":400}}})"); ... }

#include <string>

#include "menu/shop/ShopModule.h"
#include "progression/commonpass/CommonPassModule.h"
#include "tests/platform/PlatformFixture.h"

namespace GameClient::Testing {

class ShopFixture : public PlatformFixture {
 protected:
  void AddUpperModules(Client& client) override {
    client.AddModule(client.Shop);
    client.Services.homeEntries.Add(client.Shop);
    client.Services.rewardBoxes = client.Shop;  // as the game's composition installs it
    client.AddModule(client.CommonPass);
    client.AddModule(std::make_unique<StandInModule>("TaskModule", "ModTask"));
    client.AddModule(std::make_unique<StandInModule>("BeginTaskModule", "ModBeginTask"));
    client.AddModule(std::make_unique<StandInModule>("FundModule", "ModFund"));
  }
  ShopModule& Shop() { return *Client::Ins()->Shop; }
  // A bag save of gold, diamonds and the three keys.
  static std::string BagSave(int gold, int diamonds, int bronze = 0, int goldKeys = 0, int master = 0) {
    auto item = [](int id, int amount) { return "\"" + std::to_string(id) + "\":{\"Amount\":" + std::to_string(amount) + "}"; };
    return "\"ModBag\":{" + item(1, gold) + "," + item(2, diamonds) + "," + item(3, bronze) + "," + item(4, goldKeys) +
           "," + item(5, master) + "}";
  }
};

}  // namespace GameClient::Testing
