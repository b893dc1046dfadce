/*
 * Reads task rows, insisting on exactly one reward in both reward cells, and maps task types to
 * their names.
 */
#include "client/rows/TaskData.h"

#include "client/rows/RewardCells.h"

namespace GameClient {
namespace {

// Indexed by the TaskType number, so the empty first slot stands for None. Order and length must
// stay in step with the enumeration and kTaskTypeCount.
constexpr const char* kTaskTypeNames[] = {
    "",               "ConsumeGold",    "GetGold",       "Victory",        "GetHeroPuzzle",
    "WatchedVideo",   "MaxSurviveDays", "ConsumeDiamond", "GetDiamond",    "MakeCombo",
    "MergeRewardBox", "OpenRewardBox",  "MergeHero",     "KillBoss",       "HeroLevelUp",
    "KillEnemy",      "PlayerLevelUp",  "ChapterLevelUp", "ConsumeStamina", "MaxHeroLevel",
    "UnLockHero",     "WatchedSingleVideo"};

RewardPtr OneReward(const RowCells& cells, const char* column) {
  RewardList rewards = ReadBoxRewardCell(cells, column);
  // Rejects "1#500|2#10" as well as an empty list, on which front() would be undefined.
  if (rewards.size() != 1) cells.Fail(column, "a task reward cell holds exactly one reward");
  return rewards.front();
}

}  // namespace

const char* TaskTypeName(TaskType type) {
  const int value = static_cast<int>(type);
  // TaskData casts the row's number directly to TaskType, so the range is tested before it indexes
  // the array.
  if (value < 1 || value > kTaskTypeCount) return "";
  return kTaskTypeNames[value];
}

TaskData::TaskData(const RowCells& cells)
    : ID(cells.RequiredInt("ID")),
      Type(static_cast<TaskType>(cells.RequiredInt("Type"))),
      Goal(cells.OptInt("Goal", 0)),
      Reward1(OneReward(cells, "Reward1")),
      Reward2(OneReward(cells, "Reward2")) {}

BeginTaskData::BeginTaskData(const RowCells& cells)
    : TaskData(cells), UnlockDay(cells.OptInt("UnlockDay", 0)) {}

}  // namespace GameClient
