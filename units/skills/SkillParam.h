#pragma once
// Reading a skill parameter by index. Rows come from an editable table, so a row may carry
// fewer parameters than the code reads: such a read gives 0 and logs the row once, instead of
// reading past the list.

#include <cstddef>
#include <vector>

#include "client/rows/SkillData.h"

namespace Game {

// Pn of `row`; 0 (logged once per skill id) when the row is missing or too short.
float SkillParam(const GameClient::SkillData* row, std::size_t n);
// Entry n of a parameter list; 0 (logged once per `skillId`) when the list is too short.
float ListParam(const std::vector<float>& params, std::size_t n, int skillId);
// Pn rounded to the nearest whole number, halves to the even neighbour.
int SkillParamRounded(const GameClient::SkillData* row, std::size_t n);

}  // namespace Game
