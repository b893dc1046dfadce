#pragma once
// Rows of the table "Skill". A row whose "Type" is 2 or 12 is a HeroSkillData: a common skill
// bound to one hero, whose first parameter is that hero's id.

#include <map>
#include <optional>
#include <vector>

#include "client/rows/GameTypes.h"
#include "client/rows/RowCells.h"

namespace GameClient {

class SkillData {
 public:
  explicit SkillData(const RowCells& cells);
  SkillData() = default;
  virtual ~SkillData() = default;

  bool IsHavePreActiveSkill() const { return !PreActiveSkillID.empty(); }
  bool IsHaveParam() const { return !Param.empty(); }
  // Types 2, 11 and 12 act on random or named heroes of the board.
  bool IsRandomHeroSkill() const { return SkillType == 2 || SkillType == 11 || SkillType == 12; }
  // Parameter n, or `def` when the row has fewer.
  float P(std::size_t n, float def = 0.0f) const { return n < Param.size() ? Param[n] : def; }

  int SkillID = 0;
  SkillRarity Rarity = SkillRarity::None;
  int SkillType = 0;  // 1-17 common skills; a hero id for a hero's own skills
  int Priority = 0;   // weight in the offers' draw
  std::vector<int> PreActiveSkillID;  // skills that must be held first
  std::vector<int> Pool;              // PoolType numbers
  int MaxLevel = 0;                   // picks per battle, 0 = no limit
  std::vector<float> Param;
  std::vector<int> Ancillary;  // related hero ids
  SkillAccumulateType Accumulate = SkillAccumulateType::None;
  // nullopt: the row has no conditions at all ("-1").
  std::optional<std::map<SkillAppearCondition, int>> appearCodition;
};

class HeroSkillData final : public SkillData {
 public:
  using SkillData::SkillData;
  // The hero that owns the skill: the first parameter truncated (0 without parameters).
  int HeroID() const { return Param.empty() ? 0 : static_cast<int>(Param[0]); }
};

// Whether the "Type" of the row being read makes it a HeroSkillData.
bool IsHeroSkillType(int type);

}  // namespace GameClient
