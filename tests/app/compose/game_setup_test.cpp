// The game's composition: the seventeen modules in module order, each service served by its
// module, and the links between the layers that only the composed game shows.
#include "app/compose/GameSetup.h"

#include <gtest/gtest.h>

#include "app/compose/Modules.h"
#include "client/core/TaskEvents.h"
#include "client/rewards/Reward.h"
#include "tests/platform/support/HostTestFixture.h"

namespace GameClient {
namespace {

class GameSetupTest : public Testing::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    setup.compose = WithHost(App::ComposeGame);
  }
};

TEST_F(GameSetupTest, SeventeenModulesInModuleOrderAndEveryServiceFromItsModule) {
  Client* client = Boot();
  ASSERT_TRUE(Client::IsInited());
  const std::vector<BaseModule*> expected = {
      client->Native, client->Event,      client->Ads,      client->Analytcs,     client->Item,
      client->Login,  client->IAP,        client->Notification, client->WordFilter, client->Game,
      client->Bag,    client->Player,     client->Shop,     client->CommonPass,   client->Task,
      client->BeginTask, client->Fund};
  EXPECT_EQ(client->ModList(), expected);
  for (BaseModule* module : expected) EXPECT_NE(module, nullptr);

  const ClientServices& services = client->Services;
  EXPECT_EQ(services.host, client->Native);
  EXPECT_EQ(services.ads, client->Ads);
  EXPECT_EQ(services.analytics, client->Analytcs);
  EXPECT_EQ(services.notifications, client->Notification);
  EXPECT_EQ(services.seasonPass, client->CommonPass);
  EXPECT_EQ(services.heroPools, client->Shop);
  EXPECT_EQ(services.battleSave, nullptr);  // only while a battle is open

  // The host's "init" answer fed the host layer and the login data.
  EXPECT_EQ(client->Config.get_diamonds_limit, 40);
  ASSERT_TRUE(client->Login->LoginData.has_value());
  EXPECT_EQ((*client->Login->LoginData)["uid"].OptString(), "7");

  client->NewSave();
  EXPECT_EQ(LastSaveKeys(), (std::vector<std::string>{"ModAnalytcs", "ModGame", "ModBag",
                                                      "ModPlayer", "ModShop", "CommonPass",
                                                      "ModTask", "ModBeginTask", "ModFund"}));
}

TEST_F(GameSetupTest, ClientEventsAndRewardsReachTheModulesAbove) {
  Client* client = Boot();
  ASSERT_TRUE(Client::IsInited());
  TaskEvents::EventOnWatchedVideo.Trigger();
  TaskEvents::EventOnWatchedVideo.Trigger();
  EXPECT_EQ(client->Task->WatchVideoTimes, 2);
  Reward(RewardType::PassPoint, 3).GetReward();
  // Without tables the pass has no level to earn: the points fill the special box.
  EXPECT_EQ(client->CommonPass->CurPassPoint + client->CommonPass->SpecialRewardBoxPoint, 3);
}

}  // namespace
}  // namespace GameClient
