/*
 * Builds the localized texts and icon paths of skills. Types above 200000 are keyed by SkillID and
 * types 1 to 17 by the type itself, while other types get an empty description. Fractions are
 * scaled by 100 before rounding wherever a text shows a percentage.
 */
#include "units/skills/SkillText.h"

#include <cmath>

#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "framework/localization/LocalizedUtil.h"

namespace Game::Utils {
namespace {

using Framework::LocalizedUtil::T;
using GameClient::SkillAccumulateType;
using GameClient::SkillData;

constexpr int kHeroSkillTypeFloor = 200000;

std::string Num(double value) { return std::to_string(RoundEven(value)); }

int HeroOf(const SkillData& data) { return static_cast<int>(data.P(0)); }

// Gives null when the game module is absent, which GetSkillDsc(int) turns into an empty text.
const SkillData* Find(int skillId) {
  GameClient::GameModule* game = GameClient::Client::Need<GameClient::GameModule>();
  return game ? game->GetSkillByID(skillId) : nullptr;
}

}  // namespace

// Follows the current rounding mode; under the default, 2.5 gives 2 and 3.5 gives 4.
int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

std::string HeroName(int heroId) { return T("UI_HERO_NAME_" + std::to_string(heroId)); }

std::string HeroElementName(int heroId) { return T("UI_HERO_BASE_ELEMENTS__" + std::to_string(heroId)); }

std::string GetSkillDsc(const SkillData& data) {
  const int type = data.SkillType;
  if (type > kHeroSkillTypeFloor) return GetHeroSkillDsc(data, 1);
  if (type <= 0 || type >= 18) return "";
  const std::string key = "UI_COMMON_SKILL_INTRO_TYPE_" + std::to_string(type);
  switch (type) {
    case 2: return T(key, HeroName(HeroOf(data)), Num(static_cast<double>(data.P(1)) * 100.0));
    case 3: case 4: case 5: case 8: return T(key, Num(static_cast<double>(data.P(0)) * 100.0));
    case 12: return T(key, HeroElementName(HeroOf(data)), HeroName(HeroOf(data)));
    case 13: case 14: case 15: return T(key);
    // The remaining types show their first parameter as a plain whole number.
    default: return T(key, Num(data.P(0)));
  }
}

std::string GetHeroSkillDsc(const SkillData& data, int count) {
  const std::string key = "UI_HERO_SKILL_INTRO_ID_" + std::to_string(data.SkillID);
  // Multiplied before rounding: 0.125 held three times shows 38, where rounding each share first
  // would give 36.
  const double total = static_cast<double>(data.P(0)) * count;
  switch (data.Accumulate) {
    case SkillAccumulateType::Integer: return T(key, Num(total));
    case SkillAccumulateType::Percentage: return T(key, Num(total * 100.0));
    default: return T(key);
  }
}

std::string GetSkillDsc(int skillId) {
  const SkillData* data = Find(skillId);
  return data ? GetSkillDsc(*data) : "";
}

std::string GetSkillSpriteName(const SkillData& data) {
  if (data.SkillType > kHeroSkillTypeFloor) return std::to_string(data.SkillID);
  std::string name = std::to_string(data.SkillType);
  // Type 12 has an icon per hero, so P(0) = 3 gives "12_3".
  if (data.SkillType == 12) name += "_" + Num(data.P(0));
  return name;
}

std::string GetSkillSprite(const SkillData& data, bool isInGame) {
  return std::string(isInGame ? "Atlas/Skill/" : "Atlas/OtherSkill/") + GetSkillSpriteName(data);
}

std::vector<std::string> GetSkillSprites(const std::vector<int>& skillIds) {
  std::vector<std::string> out;
  out.reserve(skillIds.size());
  // Uses the id without looking up the row, which matches the in-game path of GetSkillSprite for
  // types above 200000.
  for (int id : skillIds) out.push_back("Atlas/Skill/" + std::to_string(id));
  return out;
}

}  // namespace Game::Utils
