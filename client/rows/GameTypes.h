/*
 * Fixes the integer behind each kind of reward, item, hero, skill and monster. Row constructors
 * cast table integers straight to these types, so renumbering an enumerator changes the meaning of
 * existing data. The casts check no range, so a variable may hold a number without an enumerator,
 * and switches must cope with that.
 */
#pragma once
// Enumerations stored as numbers in the configuration tables and the save file.

namespace GameClient {

// Values 31 to 34 are placeholders that UpdateRandomHeroReward turns into a HeroPuzzle reward for
// a drawn hero; a hero id belongs to type 30 alone.
enum class RewardType : int {
  None = 0,
  Gold = 1,
  Diamond = 2,
  KeyBronze = 3,
  KeyGold = 4,
  KeyMaster = 5,
  Stamina = 10,
  Exp = 11,
  HeroPuzzle = 30,
  HeroPuzzleRandomCU = 31,
  HeroPuzzleRandomC = 32,
  HeroPuzzleRandomU = 33,
  HeroPuzzleRandomR = 34,
  PassPoint = 40,
  BeginTaskPoint = 41,
  RewardBox = 50,
};

enum class RewardBoxType : int {
  Task = 1,
  ADS = 2,
  GameWin = 3,
  CommonNormal = 4,
  CommonNormalAdvanced = 5,
  CommonSilver = 6,
  CommonSilverAdvanced = 7,
  CommonGold = 8,
  CommonGoldAdvanced = 9,
  ShopSmall = 10,
  ShopMiddle = 11,
  ShopBig = 12,
  CommonPassSpecific = 13,
};
// "Task", "GameWin", ... ; "" for a number outside the enumeration.
const char* RewardBoxTypeName(RewardBoxType type);

// Numbers equal RewardType 1 to 5, and granting relies on that match to find the item, so change
// both together.
enum class ItemType : int { Gold = 1, Diamond = 2, KeyBronze = 3, KeyGold = 4, KeyMaster = 5 };

enum class HeroRarity : int { None = 0, Common = 1, UnCommon = 2, Rare = 3 };

enum class HeroState : int { UnKnown = -1, Lock = 0, UnLock = 1, CanUse = 2, Battle = 3 };

enum class AttackAttribute : int {
  UnKnown = -1,
  None = 0,
  Physics = 1,
  Water = 2,
  Fire = 3,
  Earth = 4,
  Poison = 5,
  Dark = 6,
};
// "Physics", "Water", ... (the sprite and text names); "UnKnown" for -1, "" otherwise.
const char* AttackAttributeName(AttackAttribute attribute);

enum class PoolType : int { Common = 1, Hero = 2, Box = 3, Boss = 4 };

enum class SkillRarity : int { None = 0, Ordinary = 1, Rare = 2, Epic = 3 };
// "Ordinary", "Rare", "Epic"; "" otherwise.
const char* SkillRarityName(SkillRarity rarity);

enum class SkillAppearCondition : int { Chapter = 1, Day = 2, BestBox = 3 };
enum class SkillAccumulateType : int { None = -1, Percentage = 1, Integer = 2 };

enum class MonsterBirthArea : int { None = 0, Front = 1, LR = 2 };
// LR and Front carry each other's numbers compared with MonsterBirthArea, so a value of one must
// not be cast to the other.
enum class MonsterMovePath : int { None = 0, LR = 1, Front = 2, FrontBack = 3 };
enum class MonsterPassiveSkillType : int {
  Immunity = 1,
  SpeedUp = 2,
  RemoveHero = 3,
  HeroSpeedDown = 4,
  TrappedHero = 5,
};
enum class SummonerType : int {
  None = 0,
  CycleCurPos = 1,
  DiePos = 2,
  CycleBirthPos = 3,
  DieBirthPos = 4,
};

}  // namespace GameClient
