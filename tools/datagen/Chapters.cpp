// The Chapter, Troop and Level tables: twenty chapters, every day's waves and multipliers.
//
// Index
//   1. Difficulty curve (multipliers by chapter and day)
//   2. Wave plan of a normal day and of a boss day
//   3. Goal rewards and chapter titles
//   4. Table building (troops are shared between days when their contents are equal)
//
// Balance rules (docs/balance.md explains them for designers)
// - Chapter 1 lasts 20 days, every later chapter 30; every tenth day is a boss day.
// - A wave's strength is a budget of base hit points, split over one or two monster kinds;
//   a kind with more hit points simply comes in smaller numbers, so new kinds change the
//   tactics, not the difficulty.
// - Every walking kind comes in its first chapter (the chapter's new kind leads every other
//   wave from day 2) and again in every later chapter (the second half of a chapter brings each
//   kind the rotation has missed).
// - Hit points rise 20 % of day 1 with every day and 10 % from chapter to chapter; castle
//   damage rises gently, so mistakes stay forgivable.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "tools/datagen/GameData.h"

namespace DataGen {
namespace {

// 1. Difficulty curve.
int TotalDays(int chapter) { return chapter == 1 ? 20 : 30; }
bool IsBossDay(int day) { return day % 10 == 0; }
double MulHp(int chapter, int day) {
  return 0.8 * std::pow(1.10, chapter - 1) * (1.0 + 0.2 * (day - 1));
}
double MulAttack(int chapter, int day) {
  return (1.0 + 0.04 * (chapter - 1)) * (1.0 + 0.01 * (day - 1));
}
double Round2(double value) { return std::round(value * 100.0) / 100.0; }

// 2. Wave plan.
struct Wave {
  std::map<int, int> monsters;  // monster id -> count
  std::string area;             // birth rows
  double birthTime;             // seconds over which the wave is released
};

struct DayPlan {
  std::vector<Wave> waves;
  std::vector<double> intervals;  // pause after each wave
};

// Slime-equivalents of a whole normal day (a slime has 40 base hit points): a smooth rise over
// the days of a chapter and from chapter to chapter; the waves share it equally.
double DayUnits(int chapter, int day) {
  return (6.0 + 0.75 * (day - 1)) * (1.0 + 0.04 * (chapter - 1));
}
int WaveCount(int chapter, int day) {
  return std::min(5, 2 + (day - 1) / 7 + (chapter >= 8 ? 1 : 0));
}

// The walking kinds of a chapter in the order they join.
std::vector<MonsterInfo> WalkersOf(int chapter) {
  std::vector<MonsterInfo> kinds;
  for (const MonsterInfo& m : MonsterRoster()) {
    if (!m.boss && m.firstChapter <= chapter) kinds.push_back(m);
  }
  return kinds;
}

std::vector<MonsterInfo> BossesOf(int chapter) {
  std::vector<MonsterInfo> kinds;
  for (const MonsterInfo& m : MonsterRoster()) {
    if (m.boss && m.firstChapter <= chapter) kinds.push_back(m);
  }
  return kinds;
}

// At least two of a kind fit into a share of `budget` hit points, so rounding stays small.
bool FitsTwice(const MonsterInfo& m, double budget) { return m.hp * 2 <= budget; }

// The kind at `index` among the kinds that fit twice into a share of `budget` hit points (the
// lightest kind that no other summons when none is).
const MonsterInfo& KindFor(const std::vector<MonsterInfo>& kinds, double budget, int index) {
  std::vector<const MonsterInfo*> fitting;
  const MonsterInfo* lightest = nullptr;
  for (const MonsterInfo& m : kinds) {
    if (FitsTwice(m, budget)) fitting.push_back(&m);
    if (!m.summoned && (!lightest || m.hp < lightest->hp)) lightest = &m;
  }
  if (fitting.empty()) return *lightest;
  return *fitting[static_cast<std::size_t>(index) % fitting.size()];
}

// The kinds a chapter's waves have sent so far, in the order its days are planned.
using SentKinds = std::set<int>;

// The first kind of the chapter that its waves have not sent yet, if any.
const MonsterInfo* OwedKind(const std::vector<MonsterInfo>& kinds, const SentKinds& sent) {
  for (const MonsterInfo& m : kinds) {
    if (!sent.count(m.id)) return &m;
  }
  return nullptr;
}

DayPlan NormalDay(int chapter, int day, SentKinds& sent) {
  const std::vector<MonsterInfo> kinds = WalkersOf(chapter);
  // The kind this chapter brings, if it brings one.
  const MonsterInfo* newest = kinds.back().firstChapter == chapter ? &kinds.back() : nullptr;
  DayPlan plan;
  const int waves = WaveCount(chapter, day);
  const double share = 40.0 * DayUnits(chapter, day) / waves;
  // What rounding to whole monsters gives or takes is carried into the next wave, so the day's
  // total stays close to its budget (a strong kind that comes alone leaves less for the rest).
  double carry = 0.0;
  for (int w = 0; w < waves; ++w) {
    const double budget = std::max(share * 0.5, share + carry);
    const double leftToday = share * (waves - w) + carry;  // for this wave and the later ones
    const MonsterInfo* lead = &KindFor(kinds, budget * 0.6, chapter * 3 + day + w);
    bool alone = day <= 2;
    // The newest kind of the chapter leads every other wave from day 2, so it is met early and
    // often; a kind too strong to come twice in its part of the wave comes on its own, as many
    // as the wave holds, or one of it while the day's budget still holds one.
    const MonsterInfo* owed = OwedKind(kinds, sent);
    if (newest && w % 2 == 0 && day > 1) {
      if (FitsTwice(*newest, budget * 0.6)) {
        lead = newest;
      } else if (newest->hp <= leftToday) {
        lead = newest;
        alone = true;
      }
    } else if (owed && day > TotalDays(chapter) / 2 && owed->hp <= budget) {
      // In the chapter's second half every older kind the rotation has missed so far comes once.
      lead = owed;
      alone = alone || !FitsTwice(*owed, budget * 0.6);
    }
    const MonsterInfo& second = KindFor(kinds, budget * 0.4, chapter + day * 2 + w * 5);
    Wave wave;
    if (alone || lead->id == second.id) {
      wave.monsters[lead->id] = std::max(1, static_cast<int>(std::lround(budget / lead->hp)));
    } else {
      wave.monsters[lead->id] =
          std::max(1, static_cast<int>(std::lround(budget * 0.6 / lead->hp)));
      wave.monsters[second.id] =
          std::max(1, static_cast<int>(std::lround(budget * 0.4 / second.hp)));
    }
    double sentHp = 0.0;
    for (const MonsterInfo& m : kinds) {
      if (auto it = wave.monsters.find(m.id); it != wave.monsters.end()) {
        sentHp += m.hp * it->second;
        sent.insert(m.id);
      }
    }
    carry = budget - sentHp;
    int count = 0;
    for (const auto& [id, c] : wave.monsters) count += c;
    wave.area = "1|3";
    wave.birthTime = Round2(0.7 * count);
    plan.waves.push_back(wave);
    plan.intervals.push_back(Round2(std::max(3.0, 6.0 - 0.1 * day)));
  }
  return plan;
}

DayPlan BossDay(int chapter, int day) {
  const std::vector<MonsterInfo> bosses = BossesOf(chapter);
  const bool finalDay = day == TotalDays(chapter);
  const int n = static_cast<int>(bosses.size());
  const MonsterInfo& boss = finalDay ? bosses.back() : bosses[(chapter + day / 10) % n];
  DayPlan plan;
  plan.waves.push_back({{{boss.id, 1}}, "1", 0.0});
  plan.intervals.push_back(25.0);
  // From chapter 10 the last day brings a second boss once the first has had its time.
  if (finalDay && chapter >= 10) {
    const MonsterInfo& other = bosses[(chapter + 1) % n];
    plan.waves.push_back({{{other.id, 1}}, "1", 0.0});
    plan.intervals.push_back(25.0);
  }
  return plan;
}

DayPlan PlanOf(int chapter, int day, SentKinds& sent) {
  return IsBossDay(day) ? BossDay(chapter, day) : NormalDay(chapter, day, sent);
}

// 3. Goal rewards: entries of reward type and amount joined by ",", a hero id third for the
//    pieces of one hero. Goal heroes are the next heroes to join the team.
std::string GoalReward(int chapter, int goal) {
  std::string cell;
  auto add = [&cell](const std::string& entry) {
    if (!cell.empty()) cell += '|';
    cell += entry;
  };
  auto n = [](int value) { return std::to_string(value); };
  if (goal == 1) {
    add("1," + n(200 + 50 * chapter));
    add("32," + n(5 + chapter));
  } else if (goal == 2) {
    add("1," + n(400 + 100 * chapter));
    add("2," + n(20 + 5 * chapter));
    if (chapter == 1) add("30,5,200005");  // the Boxer: enough pieces to summon him
  } else {
    add("1," + n(800 + 150 * chapter));
    add("2," + n(40 + 5 * chapter));
    add((chapter >= 8 ? "34," : "33,") + n(3 + chapter / 3));
    add("3,1");
    if (chapter >= 12) add("4,1");
    static const std::map<int, std::string> kGoalHeroes = {
        {2, "30,5,200006"}, {4, "30,5,200007"}, {6, "30,3,200009"},
        {9, "30,3,200010"}, {12, "30,3,200008"}};
    if (auto it = kGoalHeroes.find(chapter); it != kGoalHeroes.end()) add(it->second);
  }
  return cell;
}

void AddChapterTitles(Texts& texts) {
  struct Title {
    const char* en;
    const char* zh;
    const char* zht;
  };
  static const Title kTitles[kChapterCount] = {
      {"Green Meadow", "青青草原", "青青草原"},
      {"Whispering Woods", "低语森林", "低語森林"},
      {"Old Graveyard", "古老墓地", "古老墓地"},
      {"Wolf Hills", "群狼山丘", "群狼山丘"},
      {"Shaman Marsh", "萨满沼泽", "薩滿沼澤"},
      {"Orc Frontier", "兽人边境", "獸人邊境"},
      {"Haunted Manor", "幽灵庄园", "幽靈莊園"},
      {"Spider Caves", "蜘蛛洞窟", "蜘蛛洞窟"},
      {"Ember Canyon", "余烬峡谷", "餘燼峽谷"},
      {"Giants' Pass", "巨人隘口", "巨人隘口"},
      {"Frozen Lake", "冰封湖泊", "冰封湖泊"},
      {"Black Fortress", "黑色要塞", "黑色要塞"},
      {"Bone Fields", "白骨荒原", "白骨荒原"},
      {"Harpy Cliffs", "鹰身悬崖", "鷹身懸崖"},
      {"Desert of Kings", "王者沙漠", "王者沙漠"},
      {"Storm Coast", "风暴海岸", "風暴海岸"},
      {"Sunken Temple", "沉没神殿", "沉沒神殿"},
      {"Volcano Heart", "火山之心", "火山之心"},
      {"Gates of the Abyss", "深渊之门", "深淵之門"},
      {"Throne of Night", "永夜王座", "永夜王座"},
  };
  for (int c = 1; c <= kChapterCount; ++c) {
    const Title& title = kTitles[c - 1];
    const std::string n = std::to_string(c);
    texts.Add("UI_CHAPTER_TITLE_" + n, "Chapter " + n + ": " + title.en,
              "第" + n + "章 " + title.zh, "第" + n + "章 " + title.zht);
  }
}

std::string LevelKey(int chapter, int day) {
  return std::to_string(chapter) + "0" + (day < 10 ? "0" : "") + std::to_string(day);
}

}  // namespace

// 4. Tables.
ChapterTables BuildChapters(Texts& texts) {
  ChapterTables out{
      {"Chapter",
       {"ChapterID", "GoalDay1", "GoalDay2", "GoalDay3", "GoalReward1", "GoalReward2",
        "GoalReward3", "MaxExp"},
       {}},
      {"Troop", {"ID", "MonsterID", "MonsterCount", "Area", "BirthTime"}, {}},
      {"Level",
       {"LevelID", "Step", "Troop", "Intervals", "MulHp", "MulResistance", "MulAttack", "SumHp",
        "SumResistance", "SumAttack", "ExpResistance"},
       {}}};
  std::map<std::string, long long> troopIds;  // troop contents -> id
  long long nextTroopId = 400001;
  std::map<int, int> expOfMonster;
  for (const MonsterInfo& m : MonsterRoster()) expOfMonster[m.id] = m.exp;

  for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
    long long normalDayExp = 0;
    int normalDays = 0;
    SentKinds sent;
    for (int day = 1; day <= TotalDays(chapter); ++day) {
      const DayPlan plan = PlanOf(chapter, day, sent);
      std::vector<long long> troops;
      for (const Wave& wave : plan.waves) {
        std::vector<long long> ids, counts;
        for (const auto& [id, count] : wave.monsters) {
          ids.push_back(id);
          counts.push_back(count);
          if (!IsBossDay(day)) normalDayExp += static_cast<long long>(expOfMonster[id]) * count;
        }
        const std::string key =
            JoinInts(ids) + "/" + JoinInts(counts) + "/" + wave.area + "/" +
            DecimalText(wave.birthTime);
        auto [it, added] = troopIds.emplace(key, nextTroopId);
        if (added) {
          out.troops.AddRow({nextTroopId, JoinInts(ids), JoinInts(counts), wave.area,
                             Decimal{wave.birthTime}});
          ++nextTroopId;
        }
        troops.push_back(it->second);
      }
      if (!IsBossDay(day)) ++normalDays;
      const double mulHp = Round2(MulHp(chapter, day));
      const double mulAttack = Round2(MulAttack(chapter, day));
      out.levels.AddRow({LevelKey(chapter, day), 6LL, JoinInts(troops),
                         JoinDecimals(plan.intervals), Decimal{mulHp}, Decimal{1.0},
                         Decimal{mulAttack}, Decimal{Round2(mulHp * 0.8)}, Decimal{1.0},
                         Decimal{mulAttack}, Decimal{1.0}});
    }
    // The experience bar fills about 1.25 times on an average normal day of the chapter.
    const double averageExp = static_cast<double>(normalDayExp) / normalDays;
    const long long maxExp = std::max(30LL, std::llround(averageExp * 0.8 / 10.0) * 10);
    const bool threeGoals = chapter > 1;
    out.chapters.AddRow({static_cast<long long>(chapter), 10LL, 20LL,
                         threeGoals ? 30LL : 0LL, GoalReward(chapter, 1),
                         GoalReward(chapter, 2),
                         threeGoals ? GoalReward(chapter, 3) : std::string(), maxExp});
  }
  AddChapterTitles(texts);
  return out;
}

std::vector<Table> BuildAllTables(Texts& texts) {
  ChapterTables chapters = BuildChapters(texts);
  std::vector<Table> tables = {
      BuildItems(texts),          BuildRewardBoxes(texts), std::move(chapters.chapters),
      BuildSkills(texts),         BuildHeroes(texts),      BuildMonsters(texts),
      std::move(chapters.troops), std::move(chapters.levels)};
  for (Table& table : BuildTasks(texts)) tables.push_back(std::move(table));
  for (Table& table : BuildPass(texts)) tables.push_back(std::move(table));
  return tables;
}

}  // namespace DataGen
