#pragma once
// Daily and challenge tasks (module 15, save key "ModTask"), a component of the client's
// object. For now: keeps its save object and calls back at once. The events below are fired
// by the bag, player, battle and shop code; the task checkers that count them come with the
// task module.

#include "client/core/ClientEvent.h"
#include "client/core/ModuleShell.h"
#include "engine/scene/Component.h"

namespace GameClient {

class TaskModule final : public Engine::Component, public ModuleShell {
 public:
  TaskModule() : ModuleShell("ModTask") {}
  std::string Name() const override { return "TaskModule"; }
  void CheckUnlock() {}

  int WatchVideoTimes = 0;  // rewarded videos watched to their end
  bool IsTaskUnlocked = false;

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
  inline static ClientEvent EventOnWatchedVideo;
  inline static ClientEvent EventOnWatchedSingleVideo;
  inline static ClientEvent EventOnHeroLevelUp;
  inline static ClientEvent EventOnMaxHeroLevel;
  inline static ClientEvent EventOnOpenRewardBox;
  // screens
  inline static ClientEvent EventOnRefreshDailyTaskList;
  inline static ClientEvent EventOnRefreshChallengeTaskList;
};

}  // namespace GameClient
