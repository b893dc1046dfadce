#pragma once
// The recommended card of a skill offer (chapter 1 marks it): the rarest card, ties broken by
// a fixed ranking of skill types; castle repairs drop out while the castle is at full health.

#include <vector>

#include "client/rows/SkillData.h"

namespace Game {

// Skill types best first; a type absent from the list ranks 100.
extern const std::vector<int> kSkillTypePriority;

// The recommended entry of `offer` (empty entries are passed over), or nullptr when fewer than
// two or more than three candidates remain.
const GameClient::SkillData* GetBestSkill(const std::vector<const GameClient::SkillData*>& offer, bool isFullHp);
// Its index in `offer`, or -1.
int GetBestSkillIndex(const std::vector<const GameClient::SkillData*>& offer, bool isFullHp);

}  // namespace Game
