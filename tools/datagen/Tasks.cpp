// The task tables: DailyTask, ChallengeTask, PassTask (one day's lists are drawn from them) and
// NewbieTask (the seven newcomer days), and the titles of the 21 task kinds.
//
// Balance rules
// - A daily task takes one or two battles; a challenge task a good day of play; a pass task
//   sits between the two and pays season-pass points.
// - Every daily and challenge task pays pass points as its second reward (20 daily, 40
//   challenge, 100 pass), so five daily claims bring most of a pass level (300 points).
// - Ids: daily 1001+, challenge 2001+, pass 3001+, newcomer 4001+, unique over all tables, so
//   the completion banner finds a task by its id alone.
// - Newcomer scores (the second reward, type 41) add up to 1400: the final box (1200) needs
//   most of the seven days but not every task.
#include "tools/datagen/GameData.h"

namespace DataGen {
namespace {

struct TaskRow {
  int id;
  int type;
  int goal;
  std::string reward1;  // type # amount
  std::string reward2;
};

// Task kinds: 1 spend gold, 2 gain gold, 3 win, 4 hero pieces, 5 watch videos, 6 days
// survived, 7 spend diamonds, 8 gain diamonds, 9 combos, 10 merge boxes, 11 open boxes, 12 hero
// merges, 13 bosses, 14 hero level-ups, 15 monsters, 16 player levels, 17 chapters, 18 stamina,
// 19 highest hero level, 20 heroes unlocked, 21 the daily video.
std::vector<TaskRow> DailyRows() {
  return {
      {1001, 3, 1, "1#500", "40#20"},   {1002, 15, 100, "1#300", "40#20"},
      {1003, 18, 20, "2#10", "40#20"},  {1004, 9, 10, "1#300", "40#20"},
      {1005, 10, 3, "1#300", "40#20"},  {1006, 2, 2000, "2#10", "40#20"},
      {1007, 21, 1, "2#20", "40#20"},   {1008, 13, 1, "1#500", "40#20"},
      {1009, 6, 10, "1#400", "40#20"},  {1010, 1, 1000, "2#10", "40#20"},
      {1011, 12, 10, "1#400", "40#20"}, {1012, 5, 2, "10#5", "40#20"},
  };
}

std::vector<TaskRow> ChallengeRows() {
  return {
      {2001, 3, 3, "2#30", "40#40"},    {2002, 15, 500, "1#1000", "40#40"},
      {2003, 13, 3, "2#30", "40#40"},   {2004, 12, 30, "1#1000", "40#40"},
      {2005, 14, 2, "32#5", "40#40"},   {2006, 11, 1, "1#800", "40#40"},
      {2007, 7, 100, "1#1000", "40#40"}, {2008, 5, 3, "2#30", "40#40"},
      {2009, 6, 30, "32#5", "40#40"},
  };
}

std::vector<TaskRow> PassRows() {
  return {
      {3001, 3, 2, "1#500", "40#100"},
      {3002, 15, 300, "1#500", "40#100"},
      {3003, 9, 20, "2#20", "40#100"},
      {3004, 18, 50, "2#20", "40#100"},
  };
}

struct NewbieRow {
  int day;
  TaskRow task;
};

std::vector<NewbieRow> NewbieRows() {
  return {
      {1, {4001, 3, 1, "1#300", "41#50"}},   {1, {4002, 15, 50, "1#300", "41#50"}},
      {1, {4003, 9, 5, "2#10", "41#50"}},    {1, {4004, 20, 4, "2#10", "41#50"}},
      {2, {4005, 3, 3, "1#500", "41#50"}},   {2, {4006, 10, 3, "1#500", "41#50"}},
      {2, {4007, 18, 30, "2#20", "41#50"}},  {2, {4008, 14, 1, "32#3", "41#50"}},
      {3, {4009, 15, 300, "1#800", "41#50"}}, {3, {4010, 13, 1, "2#20", "41#50"}},
      {3, {4011, 5, 1, "10#5", "41#50"}},    {3, {4012, 6, 20, "1#800", "41#50"}},
      {4, {4013, 3, 6, "1#1000", "41#50"}},  {4, {4014, 12, 20, "32#5", "41#50"}},
      {4, {4015, 11, 1, "2#30", "41#50"}},   {4, {4016, 16, 3, "1#1000", "41#50"}},
      {5, {4017, 17, 2, "2#30", "41#50"}},   {5, {4018, 15, 800, "1#1200", "41#50"}},
      {5, {4019, 7, 50, "1#1200", "41#50"}}, {5, {4020, 9, 30, "33#2", "41#50"}},
      {6, {4021, 3, 10, "1#1500", "41#50"}}, {6, {4022, 13, 5, "2#40", "41#50"}},
      {6, {4023, 2, 10000, "2#40", "41#50"}}, {6, {4024, 19, 3, "32#5", "41#50"}},
      {7, {4025, 17, 4, "2#50", "41#50"}},   {7, {4026, 15, 1500, "1#2000", "41#50"}},
      {7, {4027, 14, 5, "33#3", "41#50"}},   {7, {4028, 6, 60, "1#2000", "41#50"}},
  };
}

// The title of each kind; "{0}" is the goal.
struct KindText {
  int type;
  Text title;
};

std::vector<KindText> KindTexts() {
  return {
      {1, {"", "Spend {0} gold", "消耗{0}金币", "消耗{0}金幣"}},
      {2, {"", "Earn {0} gold", "获得{0}金币", "獲得{0}金幣"}},
      {3, {"", "Win {0} {0:plural:battle|battles}", "赢得{0}场战斗", "贏得{0}場戰鬥"}},
      {4, {"", "Collect {0} hero {0:plural:piece|pieces}", "收集{0}个英雄碎片", "收集{0}個英雄碎片"}},
      {5, {"", "Watch {0} {0:plural:video|videos}", "观看{0}次视频", "觀看{0}次視頻"}},
      {6, {"", "Survive {0} {0:plural:day|days} in battle", "战斗中存活{0}天", "戰鬥中存活{0}天"}},
      {7, {"", "Spend {0} diamonds", "消耗{0}钻石", "消耗{0}鑽石"}},
      {8, {"", "Earn {0} diamonds", "获得{0}钻石", "獲得{0}鑽石"}},
      {9, {"", "Make {0} {0:plural:combo|combos}", "完成{0}次连击", "完成{0}次連擊"}},
      {10, {"", "Merge {0} reward {0:plural:chest|chests}", "合成{0}个奖励宝箱", "合成{0}個獎勵寶箱"}},
      {11, {"", "Open {0} {0:plural:chest|chests} in the shop", "在商店开启{0}个宝箱", "在商店開啟{0}個寶箱"}},
      {12, {"", "Level heroes up {0} {0:plural:time|times} by merging", "通过合成升级英雄{0}次",
            "通過合成升級英雄{0}次"}},
      {13, {"", "Defeat {0} {0:plural:boss|bosses}", "击败{0}个首领", "擊敗{0}個首領"}},
      {14, {"", "Level up heroes {0} {0:plural:time|times}", "升级英雄{0}次", "升級英雄{0}次"}},
      {15, {"", "Defeat {0} {0:plural:monster|monsters}", "击败{0}个怪物", "擊敗{0}個怪物"}},
      {16, {"", "Gain {0} player {0:plural:level|levels}", "提升{0}个玩家等级", "提升{0}個玩家等級"}},
      {17, {"", "Clear {0} {0:plural:chapter|chapters}", "通关{0}个章节", "通關{0}個章節"}},
      {18, {"", "Use {0} stamina", "消耗{0}体力", "消耗{0}體力"}},
      {19, {"", "Raise your best hero's level {0} {0:plural:time|times}", "最高英雄等级提升{0}次",
            "最高英雄等級提升{0}次"}},
      {20, {"", "Unlock {0} {0:plural:hero|heroes}", "解锁{0}个英雄", "解鎖{0}個英雄"}},
      {21, {"", "Watch {0} {0:plural:video|videos} for a gift", "观看{0}次视频领取礼物", "觀看{0}次視頻領取禮物"}},
  };
}

Table TaskTable(const char* name, const std::vector<TaskRow>& rows) {
  Table table{name, {"ID", "Type", "Goal", "Reward1", "Reward2"}, {}};
  for (const TaskRow& row : rows) {
    table.AddRow({static_cast<long long>(row.id), static_cast<long long>(row.type),
                  static_cast<long long>(row.goal), row.reward1, row.reward2});
  }
  return table;
}

}  // namespace

std::vector<Table> BuildTasks(Texts& texts) {
  std::vector<Table> tables;
  tables.push_back(TaskTable("DailyTask", DailyRows()));
  tables.push_back(TaskTable("ChallengeTask", ChallengeRows()));
  tables.push_back(TaskTable("PassTask", PassRows()));
  Table newbie{"NewbieTask", {"UnlockDay", "ID", "Type", "Goal", "Reward1", "Reward2"}, {}};
  for (const NewbieRow& row : NewbieRows()) {
    newbie.AddRow({static_cast<long long>(row.day), static_cast<long long>(row.task.id),
                   static_cast<long long>(row.task.type), static_cast<long long>(row.task.goal),
                   row.task.reward1, row.task.reward2});
  }
  tables.push_back(std::move(newbie));
  for (const KindText& kind : KindTexts()) {
    const std::string n = std::to_string(kind.type);
    texts.Add("UI_TASK_TYPE_TITLE_" + n, kind.title.en, kind.title.zh, kind.title.zht);
    texts.Add("BEGINTASK_TASKS_" + n, kind.title.en, kind.title.zh, kind.title.zht);
  }
  return tables;
}

}  // namespace DataGen
