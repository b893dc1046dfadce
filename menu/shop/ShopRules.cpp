/*
 * Works out the shop's rules on plain values and module state, without touching a screen. The
 * daily draw fills its cells through DrawCell, which repeats RandomHeroID until the hero is new to
 * its group, and PriceOf then prices an offer from its position, rarity and drawn count. The
 * bundle functions read unlock state from GameModule and start countdowns through
 * ShopModule::SetEndTime, with flags on both modules keeping a timer from being started again by a
 * later call.
 */
#include "menu/shop/ShopRules.h"

#include <algorithm>

#include "client/modules/GameModule.h"
#include "client/modules/HeroInfo.h"
#include "engine/core/Random.h"
#include "menu/shop/ShopModule.h"

namespace GameClient::ShopRules {

namespace {

bool Contains(const std::vector<int>& group, int id) { return std::find(group.begin(), group.end(), id) != group.end(); }

// One cell of a group: random draws first; when they keep repeating, the first pool hero the
// group lacks (UnCommon pool first, as the draw favours none); 0 when the pools are spent.
int DrawCell(const HeroPools& pools, const std::vector<int>& group, Engine::Random& random) {
  for (int draw = 0; draw < kDrawsPerCell; ++draw) {
    const int id = RandomHeroID(pools, random);
    // A 0 ends the cell at once, since with both pools empty further draws would give the same
    // answer.
    if (id == 0) return 0;
    if (!Contains(group, id)) return id;
  }
  for (const std::vector<int>* pool : {&pools.common, &pools.uncommon}) {
    for (int id : *pool) {
      if (id != 0 && !Contains(group, id)) return id;
    }
  }
  return 0;
}

}  // namespace

int RandomHeroID(const HeroPools& pools, Engine::Random& random) {
  const int roll = random.RangeInclusive(0, 9);
  // Roll 0 is one of ten equal results, hence the tenth. An empty Common pool forces the UnCommon
  // one whatever the roll, so the pool is empty below only when both are, and that must be caught
  // before a random index is taken.
  const bool uncommon = (roll == 0 && !pools.uncommon.empty()) || pools.common.empty();
  const std::vector<int>& pool = uncommon ? pools.uncommon : pools.common;
  if (pool.empty()) return 0;
  return pool[random.RangeExclusive(0, static_cast<int>(pool.size()))];
}

std::array<int, kOffers> DrawDailyHeroes(const HeroPools& pools, Engine::Random& random) {
  std::array<int, kOffers> heroes{};
  std::vector<int> group;
  for (int cell = 0; cell < kOffers; ++cell) {
    // Cell 2 opens the diamond group. Clearing here lets a hero already sold for gold be drawn
    // again, while cells 2 to 4 stay distinct among themselves.
    if (cell == kGoldOffers) group.clear();
    const int id = DrawCell(pools, group, random);
    heroes[cell] = id;
    if (id != 0) group.push_back(id);
  }
  return heroes;
}

OfferPrice PriceOf(int offer, HeroRarity rarity, int drawnCount) {
  OfferPrice price;
  price.currency = CurrencyOf(offer);
  const bool gold = price.currency == Currency::Gold;
  if (rarity == HeroRarity::UnCommon) {
    price.pieces = 5;
    price.price = gold ? 1000 : 40;
  } else {
    // A drawn count of 10 gives 10 pieces for 200 gold in offers 0 and 1, or for 10 diamonds in
    // offers 2 to 4.
    price.pieces = drawnCount;
    price.price = gold ? 20 * drawnCount : drawnCount;
  }
  return price;
}

int RefreshPrice(int paidRefreshesToday) {
  const auto& prices = ShopModule::RefreshCostDiamondNumber;
  // Counts past the table keep paying its last price and negative ones the first. The table must
  // hold at least one price, or the upper bound drops below the lower.
  const int index = std::clamp(paidRefreshesToday, 0, static_cast<int>(prices.size()) - 1);
  return prices[index];
}

int PieceNeed(const GameModule& game, const HeroInfo& hero) {
  if (!hero.Data) return 0;
  const HeroRarity rarity = hero.Data->rarity;
  if (hero.State == HeroState::UnLock || hero.State == HeroState::Lock || hero.State == HeroState::UnKnown) {
    // A hero without a rarity is looked up as Common. When the summon table has no entry, control
    // falls through to the level-up table below.
    auto it = game.HeroSummonPuzzle.find(rarity == HeroRarity::None ? HeroRarity::Common : rarity);
    if (it != game.HeroSummonPuzzle.end()) return it->second;
  }
  const auto& table = hero.GetHeroLevelUpRes(rarity);
  // A hero at level 4 reads the row of level 5; at the top level there is no next row, so its own
  // is read.
  auto it = table.find(hero.IsMaxLevel() ? hero.Level() : hero.Level() + 1);
  return it == table.end() ? 0 : it->second.Puzzle;
}

std::string CountText(int count) {
  if (count <= 1000) return std::to_string(count);
  std::string text = std::to_string(count / 1000);
  int rest = count % 1000;
  if (rest != 0) {
    // Adding 1000 keeps the leading zeros: for 1050 the rest is 50, "1050" loses its first digit
    // to give "050", trimming leaves "05" and the result is "1.05k".
    std::string decimals = std::to_string(1000 + rest).substr(1);  // three digits
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    text += "." + decimals;
  }
  return text + "k";
}

// The comparison is strict: with UnlockHelpBundle2 at 3, the bundle opens once the highest chapter
// is 4.
bool HelpBundle2Unlocked(const GameModule& game) { return game.UnlockHelpBundle2 < game.CurMaxChapterID(); }

bool BundleVisible(const ShopModule& shop, const GameModule& game, int bundle) {
  if (!shop.IsBundleOnOffer(bundle)) return false;
  switch (bundle) {
    case ShopModule::kGrowBundle: return game.IsGrowPackUnlocked;
    case ShopModule::kHelpBundle2: return HelpBundle2Unlocked(game);
    default: return true;
  }
}

void StartDayTimers(ShopModule& shop, const GameModule& game, long long now) {
  if (!shop.FirstIntoGame) return;
  shop.FirstIntoGame = false;
  if (game.IsGrowPackUnlocked) shop.SetEndTime(ShopModule::kGrowBundle, now);
  shop.SetEndTime(ShopModule::kHelpBundle1, now);
  if (HelpBundle2Unlocked(game)) shop.SetEndTime(ShopModule::kHelpBundle2, now);
}

void StartUnlockTimers(ShopModule& shop, GameModule& game, long long now) {
  if (HelpBundle2Unlocked(game)) {
    // The red dot is set again on each call while the bundle is unlocked; only the timer below is
    // limited to the first time.
    shop.RedPoint = true;
    if (!game.FirstSetUnlockHelpBUndle2) {
      game.FirstSetUnlockHelpBUndle2 = true;
      shop.SetEndTime(ShopModule::kHelpBundle2, now);
    }
  }
  if (game.IsGrowPackUnlocked && !game.FirstSetUnlockGrowthBundle) {
    game.FirstSetUnlockGrowthBundle = true;
    shop.SetEndTime(ShopModule::kGrowBundle, now);
  }
}

}  // namespace GameClient::ShopRules
