#pragma once
// Kinds of the home screen's queued popups; a lower value is shown first.

namespace UI {

enum class QueueEnumType {
  RewardGet = 0,
  LevelUp = 1,
  HeroUnlock = 2,      // repeats allowed
  OpenRewardBox = 3,   // repeats allowed
  BoxLevelUp = 4,      // repeats allowed
  CommonPassEnd = 5,
  UnlockTask = 6,
  UnlockBeginTask = 7,
  GuideBeginTask = 8,
  UnlockFund = 9,
  GuideHero = 10,
  GuideBattleHero = 11,
  UnlockAfk = 12,
  GuideAfk = 13,
  GuideCommonPassDetail = 14,
  GuideCommonGoldPass = 15,
  GuideCommonPass = 16,
  UnlockGrowPack = 17,
};

const char* ToString(QueueEnumType type);

}  // namespace UI
