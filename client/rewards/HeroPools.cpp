// GameModule: hero pools, random hero pieces and the battle skill lists.
#include <algorithm>

#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace GameClient {

std::vector<const HeroData*> GameModule::HeroPool(HeroRarity rarity) const {
  std::vector<const HeroData*> pool;
  for (const auto& [id, row] : HeroDatas) {
    if (row->rarity != rarity || row->IsNotOpen) continue;
    const HeroInfo* info = GetHeroInfo(id);
    // A hero needs a record that is past Lock and UnKnown. One that is unlocked but not yet
    // summoned passes, so it can collect the pieces for its summon.
    if (!info || info->State == HeroState::Lock || info->State == HeroState::UnKnown) continue;
    if (std::find(UnlockHeroList.begin(), UnlockHeroList.end(), row.get()) != UnlockHeroList.end()) {
      continue;  // waits for its unlock popup
    }
    pool.push_back(row.get());
  }
  return pool;
}

std::vector<const HeroData*> GameModule::CommonHeroPool() const { return HeroPool(HeroRarity::Common); }
std::vector<const HeroData*> GameModule::UnCommonHeroPool() const {
  return HeroPool(HeroRarity::UnCommon);
}
std::vector<const HeroData*> GameModule::RareHeroPool() const { return HeroPool(HeroRarity::Rare); }

const HeroData* GameModule::GetRandomHeroPuzzleReward(RewardType type) {
  std::vector<const HeroData*> list;
  switch (type) {
    case RewardType::HeroPuzzleRandomCU: {
      list = CommonHeroPool();
      const std::vector<const HeroData*> uncommon = UnCommonHeroPool();
      // The pools are joined before a single draw, so the choice is per hero and not per rarity:
      // with 6 common and 2 uncommon heroes, the uncommon ones hold 2 of 8 places.
      list.insert(list.end(), uncommon.begin(), uncommon.end());
      break;
    }
    case RewardType::HeroPuzzleRandomU: list = UnCommonHeroPool(); break;
    case RewardType::HeroPuzzleRandomR: list = RareHeroPool(); break;
    default: break;
  }
  // An empty uncommon or rare pool falls back to common heroes, as does a type outside the three
  // cases. Null is returned only when the common pool is empty as well.
  if (list.empty()) list = CommonHeroPool();
  if (list.empty()) {
    Engine::Log::Warning("[英雄]no hero can receive random pieces of type ", static_cast<int>(type));
    return nullptr;
  }
  return list[static_cast<std::size_t>(Random().RangeInclusive(0, static_cast<int>(list.size()) - 1))];
}

HeroPieceMap GameModule::GetRandomHeroPuzzleList(HeroRarity rarity, int puzzleCount) {
  std::vector<const HeroData*> pool = HeroPool(rarity);
  HeroPieceMap result;
  if (puzzleCount < 1) return result;
  if (pool.empty()) {
    Engine::Log::Warning("[英雄]no hero of rarity ", static_cast<int>(rarity), " for ", puzzleCount,
                         " pieces");
    return result;
  }
  Engine::Random& random = Random();
  while (puzzleCount >= 1) {
    // Each share is drawn from what is left: of 10 pieces a first share of 6 leaves 1 to 4 for the
    // next. The loop ends when the pieces, the heroes or the limit of seven heroes run out.
    const int share = random.RangeInclusive(1, puzzleCount);
    puzzleCount -= share;
    const int index = random.RangeInclusive(0, static_cast<int>(pool.size()) - 1);
    const HeroData* hero = pool[static_cast<std::size_t>(index)];
    // Removing the drawn hero keeps the heroes in the result distinct.
    pool.erase(pool.begin() + index);
    result.Add(hero, share);
    if (result.Count() >= 7 || pool.empty()) break;
  }
  if (puzzleCount > 0) {
    // Out of heroes: the rest is spread evenly, the first hero taking the remainder.
    const int each = puzzleCount / result.Count();
    const int rest = puzzleCount % result.Count();
    bool first = true;
    for (auto& [hero, count] : result) {
      count += each + (first ? rest : 0);
      first = false;
    }
  }
  return result;
}

HeroPieceMap GameModule::GetAverageHeroPuzzleList(HeroRarity rarity, int puzzleCount) {
  // Small common amounts are split at random over a few heroes; everything else is spread around
  // the average over the whole pool.
  if (rarity == HeroRarity::Common && puzzleCount < 40) {
    return GetRandomHeroPuzzleList(rarity, puzzleCount);
  }
  HeroPieceMap result;
  const std::vector<const HeroData*> pool = HeroPool(rarity);
  if (pool.empty() || puzzleCount < 1) return result;
  const int n = static_cast<int>(pool.size());
  const int avg = puzzleCount / n;
  // The upper bound is exclusive. For 40 pieces and 8 heroes avg is 5, high 10 and low 0, so a
  // share is drawn from 5 to 9 or from 0 to 4. For 3 pieces and 4 heroes avg is 0 and high becomes
  // 4, which limits a share to 3.
  const int high = avg + 5 < puzzleCount ? avg + 5 : puzzleCount + 1;
  const int low = std::max(0, avg - 5);
  Engine::Random& random = Random();
  int sum = 0;
  for (int i = 0; i + 1 < n; ++i) {
    int share = 0;
    if (random.RangeInclusive(0, 1) == 1) {
      share = random.RangeInclusive(avg, high - 1);
    } else {
      // When avg is 0, low is 0 too, and the range from low to avg - 1 would run backwards.
      share = low == avg ? avg : random.RangeInclusive(low, avg - 1);
    }
    // Shares never exceed what is left, so the last hero's share is never negative.
    share = std::min(share, puzzleCount - sum);
    // A hero with no share gets no entry. Once the sum reaches the total, the remaining heroes all
    // end up here.
    if (share <= 0) continue;
    result.Add(pool[static_cast<std::size_t>(i)], share);
    sum += share;
  }
  // The last hero takes whatever the others left, which makes the total exact. With a single hero
  // in the pool the loop does not run and that hero gets everything.
  const int last = puzzleCount - sum;
  if (last > 0) result.Add(pool.back(), last);
  return result;
}

SkillList GameModule::GetSkillByPool(PoolType poolType, const std::vector<int>* hero) {
  const SkillList* stored = GetSkillsByPool(poolType);
  const SkillList empty;
  // Refers to the stored list without copying it. The function returns by value, so the caller's
  // result does not depend on the local empty list.
  const SkillList& list = stored ? *stored : empty;
  if (poolType == PoolType::Boss || hero == nullptr) return list;
  if (poolType == PoolType::Common || poolType == PoolType::Box) {
    SkillList out;
    for (const auto& skill : list) {
      if (IsHeroSkillType(skill->SkillType)) {
        // The cast is unchecked and relies on IsHeroSkillType being true only for rows that are
        // HeroSkillData. Other skills skip the owner test and stay in for any team.
        const int owner = static_cast<const HeroSkillData&>(*skill).HeroID();
        if (std::find(hero->begin(), hero->end(), owner) == hero->end()) continue;
      }
      out.push_back(skill);
    }
    return out;
  }
  SkillList out;
  // The remaining pool types ignore the stored list: skills come from the heroes' own rows, in
  // team order.
  for (int heroId : *hero) {
    const HeroData* row = GetHeroData(heroId);
    const HeroInfo* info = GetHeroInfo(heroId);
    if (!row || !info) {
      Engine::Log::Warning("[技能]battle hero ", heroId, " has no hero row; no skills taken");
      continue;
    }
    const int unlocked = GetUnlockSKillCount(info->Level());
    // Limits the index to the skills the row lists. If the level unlocks 4 and the row has 3, 3
    // are taken and the gap is logged.
    const int count = std::min(unlocked, static_cast<int>(row->skills.size()));
    if (count < unlocked) {
      Engine::Log::Warning("[技能]hero ", heroId, " lists ", row->skills.size(),
                           " skills but level ", info->Level(), " unlocks ", unlocked);
    }
    for (int i = 0; i < count; ++i) out.push_back(row->skills[static_cast<std::size_t>(i)]);
  }
  return out;
}

}  // namespace GameClient
