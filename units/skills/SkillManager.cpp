/*
 * Sorts the source rows into three pools split by rarity, draws offers from them without changing
 * them, and applies the picks. Init comes first. Offered, debug and replayed picks all go through
 * AddSkill, which lists the row for the pause screen, applies its effect, counts it, retires it at
 * its maximum level and then admits rows whose prerequisites are now held. The lists store plain
 * pointers: sources_ keeps the pool rows alive, and a row passed in from elsewhere must outlive
 * the pause list.
 */
#include "units/skills/SkillManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/WholeNumber.h"
#include "units/heroes/HeroManager.h"
#include "units/skills/SkillControl.h"

namespace Game {
namespace {

using GameClient::PoolType;
using GameClient::SkillAppearCondition;
using GameClient::SkillData;
using GameClient::SkillRarity;

constexpr int kHeroSkillTypeFloor = 200000;  // types above: a hero's own skills
constexpr int kCommonTypeCeiling = 199999;   // types up to: common skills

// Maps rarity values 1 to 3 to slots 0 to 2; the clamp sends anything outside to the nearest slot,
// so the result can always index a pool.
int RarityIndex(SkillRarity rarity) { return std::clamp(static_cast<int>(rarity) - 1, 0, 2); }

// Returns a pointer into the row's own map, so that an absent condition (null) differs from one
// whose value is 0.
const int* Condition(const SkillData& data, SkillAppearCondition kind) {
  if (!data.appearCodition) return nullptr;
  auto it = data.appearCodition->find(kind);
  return it == data.appearCodition->end() ? nullptr : &it->second;
}

bool Holds(const std::vector<const SkillData*>& list, int skillId) {
  return std::any_of(list.begin(), list.end(), [skillId](const SkillData* s) { return s->SkillID == skillId; });
}

void AddOnce(std::vector<const SkillData*>& list, const SkillData* data) {
  if (!Holds(list, data->SkillID)) list.push_back(data);
}

void RemoveId(std::vector<const SkillData*>& list, int skillId) {
  std::erase_if(list, [skillId](const SkillData* s) { return s->SkillID == skillId; });
}

bool InPoolList(const SkillData& data, PoolType pool) {
  return std::find(data.Pool.begin(), data.Pool.end(), static_cast<int>(pool)) != data.Pool.end();
}

}  // namespace

const SkillManager::RarityTable& SkillManager::BoxTable(int level) {
  if (level == 2) return kBoxLevel2Table;
  if (level == 3) return kBoxLevel3Table;
  return kBoxOtherTable;
}

// ---------------------------------------------------------------------------------------------
// Set-up

void SkillManager::Init(SkillPoolSources sources, int maxChapterId, std::function<int()> curDay,
                        SkillControl* control, HeroManager* heroes) {
  // Stored before the lists are built, because they point at the rows it owns. Pools and waiting
  // rows are rebuilt here, while pick counts, saved ids and the pause list are left as they are.
  sources_ = std::move(sources);
  curDay_ = std::move(curDay);
  control_ = control;
  heroes_ = heroes;
  for (RarityPools* pools : {&commonAndBoxSkill_, &commonAndHeroSkill_, &bossSkill_}) {
    for (List& list : *pools) list.clear();
  }
  preActiveSkill_.clear();

  // Common first, then the other pool; a skill already taken is dropped.
  auto merge = [](const SkillPoolSources::List& first, const SkillPoolSources::List& second) {
    List out;
    for (const auto* part : {&first, &second}) {
      for (const auto& skill : *part) AddOnce(out, skill.get());
    }
    return out;
  };
  const List box = merge(sources_.common, sources_.box);
  const List hero = merge(sources_.common, sources_.hero);
  const List boss = merge({}, sources_.boss);
  auto fill = [&](const List& list, RarityPools& pools) {
    for (const SkillData* skill : list) {
      // The comparison is strict: a row with chapter 5 enters only when maxChapterId is at least
      // 6.
      if (const int* chapter = Condition(*skill, SkillAppearCondition::Chapter); chapter && *chapter >= maxChapterId) {
        continue;
      }
      // A row with prerequisites waits outside the pools, once even if several sources hold it.
      // Its own Pool list, not the source it came from, later decides where it enters.
      if (skill->IsHavePreActiveSkill()) {
        AddOnce(preActiveSkill_, skill);
        continue;
      }
      AddOnce(pools[static_cast<size_t>(RarityIndex(skill->Rarity))], skill);
    }
  };
  fill(box, commonAndBoxSkill_);
  fill(hero, commonAndHeroSkill_);
  fill(boss, bossSkill_);
}

SkillManager::RarityPools& SkillManager::PoolsOf(Pool pool) {
  switch (pool) {
    case Pool::CommonAndBox: return commonAndBoxSkill_;
    case Pool::CommonAndHero: return commonAndHeroSkill_;
    case Pool::Boss: break;
  }
  return bossSkill_;
}

const std::vector<const SkillData*>& SkillManager::PoolList(Pool pool, SkillRarity rarity) const {
  // The cast only lets the const method reuse PoolsOf, which changes nothing.
  return const_cast<SkillManager*>(this)->PoolsOf(pool)[static_cast<size_t>(RarityIndex(rarity))];
}

bool SkillManager::IsWaitingForPrerequisites(int skillId) const { return Holds(preActiveSkill_, skillId); }

// ---------------------------------------------------------------------------------------------
// Offers

SkillManager::Offer SkillManager::GetHeroSkill() { return Draw(commonAndHeroSkill_, kHeroTable, 0); }

SkillManager::Offer SkillManager::GetBossSkill() {
  Engine::Log::Info("展示boss技能");
  return Draw(bossSkill_, kBossTable, 0);
}

SkillManager::Offer SkillManager::GetBoxSkill(int level) { return Draw(commonAndBoxSkill_, BoxTable(level), level); }

float SkillManager::Uniform01() {
  // A float holds whole numbers up to 2^24 exactly, so the largest quotient stays below 1.
  constexpr int kSteps = 1 << 24;  // every float step of [0, 1)
  return static_cast<float>(random_.Range(0, kSteps)) / static_cast<float>(kSteps);
}

SkillManager::Offer SkillManager::Draw(const RarityPools& pools, const RarityTable& table, int boxLevel) {
  Offer offer;
  // Each draw sees the earlier ones and leaves out their skills. A draw that finds nothing adds
  // nullptr, which keeps the offer at three entries.
  for (int i = 0; i < 3; ++i) offer.push_back(DrawOne(pools, table, boxLevel, offer));
  return offer;
}

bool SkillManager::DayConditionHolds(const SkillData& data) const {
  const int* day = Condition(data, SkillAppearCondition::Day);
  // Day 3 is met from day 4 on. Without a day source, a row that has a Day condition stays out.
  return !day || (curDay_ && *day < curDay_());
}

const SkillData* SkillManager::DrawOne(const RarityPools& pools, const RarityTable& table, int boxLevel,
                                       const Offer& drawn) {
  const float r = Uniform01();
  // The table is read as running sums. With 0.20, 0.70, 0.10, an r of 0.15 gives slot 0, 0.5 gives
  // 1 and 0.95 gives 2. An empty slot is not replaced by another rarity.
  const int rarity = r < table[0] ? 0 : r < table[0] + table[1] ? 1 : 2;
  List copy = pools[static_cast<size_t>(rarity)];
  for (const SkillData* taken : drawn) {
    if (!taken) continue;
    RemoveId(copy, taken->SkillID);
    // A common skill also blocks other rows of its type, so one offer does not show two strengths
    // of the same effect; a hero skill blocks only its own id.
    if (taken->SkillType <= kCommonTypeCeiling) {
      std::erase_if(copy, [taken](const SkillData* s) { return s->SkillType == taken->SkillType; });
    }
  }
  // Shuffles the copy from the back, swapping entry i with one from 0 to i; the pool keeps its
  // order.
  for (int i = static_cast<int>(copy.size()) - 1; i >= 1; --i) {
    std::swap(copy[static_cast<size_t>(i)], copy[static_cast<size_t>(random_.Range(0, i + 1))]);
  }
  const bool noBestBox = boxLevel == 2 || boxLevel == 3;
  auto eligible = [&](const SkillData* s) {
    // Boxes of level 2 and 3 refuse a row that has a BestBox condition, whatever its value.
    return DayConditionHolds(*s) && !(noBestBox && Condition(*s, SkillAppearCondition::BestBox));
  };
  int total = 0;
  for (const SkillData* s : copy) {
    if (eligible(s)) total += std::max(0, s->Priority);
  }
  // Weighted choice over the same eligible rows that made up total. Priorities 5, 0, 3 give 8: x
  // from 0 to 4 takes the first row, 5 to 7 the third, and the zero weight is never taken. With
  // total 0, x < sum never holds and the result is nullptr.
  const int x = total > 0 ? random_.Range(0, total) : 0;
  int sum = 0;
  for (const SkillData* s : copy) {
    if (!eligible(s)) continue;
    sum += std::max(0, s->Priority);
    if (x < sum) return s;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Picks

bool SkillManager::IsReappliedOnRecover(int skillType) {
  switch (skillType) {
    // The other common types (1, 6, 9, 10, 11, 12) are still counted on replay, but their handler
    // does not run.
    case 2: case 3: case 4: case 5: case 7: case 8: case 13: case 14: case 15: case 16: case 17: return true;
    default: return false;
  }
}

void SkillManager::AddSkill(const SkillData& data, bool isRecover) {
  AddPauseSkill(data);
  // Hero skills go to the roster on replay as well; isRecover only filters common skills.
  if (data.SkillType > kHeroSkillTypeFloor) {
    if (heroes_) heroes_->AddSkill(data);
  } else if (control_ && (!isRecover || IsReappliedOnRecover(data.SkillType))) {
    control_->UseSkill(data);
  }
  // Must precede AdmitWaiting, which reads haveSkill_, so that this pick can complete a
  // prerequisite.
  const int count = ++haveSkill_[data.SkillID];
  saveSkillId_.push_back(data.SkillID);
  // A MaxLevel of 0 or less means no limit; with 3, the third pick retires the row.
  if (data.MaxLevel > 0 && count >= data.MaxLevel) Retire(data);
  AdmitWaiting();
}

void SkillManager::Retire(const SkillData& data) {
  Engine::Log::Info("移除技能", data.SkillID);
  // From every pool, not only those of its Pool list: a hero skill enters through the hero rows
  // whatever its list says, and must not outlive its maximum level there.
  for (RarityPools* pools : {&commonAndBoxSkill_, &commonAndHeroSkill_, &bossSkill_}) {
    for (List& list : *pools) RemoveId(list, data.SkillID);
  }
  // A waiting row is dropped too, or AdmitWaiting could bring it back into a pool.
  RemoveId(preActiveSkill_, data.SkillID);
}

void SkillManager::EnterByPoolList(const SkillData& data) {
  const size_t r = static_cast<size_t>(RarityIndex(data.Rarity));
  // Common rows belong to both mixed pools, so a row that also lists Hero or Box meets itself
  // below and AddOnce ignores the repeat.
  if (InPoolList(data, PoolType::Common)) {
    AddOnce(commonAndBoxSkill_[r], &data);
    AddOnce(commonAndHeroSkill_[r], &data);
  }
  if (InPoolList(data, PoolType::Hero)) AddOnce(commonAndHeroSkill_[r], &data);
  if (InPoolList(data, PoolType::Box)) AddOnce(commonAndBoxSkill_[r], &data);
  if (InPoolList(data, PoolType::Boss)) AddOnce(bossSkill_[r], &data);
}

void SkillManager::AdmitWaiting() {
  for (auto it = preActiveSkill_.begin(); it != preActiveSkill_.end();) {
    const SkillData* waiting = *it;
    // One pick of each prerequisite is enough. Admitting a row does not change haveSkill_, so a
    // single pass finds every row that is ready.
    const bool ready = std::all_of(waiting->PreActiveSkillID.begin(), waiting->PreActiveSkillID.end(),
                                   [this](int id) { return haveSkill_.contains(id); });
    if (!ready) {
      ++it;
      continue;
    }
    Engine::Log::Info("添加前置技能", waiting->SkillID);
    EnterByPoolList(*waiting);
    it = preActiveSkill_.erase(it);
  }
}

// ---------------------------------------------------------------------------------------------
// Pause list

std::string SkillManager::PauseKey(const SkillData& data) {
  const std::string rarity = GameClient::SkillRarityName(data.Rarity);
  if (data.SkillType > kHeroSkillTypeFloor) {
    switch (data.SkillID) {
      // These ids share one group per type and rarity, where other hero skills are grouped by id.
      case 100006: case 100010: case 100020: case 100028:
        return std::to_string(data.SkillType) + "_" + rarity + "_2";
      default:
        return std::to_string(data.SkillID);
    }
  }
  // The first parameter leads the key, so each hero gets a separate group: a type 12 row with P(0)
  // = 3 starts with "3_" and ends with "_12".
  if (data.SkillType == 2 || data.SkillType == 12) {
    return std::to_string(static_cast<int>(data.P(0))) + "_" + rarity + "_" + std::to_string(data.SkillType);
  }
  return std::to_string(data.SkillType) + "_" + rarity;
}

void SkillManager::AddPauseSkill(const SkillData& data) {
  if (data.SkillType == 9) return;  // castle repairs are not listed
  const std::string key = PauseKey(data);
  auto it = std::find(pauseSkillKey_.begin(), pauseSkillKey_.end(), key);
  if (it == pauseSkillKey_.end()) {
    pauseSkillKey_.push_back(key);
    pauseSkill_.push_back({&data});
    return;
  }
  // Keys and groups are parallel lists, so both must move together. Touching b in [a, b, c] gives
  // [a, c, b]. The index is taken first because erasing the key invalidates the iterator.
  const auto index = static_cast<size_t>(it - pauseSkillKey_.begin());
  std::vector<const SkillData*> group = std::move(pauseSkill_[index]);
  pauseSkill_.erase(pauseSkill_.begin() + static_cast<std::ptrdiff_t>(index));
  pauseSkillKey_.erase(it);
  group.push_back(&data);
  pauseSkillKey_.push_back(key);
  pauseSkill_.push_back(std::move(group));
}

// ---------------------------------------------------------------------------------------------
// Debug pick

bool SkillManager::GMSkill(const std::string& strID, const RowLookup& find,
                           const std::function<void(const std::string&)>& showTips) {
  const std::optional<int> id = Engine::WholeNumber(strID);
  // Text that is not a whole number, an empty find and an unknown id all end in the same tip.
  const SkillData* data = id && find ? find(*id) : nullptr;
  if (!data) {
    if (showTips) showTips(strID + "技能不存在");
    return false;
  }
  AddSkill(*data, false);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Replay

void SkillManager::Replay(const std::vector<int>& skillIds, const RowLookup& find) {
  // Order matters, since counts, retirements and admissions are rebuilt pick by pick. AddSkill
  // also appends to saveSkillId_, so skillIds must not be this object's own SaveSkillID() list.
  Recovering recovering(*this);
  for (int id : skillIds) {
    if (const SkillData* data = find ? find(id) : nullptr) AddSkill(*data, true);
  }
}

}  // namespace Game
