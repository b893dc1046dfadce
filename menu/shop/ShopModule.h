#pragma once
// The shop's state (module 13, save key "ModShop"): the day's hero-card offers and what of them
// was bought, the free claims and refreshes left today, the double-diamond purchases left, the
// bought flags of the bundles and chapter packs, the end times of the three timed bundles, and
// the level and experience of the shop's reward boxes.
//
//   ShopModule* shop = Client::Ins()->Shop;
//   if (shop->EndLeftTime(ShopModule::kGrowBundle) > 0) ...      // also marks a run-out bundle
//
// Every saved list has the fixed length of its std::array: a stored array that is shorter is
// padded with the defaults, a longer one cut, and every number is clamped to its range on load
// (a damaged save can never index outside a list). The module never writes the file itself.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "client/core/BaseModule.h"
#include "client/core/ClientEvent.h"
#include "client/core/ClientServices.h"
#include "client/core/SaveCarry.h"

namespace UI {
class Text;
}

namespace GameClient {

class HeroInfo;

class ShopModule final : public BaseModule, public HomeEntryProvider, public HeroPoolService, public RewardBoxService {
 public:
  static constexpr int CAPCITY_DEILYFLAG = 6;      // the free cell and five hero-card offers
  static constexpr int CAPCITY_DEILYCOSTCARD = 5;  // hero-card offers a day
  static constexpr int CAPCITY_CHAPTER = 20;       // chapter packs
  static constexpr int kDiamondPacks = 8;
  static constexpr int kBoxLevels = 10;
  static constexpr int kDefaultOfferHero = 200001;
  // The timed bundles (indices of EndTimes and of OtherBundlesWeatherBuy 0 to 2) and the
  // starter bundle (index 3 of OtherBundlesWeatherBuy, no timer).
  enum Bundle { kGrowBundle = 0, kHelpBundle1 = 1, kHelpBundle2 = 2, kStarterBundle = 3, kBundles = 4 };
  static constexpr int kTimedBundles = 3;

  std::string Name() const override { return "ShopModule"; }
  // Reads "ModShop", registers the daily reset, asks the client to save, calls back at once.
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
  void Destroy() override;
  std::string ToJsonKey() const override { return "ModShop"; }
  std::optional<Framework::JObject> ToJsonValue() override;

  // The save reading alone (tests, tools).
  void ReadSave(const Framework::JObject& saveRoot);
  // The daily reset (listener of GameModule::EventOnTomorrow); fires EventOnRefreshShopping.
  void OnRefreshInfo(ClientEvent& evt, const EventArgs& args);
  void ResetDaily();

  // The growth bundle's button on the battle tab while it is on offer (ui/ShopEntrance.cpp).
  std::vector<HomeEntry> HomeEntries() override;
  // The hero list of a random-piece pool, for the reward cells' info buttons (ui/ShopEntrance.cpp).
  void ShowHeroPool(RewardType heroPoolType) override;
  // The box opening, the shortage dialog and the home board's cards, for the screens below the
  // menu (ui/ShopEntrance.cpp).
  void OpenRewardBox(RewardBoxType boxType, const RewardList& granted, std::function<void()> ac = {}) override;
  void ShowResourceLack(bool unenoughtDiamond, bool puzzle) override;
  void RefreshHomeCards() override;

  // ---- timed bundles (stamps: SUtility second stamps; `now` for tests)
  // Seconds left on bundle i; marks it run-out (IsCooldingFlag) when that is 0 or less.
  std::int64_t EndLeftTime(int i) { return EndLeftTime(i, Now()); }
  std::int64_t EndLeftTime(int i, std::int64_t now);
  void SetEndTime(int i) { SetEndTime(i, Now()); }
  void SetEndTime(int i, std::int64_t now);
  // Stores the seconds to the next local midnight; nothing shown depends on it.
  void SetEndCoolTime(int i);
  std::int64_t EndLeftCoolTime(int i) const;
  // A bundle on offer now: neither bought nor run-out (run EndLeftTime first this frame).
  bool IsBundleOnOffer(int i) const;
  // "hh:mm:ss" of a duration below one day ("01:02:05" for 3725 s).
  static std::string TimeByTwoUnits(std::int64_t time);
  static void UpdateTimeByTwoUnits(std::int64_t time, UI::Text& txt);

  // ---- the reward boxes' level
  // Experience shown against at the current level: EX[level], or EX[8] at the top level.
  int BoxLevelNeed() const;

  // ---- constant tables
  static constexpr std::array<int, 3> RefreshCostDiamondNumber = {30, 50, 100};
  static constexpr std::array<int, 3> CardNums = {5, 10, 20};
  static constexpr std::array<std::int64_t, 3> Durationtimes = {21600, 10800, 10800};
  static constexpr std::array<std::int64_t, 3> CooldingTimes = {21600, 21600, 21600};
  static constexpr std::array<int, kBoxLevels> EX = {50,   350,  950,   2150,  4550,
                                                     9350, 18950, 38150, 76550, 153350};
  using BoxTable = std::array<std::array<int, 3>, kBoxLevels>;  // [level][Common, UnCommon, Rare]
  static const BoxTable CardNumOrdinary;  // the small box
  static const BoxTable CardNumRare;      // the middle box
  static const BoxTable CardNumEpic;      // the big box
  static constexpr std::array<int, kDiamondPacks> kDoubleDiamondDefault = {1, 1, 2, 2, 2, 2, 2, 3};

  // ---- state (saved unless marked)
  bool StayTab = true;  // not saved: the basic page (true) or the promotion page
  bool FirstIntoGame = true;
  bool RedPoint = true;
  bool AutoRefreshDaily = true;
  bool DailyIsDiamond = false;
  std::array<bool, CAPCITY_DEILYFLAG> DetailBuyCardFlag{};
  std::array<int, CAPCITY_DEILYCOSTCARD> DetailHeroIdList{kDefaultOfferHero, kDefaultOfferHero, kDefaultOfferHero,
                                                          kDefaultOfferHero, kDefaultOfferHero};
  HeroInfo* CurrentClickCardHero = nullptr;  // not saved
  int FreeRefreshDailyCard = 1;
  bool FreeDailyGold = true;
  int RefreshCostDiamondTimes = 0;  // 0..2
  std::array<int, CAPCITY_DEILYCOSTCARD> RefreshCostByCard{};
  std::array<int, CAPCITY_DEILYCOSTCARD> RefreshNumByCard{};
  bool HasNewHero = false;  // not saved
  int CurrentBoxLevel = 0;   // 0..9, shown as 1..10
  int CurrentBoxLevelEX = 0;
  bool BoxIsUp = false;        // not saved
  bool IsLessDiamond = false;  // not saved
  std::array<int, kDiamondPacks> PurchaseRemainDoubleDiamond = kDoubleDiamondDefault;
  int FreeDiamondTimes = 5;
  int FreeGoldTimes = 3;
  std::array<bool, kBundles> OtherBundlesWeatherBuy{};
  std::array<bool, CAPCITY_CHAPTER> ChapterBundlesWeatherBuy{};
  int CurrentChapterIndex = -1;                   // not saved
  std::array<bool, kTimedBundles> IsCooldingFlag{};  // not saved
  std::array<std::int64_t, kTimedBundles> EndTimes{};
  std::array<std::int64_t, kTimedBundles> CooldingEndTimes{};

  inline static ClientEvent EventOnRefreshShopping;

 private:
  static std::int64_t Now();

  SaveCarry carry_;  // members a newer build wrote, as stored
};

}  // namespace GameClient
