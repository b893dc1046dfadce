#pragma once
// Rows of the task tables: "DailyTask", "ChallengeTask", "PassTask" (TaskData) and
// "NewbieTask" (BeginTaskData, which adds the day it opens on). Reward cells hold one reward
// each, type # amount ("1#500"); a newcomer task's second reward is its score (type 41).

#include <string>

#include "client/rewards/Reward.h"
#include "client/rows/RowCells.h"

namespace GameClient {

// What a task counts. The names are the task kinds' names (stat keys "KillEnemy_50").
enum class TaskType : int {
  None = 0,
  ConsumeGold = 1,
  GetGold = 2,
  Victory = 3,
  GetHeroPuzzle = 4,
  WatchedVideo = 5,
  MaxSurviveDays = 6,
  ConsumeDiamond = 7,
  GetDiamond = 8,
  MakeCombo = 9,
  MergeRewardBox = 10,
  OpenRewardBox = 11,
  MergeHero = 12,
  KillBoss = 13,
  HeroLevelUp = 14,
  KillEnemy = 15,
  PlayerLevelUp = 16,
  ChapterLevelUp = 17,
  ConsumeStamina = 18,
  MaxHeroLevel = 19,
  UnLockHero = 20,
  WatchedSingleVideo = 21,
};
inline constexpr int kTaskTypeCount = 21;

// "KillEnemy" for 15; "" for a number outside the enumeration.
const char* TaskTypeName(TaskType type);

class TaskData {
 public:
  // "ID" and both rewards are required; "Goal" is 0 when missing.
  explicit TaskData(const RowCells& cells);
  TaskData(int id, TaskType type, int goal, RewardPtr reward1, RewardPtr reward2)
      : ID(id), Type(type), Goal(goal), Reward1(std::move(reward1)), Reward2(std::move(reward2)) {}

  int ID = 0;
  TaskType Type = TaskType::None;
  int Goal = 0;
  RewardPtr Reward1;  // never null
  RewardPtr Reward2;  // never null
};

class BeginTaskData final : public TaskData {
 public:
  explicit BeginTaskData(const RowCells& cells);
  int UnlockDay = 0;  // 1..7
};

}  // namespace GameClient
