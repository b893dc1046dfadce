// The Hero table: ten heroes with their attack by collection level, timing and unlock goal.
//
// Balance rules
// - Attack grows 15 % per collection level (level 15 is about 7 times level 1), rounded.
// - Damage per second at level 1 is about 10 for a single-target hero; heroes that hit many
//   monsters at once (spinners, clouds, bombs) carry less attack per hit.
// - Common heroes start at level 1, UnCommon at 3 and Rare at 5, so a newly summoned hero is
//   useful at once without outclassing the starting four.
// - The first four are the default battle heroes and are Common, so the Common pool of random
//   hero pieces is never empty.
#include <cmath>

#include "tools/datagen/GameData.h"

namespace DataGen {

int HeroPassiveSkillId(int heroId);

namespace {

constexpr int kCommon = 1, kUnCommon = 2, kRare = 3;
enum Attribute { kPhysics = 1, kWater = 2, kFire = 3, kEarth = 4, kPoison = 5, kDark = 6 };
// Attack range kinds shown by the hero screens: 1 column, 2 close, 3 row, 4 whole board.
enum Range { kColumn = 1, kClose = 2, kRow = 3, kBoard = 4 };

struct Hero {
  int id;
  int rarity;
  int attribute;
  int baseAttack;     // level 1
  double intervals;   // seconds between attacks
  double aniTime;     // weapon speed, unit per weapon kind
  double cooling;     // rest after a burst (0: no bursts)
  int coolingCount;   // shots per burst
  int unlockGoal;     // completed chapters; below 1: only through hero pieces
  int range;
  Text name;
  Text intro;
  Text element;
};

std::vector<Hero> Heroes() {
  return {
      {200001, kCommon, kPhysics, 10, 1.0, 8.0, 0.0, 0, 0, kColumn,
       {"", "Archer", "弓箭手", "弓箭手"},
       {"", "A steady shot who covers a whole column, above and below.",
        "沉稳的射手，守住整列的上下两端。", "沉穩的射手，守住整列的上下兩端。"},
       {"", "Marksman", "射手", "射手"}},
      {200002, kCommon, kEarth, 12, 1.4, 0.6, 0.0, 0, 0, kClose,
       {"", "Bull Warrior", "牛头战士", "牛頭戰士"},
       {"", "Spins his great axe through every monster that comes close.",
        "挥舞巨斧旋转横扫，靠近的怪物无一幸免。", "揮舞巨斧旋轉橫掃，靠近的怪物無一倖免。"},
       {"", "Brawler", "斗士", "鬥士"}},
      {200003, kCommon, kPoison, 7, 1.2, 0.0, 0.0, 0, 0, kClose,
       {"", "Mummy", "木乃伊", "木乃伊"},
       {"", "Breathes a poison cloud that corrodes the monsters in front of it.",
        "喷出毒雾，腐蚀面前的怪物。", "噴出毒霧，腐蝕面前的怪物。"},
       {"", "Undead", "亡灵", "亡靈"}},
      {200004, kCommon, kFire, 11, 1.1, 7.0, 0.0, 0, 0, kColumn,
       {"", "Pharaoh", "法老", "法老"},
       {"", "Hurls burning clods along the column and slows what they hit.",
        "沿本列投掷燃烧的土块，命中的怪物会减速。", "沿本列投擲燃燒的土塊，命中的怪物會減速。"},
       {"", "Royal", "王者", "王者"}},
      {200005, kUnCommon, kPhysics, 13, 0.9, 6.0, 0.0, 0, 2, kClose,
       {"", "Boxer", "拳击手", "拳擊手"},
       {"", "Fast fists for anything in front; trains to punch air waves up the board.",
        "出拳迅猛，专打面前的敌人；修炼后能打出飞向前方的气浪。",
        "出拳迅猛，專打面前的敵人；修煉後能打出飛向前方的氣浪。"},
       {"", "Fighter", "格斗家", "格鬥家"}},
      {200006, kUnCommon, kFire, 11, 1.5, 0.25, 0.0, 0, 3, kClose,
       {"", "Bomb Man", "炸弹人", "炸彈人"},
       {"", "Lobs bombs at nearby monsters; the blast shakes the whole cell.",
        "向附近的怪物投掷炸弹，爆炸波及整个格子。", "向附近的怪物投擲炸彈，爆炸波及整個格子。"},
       {"", "Demolisher", "爆破手", "爆破手"}},
      {200007, kUnCommon, kWater, 9, 0.6, 0.1, 2.0, 3, 5, kColumn,
       {"", "Murloc", "鱼人", "魚人"},
       {"", "Spits bursts of icy blisters up the column, chilling every monster they touch.",
        "向本列连续吐出冰冷水泡，沿途的怪物都会被冻得减速。",
        "向本列連續吐出冰冷水泡，沿途的怪物都會被凍得減速。"},
       {"", "Tidecaller", "唤潮者", "喚潮者"}},
      {200008, kRare, kDark, 15, 1.2, 0.6, 0.0, 0, 0, kClose,
       {"", "Bat Lord", "蝙蝠领主", "蝙蝠領主"},
       {"", "A cloud of bats circles him and leaves bleeding wounds.",
        "蝙蝠群环绕身旁，留下流血的伤口。", "蝙蝠群環繞身旁，留下流血的傷口。"},
       {"", "Night stalker", "暗夜猎手", "暗夜獵手"}},
      {200009, kRare, kDark, 14, 0.8, 8.0, 0.0, 0, 7, kRow,
       {"", "Ninja", "忍者", "忍者"},
       {"", "Throws darts along the row toward the nearest monster.",
        "沿本行向最近的怪物投掷飞镖。", "沿本行向最近的怪物投擲飛鏢。"},
       {"", "Shadow", "影忍", "影忍"}},
      {200010, kRare, kEarth, 14, 1.0, 3.0, 0.0, 0, 10, kBoard,
       {"", "Death Rock", "死亡摇滚", "死亡搖滾"},
       {"", "Plays notes that roam the whole board and set monsters ablaze.",
        "奏出在整个战场游荡的音符，点燃遇到的怪物。", "奏出在整個戰場遊蕩的音符，點燃遇到的怪物。"},
       {"", "Rocker", "摇滚乐手", "搖滾樂手"}},
  };
}

std::string AttackList(int baseAttack) {
  std::vector<long long> values;
  for (int level = 1; level <= 15; ++level) {
    values.push_back(std::llround(baseAttack * std::pow(1.15, level - 1)));
  }
  return JoinInts(values);
}

void AddSharedHeroTexts(Texts& texts) {
  texts.Add("UI_HERO_ATTRIBUTE_Physics", "Physical", "物理", "物理");
  texts.Add("UI_HERO_ATTRIBUTE_Water", "Water", "水", "水");
  texts.Add("UI_HERO_ATTRIBUTE_Fire", "Fire", "火", "火");
  texts.Add("UI_HERO_ATTRIBUTE_Earth", "Earth", "土", "土");
  texts.Add("UI_HERO_ATTRIBUTE_Poison", "Poison", "毒", "毒");
  texts.Add("UI_HERO_ATTRIBUTE_Dark", "Dark", "暗", "暗");
  texts.Add("UI_HERO_ATTACK_RANGE_1", "Its column", "所在列", "所在列");
  texts.Add("UI_HERO_ATTACK_RANGE_2", "Close range", "近身范围", "近身範圍");
  texts.Add("UI_HERO_ATTACK_RANGE_3", "Its row", "所在行", "所在行");
  texts.Add("UI_HERO_ATTACK_RANGE_4", "Whole board", "全场", "全場");
}

}  // namespace

Table BuildHeroes(Texts& texts) {
  Table table{"Hero",
              {"HeroID", "Skills", "Attributes", "Rarity", "Attack", "Intervals", "AniTime",
               "Cooling", "CoolingCount", "PassiveSkill", "UnlockGoal", "AttackRange"},
              {}};
  for (const Hero& hero : Heroes()) {
    std::vector<long long> skills;
    const int first = HeroFirstSkillId(hero.id);
    for (int slot = 0; slot < 7; ++slot) skills.push_back(first + slot);
    table.AddRow({static_cast<long long>(hero.id), JoinInts(skills),
                  static_cast<long long>(hero.attribute), static_cast<long long>(hero.rarity),
                  AttackList(hero.baseAttack), Decimal{hero.intervals}, Decimal{hero.aniTime},
                  Decimal{hero.cooling}, static_cast<long long>(hero.coolingCount),
                  static_cast<long long>(HeroPassiveSkillId(hero.id)),
                  static_cast<long long>(hero.unlockGoal), static_cast<long long>(hero.range)});
    const std::string id = std::to_string(hero.id);
    texts.Add("UI_HERO_NAME_" + id, hero.name.en, hero.name.zh, hero.name.zht);
    texts.Add("UI_HERO_INTRO_" + id, hero.intro.en, hero.intro.zh, hero.intro.zht);
    texts.Add("UI_HERO_BASE_ELEMENTS__" + id, hero.element.en, hero.element.zh,
              hero.element.zht);
  }
  AddSharedHeroTexts(texts);
  return table;
}

}  // namespace DataGen
