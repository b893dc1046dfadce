/*
 * Builds a skill from one row: plain and list columns fill the initialiser list, and the
 * appearance conditions are gathered in the body. A bad cell throws out of the constructor, so no
 * half-read skill is left.
 */
#include "client/rows/SkillData.h"

namespace GameClient {

bool IsHeroSkillType(int type) { return type == 2 || type == 12; }

SkillData::SkillData(const RowCells& cells)
    : SkillID(cells.OptInt("SkillID", 0)),
      Rarity(static_cast<SkillRarity>(cells.OptInt("Rarity", 0))),
      SkillType(cells.OptInt("Type", 0)),
      Priority(cells.OptInt("Priority", 0)),
      PreActiveSkillID(cells.IntList("PreActiveSkillID", ListNone::MinusOne)),
      Pool(cells.IntList("Pool", ListNone::MinusOne)),
      MaxLevel(cells.OptInt("MaxLevel", 0)),
      Param(cells.FloatList("Param", ListNone::Empty)),
      Ancillary(cells.IntList("Ancillary", ListNone::Empty)),
      Accumulate(static_cast<SkillAccumulateType>(cells.OptInt("Accumulate", 0))) {
  const std::vector<std::string> conditions =
      cells.Entries("AppearCondition", ListNone::MinusOne);
  // "-1" yields no entries and leaves the optional unset, so a map stored here has at least one
  // condition.
  if (!conditions.empty()) {
    std::map<SkillAppearCondition, int> map;
    for (const std::string& entry : conditions) {
      const std::vector<std::string> parts = SplitCell(entry, '#');
      const auto condition =
          static_cast<SkillAppearCondition>(cells.ParseInt("AppearCondition", parts[0]));
      // "3#5" stores 5 under condition 3 and a bare "3" stores 0. A repeated condition keeps its
      // last value.
      map[condition] = parts.size() > 1 ? cells.ParseInt("AppearCondition", parts[1]) : 0;
    }
    appearCodition = std::move(map);
  }
}

}  // namespace GameClient
