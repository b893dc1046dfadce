// Common skills of the battle offers (types 1 to 17), ids 100029-100091 and 100120.
//
// Index
//   1. Balance rules
//   2. Skills that serve every battle
//   3. Skills tied to one hero (types 2 and 12, one row per hero and rarity)
//   4. Texts of the types
//
// Pools: Common 1 (hero offers), Box 3 (boxes made on the board), Boss 4 (after a boss day).
// Every rarity of the boss pool holds skills, so a boss offer never draws an empty slot.
#include "tools/datagen/GameData.h"

namespace DataGen {
namespace {

// 1. Weights: ordinary skills are offered most, epic ones least. Skills that change the
//    board's rules are taken once; healing and steps may be taken again and again.
constexpr int kOrdinary = 1, kRare = 2, kEpic = 3;
int PriorityOf(int rarity) { return rarity == kOrdinary ? 100 : rarity == kRare ? 70 : 40; }

struct CommonSkill {
  int id;
  int type;
  int rarity;
  int maxLevel;  // 0: no limit
  std::string pools;
  std::vector<double> params;
  std::string appear = "-1";  // "2#5": after day 5; "1#1": from chapter 2; "3": best boxes only
};

// 2. Skills for every battle. Numbers are sized against the castle (1000 hit points), the
//    10 starting steps and the 6 steps of each day.
std::vector<CommonSkill> GeneralSkills() {
  return {
      {100029, 1, kOrdinary, 0, "1|3|4", {3.0}},    // steps now
      {100030, 1, kRare, 0, "1|3|4", {5.0}},
      {100031, 1, kEpic, 0, "1|3", {8.0}},
      {100032, 3, kOrdinary, 5, "1|3|4", {0.08}},   // attack of all heroes
      {100033, 3, kRare, 4, "1|3|4", {0.15}},
      {100034, 3, kEpic, 3, "1|3|4", {0.25}},
      {100035, 4, kOrdinary, 5, "1|3|4", {0.06}},   // attack speed of all heroes
      {100036, 4, kRare, 4, "1|3|4", {0.12}},
      {100037, 4, kEpic, 3, "1|3|4", {0.2}},
      {100038, 5, kOrdinary, 3, "1|3", {0.1}},      // experience per kill
      {100039, 5, kRare, 3, "1|3", {0.2}},
      {100040, 6, kRare, 3, "1", {1.0}},            // one more board row (box version: 100120)
      {100041, 7, kRare, 3, "1|4", {2.0}, "2#9"},   // heroes kept after a boss day
      {100042, 7, kEpic, 2, "1|4", {4.0}, "2#9"},
      {100043, 8, kOrdinary, 3, "1|3", {0.08}},     // slower monsters
      {100044, 8, kRare, 3, "1|3|4", {0.15}},
      {100045, 9, kOrdinary, 0, "1|3|4", {150.0}},  // heal the castle
      {100046, 9, kRare, 0, "1|3|4", {300.0}},
      {100047, 9, kEpic, 0, "1|3|4", {600.0}},
      {100048, 10, kRare, 3, "1|3|4", {200.0}, "2#3"},  // castle maximum
      {100049, 10, kEpic, 3, "1|4", {400.0}, "2#3"},
      {100050, 11, kOrdinary, 0, "1|3", {2.0}},     // random heroes gain a level
      {100051, 11, kRare, 0, "1|3", {4.0}},
      {100052, 11, kEpic, 0, "1|3|4", {7.0}},
      {100053, 13, kEpic, 1, "3|4", {}, "1#1|3"},   // diagonal moves, from chapter 2
      {100054, 14, kRare, 1, "1|3", {}, "3"},       // five in a row leaves a coin
      {100055, 15, kEpic, 1, "3|4", {}, "3"},       // five in a row: middle hero +2 levels
      {100056, 16, kRare, 3, "1|3|4", {1.0}},       // more steps every day
      {100057, 16, kEpic, 2, "1|4", {2.0}},
      {100058, 17, kOrdinary, 3, "1|3", {50.0}},    // healing after a day without damage
      {100059, 17, kRare, 3, "1|3|4", {100.0}},
      {100120, 6, kRare, 3, "3", {1.0}},            // box version: the row is added quietly
  };
}

// 3. One attack bonus per hero and rarity (type 2) and one level-up of a hero's level-1
//    blocks (type 12). P0 is the hero id. Ids 100060-100089.
std::vector<CommonSkill> HeroBoundSkills() {
  std::vector<CommonSkill> rows;
  int id = 100060;
  for (int hero = kFirstHeroId; hero < kFirstHeroId + kHeroCount; ++hero) {
    rows.push_back({id++, 2, kOrdinary, 5, "1|3", {static_cast<double>(hero), 0.08}});
    rows.push_back({id++, 2, kRare, 3, "1|3", {static_cast<double>(hero), 0.15}});
    rows.push_back({id++, 12, kRare, 0, "1|3", {static_cast<double>(hero)}});
  }
  return rows;
}

// 4. One text per type. Arguments: type 2 [hero name, percent]; 3, 4, 5, 8 [percent];
//    12 [element, hero name]; 13-15 none; the others [amount]. The pause list passes an
//    empty amount for type 1, so its text reads well without the number.
void AddTypeTexts(Texts& texts) {
  const std::string k = "UI_COMMON_SKILL_INTRO_TYPE_";
  texts.Add(k + "1", "Extra steps: {0}", "额外步数：{0}", "額外步數：{0}");
  texts.Add(k + "2", "{0} attack +{1}%", "{0}攻击力+{1}%", "{0}攻擊力+{1}%");
  texts.Add(k + "3", "All heroes: attack +{0}%", "全体英雄攻击力+{0}%", "全體英雄攻擊力+{0}%");
  texts.Add(k + "4", "All heroes: attack speed +{0}%", "全体英雄攻击速度+{0}%",
            "全體英雄攻擊速度+{0}%");
  texts.Add(k + "5", "Experience from defeated monsters +{0}%", "击败怪物获得的经验+{0}%",
            "擊敗怪物獲得的經驗+{0}%");
  texts.Add(k + "6", "The board grows by {0} {0:plural:row|rows}", "棋盘增加{0}行", "棋盤增加{0}行");
  texts.Add(k + "7", "After a boss day, {0} more {0:plural:hero stays|heroes stay} on the board",
            "首领日结束后，额外保留{0}名英雄", "首領日結束後，額外保留{0}名英雄");
  texts.Add(k + "8", "All monsters move {0}% slower", "所有怪物移动速度降低{0}%",
            "所有怪物移動速度降低{0}%");
  texts.Add(k + "9", "Repair the castle: +{0} health", "修复城堡：生命+{0}",
            "修復城堡：生命+{0}");
  texts.Add(k + "10", "Castle maximum health +{0}", "城堡生命上限+{0}", "城堡生命上限+{0}");
  texts.Add(k + "11", "{0} random heroes on the board gain one level",
            "随机{0}名场上英雄提升1级", "隨機{0}名場上英雄提升1級");
  texts.Add(k + "12", "{1} ({0}): every level-1 {1} gains one level",
            "{1}（{0}）：所有1级{1}提升1级", "{1}（{0}）：所有1級{1}提升1級");
  texts.Add(k + "13", "Diagonal moves are allowed", "可以斜向移动方块", "可以斜向移動方塊");
  texts.Add(k + "14", "Five in a row also leaves a coin", "五连消除时额外留下一枚金币",
            "五連消除時額外留下一枚金幣");
  texts.Add(k + "15", "Five in a row raises the middle hero by two levels",
            "五连消除时中间的英雄提升2级", "五連消除時中間的英雄提升2級");
  texts.Add(k + "16", "+{0} {0:plural:step|steps} at the start of every day", "每天开始时步数+{0}",
            "每天開始時步數+{0}");
  texts.Add(k + "17", "After a day without damage, the castle recovers {0} health",
            "当天城堡未受伤害时，恢复{0}点生命", "當天城堡未受傷害時，恢復{0}點生命");
}

void AddRow(Table& skills, const CommonSkill& skill) {
  skills.AddRow({static_cast<long long>(skill.id), static_cast<long long>(skill.rarity),
                 static_cast<long long>(skill.type),
                 static_cast<long long>(PriorityOf(skill.rarity)), std::string("-1"),
                 skill.pools, static_cast<long long>(skill.maxLevel),
                 JoinDecimals(skill.params), std::string(), -1LL, skill.appear});
}

}  // namespace

void AddCommonSkillRows(Table& skills, Texts& texts) {
  for (const CommonSkill& skill : GeneralSkills()) AddRow(skills, skill);
  for (const CommonSkill& skill : HeroBoundSkills()) AddRow(skills, skill);
  AddTypeTexts(texts);
}

Table BuildSkills(Texts& texts) {
  Table skills{"Skill",
               {"SkillID", "Rarity", "Type", "Priority", "PreActiveSkillID", "Pool", "MaxLevel",
                "Param", "Ancillary", "Accumulate", "AppearCondition"},
               {}};
  AddHeroSkillRows(skills, texts);
  AddCommonSkillRows(skills, texts);
  return skills;
}

}  // namespace DataGen
