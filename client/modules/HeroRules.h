#pragma once
// The rules of the hero collection, shared by the hero screens and the shop: the pieces a
// summon needs, the cost of the next level, the level-up and the summon themselves, and the
// orders in which the collection lists its heroes. No screen or engine object is involved.
//
//   const int need = HeroRules::SummonNeed(*game, HeroRarity::Rare);        // 3
//   const HeroLevelUpRes cost = HeroRules::NextLevelCost(*info);           // of level + 1
//   if (HeroRules::LevelUp(*info, *gold) == HeroRules::LevelUpCheck::Ready) { ... }

#include <map>
#include <vector>

#include "client/modules/HeroInfo.h"
#include "client/rows/GameTypes.h"

namespace GameClient {

class BagItemInfo;
class GameModule;

namespace HeroRules {

// The level a hero of the rarity starts at: 1 Common, 3 UnCommon, 5 Rare.
int StartLevel(HeroRarity rarity);

// Pieces that summon a hero of the rarity (the game module's table: 10 Common, 5 UnCommon,
// 3 Rare); 0 for a rarity the table lacks.
int SummonNeed(const GameModule& game, HeroRarity rarity);

// What the level after `level` costs, from a rarity's table (target level -> gold, pieces):
// the entry of level + 1, but at least the table's first key and at most its last. A hero at
// the top level (15) reads the entry of 14, which is only shown, never paid. {0, 0} for an
// empty table.
HeroLevelUpRes NextLevelCost(const std::map<int, HeroLevelUpRes>& table, int level);
// The same from the hero's own rarity and level.
HeroLevelUpRes NextLevelCost(const HeroInfo& hero);

enum class LevelUpCheck {
  Ready,          // gold and pieces suffice
  NotSummoned,    // the hero is not CanUse or Battle (unknown, locked or still collecting)
  MaxLevel,       // at level 15
  ShortOfGold,    // the pieces suffice, the gold does not
  ShortOfPieces,  // the gold suffices, the pieces do not
  ShortOfBoth,
};

// Whether the hero can rise one level with `gold` owned.
LevelUpCheck CheckLevelUp(const HeroInfo& hero, int gold);

// Raises the hero one level when CheckLevelUp with the bag's gold says Ready: the pieces are
// taken, the level rises, and the gold is spent last, so the one save-file write that the gold
// change makes holds all three. Any other answer changes nothing at all.
LevelUpCheck LevelUp(HeroInfo& hero, BagItemInfo& gold);

// Summons an unlocked hero whose pieces reach its rarity's need (state CanUse, the need taken
// from the pieces); false, and nothing changes, otherwise.
bool Summon(HeroInfo& hero);

// ---- orders (stable: equal heroes keep the order they came in)

// The unlocked section: usable heroes before those still to be summoned, each by hero id.
bool UnlockedBefore(const HeroInfo& a, const HeroInfo& b);
std::vector<HeroInfo*> UnlockedOrder(std::vector<HeroInfo*> heroes);

// The locked section: heroes that a chapter unlocks (goal above 1) by goal ascending, then the
// heroes of special events (goal below 1) by id, then the unknown heroes as given. A locked
// hero whose goal is exactly 1 is not listed.
std::vector<HeroInfo*> LockedOrder(const std::vector<HeroInfo*>& locked,
                                   const std::vector<HeroInfo*>& unknown);

}  // namespace HeroRules
}  // namespace GameClient
