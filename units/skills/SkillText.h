#pragma once
// Descriptions and icon names of skills, for the tips and every skill screen (the offer cards,
// the pause list, the reserved skill, the hero screens). Numbers are rounded to the nearest
// integer, halves to the even neighbour, and written without a fraction.

#include <string>
#include <vector>

#include "client/rows/SkillData.h"

namespace Game::Utils {

// Round half to even (50.5 -> 50, 51.5 -> 52).
int RoundEven(double value);

// The localised description of a skill row ("" for types without a text).
std::string GetSkillDsc(const GameClient::SkillData& data);
// A hero skill's tip once taken `count` times: "UI_HERO_SKILL_INTRO_ID_<id>" with the running
// total (a Percentage skill with P0 0.1 reads 10, 20, 30 on its first three picks).
std::string GetHeroSkillDsc(const GameClient::SkillData& data, int count);
// The same by id, through the open client's game module ("" without a row).
std::string GetSkillDsc(int skillId);

// The sprite path of a skill's icon: "Atlas/Skill/<name>" in the battle, else
// "Atlas/OtherSkill/<name>"; the name is the skill id of a hero skill, else the type, with
// "_<hero id>" for type 12.
std::string GetSkillSpriteName(const GameClient::SkillData& data);
std::string GetSkillSprite(const GameClient::SkillData& data, bool isInGame);
std::vector<std::string> GetSkillSprites(const std::vector<int>& skillIds);

// "UI_HERO_NAME_<id>" and "UI_HERO_BASE_ELEMENTS__<id>", localised.
std::string HeroName(int heroId);
std::string HeroElementName(int heroId);

}  // namespace Game::Utils
