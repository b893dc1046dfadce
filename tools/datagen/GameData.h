// The authored game data: every table of the "Data" resource and the texts its rows reach.
// Each Build* function lives in the file named after its tables and adds the texts its rows
// need, so that a row and its words are edited together.
#pragma once

#include <string>
#include <vector>

#include "tools/datagen/Table.h"

namespace DataGen {

// One text key in the three languages the game ships.
struct Text {
  std::string key;
  std::string en;
  std::string zh;
  std::string zht;
};

struct Texts {
  std::vector<Text> entries;
  void Add(std::string key, std::string en, std::string zh, std::string zht) {
    entries.push_back({std::move(key), std::move(en), std::move(zh), std::move(zht)});
  }
};

// Ids shared by several tables.
inline constexpr int kFirstHeroId = 200001;
inline constexpr int kHeroCount = 10;
inline constexpr int kChapterCount = 20;

// Skill ids: seven consecutive ids per hero, in the order of its skill hooks.
int HeroFirstSkillId(int heroId);

Table BuildItems(Texts& texts);
Table BuildRewardBoxes(Texts& texts);
Table BuildHeroes(Texts& texts);
// Hero skill rows, hero passive rows and the common skills of the battle offers.
Table BuildSkills(Texts& texts);
Table BuildMonsters(Texts& texts);
// Chapters, their troops and their day rows; the three tables share one wave plan.
struct ChapterTables {
  Table chapters;
  Table troops;
  Table levels;
};
ChapterTables BuildChapters(Texts& texts);
// DailyTask, ChallengeTask, PassTask and NewbieTask, with the titles of the task kinds.
std::vector<Table> BuildTasks(Texts& texts);
// CommonPass (the season pass themes) and GrowthFund.
std::vector<Table> BuildPass(Texts& texts);

// Appends the hero skill rows and passive rows (HeroSkills.cpp) and the common skill rows
// (CommonSkills.cpp) to the Skill table.
void AddHeroSkillRows(Table& skills, Texts& texts);
void AddCommonSkillRows(Table& skills, Texts& texts);

// What the wave plan needs to know of a monster row.
struct MonsterInfo {
  int id;
  int firstChapter;  // the first chapter whose waves send it
  bool boss;
  bool summoned;     // others call it too: it takes its turn in the waves but never stands in
                     // for a kind too strong to fit
  int hp;
  int exp;
};
std::vector<MonsterInfo> MonsterRoster();

std::vector<Table> BuildAllTables(Texts& texts);

}  // namespace DataGen
