#pragma once
// What the pause dialog shows of the skills taken in the battle, apart from its widgets: how
// many grid slots it lays out and the tooltip text of one group of the skill manager's pause
// list (a group sums its effect over everything taken that belongs to it).

#include <map>
#include <vector>
#include <string>

#include "client/rows/SkillData.h"

namespace Game::PauseSkillTips {

using Group = std::vector<const GameClient::SkillData*>;
using Owned = std::map<const GameClient::SkillData*, int>;  // row -> times taken

inline constexpr int kColumns = 6;
inline constexpr int kMinSlots = 24;

// 24 slots for up to 24 groups; else whole rows of six for every group and one empty row more.
int SlotCount(int groups);

// The tooltip text of `group` given every skill taken in the battle.
std::string GetTips(const Group& group, const Owned& owned);

// The skill manager's counts (id -> times) as rows, through `find` (unknown ids left out).
template <typename Find>
Owned OwnedRows(const std::map<int, int>& haveSkill, Find find) {
  Owned owned;
  for (const auto& [id, count] : haveSkill) {
    if (const GameClient::SkillData* row = find(id)) owned[row] += count;
  }
  return owned;
}

}  // namespace Game::PauseSkillTips
