#pragma once
// The events the task checkers count, declared here with the code that fires them (bag,
// player, game module, rewards, ads; later the battle and the shop). The task module subscribes;
// TaskModule::EventOn* names the same events.
//
//   TaskEvents::EventOnGetGold.Trigger({amount});

#include "client/core/ClientEvent.h"

namespace GameClient {

struct TaskEvents {
  // [amount]
  inline static ClientEvent EventOnGetGold;
  inline static ClientEvent EventOnGetDiamond;
  inline static ClientEvent EventOnConsumeGold;
  inline static ClientEvent EventOnConsumeDiamond;
  inline static ClientEvent EventOnConsumeStamina;
  inline static ClientEvent EventOnGetHeroPuzzle;
  inline static ClientEvent EventOnMaxSurviveDays;
  inline static ClientEvent EventOnMergeHero;
  // no arguments
  inline static ClientEvent EventOnPlayerLevelUp;
  inline static ClientEvent EventOnUnLockHero;
  inline static ClientEvent EventOnMakeCombo;
  inline static ClientEvent EventOnMergeRewardBox;
  inline static ClientEvent EventOnChapterLevelUp;
  inline static ClientEvent EventOnKillEnemy;
  inline static ClientEvent EventOnKillBoss;
  inline static ClientEvent EventOnVictory;
  inline static ClientEvent EventOnWatchedVideo;  // a rewarded video watched to its end
  inline static ClientEvent EventOnWatchedSingleVideo;
  inline static ClientEvent EventOnHeroLevelUp;
  inline static ClientEvent EventOnMaxHeroLevel;
  inline static ClientEvent EventOnOpenRewardBox;
};

}  // namespace GameClient
