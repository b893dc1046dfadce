/*
 * Maps enumeration values to fixed names by plain switches. The values may come from integers cast
 * without a range check, so a number that matches no case drops out of the switch and yields "".
 * The result points at a string literal, so it is never null and the caller must not free it.
 */
#include "client/rows/GameTypes.h"

namespace GameClient {

const char* RewardBoxTypeName(RewardBoxType type) {
  switch (type) {
    case RewardBoxType::Task: return "Task";
    case RewardBoxType::ADS: return "ADS";
    case RewardBoxType::GameWin: return "GameWin";
    case RewardBoxType::CommonNormal: return "CommonNormal";
    case RewardBoxType::CommonNormalAdvanced: return "CommonNormalAdvanced";
    case RewardBoxType::CommonSilver: return "CommonSilver";
    case RewardBoxType::CommonSilverAdvanced: return "CommonSilverAdvanced";
    case RewardBoxType::CommonGold: return "CommonGold";
    case RewardBoxType::CommonGoldAdvanced: return "CommonGoldAdvanced";
    case RewardBoxType::ShopSmall: return "ShopSmall";
    case RewardBoxType::ShopMiddle: return "ShopMiddle";
    case RewardBoxType::ShopBig: return "ShopBig";
    case RewardBoxType::CommonPassSpecific: return "CommonPassSpecific";
  }
  // Reached for a number outside 1 to 13. The switch has no default label, which lets a compiler
  // warn when a new enumerator lacks a name.
  return "";
}

const char* AttackAttributeName(AttackAttribute attribute) {
  switch (attribute) {
    case AttackAttribute::UnKnown: return "UnKnown";
    case AttackAttribute::Physics: return "Physics";
    case AttackAttribute::Water: return "Water";
    case AttackAttribute::Fire: return "Fire";
    case AttackAttribute::Earth: return "Earth";
    case AttackAttribute::Poison: return "Poison";
    case AttackAttribute::Dark: return "Dark";
    // None leaves the switch to share the "" result with unlisted numbers, while UnKnown has a
    // name of its own.
    case AttackAttribute::None: break;
  }
  return "";
}

const char* SkillRarityName(SkillRarity rarity) {
  switch (rarity) {
    case SkillRarity::Ordinary: return "Ordinary";
    case SkillRarity::Rare: return "Rare";
    case SkillRarity::Epic: return "Epic";
    case SkillRarity::None: break;
  }
  return "";
}

}  // namespace GameClient
