// The shop's saved state: a first start, damaged saves read into fixed lengths and ranges, the
// daily reset, the timed bundles and their countdown text.
#include <gtest/gtest.h>

#include "framework/json/JToken.h"
#include "menu/shop/ShopModule.h"
#include "tests/menu/support/ShopFixture.h"

namespace GameClient {
namespace {

// Builds a fresh module and hands it the text as a whole save root. The shop's own fields have to
// sit under "ModShop", so "{}" means that no shop was saved yet and the module's defaults show
// through.
ShopModule Read(const char* saveRoot) {
  ShopModule shop;
  shop.ReadSave(Framework::JObject::OptParse(saveRoot));
  return shop;
}

TEST(ShopModuleSaveTest, AFirstStartWritesTheDefaults) {
  ShopModule shop = Read("{}");
  EXPECT_EQ(shop.CurrentBoxLevel, 0);
  EXPECT_EQ(shop.BoxLevelNeed(), 50);
  EXPECT_EQ(shop.FreeDiamondTimes, 5);
  EXPECT_EQ(shop.FreeGoldTimes, 3);
  EXPECT_EQ(shop.FreeRefreshDailyCard, 1);
  // Nothing is changed between reading and writing, so the JSON shows what ReadSave left in the
  // lists, with their full default lengths.
  const Framework::JObject json = *shop.ToJsonValue();
  EXPECT_EQ(json["PurchaseRemainDoubleDiamond"].ToString(), "[1,1,2,2,2,2,2,3]");
  EXPECT_EQ(json["DetailHeroIdList"].ToString(), "[200001,200001,200001,200001,200001]");
  EXPECT_EQ(json["EndTimes"].ToString(), "[0,0,0]");
  EXPECT_EQ(json["ChapterBundlesWeatherBuy"].Count(), 20);
  // The order of the keys is pinned as well: a field written before CurrentBoxLevel or after
  // ChapterBundlesWeatherBuy fails here.
  EXPECT_EQ(json.Keys().front(), "CurrentBoxLevel");
  EXPECT_EQ(json.Keys().back(), "ChapterBundlesWeatherBuy");
}

// Each field is damaged in its own way: numbers above and below their range, lists too short and
// too long, one element of the wrong kind, and a string where a list belongs. Reading has to turn
// all of them into the fixed lengths that later code indexes without looking.
TEST(ShopModuleSaveTest, DamagedListsArePaddedCutAndClampedSoNoIndexLeavesThem) {
  ShopModule shop = Read(R"({"ModShop":{
      "CurrentBoxLevel": 42, "CurrentBoxLevelEX": -5, "RefreshCostDiamondTimes": 7,
      "FreeDiamondTimes": 900, "FreeGoldTimes": -1,
      "DetailBuyCardFlag": [true],
      "PurchaseRemainDoubleDiamond": [4,4,4,4,4,4,4,4,4,4,4,4],
      "DetailHeroIdList": [200002, "x"],
      "EndTimes": [100, 200, 300, 400, 500],
      "OtherBundlesWeatherBuy": "not a list"}})");
  // Numbers are clamped to the nearest end of their range, not reset to a default: 42 becomes 9,
  // -5 becomes 0, and 900 free diamonds become the day's 5.
  EXPECT_EQ(shop.CurrentBoxLevel, 9);
  EXPECT_EQ(shop.CurrentBoxLevelEX, 0);
  EXPECT_EQ(shop.RefreshCostDiamondTimes, 2);
  EXPECT_EQ(shop.FreeDiamondTimes, 5);
  EXPECT_EQ(shop.FreeGoldTimes, 0);
  EXPECT_TRUE(shop.DetailBuyCardFlag[0]);
  // One flag was saved, so the other cells are padded with false, which means not sold.
  EXPECT_FALSE(shop.DetailBuyCardFlag[5]);
  // Of the twelve saved fours the first eight are kept. The values themselves stay, even though
  // the default for the last pack is 3.
  EXPECT_EQ(shop.PurchaseRemainDoubleDiamond.back(), 4);
  EXPECT_EQ(shop.DetailHeroIdList[0], 200002);
  EXPECT_EQ(shop.DetailHeroIdList[1], 0);           // a wrong kind reads as 0
  EXPECT_EQ(shop.DetailHeroIdList[2], 200001);      // missing: the default
  EXPECT_EQ(shop.EndTimes[2], 300);
  EXPECT_FALSE(shop.OtherBundlesWeatherBuy[3]);
  const Framework::JObject json = *shop.ToJsonValue();
  EXPECT_EQ(json["PurchaseRemainDoubleDiamond"].Count(), 8);
  EXPECT_EQ(json["EndTimes"].Count(), 3);
}

TEST(ShopModuleSaveTest, TheDailyResetClearsTheDayButNotPacksOrTheBoxLevel) {
  ShopModule shop = Read(R"({"ModShop":{"CurrentBoxLevel":3,"FreeDiamondTimes":0,"FreeGoldTimes":0,
      "FreeRefreshDailyCard":0,"RefreshCostDiamondTimes":2,"AutoRefreshDaily":false,"FirstIntoGame":false,
      "DetailBuyCardFlag":[true,true,true,true,true,true],"OtherBundlesWeatherBuy":[true,true,true,true],
      "ChapterBundlesWeatherBuy":[true],"PurchaseRemainDoubleDiamond":[0,0,0,0,0,0,0,0]}})");
  // The saved text holds no run-out flags, so they are set by hand to give the reset something to
  // clear.
  shop.IsCooldingFlag = {true, true, true};
  shop.ResetDaily();
  EXPECT_EQ(shop.FreeDiamondTimes, 5);
  EXPECT_EQ(shop.FreeGoldTimes, 3);
  EXPECT_EQ(shop.FreeRefreshDailyCard, 1);
  EXPECT_EQ(shop.RefreshCostDiamondTimes, 0);
  EXPECT_TRUE(shop.AutoRefreshDaily);
  EXPECT_TRUE(shop.FirstIntoGame);
  for (bool sold : shop.DetailBuyCardFlag) EXPECT_FALSE(sold);
  for (bool bought : shop.OtherBundlesWeatherBuy) EXPECT_FALSE(bought);  // the starter bundle too
  for (bool out : shop.IsCooldingFlag) EXPECT_FALSE(out);
  // Purchases that do not belong to the day survive: the chapter pack stays bought, and a
  // double-diamond pack with 0 left is not filled up again.
  EXPECT_TRUE(shop.ChapterBundlesWeatherBuy[0]);
  EXPECT_EQ(shop.PurchaseRemainDoubleDiamond[0], 0);
  EXPECT_EQ(shop.CurrentBoxLevel, 3);
}

TEST(ShopModuleTimerTest, ABundleRunsOutAtItsEndTimeAndStaysOutUntilRestarted) {
  ShopModule shop;
  // SetEndTime takes the present time and adds the bundle's three hours itself: 1000 + 10800 gives
  // an end at 11800.
  shop.SetEndTime(ShopModule::kHelpBundle1, 1000);
  EXPECT_EQ(shop.EndLeftTime(ShopModule::kHelpBundle1, 1000), 10800);
  EXPECT_TRUE(shop.IsBundleOnOffer(ShopModule::kHelpBundle1));
  // This call does more than answer. Finding 0 seconds left, it marks the bundle as run out, and
  // IsBundleOnOffer, which is given no time, goes by that mark. A caller therefore has to ask for
  // the time left before it trusts the offer.
  EXPECT_EQ(shop.EndLeftTime(ShopModule::kHelpBundle1, 11800), 0);  // exactly now
  EXPECT_FALSE(shop.IsBundleOnOffer(ShopModule::kHelpBundle1));
  shop.ResetDaily();
  EXPECT_TRUE(shop.IsBundleOnOffer(ShopModule::kHelpBundle1));
  shop.EndLeftTime(ShopModule::kHelpBundle1, 20000);  // not restarted: out again at its next check
  EXPECT_FALSE(shop.IsBundleOnOffer(ShopModule::kHelpBundle1));
  EXPECT_EQ(shop.EndLeftTime(7, 0), 0);  // no such bundle
  // Buying is a second way off the page, apart from the timers: no end time was set for this
  // bundle.
  shop.OtherBundlesWeatherBuy[ShopModule::kStarterBundle] = true;
  EXPECT_FALSE(shop.IsBundleOnOffer(ShopModule::kStarterBundle));
}

// 3725 seconds are 1 x 3600 + 2 x 60 + 5. All three fields are written, with leading zeros, even
// when they are zero, and a time already past reads as zero instead of going negative.
TEST(ShopModuleTimerTest, CountdownsReadAsHoursMinutesSeconds) {
  EXPECT_EQ(ShopModule::TimeByTwoUnits(3725), "01:02:05");
  EXPECT_EQ(ShopModule::TimeByTwoUnits(21600), "06:00:00");
  EXPECT_EQ(ShopModule::TimeByTwoUnits(0), "00:00:00");
  EXPECT_EQ(ShopModule::TimeByTwoUnits(-30), "00:00:00");
}

class ShopModuleBootTest : public Testing::ShopFixture {};

TEST_F(ShopModuleBootTest, AnOfferHeroTheTablesDoNotKnowDrawsTheOffersAnew) {
  // The id 99 is in no hero table. One unknown id is enough to turn the saved false of
  // AutoRefreshDaily into true, which asks for a new draw of all five offers.
  BootWith(R"({"ModShop":{"AutoRefreshDaily":false,"DetailHeroIdList":[200001,200002,99,200003,200004]}})");
  EXPECT_TRUE(Shop().AutoRefreshDaily);
}

TEST_F(ShopModuleBootTest, KnownOffersStayAndTheDayRollOverResetsTheShop) {
  // No hero list is saved here, so the default ids apply. The tables know them, and the flag keeps
  // its saved false.
  BootWith(R"({"ModShop":{"AutoRefreshDaily":false,"FreeGoldTimes":0}})");
  EXPECT_FALSE(Shop().AutoRefreshDaily);
  int refreshed = 0;
  // The listener has to be in place before the day changes, or the refresh would go by uncounted.
  ShopModule::EventOnRefreshShopping.Register(EventListener::Make(this, 1, [&](ClientEvent&, const EventArgs&) { ++refreshed; }));
  GameModule::EventOnTomorrow.Trigger();
  // No frames run in between: the reset and its single refresh event are finished when Trigger
  // returns.
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(Shop().FreeGoldTimes, 3);
  EXPECT_TRUE(Shop().AutoRefreshDaily);
}

}  // namespace
}  // namespace GameClient
