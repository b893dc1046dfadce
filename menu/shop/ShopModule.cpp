/*
 * Loads, resets and saves the shop's state, and answers questions about bundle timers and the box
 * level. Init fills the members through ReadSave, whose list readers fit stored arrays into the
 * fixed ones, and then subscribes to the day change; ToJsonValue writes the same members back. The
 * day change runs ResetDaily and then tells the listeners of EventOnRefreshShopping. The bundle
 * checks share IsCooldingFlag, which EndLeftTime writes and IsBundleOnOffer reads, so the first
 * has to run before the second.
 */
#include "menu/shop/ShopModule.h"

#include <cstdio>
#include <limits>
#include <string_view>

#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "client/core/SaveReader.h"
#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/ui/Text.h"

namespace GameClient {

// The row is the zero-based box level: at CurrentBoxLevel 2, shown as 3, the row {16, 1, 0} means
// 16 Common, 1 UnCommon and no Rare pieces.
const ShopModule::BoxTable ShopModule::CardNumOrdinary = {{{12, 0, 0}, {14, 0, 0}, {16, 1, 0}, {18, 2, 0}, {20, 3, 0},
                                                           {22, 4, 0}, {24, 5, 0}, {26, 6, 0}, {28, 7, 0}, {30, 8, 0}}};
// Common stays at 180 and the growth lies in the other two columns. The first Rare piece comes in
// row 4, the same index as BoxRules::kFirstRareLevel.
const ShopModule::BoxTable ShopModule::CardNumRare = {{{180, 1, 0}, {180, 5, 0}, {180, 25, 0}, {180, 40, 0},
                                                       {180, 55, 1}, {180, 70, 2}, {180, 85, 3}, {180, 100, 4},
                                                       {180, 115, 5}, {180, 130, 6}}};
// Rare pieces start in row 0 here and grow by two a level, from 2 to 20.
const ShopModule::BoxTable ShopModule::CardNumEpic = {{{480, 5, 2}, {480, 10, 4}, {480, 40, 6}, {480, 80, 8},
                                                       {480, 120, 10}, {480, 160, 12}, {480, 200, 14},
                                                       {480, 240, 16}, {480, 280, 18}, {480, 320, 20}}};

namespace {

// The 64-bit factor makes the product 64 bits wide; the result, 214748364700, would not fit a
// 32-bit int.
constexpr std::int64_t kMaxStamp = std::numeric_limits<std::int32_t>::max() * std::int64_t{100};
constexpr int kMaxCount = 1'000'000;

// A stored list read element by element into its fixed length: missing elements keep the
// defaults already in `list`, extra ones are dropped (logged), each element is checked.
template <typename T, std::size_t N, typename Read>
void ReadList(const SaveReader& save, std::string_view member, std::array<T, N>& list, Read read) {
  const Framework::JArray stored = save.List(member);
  // An empty list leaves the defaults in place without the warning about a wrong length.
  if (stored.Count() == 0) return;
  const int count = stored.Count();
  if (count != static_cast<int>(N)) {
    Engine::Log::Warning("[商店]", save.Key(), ".", member, " holds ", count, " entries, ", N,
                         " expected; the list is padded or cut to ", N);
  }
  // The stored count stops the reading of a short list, and N stops a long one from writing past
  // the array. Two stored entries of PurchaseRemainDoubleDiamond replace the leading 1, 1 and
  // leave 2, 2, 2, 2, 2, 3.
  for (int i = 0; i < count && i < static_cast<int>(N); ++i) {
    const std::string where = save.Key() + "." + std::string(member) + "." + std::to_string(i);
    list[i] = read(stored[i], where);
  }
}

template <std::size_t N>
void ReadBools(const SaveReader& save, std::string_view member, std::array<bool, N>& list) {
  ReadList(save, member, list, [](const Framework::JToken& v, const std::string& where) {
    return SaveReader::Bool(v, where, false);
  });
}

template <std::size_t N>
void ReadInts(const SaveReader& save, std::string_view member, std::array<int, N>& list, int lo, int hi) {
  ReadList(save, member, list, [lo, hi](const Framework::JToken& v, const std::string& where) {
    // The fallback for an element is 0 and not the array's default, which survives only where the
    // element is missing.
    return SaveReader::Int(v, where, 0, lo, hi);
  });
}

template <std::size_t N>
void ReadStamps(const SaveReader& save, std::string_view member, std::array<std::int64_t, N>& list) {
  ReadList(save, member, list, [](const Framework::JToken& v, const std::string& where) {
    return SaveReader::Long(v, where, 0, 0, kMaxStamp);
  });
}

template <typename T, std::size_t N>
Framework::JArray ToArray(const std::array<T, N>& list) {
  Framework::JArray array;
  for (const T& value : list) array.Add(Framework::JToken(value));
  return array;
}

// The starter bundle, index 3, is refused because EndTimes, CooldingEndTimes and IsCooldingFlag
// have only three entries.
bool ValidBundle(int i) { return i >= 0 && i < ShopModule::kTimedBundles; }

}  // namespace

void ShopModule::Init(Framework::JsonLiteDB&, const Framework::JObject& json, std::function<void()> cb) {
  ReadSave(json);
  Client* client = Client::Ins();
  if (GameModule* game = Client::Need<GameModule>()) {
    for (int id : DetailHeroIdList) {
      if (!game->GetHeroData(id)) {
        Engine::Log::Warning("[商店]offer hero ", id, " is not in the hero table; the offers are drawn anew");
        // One unknown id is enough, as a draw replaces all five heroes. Only the flag is set here;
        // the next RedrawDailyOffers does the drawing.
        AutoRefreshDaily = true;
        break;
      }
    }
  }
  // Registered after the load, so a day change cannot reset members that ReadSave would then
  // overwrite.
  GameModule::EventOnTomorrow.Register(EventListener::Bind(this, &ShopModule::OnRefreshInfo));
  if (client) client->Save();
  if (cb) cb();
}

void ShopModule::Destroy() {
  // Must name the same object and method as the registration in Init, so that this listener is the
  // one removed.
  GameModule::EventOnTomorrow.Remove(EventListener::Bind(this, &ShopModule::OnRefreshInfo));
}

void ShopModule::ReadSave(const Framework::JObject& saveRoot) {
  const SaveReader save(saveRoot, "ModShop");
  carry_.Clear();
  // Names the members this build reads itself; others are kept in carry_. A new saved member needs
  // an entry here, a read below and a Set in ToJsonValue.
  carry_.KeepUnknown("", save.Object(),
                     {"CurrentBoxLevel", "CurrentBoxLevelEX", "FirstIntoGame", "PurchaseRemainDoubleDiamond",
                      "FreeDiamondTimes", "FreeGoldTimes", "RedPoint", "AutoRefreshDaily", "DailyIsDiamond",
                      "FreeRefreshDailyCard", "FreeDailyGold", "RefreshCostDiamondTimes", "DetailBuyCardFlag",
                      "DetailHeroIdList", "RefreshCostByCard", "RefreshNumByCard", "EndTimes", "CooldingEndTimes",
                      "OtherBundlesWeatherBuy", "ChapterBundlesWeatherBuy"});
  carry_.Log("[商店]", "ModShop");
  CurrentBoxLevel = save.Int("CurrentBoxLevel", 0, 0, kBoxLevels - 1);
  CurrentBoxLevelEX = save.Int("CurrentBoxLevelEX", 0, 0, EX.back());
  ReadInts(save, "PurchaseRemainDoubleDiamond", PurchaseRemainDoubleDiamond, 0, kMaxCount);
  // The caps here and on the next line equal what ResetDaily hands out, 5 and 3. Raising only the
  // daily value would see it cut back at the next load.
  FreeDiamondTimes = save.Int("FreeDiamondTimes", 5, 0, 5);
  FreeGoldTimes = save.Int("FreeGoldTimes", 3, 0, 3);
  RedPoint = save.Bool("RedPoint", true);
  AutoRefreshDaily = save.Bool("AutoRefreshDaily", true);
  DailyIsDiamond = save.Bool("DailyIsDiamond", false);
  FreeRefreshDailyCard = save.Int("FreeRefreshDailyCard", 1, 0, 1);
  FreeDailyGold = save.Bool("FreeDailyGold", true);
  // The cap keeps the value a valid index into the price table.
  RefreshCostDiamondTimes = save.Int("RefreshCostDiamondTimes", 0, 0, static_cast<int>(RefreshCostDiamondNumber.size()) - 1);
  FirstIntoGame = save.Bool("FirstIntoGame", true);
  ReadBools(save, "DetailBuyCardFlag", DetailBuyCardFlag);
  // Only the sign is checked here; whether such a hero exists is tested in Init, once the ids are
  // loaded.
  ReadInts(save, "DetailHeroIdList", DetailHeroIdList, 0, std::numeric_limits<int>::max());
  ReadInts(save, "RefreshCostByCard", RefreshCostByCard, 0, kMaxCount);
  ReadInts(save, "RefreshNumByCard", RefreshNumByCard, 0, kMaxCount);
  ReadStamps(save, "EndTimes", EndTimes);
  ReadStamps(save, "CooldingEndTimes", CooldingEndTimes);
  ReadBools(save, "OtherBundlesWeatherBuy", OtherBundlesWeatherBuy);
  ReadBools(save, "ChapterBundlesWeatherBuy", ChapterBundlesWeatherBuy);
}

std::optional<Framework::JObject> ShopModule::ToJsonValue() {
  Framework::JObject json;
  json.Set("CurrentBoxLevel", CurrentBoxLevel);
  json.Set("CurrentBoxLevelEX", CurrentBoxLevelEX);
  json.Set("FirstIntoGame", FirstIntoGame);
  json.Set("PurchaseRemainDoubleDiamond", ToArray(PurchaseRemainDoubleDiamond));
  json.Set("FreeDiamondTimes", FreeDiamondTimes);
  json.Set("FreeGoldTimes", FreeGoldTimes);
  json.Set("RedPoint", RedPoint);
  json.Set("AutoRefreshDaily", AutoRefreshDaily);
  json.Set("DailyIsDiamond", DailyIsDiamond);
  json.Set("FreeRefreshDailyCard", FreeRefreshDailyCard);
  json.Set("FreeDailyGold", FreeDailyGold);
  json.Set("RefreshCostDiamondTimes", RefreshCostDiamondTimes);
  json.Set("DetailBuyCardFlag", ToArray(DetailBuyCardFlag));
  json.Set("DetailHeroIdList", ToArray(DetailHeroIdList));
  json.Set("RefreshCostByCard", ToArray(RefreshCostByCard));
  json.Set("RefreshNumByCard", ToArray(RefreshNumByCard));
  json.Set("EndTimes", ToArray(EndTimes));
  json.Set("CooldingEndTimes", ToArray(CooldingEndTimes));
  json.Set("OtherBundlesWeatherBuy", ToArray(OtherBundlesWeatherBuy));
  json.Set("ChapterBundlesWeatherBuy", ToArray(ChapterBundlesWeatherBuy));
  // Puts back the members ReadSave did not know, so saving with this build does not drop them.
  carry_.WriteBack("", json);
  return json;
}

void ShopModule::OnRefreshInfo(ClientEvent&, const EventArgs&) {
  // The reset comes first so that listeners of the event already see the new day's values.
  ResetDaily();
  EventOnRefreshShopping.Trigger();
}

// Box level and experience, double-diamond purchases, chapter pack flags and bundle end times are
// not daily and keep their values.
void ShopModule::ResetDaily() {
  FreeRefreshDailyCard = 1;
  FreeDailyGold = true;
  FirstIntoGame = true;
  // Only requests new heroes: the old ids and prices stay until RedrawDailyOffers runs.
  AutoRefreshDaily = true;
  FreeDiamondTimes = 5;
  FreeGoldTimes = 3;
  RefreshCostDiamondTimes = 0;
  DetailBuyCardFlag.fill(false);
  // This flag is derived from EndTimes, so the next EndLeftTime sets it again for a bundle whose
  // time has passed.
  IsCooldingFlag.fill(false);
  OtherBundlesWeatherBuy.fill(false);
}

std::int64_t ShopModule::Now() { return SUtility::Stamp_NowDateTime(); }

std::int64_t ShopModule::EndLeftTime(int i, std::int64_t now) {
  if (!ValidBundle(i)) return 0;
  const std::int64_t left = Engine::SaturatingSub(EndTimes[i], now);
  // The flag is set anew on each call, in both directions: an end time of 1000 at `now` 1000
  // leaves 0 and marks the bundle, while a later end time clears the mark. The returned value can
  // be negative.
  IsCooldingFlag[i] = left <= 0;
  return left;
}

// Bundle 0 started at 1000 ends at 1000 + 21600 = 22600. IsCooldingFlag is not touched, so a
// bundle marked as run-out stays off offer until EndLeftTime is called again.
void ShopModule::SetEndTime(int i, std::int64_t now) {
  if (ValidBundle(i)) EndTimes[i] = now + Durationtimes[i];
}

void ShopModule::SetEndCoolTime(int i) {
  if (ValidBundle(i)) CooldingEndTimes[i] = SUtility::GetRemainTimeToTomorrow();
}

std::int64_t ShopModule::EndLeftCoolTime(int i) const {
  return ValidBundle(i) ? Engine::SaturatingSub(CooldingEndTimes[i], Now()) : 0;
}

bool ShopModule::IsBundleOnOffer(int i) const {
  // The starter bundle is answered first because ValidBundle would refuse it; it has no timer, so
  // only its bought flag counts.
  if (i == kStarterBundle) return !OtherBundlesWeatherBuy[kStarterBundle];
  return ValidBundle(i) && !OtherBundlesWeatherBuy[i] && !IsCooldingFlag[i];
}

std::string ShopModule::TimeByTwoUnits(std::int64_t time) {
  if (time < 0) time = 0;
  const std::int64_t h = (time % 86400) / 3600;
  // For 3725 s, h is 1, the remaining 125 s give 2 minutes, and s is 5. Whole days drop out of all
  // three parts, so 86400 s reads 00:00:00.
  const std::int64_t m = (time - 3600 * h) / 60 % 60;
  const std::int64_t s = time % 60;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(h), static_cast<long long>(m),
                static_cast<long long>(s));
  return text;
}

void ShopModule::UpdateTimeByTwoUnits(std::int64_t time, UI::Text& txt) { txt.text = TimeByTwoUnits(time); }

int ShopModule::BoxLevelNeed() const {
  const int level = CurrentBoxLevel < 0 ? 0 : (CurrentBoxLevel >= kBoxLevels ? kBoxLevels - 1 : CurrentBoxLevel);
  // At index 9 the answer is EX[8], 76550, and not the last entry, because BoxRules::AddExperience
  // holds the experience to that value. An index outside the table is first brought to the nearest
  // end.
  return level == kBoxLevels - 1 ? EX[kBoxLevels - 2] : EX[level];
}

}  // namespace GameClient
