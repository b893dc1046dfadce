/*
 * Lets a test name just the fields of a skill row it cares about and turns them into the shared,
 * read-only row object that the skill code takes.
 */
#pragma once
// Skill rows built in code for the skill tests.

#include <map>
#include <memory>
#include <vector>

#include "client/rows/SkillData.h"

namespace Game::Testing {

struct SkillRow {
  int id = 0;
  int rarity = 1;
  int type = 1;
  int priority = 100;
  std::vector<int> pools{1};
  int maxLevel = 0;
  // One parameter of 1 is the default, so a test that wants a row without parameters has to write
  // an empty list.
  std::vector<float> params{1};
  std::vector<int> pre{};
  std::map<GameClient::SkillAppearCondition, int> conditions{};
};

inline std::shared_ptr<const GameClient::SkillData> MakeSkill(const SkillRow& r) {
  // The class follows the type, so a hero skill is a HeroSkillData behind the base pointer.
  std::shared_ptr<GameClient::SkillData> s = GameClient::IsHeroSkillType(r.type)
                                                  ? std::make_shared<GameClient::HeroSkillData>()
                                                  : std::make_shared<GameClient::SkillData>();
  s->SkillID = r.id;
  s->Rarity = static_cast<GameClient::SkillRarity>(r.rarity);
  s->SkillType = r.type;
  s->Priority = r.priority;
  s->Pool = r.pools;
  s->MaxLevel = r.maxLevel;
  s->Param = r.params;
  s->PreActiveSkillID = r.pre;
  if (!r.conditions.empty()) s->appearCodition = r.conditions;
  return s;
}

}  // namespace Game::Testing
