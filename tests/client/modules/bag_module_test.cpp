// Items and bag: clamping, task events of applied changes only, save writes, tolerant load.
#include "tests/client/modules/GameClientFixture.h"
#include "tests/engine/support/ErrorLines.h"

namespace GameClient {
namespace {

using Testing::EventRecorder;

// Boots a client from a small hand-written save, changes or reads amounts through the bag's item
// records, and then compares four things: the amount in memory, the task events fired, the number
// of "SaveData" writes and the log. The save text is the input of each load test, so the keys in
// it are item ids.
class BagModuleTest : public Testing::GameClientFixture {
 protected:
  // Looks the record up again at each call, so it also works after a test has destroyed one client
  // and booted another. It needs a booted client whose data has the gold item.
  BagItemInfo& Gold() { return *Bag().AcquireItemInfo(ItemType::Gold); }
};

TEST_F(BagModuleTest, FreshBagHoldsEveryItemAtItsInitialAmount) {
  BootWith();
  for (ItemData* item : Client::Ins()->Item->GetEnumerator()) {
    ASSERT_NE(Bag()[item->ID], nullptr);
    EXPECT_EQ(Bag()[item->ID]->Amount, item->InitAmount);
  }
  const Framework::JObject saved = SaveNow()["ModBag"].AsObject();
  // Keys start at 0 and are left out while none are owned.
  EXPECT_EQ(saved.Keys(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(saved["1"]["Amount"].AsInt(), 500);
}

TEST_F(BagModuleTest, SpendsAreRefusedBelowZeroAndOnlyAppliedChangesCount) {
  BootWith(R"({"ModBag": {"1": {"Amount": 100}}})");
  EventRecorder events;
  events.Watch(TaskEvents::EventOnConsumeGold, "consumeGold");
  events.Watch(TaskEvents::EventOnGetGold, "getGold");
  // Taken after the boot, so writes made during start-up do not count.
  const std::size_t writes = SaveWrites();

  // With 100 owned, -101 would leave -1. The whole spend is refused and not cut down to the 100
  // available.
  for (int spend : {-150, -101}) {  // one below zero is refused like any other
    SCOPED_TRACE(spend);
    EXPECT_FALSE(Gold().ChangeAmount(spend));
    EXPECT_EQ(Gold().Amount, 100);
    EXPECT_EQ(events.calls.size(), 0u);
    EXPECT_EQ(SaveWrites(), writes);
  }

  // A change of zero also returns false and fires no event.
  EXPECT_FALSE(Gold().ChangeAmount(0));
  EXPECT_EQ(events.calls.size(), 0u);

  // Spending exactly what is owned is allowed: 100 - 100 = 0. The event carries the spent amount
  // as a positive 100, and the get event stays silent.
  EXPECT_TRUE(Gold().ChangeAmount(-100));
  EXPECT_EQ(Gold().Amount, 0);
  EXPECT_EQ(events.calls, (std::vector<std::string>{"consumeGold"}));
  EXPECT_EQ(events.firstArgs, (std::vector<long long>{100}));
  EXPECT_EQ(SaveWrites(), writes + 1);
  // An item owned at 0 whose initial amount is positive stays stored.
  EXPECT_EQ(SaveNow()["ModBag"]["1"]["Amount"].AsInt(), 0);
}

TEST_F(BagModuleTest, AmountsStopAtTheItemMaximum) {
  BootWith(R"({"ModBag": {"3": {"Amount": 90}}})");  // bronze keys, at most 99
  BagItemInfo& keys = *Bag().AcquireItemInfo(ItemType::KeyBronze);
  const std::size_t writes = SaveWrites();
  // 90 + 20 = 110 is cut to 99, and the call still succeeds.
  EXPECT_TRUE(keys.ChangeAmount(20));
  EXPECT_EQ(keys.Amount, 99);
  EXPECT_EQ(SaveWrites(), writes + 1);
  // At the maximum the call returns true although the amount stays at 99, so the result does not
  // tell a caller whether anything was added.
  EXPECT_TRUE(keys.ChangeAmount(5));
  EXPECT_EQ(keys.Amount, 99);
  EXPECT_EQ(SaveWrites(), writes + 1);  // nothing changed, nothing written
  // Gold has no maximum.
  EXPECT_TRUE(Gold().ChangeAmount(5'000'000));
  // The save has no gold entry, so gold started at its initial 500: 500 + 5,000,000.
  EXPECT_EQ(Gold().Amount, 5'000'500);
}

TEST_F(BagModuleTest, ASavedAmountAboveTheMaximumIsBoundedAtTheNextChange) {
  BootWith(R"({"ModBag": {"4": {"Amount": 150}}})");
  BagItemInfo& keys = *Bag().AcquireItemInfo(ItemType::KeyGold);
  // Loading keeps the 150 as stored, although the maximum is 99.
  EXPECT_EQ(keys.Amount, 150);
  // 150 - 1 = 149 is still above the maximum, so a spend of one ends at 99.
  EXPECT_TRUE(keys.ChangeAmount(-1));
  EXPECT_EQ(keys.Amount, 99);
}

TEST_F(BagModuleTest, MalformedMembersAreLoggedAndUnknownItemsKeptAsStored) {
  BootWith(R"({"ModBag": {"1": {"Amt": 5}, "x": {"Amount": 3}, "2": {"Amount": 7},
                          "77": {"Amount": 1, "Extra": [1]}}})");
  EXPECT_EQ(Gold().Amount, 500);  // the broken member left the initial amount
  EXPECT_EQ(Bag().AcquireItemInfo(ItemType::Diamond)->Amount, 7);
  EXPECT_EQ(Bag()[77], nullptr);
  EXPECT_TRUE(log.Contains("ModBag.1.Amount is missing; item 1 starts with 500"));
  EXPECT_EQ(log.Count("kept as stored, this build does not know them: ModBag: x, 77"), 1);
  // The entries the bag could not use must come back out of a new save with their content intact,
  // extra members included.
  const Framework::JObject bag = SaveNow()["ModBag"].AsObject();
  EXPECT_EQ(bag["77"].ToString(), R"({"Amount":1,"Extra":[1]})");
  EXPECT_EQ(bag["x"].ToString(), R"({"Amount":3})");
}

TEST_F(BagModuleTest, StoredAmountsAreCheckedOnTheWayIn) {
  struct Case {
    const char* amount;
    int expected;
    const char* logLine;  // "" for none
  };
  const Case cases[] = {
      {"1e300", INT32_MAX, "ModBag.2.Amount is 1E+300, outside 0..2147483647; 2147483647 is used"},
      {"1099511627776", INT32_MAX, "outside 0..2147483647"},  // 2^40 once wrapped to 0
      {"-5", 0, "ModBag.2.Amount is -5, outside 0..2147483647; 0 is used"},
      {"\"12\"", 12, ""},
      // Wrong kinds give the item's initial amount.
      {"[3]", 60, "ModBag.2.Amount is an array, not a number; 60 is used"},
      {"true", 60, "not a number"},
      {"42.9", 42, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    // Cleared for each case, so the count of 1 below belongs to this boot alone.
    log.Clear();
    BootWith(std::string(R"({"ModBag": {"1": {"Amount": 100}, "2": {"Amount": )") + c.amount +
             "}}}");
    EXPECT_EQ(Bag().AcquireItemInfo(ItemType::Diamond)->Amount, c.expected);
    EXPECT_EQ(Gold().Amount, 100);  // the neighbour is untouched
    if (*c.logLine) {
      EXPECT_EQ(log.Count(c.logLine), 1) << log.Text();
    }
    // The old client is torn down and a frame stepped before the loop boots the next one.
    Client::Ins()->Destroy();
    runtime.StepFrames(1, kFrame);
  }
}

TEST_F(BagModuleTest, ABagOfTheWrongKindIsLoggedNotSilentlyReset) {
  BootWith(R"({"ModBag": [1, 2]})");
  EXPECT_EQ(Gold().Amount, 500);
  EXPECT_TRUE(log.Contains("ModBag is an array, not an object"));
}

TEST_F(BagModuleTest, UnknownItemsAndPropPurchases) {
  ::Testing::ExpectErrorLines({"Item 999 not exist !"});
  BootWith(R"({"ModBag": {"1": {"Amount": 100}}})");
  EXPECT_EQ(Bag().AcquireItemInfo(999), nullptr);
  EXPECT_TRUE(log.Contains("Item 999 not exist !"));
  // The two keys cost 90 gold together, 100 - 90 = 10, so the same purchase is refused the second
  // time.
  EXPECT_TRUE(Bag().BuyProp(ItemType::KeyBronze, 2));
  EXPECT_EQ(Gold().Amount, 10);
  EXPECT_EQ(Bag().AcquireItemInfo(ItemType::KeyBronze)->Amount, 2);
  EXPECT_FALSE(Bag().BuyProp(ItemType::KeyBronze, 2));
  EXPECT_EQ(Client::Ins()->Item->GetBuyPropCost(ItemType::KeyGold), 90);
}

}  // namespace
}  // namespace GameClient
