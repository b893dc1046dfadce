// The task tables: the sizes a day's pick needs, ids unique over the three tables of the
// day's lists, goals that can be reached, and the newcomer days and scores.
#include <map>
#include <set>

#include "client/data/ValidatorContext.h"
#include "client/rows/TaskData.h"

namespace GameClient::DataCheck {
namespace {

constexpr int kNewcomerDays = 7;
constexpr int kNewcomerFinalScore = 1200;  // the last score box

void CheckRow(Context& c, const char* table, int index, const TaskData& row) {
  const std::string name = RowName(index, std::to_string(row.ID));
  if (TaskTypeName(row.Type)[0] == '\0') {
    c.Fault(table, name, "Type", "task kind " + std::to_string(static_cast<int>(row.Type)) +
                                     " is unknown");
  }
  if (row.Goal <= 0) c.Fault(table, name, "Goal", "the goal must be above 0");
  CheckTaskRewards(c, table, name, "Reward1", {row.Reward1});
  CheckTaskRewards(c, table, name, "Reward2", {row.Reward2});
}

}  // namespace

void CheckTasks(Context& c) {
  const auto daily = ReadRows<TaskData>(c, "DailyTask");
  const auto challenge = ReadRows<TaskData>(c, "ChallengeTask");
  const auto pass = ReadRows<TaskData>(c, "PassTask");
  std::set<int> ids;
  int videoRows = 0;
  for (const auto& [name, rows] : {std::pair{"DailyTask", &daily}, std::pair{"ChallengeTask", &challenge},
                                   std::pair{"PassTask", &pass}}) {
    for (std::size_t i = 0; i < rows->size(); ++i) {
      const TaskData& row = (*rows)[i];
      CheckRow(c, name, static_cast<int>(i), row);
      if (!ids.insert(row.ID).second) {
        c.Fault(name, RowName(static_cast<int>(i), std::to_string(row.ID)), "ID",
                "the id is used by another task row");
      }
      if (rows == &daily && row.Type == TaskType::WatchedSingleVideo) ++videoRows;
    }
  }
  // A day draws four daily rows and one video row, six challenge rows, and three pass rows
  // (the daily one kept apart from the two challenge ones).
  if (daily.size() < 6 || videoRows < 1 || static_cast<int>(daily.size()) - videoRows < 4) {
    c.Fault("DailyTask", "", "", "at least 6 rows are needed, one of them of kind 21");
  }
  if (challenge.size() < 6) c.Fault("ChallengeTask", "", "", "at least 6 rows are needed");
  if (pass.size() < 3) c.Fault("PassTask", "", "", "at least 3 rows are needed");

  const auto newbie = ReadRows<BeginTaskData>(c, "NewbieTask");
  std::set<int> newbieIds;
  std::map<int, int> perDay;
  int score = 0;
  for (std::size_t i = 0; i < newbie.size(); ++i) {
    const BeginTaskData& row = newbie[i];
    const std::string name = RowName(static_cast<int>(i), std::to_string(row.ID));
    CheckRow(c, "NewbieTask", static_cast<int>(i), row);
    if (!newbieIds.insert(row.ID).second) c.Fault("NewbieTask", name, "ID", "the id is used twice");
    if (row.UnlockDay < 1 || row.UnlockDay > kNewcomerDays) {
      c.Fault("NewbieTask", name, "UnlockDay", "the day must be 1 to 7");
    }
    ++perDay[row.UnlockDay];
    if (row.Reward2->Type != RewardType::BeginTaskPoint) {
      c.Fault("NewbieTask", name, "Reward2", "the second reward is the task's score (type 41)");
    } else {
      score += row.Reward2->Num;
    }
  }
  for (int day = 1; day <= kNewcomerDays; ++day) {
    if (!perDay.count(day)) c.Fault("NewbieTask", "", "UnlockDay", "day " + std::to_string(day) + " has no task");
  }
  if (score < kNewcomerFinalScore) {
    c.Fault("NewbieTask", "", "Reward2", "the scores add up to " + std::to_string(score) +
                                             ", below the last box's 1200");
  }
}

}  // namespace GameClient::DataCheck
