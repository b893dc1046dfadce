// GameModule: hero and chapter records, chapter progress, hero unlocks and analytics.
#include <algorithm>

#include "client/core/Client.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/modules/HeroRules.h"
#include "client/core/TaskEvents.h"
#include "engine/core/Log.h"

namespace GameClient {

// ---- ChapterInfo ---------------------------------------------------------------------------

bool ChapterInfo::IsCanGetReward() const {
  // A chapter without a row has no goals to compare with, so there is nothing to collect.
  if (!Data) return false;
  if (MaxRecord >= Data->GoalDay1 && !IsReward1Got) return true;
  if (MaxRecord >= Data->GoalDay2 && !IsReward2Got) return true;
  // The third goal counts only when the row has three goals; otherwise GoalDay3 is not looked at.
  return Data->HasThreeGoals() && MaxRecord >= Data->GoalDay3 && !IsReward3Got;
}

// ---- HeroInfo ------------------------------------------------------------------------------

HeroInfo::HeroInfo(GameModule* owner, const HeroData* data, HeroState state, int level)
    : Data(data), State(state), owner_(owner) {
  // Goes through SetLevel so that a start level outside the range is clamped as well.
  SetLevel(level);
}

// While a save is being read, _isInitEnd is false and the count is just stored. Afterwards the
// first pieces unlock a locked hero, and a rise is reported as the difference: 3 to 8 triggers
// with 5, a drop triggers nothing. puzzle_ is assigned last, so code running inside the triggers
// still reads the old count.
void HeroInfo::SetPuzzleCount(int count) {
  const int old = puzzle_;
  if (_isInitEnd) {
    if (count > 0 && State == HeroState::Lock) {
      State = HeroState::UnLock;
      if (owner_) owner_->UnlockHeroList.push_back(Data);
      if (Data) GameModule::EventOnHeroUnlocked.Trigger({Data->ID});
    }
    if (count > old) TaskEvents::EventOnGetHeroPuzzle.Trigger({count - old});
  }
  puzzle_ = count;
}

void HeroInfo::SetLevel(int level) { level_ = std::clamp(level, 1, MAX_LEVEL); }

namespace {
// A hero without an owner has no rule set to ask, and its summon cost counts as 0.
int SummonCost(const GameModule* owner, HeroRarity rarity) {
  return owner ? HeroRules::SummonNeed(*owner, rarity) : 0;
}

// A missing bag or gold item counts as no gold, so callers need no null checks.
int OwnedGold() {
  BagModule* bag = Client::Need<BagModule>();
  BagItemInfo* gold = bag ? bag->AcquireItemInfo(ItemType::Gold) : nullptr;
  return gold ? gold->Amount : 0;
}
}  // namespace

bool HeroInfo::IsCanSummon() const {
  // Only the state UnLock qualifies: a locked hero has to be unlocked first, and CanUse or Battle
  // means it is past this step.
  return State == HeroState::UnLock && Data && puzzle_ >= SummonCost(owner_, Data->rarity);
}

// Does not test the cost itself, so call it only after IsCanSummon returned true. With 12 pieces
// and a cost of 10, 2 remain. The state changes first, which keeps SetPuzzleCount from treating
// the rest as a fresh unlock.
void HeroInfo::Summon() {
  State = HeroState::CanUse;
  SetPuzzleCount(puzzle_ - (Data ? SummonCost(owner_, Data->rarity) : 0));
}

const std::map<int, HeroLevelUpRes>& HeroInfo::GetHeroLevelUpRes(HeroRarity rarity) const {
  // Without an owner the fixed default tables stand in, so the result is a valid reference in
  // either case.
  if (!owner_) return DefaultHeroLevelUpRes(rarity);
  switch (rarity) {
    case HeroRarity::Rare: return owner_->HeroRareLevelUpRes;
    case HeroRarity::UnCommon: return owner_->HeroUnCommonLevelUpRes;
    default: return owner_->HeroCommonLevelUpRes;
  }
}

bool HeroInfo::IsCanLevelUp() const {
  return HeroRules::CheckLevelUp(*this, OwnedGold()) == HeroRules::LevelUpCheck::Ready;
}

// ---- chapters ------------------------------------------------------------------------------

int GameModule::CurMaxChapterID() const {
  // The chapter being played is the one after the last completed. With chapters 1 to 10 and 4
  // completed this gives 5; with all 10 completed there is no row 11 and the result stays 10.
  const int next = CompletedChapterCount + 1;
  return GetChapterData(next) ? next : std::max(0, CompletedChapterCount);
}

bool GameModule::UpdateChapterRecord(int surviveDays) {
  ChapterInfo* info = GetChapterInfo(CurSelectChapterID);
  // Equalling the old record is no improvement, so it returns false.
  if (!info || surviveDays <= info->MaxRecord) return false;
  info->MaxRecord = surviveDays;
  return true;
}

// ---- hero lists ----------------------------------------------------------------------------

namespace {
// Keeps the order of HeroInfos. The pointers stay owned by that map and must not be kept across
// BuildHeroRecords, which clears it.
template <typename Pred>
std::vector<HeroInfo*> Select(const OrderedMap<int, std::unique_ptr<HeroInfo>>& infos, Pred pred) {
  std::vector<HeroInfo*> out;
  for (const auto& [id, info] : infos) {
    if (pred(info->State)) out.push_back(info.get());
  }
  return out;
}
}  // namespace

std::vector<HeroInfo*> GameModule::UnlockHeroInfo() const {
  // Heroes in the state Battle are left out here; GetUnLockHeroInfo includes them.
  return Select(HeroInfos, [](HeroState s) { return s == HeroState::UnLock || s == HeroState::CanUse; });
}

std::vector<HeroInfo*> GameModule::GetUnLockHeroInfo() const {
  return Select(HeroInfos, [](HeroState s) {
    return s == HeroState::UnLock || s == HeroState::CanUse || s == HeroState::Battle;
  });
}

std::vector<HeroInfo*> GameModule::LockHeroInfo() const {
  return Select(HeroInfos, [](HeroState s) { return s == HeroState::Lock; });
}

std::vector<HeroInfo*> GameModule::UnKnownHeroInfo() const {
  return Select(HeroInfos, [](HeroState s) { return s == HeroState::UnKnown; });
}

void GameModule::CheckHeroUnlock() {
  // After the call the list holds only the heroes unlocked by this call, whatever was in it
  // before.
  UnlockHeroList.clear();
  for (const auto& [id, info] : HeroInfos) {
    if (info->State != HeroState::Lock || !info->Data) continue;
    const int goal = info->Data->UnlockGoal;
    // A goal below 2 is never met by chapter progress, however many chapters are completed. A goal
    // of 3 is met as soon as CompletedChapterCount reaches 3.
    if (goal >= 2 && CompletedChapterCount >= goal) {
      info->State = HeroState::UnLock;
      UnlockHeroList.push_back(info->Data);
      EventOnHeroUnlocked.Trigger({info->Data->ID});
      TaskEvents::EventOnUnLockHero.Trigger();
    }
  }
}

// Keeps no earlier state to compare with: it tells whether at least one hero can be summoned or
// levelled up right now.
bool GameModule::IsAnyHeroStateChange() const {
  for (const auto& [id, info] : HeroInfos) {
    if (info->IsCanSummon() || info->IsCanLevelUp()) return true;
  }
  return false;
}

// Not a plain query: a new highest level is stored in AllHeroMaxLevel, so it is reported once.
// With 5 stored and a hero at 7 the first call returns true, the next false.
bool GameModule::isMaxLevelUp() {
  int highest = 0;
  for (HeroInfo* info : GetUnLockHeroInfo()) highest = std::max(highest, info->Level());
  if (highest > AllHeroMaxLevel) {
    AllHeroMaxLevel = highest;
    return true;
  }
  return false;
}

int GameModule::GetHeroEvolutionRank(const HeroData& heroData) const {
  const HeroInfo* info = GetHeroInfo(heroData.ID);
  // A hero without a record or still locked gets the lowest rank, whatever its level.
  if (!info || info->State == HeroState::Lock) return 2;
  const int level = info->Level();
  if (level <= 2) return 2;
  if (level <= 4) return 3;
  if (level <= 6) return 4;
  if (level <= 8) return 5;
  // Up to level 8 the rank depends on level alone. From 9 on rarity decides: UnCommon gets 6, Rare
  // 6 up to level 11 and 7 above, and the others stay at 5.
  if (heroData.rarity == HeroRarity::UnCommon) return 6;
  if (heroData.rarity == HeroRarity::Rare) return level <= 11 ? 6 : 7;
  return 5;
}

int GameModule::GetUnlockSKillCount(int level) {
  // One more skill per step, with steps of two levels up to 8 and of three up to 14: level 8 gives
  // 4, level 9 gives 5 and level 15 gives 7.
  if (level <= 2) return 1;
  if (level <= 4) return 2;
  if (level <= 6) return 3;
  if (level <= 8) return 4;
  if (level <= 11) return 5;
  if (level <= 14) return 6;
  return 7;
}

bool GameModule::IsBattleHero(int heroId) const {
  // A slot may hold a null row, so the pointer is tested before its ID is read.
  return std::any_of(BattleHeroData.begin(), BattleHeroData.end(),
                     [heroId](const auto& entry) { return entry.second && entry.second->ID == heroId; });
}

void GameModule::OnHitHeroBattle(int flag, const std::string& chapter) {
  Client* client = Client::Ins();
  // Without a client or an analytics service the event is dropped silently, so the loop below need
  // not care.
  auto send = [client](const std::string& name, const Framework::JObject& parameters) {
    if (AnalyticsService* analytics = client ? client->Services.analytics : nullptr) {
      analytics->Event(name, parameters);
    }
  };
  for (const auto& [slot, row] : BattleHeroData) {
    // Heroes outside this id range send nothing. The event name takes the id less 200000, so
    // 200003 reports as Hero_3.
    if (!row || row->ID < 200001 || row->ID > 200006) continue;
    const std::string hero = "Hero_" + std::to_string(row->ID - 200000);
    if (flag == 1) {
      const char* rank = row->rarity == HeroRarity::Common     ? "B"
                         : row->rarity == HeroRarity::UnCommon ? "A"
                                                               : "S";
      const HeroInfo* info = GetHeroInfo(row->ID);
      // A hero with a row but no record is reported with grade 1.
      send(hero, Framework::JObject{{"rank", rank}, {"grade", info ? info->Level() : 1}});
    } else if (flag == 2) {
      send(hero + "_Success", Framework::JObject{{"hero_success_id", chapter}});
    } else if (flag == 3) {
      send(hero + "_Failed", Framework::JObject{{"hero_failed_id", chapter}});
    }
  }
}

}  // namespace GameClient
