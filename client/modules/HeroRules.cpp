/*
 * Decides when a hero may be summoned or raised, carries it out, and sorts heroes for the
 * collection lists. LevelUp goes through CheckLevelUp, and both price the step with NextLevelCost,
 * so the cost shown, tested and paid comes from one lookup. Summon leaves the conditions to the
 * hero record itself. The order functions return new vectors of the same pointers and leave the
 * heroes untouched.
 */
#include "client/modules/HeroRules.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"

namespace GameClient::HeroRules {

int StartLevel(HeroRarity rarity) {
  switch (rarity) {
    case HeroRarity::UnCommon: return 3;
    case HeroRarity::Rare: return 5;
    default: return 1;
  }
}

int SummonNeed(const GameModule& game, HeroRarity rarity) {
  auto it = game.HeroSummonPuzzle.find(rarity);
  return it == game.HeroSummonPuzzle.end() ? 0 : it->second;
}

HeroLevelUpRes NextLevelCost(const std::map<int, HeroLevelUpRes>& table, int level) {
  if (table.empty()) return {};
  // At the top level there is no next row: the level's own step (from level - 1) is shown.
  const int next = level >= HeroInfo::MAX_LEVEL ? level - 1 : level + 1;
  // With keys 2 to 14, level 1 reads key 2, level 14 asks for 15 and is held at 14, and level 15
  // asks for 14. The empty table has to be ruled out first, because begin and rbegin are
  // dereferenced here.
  const int key = std::clamp(next, table.begin()->first, table.rbegin()->first);
  auto it = table.lower_bound(key);  // a gap in the table reads the next entry
  return it == table.end() ? table.rbegin()->second : it->second;
}

HeroLevelUpRes NextLevelCost(const HeroInfo& hero) {
  if (!hero.Data) return {};
  return NextLevelCost(hero.GetHeroLevelUpRes(hero.Data->rarity), hero.Level());
}

LevelUpCheck CheckLevelUp(const HeroInfo& hero, int gold) {
  if (!hero.Data || (hero.State != HeroState::CanUse && hero.State != HeroState::Battle)) {
    return LevelUpCheck::NotSummoned;
  }
  // Tested before the cost, since at the top level NextLevelCost still returns a row and a rich
  // player would otherwise pass as Ready.
  if (hero.IsMaxLevel()) return LevelUpCheck::MaxLevel;
  const HeroLevelUpRes cost = NextLevelCost(hero);
  const bool goldOk = gold >= cost.Gold;
  const bool piecesOk = hero.PuzzleCount() >= cost.Puzzle;
  // Having exactly the cost is enough. With a cost of 100 gold and 5 pieces, 100 gold and 4 pieces
  // answer ShortOfPieces.
  if (goldOk && piecesOk) return LevelUpCheck::Ready;
  if (goldOk) return LevelUpCheck::ShortOfPieces;
  return piecesOk ? LevelUpCheck::ShortOfGold : LevelUpCheck::ShortOfBoth;
}

LevelUpCheck LevelUp(HeroInfo& hero, BagItemInfo& gold) {
  const LevelUpCheck check = CheckLevelUp(hero, gold.Amount);
  if (check != LevelUpCheck::Ready) return check;
  // Read before SetLevel: the lookup depends on the current level, so afterwards it would return
  // the price of the following step.
  const HeroLevelUpRes cost = NextLevelCost(hero);
  hero.SetPuzzleCount(hero.PuzzleCount() - cost.Puzzle);
  hero.SetLevel(hero.Level() + 1);
  if (cost.Gold > 0) {
    gold.ChangeAmount(-cost.Gold);  // cannot be refused: the check saw enough gold
  } else if (Client* client = Client::Ins()) {
    client->NewSave();  // a free level writes the file itself (ChangeAmount refuses 0)
  }
  return LevelUpCheck::Ready;
}

bool Summon(HeroInfo& hero) {
  if (!hero.IsCanSummon()) return false;
  hero.Summon();
  return true;
}

bool UnlockedBefore(const HeroInfo& a, const HeroInfo& b) {
  const bool aUsable = a.State != HeroState::UnLock;
  const bool bUsable = b.State != HeroState::UnLock;
  if (aUsable != bUsable) return aUsable;
  const int aId = a.Data ? a.Data->ID : 0;
  const int bId = b.Data ? b.Data->ID : 0;
  return aId < bId;
}

std::vector<HeroInfo*> UnlockedOrder(std::vector<HeroInfo*> heroes) {
  // The comparison dereferences both pointers, so the list must hold no null. The vector is taken
  // by value, which leaves the caller's order alone.
  std::stable_sort(heroes.begin(), heroes.end(),
                   [](const HeroInfo* a, const HeroInfo* b) { return UnlockedBefore(*a, *b); });
  return heroes;
}

std::vector<HeroInfo*> LockedOrder(const std::vector<HeroInfo*>& locked,
                                   const std::vector<HeroInfo*>& unknown) {
  std::vector<HeroInfo*> byChapter;
  std::vector<HeroInfo*> byEvent;
  for (HeroInfo* hero : locked) {
    // Heroes without a row are dropped here because both sorts below read Data unchecked. The
    // unknown heroes are not sorted, so for them a non-null pointer is enough.
    if (!hero || !hero->Data) continue;
    if (hero->Data->UnlockGoal > 1) byChapter.push_back(hero);
    else if (hero->Data->UnlockGoal < 1) byEvent.push_back(hero);
  }
  std::stable_sort(byChapter.begin(), byChapter.end(), [](const HeroInfo* a, const HeroInfo* b) {
    return a->Data->UnlockGoal < b->Data->UnlockGoal;
  });
  std::stable_sort(byEvent.begin(), byEvent.end(), [](const HeroInfo* a, const HeroInfo* b) {
    return a->Data->ID < b->Data->ID;
  });
  std::vector<HeroInfo*> out = std::move(byChapter);
  out.insert(out.end(), byEvent.begin(), byEvent.end());
  for (HeroInfo* hero : unknown) {
    if (hero) out.push_back(hero);
  }
  return out;
}

}  // namespace GameClient::HeroRules
