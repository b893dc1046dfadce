#pragma once
// The player's records of a hero and of a chapter, kept by the game-progress module.

#include <map>

#include "client/rows/ChapterData.h"
#include "client/rows/GameTypes.h"
#include "client/rows/HeroData.h"

namespace GameClient {

class GameModule;

struct HeroLevelUpRes {
  int Gold = 0;
  int Puzzle = 0;  // hero pieces
};

// The built-in level-up costs of a rarity (Rare and UnCommon their own, any other Common).
const std::map<int, HeroLevelUpRes>& DefaultHeroLevelUpRes(HeroRarity rarity);

class ChapterInfo {
 public:
  explicit ChapterInfo(const ChapterData* data) : Data(data) {}

  // A goal whose day MaxRecord has reached and whose reward is not taken (two goals, or three
  // for a three-goal chapter).
  bool IsCanGetReward() const;

  const ChapterData* Data;
  int MaxRecord = 0;
  int GotRewardCount = 0;
  bool IsReward1Got = false;
  bool IsReward2Got = false;
  bool IsReward3Got = false;
};

class HeroInfo {
 public:
  static constexpr int MAX_LEVEL = 15;

  HeroInfo(GameModule* owner, const HeroData* data, HeroState state, int level);

  int PuzzleCount() const { return puzzle_; }
  // Once loaded: a positive count on a locked hero unlocks it (UnlockHeroList, hero screen);
  // an increase fires TaskEvents::EventOnGetHeroPuzzle with the increase.
  void SetPuzzleCount(int count);
  int Level() const { return level_; }
  void SetLevel(int level);  // kept within 1..15
  bool IsMaxLevel() const { return level_ > 14; }
  bool IsCanSummon() const;
  void Summon();
  // The level-up costs of a rarity (the game module's tables).
  const std::map<int, HeroLevelUpRes>& GetHeroLevelUpRes(HeroRarity rarity) const;
  bool IsCanLevelUp() const;

  const HeroData* Data;
  HeroState State;
  bool _isInitEnd = false;

 private:
  GameModule* owner_;
  int puzzle_ = 0;
  int level_ = 1;
};

}  // namespace GameClient
