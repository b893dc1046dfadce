#pragma once
// The shop's rules apart from any screen: the daily hero-card draw and prices, the refresh
// prices, which bundle is on offer, the stamina shop's daily limits and the free claims.
//
//   std::array<int, 5> heroes = ShopRules::DrawDailyHeroes(pools, random);   // 0: no hero
//   ShopRules::OfferPrice price = ShopRules::PriceOf(offer, HeroRarity::UnCommon, 10);

#include <array>
#include <string>
#include <vector>

#include "client/rows/GameTypes.h"

namespace Engine {
class Random;
}

namespace GameClient {

class GameModule;
class HeroInfo;
class ShopModule;

namespace ShopRules {

// ---- daily hero cards
inline constexpr int kGoldOffers = 2;  // offers 0 and 1 sell for gold, 2 to 4 for diamonds
inline constexpr int kOffers = 5;
// Draws of one cell before it takes any hero of the pools not in its group yet.
inline constexpr int kDrawsPerCell = 32;

struct HeroPools {
  std::vector<int> common;    // hero ids
  std::vector<int> uncommon;
};

// One draw: a tenth of the time an UnCommon hero (when there is one), else a Common one; 0 when
// both pools are empty.
int RandomHeroID(const HeroPools& pools, Engine::Random& random);
// The five offer heroes: two distinct for gold, then three distinct for diamonds (a hero may
// be in both groups). Each cell draws at most kDrawsPerCell times, then takes the first pool
// hero not in its group; when the pools hold too few heroes the rest of the group is 0 (that
// cell offers nothing and cannot be bought).
std::array<int, kOffers> DrawDailyHeroes(const HeroPools& pools, Engine::Random& random);

enum class Currency { Gold, Diamond };
struct OfferPrice {
  Currency currency = Currency::Gold;
  int price = 0;
  int pieces = 0;
};
// Offer `offer` of a hero of `rarity` with the drawn count c (one of ShopModule::CardNums):
// Common c pieces for 20·c gold (offers 0, 1) or c diamonds; UnCommon 5 pieces for 1000 gold
// or 40 diamonds. Every rarity other than UnCommon takes the Common column.
OfferPrice PriceOf(int offer, HeroRarity rarity, int drawnCount);
inline Currency CurrencyOf(int offer) { return offer < kGoldOffers ? Currency::Gold : Currency::Diamond; }

// The diamond price of the next paid refresh: 30, 50, then 100 for the third and later.
int RefreshPrice(int paidRefreshesToday);

// The pieces a card's bar fills towards: the summon need of the rarity (10, 5, 3) while the
// hero is not summoned, else the rarity's level-up pieces of the next level (the level's own
// at the top level). 0 when the tables have no entry.
int PieceNeed(const GameModule& game, const HeroInfo& hero);

// The count of a chapter pack's reward cell: above 1000 in thousands, shortest form, with "k"
// (1500 "1.5k", 12000 "12k"); 1000 and below as they are.
std::string CountText(int count);

// ---- bundles
// The one test of "help bundle 2 is unlocked", for its timer, its red dot and its display.
bool HelpBundle2Unlocked(const GameModule& game);
// Whether bundle i (ShopModule::Bundle) shows on the promotion page now: not bought, not
// run-out (timed bundles; EndLeftTime ran this frame) and unlocked.
bool BundleVisible(const ShopModule& shop, const GameModule& game, int bundle);
// The timers the home board starts at its first visit of a day (ShopModule::FirstIntoGame,
// cleared here): the growth bundle when unlocked, help bundle 1 always, help bundle 2 when
// unlocked. `now` is a second stamp.
void StartDayTimers(ShopModule& shop, const GameModule& game, long long now);
// The timers that start once, the first time their bundle unlocks (the GameModule's
// FirstSet... flags, set here); sets the shop's red dot while help bundle 2 is unlocked.
void StartUnlockTimers(ShopModule& shop, GameModule& game, long long now);

// ---- stamina shop (counts of PlayerModule)
inline constexpr int kStaminaDiamondCost = 30;
inline constexpr int kStaminaBought = 15;
inline constexpr int kStaminaFree = 10;

}  // namespace ShopRules
}  // namespace GameClient
