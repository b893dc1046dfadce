#include "battle/dialogs/pause/PauseSkillTips.h"

#include <algorithm>
#include <set>

#include "framework/localization/LocalizedUtil.h"
#include "units/skills/SkillText.h"

namespace Game::PauseSkillTips {
namespace {

using Framework::LocalizedUtil::T;
using GameClient::SkillData;

constexpr int kHeroSkillTypeFloor = 200000;  // a hero's own skills carry the hero id as type

bool OneOf(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Hero attack skills that share a cell with the common attack skill for the same hero.
bool IsHeroAttackSkill(const SkillData& row) {
  return row.SkillType > kHeroSkillTypeFloor && OneOf(row.SkillID, {100006, 100010, 100020, 100028});
}

// Hero skills whose text names the summed first parameter as a percentage.
bool IsSummedPercentSkill(const SkillData& row) {
  return row.SkillType > kHeroSkillTypeFloor &&
         OneOf(row.SkillID, {100004, 100011, 100013, 100016, 100018, 100024, 100098, 100103, 100118});
}

int Round(double value) { return Utils::RoundEven(value); }

// Times taken of every owned row of common type `type`, each weighed by its rounded parameter.
int SumOfType(const Owned& owned, int type, double factor) {
  int total = 0;
  for (const auto& [row, count] : owned) {
    if (row->SkillType == type) total += count * Round(factor * row->P(0));
  }
  return total;
}

std::string HeroAttackTips(const Group& group, const Owned& owned) {
  const SkillData& first = *group.front();
  const int hero = first.SkillType == 2 ? static_cast<int>(first.P(0)) : first.SkillType;
  // Every hero attack skill of the group counts, whichever kind was taken first.
  std::set<int> ownIds;
  for (const SkillData* row : group) {
    if (IsHeroAttackSkill(*row)) ownIds.insert(row->SkillID);
  }
  int total = 0;
  for (const auto& [row, count] : owned) {
    if (row->SkillType == 2 && static_cast<int>(row->P(0)) == hero) {
      total += count * Round(100.0 * row->P(1));
    } else if (ownIds.count(row->SkillID)) {
      total += count * Round(100.0 * row->P(0));
    }
  }
  return T("UI_COMMON_SKILL_INTRO_TYPE_2", Utils::HeroName(hero), total);
}

std::string HeroSkillTips(const Group& group) {
  const SkillData& first = *group.front();
  const std::string id = std::to_string(first.SkillID);
  if (IsSummedPercentSkill(first)) {
    int sum = 0;
    for (const SkillData* row : group) sum += Round(100.0 * row->P(0));
    return T("UI_HERO_SKILL_INTRO_2_ID_" + id, sum);
  }
  if (first.Accumulate == GameClient::SkillAccumulateType::None) return Utils::GetSkillDsc(first);
  const double factor = first.Accumulate == GameClient::SkillAccumulateType::Integer ? 1.0 : 100.0;
  int sum = 0;
  for (const SkillData* row : group) sum += Round(factor * row->P(0));
  return T("UI_HERO_SKILL_INTRO_ID_" + id, sum);
}

}  // namespace

int SlotCount(int groups) {
  if (groups <= kMinSlots) return kMinSlots;
  return (groups + kColumns - 1) / kColumns * kColumns + kColumns;
}

std::string GetTips(const Group& group, const Owned& owned) {
  if (group.empty() || !group.front()) return "";
  const SkillData& first = *group.front();
  const int type = first.SkillType;
  if (type == 2 || IsHeroAttackSkill(first)) return HeroAttackTips(group, owned);
  if (type > kHeroSkillTypeFloor) return HeroSkillTips(group);
  const std::string key = "UI_COMMON_SKILL_INTRO_TYPE_" + std::to_string(type);
  if (OneOf(type, {1, 6, 7, 9, 10, 11, 16, 17})) {
    if (type == 1) return T(key, std::string());
    return T(key, SumOfType(owned, type, 1.0));
  }
  if (OneOf(type, {3, 4, 5, 8})) return T(key, SumOfType(owned, type, 100.0));
  return Utils::GetSkillDsc(first);
}

}  // namespace Game::PauseSkillTips
