// The Monster table: sixteen monsters and four bosses.
//
// Balance rules
// - Hit points and castle damage here are the base values of day 1 of chapter 1; the Level
//   rows multiply them by day and chapter (Chapters.cpp).
// - MoveSpeed is seconds per cell: 2 s is a normal walker, 1.2 s a fast flyer, 3 s a tank.
// - Resistances divide the damage of one attribute ("4#1.5": earth hits deal 2/3); values
//   below 1 are weaknesses. Each monster resists at most two attributes and is weak to one,
//   so every team of four has an answer.
// - Every monster comes in the waves from its first chapter on, also those that others
//   summon (the egg sac's spiderlings swarm on their own from the chapter after it).
// - A normal monster that reaches the castle costs 2-12 % of its 1000 hit points; a boss
//   costs 40-60 %, so a boss must be stopped.
#include "tools/datagen/GameData.h"

namespace DataGen {
namespace {

// Written as plain numbers into BirthArea, so the values are part of the table's data. Front is 1
// here but 2 in Path, and both fields are int, so the compiler accepts a constant of the wrong
// enum.
enum Birth { kFront = 1, kSides = 2 };
// The rows born at the sides (Bat, FireImp, Harpy) all take kSidesPath. kFrontBack is used by the
// Ghost alone, whose tip describes a drift back before the dive.
enum Path { kSidesPath = 1, kFrontPath = 2, kFrontBack = 3 };

// Rows are filled by position, so the member order here is the order of values in every row. The
// tip comes last, which is why each row spells out the "-1" defaults before it. The four members
// from resistance to summonerArea share one type, so swapped values still compile.
struct Monster {
  // Gives the MonID, HP and Exp columns and is also what MonsterRoster hands out; its other values
  // do not reach the Monster table.
  MonsterInfo info;
  // With the castle's 1000 hit points, the Slime's 25 costs 2.5 % and the Slime King's 400 costs
  // 40 %, before the multipliers of the Level rows.
  int attack;
  // Larger is slower: a Spiderling at 1.0 crosses four cells while the Slime King at 4.0 crosses
  // one.
  double moveSpeed;
  int birth;
  int path;
  const char* src;
  // Pairs of attribute and divisor joined by "|", with the attribute numbers of the Hero table.
  // For the Goblin's "1#1.3|3#0.8", a physical hit of 13 deals 10 and a fire hit of 8 also deals
  // 10. "-1" stands for no pairs.
  std::string resistance = "-1";
  // Entries are joined by "|" and the parts of one entry by "#", so "1|3#16.0" holds two entries.
  // Entry 1 stands in exactly the rows whose tips promise immunity to stuns or control; change the
  // tip together with it.
  std::string passive = "-1";
  // One record, not a list: here "|" separates fields. The second field is the MonID of the
  // summoned monster and must match a row below; in the EggSac's "2|301010|0.0|3|0.6" the fourth
  // is the count, three Spiderlings. The id sits inside text, so renumbering a monster means
  // editing it here by hand.
  std::string summoner = "-1";
  // Stays "-1" for rows without a summoner, and also for the Shaman, whose slimes come from where
  // it appeared.
  std::string summonerArea = "-1";
  Text tip;
};

// Builds the list anew on each call. The roster and the table both start from it, so they hold the
// same monsters in the same order. Many tips restate a row's resistances, speed or summons in
// words, so they have to change with the numbers.
std::vector<Monster> Monsters() {
  // The second value is the first chapter: 8 for the EggSac and 9 for the Spiderling, one chapter
  // later. Of the two flags, the first is set for the four 3020xx bosses and the second for the
  // Spiderling alone.
  return {
      {{301001, 1, false, false, 40, 4}, 25, 2.2, kFront, kFrontPath, "Slime", "-1", "-1", "-1",
       "-1",
       {"", "Slime: slow and soft. A good first target.", "史莱姆：又慢又软，最适合练手。",
        "史萊姆：又慢又軟，最適合練手。"}},
      {{301002, 1, false, false, 55, 5}, 35, 1.9, kFront, kFrontPath, "Goblin", "1#1.3|3#0.8",
       "-1", "-1", "-1",
       {"", "Goblin: wears scrap armour against blades, but fears fire.",
        "哥布林：破铁甲能挡刀剑，却怕火。", "哥布林：破鐵甲能擋刀劍，卻怕火。"}},
      {{301003, 2, false, false, 30, 4}, 25, 1.2, kSides, kSidesPath, "Bat", "4#1.5|3#0.8", "-1",
       "-1", "-1",
       {"", "Bat: zigzags in from the sides. Earth attacks rarely reach it.",
        "蝙蝠：从两侧曲折飞来，土属性攻击很难打中它。",
        "蝙蝠：從兩側曲折飛來，土屬性攻擊很難打中牠。"}},
      {{301004, 3, false, false, 70, 6}, 45, 2.0, kFront, kFrontPath, "Skeleton", "5#2.0|1#0.8",
       "-1", "-1", "-1",
       {"", "Skeleton: poison means nothing to bones; smash them instead.",
        "骷髅：毒对白骨无效，直接打碎它吧。", "骷髏：毒對白骨無效，直接打碎它吧。"}},
      {{301005, 4, false, false, 55, 6}, 40, 1.3, kFront, kFrontPath, "Wolf", "2#1.3", "2#0.5",
       "-1", "-1",
       {"", "Wolf: once hurt, it runs much faster. Finish it quickly.",
        "恶狼：受伤后会加速狂奔，要速战速决。", "惡狼：受傷後會加速狂奔，要速戰速決。"}},
      {{301006, 5, false, false, 90, 8}, 40, 2.6, kFront, kFrontPath, "Shaman", "6#1.5|2#0.8",
       "-1", "3|301001|8.0|2|1.0", "-1",
       {"", "Shaman: keeps calling slimes from where it appeared. Stop it early.",
        "萨满：不断在出现的地方召唤史莱姆，尽早击败它。",
        "薩滿：不斷在出現的地方召喚史萊姆，盡早擊敗牠。"}},
      {{301007, 6, false, false, 120, 9}, 60, 2.4, kFront, kFrontPath, "Orc", "1#1.3|4#1.2",
       "-1", "-1", "-1",
       {"", "Orc: thick-skinned and hard-hitting. Magic works better than steel.",
        "兽人：皮糙肉厚，攻击凶猛。法术比刀剑更有效。",
        "獸人：皮糙肉厚，攻擊兇猛。法術比刀劍更有效。"}},
      {{301008, 7, false, false, 60, 7}, 40, 1.8, kFront, kFrontBack, "Ghost",
       "1#2.0|6#1.5|3#0.7", "1", "-1", "-1",
       {"", "Ghost: drifts back before it dives, ignores slows and stuns, and burns easily.",
        "幽灵：会先后退再俯冲，无视减速和眩晕，但很怕火。",
        "幽靈：會先後退再俯衝，無視減速和暈眩，但很怕火。"}},
      {{301009, 8, false, false, 80, 6}, 20, 2.8, kFront, kFrontPath, "EggSac", "3#0.7", "-1",
       "2|301010|0.0|3|0.6", "2|0#0",
       {"", "Egg sac: bursts into three spiderlings when destroyed.",
        "虫卵：被打破时会孵出三只小蜘蛛。", "蟲卵：被打破時會孵出三隻小蜘蛛。"}},
      {{301010, 9, false, true, 20, 2}, 15, 1.0, kFront, kFrontPath, "Spiderling", "-1", "-1",
       "-1", "-1",
       {"", "Spiderling: tiny and quick.", "小蜘蛛：个头小，跑得快。",
        "小蜘蛛：個頭小，跑得快。"}},
      {{301011, 9, false, false, 60, 6}, 40, 1.5, kSides, kSidesPath, "FireImp",
       "3#2.0|2#0.7", "-1", "-1", "-1",
       {"", "Fire imp: made of flame. Fire feeds it; water puts it out.",
        "火焰小鬼：由火焰构成，火攻无效，水能将它浇灭。",
        "火焰小鬼：由火焰構成，火攻無效，水能將牠澆滅。"}},
      {{301012, 10, false, false, 260, 14}, 100, 3.2, kFront, kFrontPath, "Golem",
       "1#1.5|4#1.5|2#0.75", "1", "-1", "-1",
       {"", "Golem: a walking wall that no stun can stop. Water wears it down.",
        "石像魔：行走的石墙，眩晕对它无效。用水慢慢侵蚀它。",
        "石像魔：行走的石牆，暈眩對牠無效。用水慢慢侵蝕牠。"}},
      {{301013, 11, false, false, 180, 11}, 70, 2.6, kFront, kFrontPath, "IceTroll",
       "2#2.0|3#0.7", "-1", "-1", "-1",
       {"", "Ice troll: shrugs off water and cold, but fire melts it.",
        "冰霜巨魔：不惧水和寒冷，却会被火融化。", "冰霜巨魔：不懼水和寒冷，卻會被火融化。"}},
      {{301014, 12, false, false, 200, 12}, 80, 2.2, kFront, kFrontPath, "DarkKnight",
       "6#2.0|1#1.3|5#0.8", "2#0.3", "-1", "-1",
       {"", "Dark knight: charges harder when wounded. Poison seeps through its armour.",
        "黑暗骑士：受伤后冲锋更猛。毒能渗透它的铠甲。",
        "黑暗騎士：受傷後衝鋒更猛。毒能滲透牠的鎧甲。"}},
      {{301015, 13, false, false, 110, 9}, 50, 2.4, kFront, kFrontPath, "Necromancer",
       "6#1.5|5#1.5|1#0.8", "-1", "1|301001|6.0|2|1.0", "2|0#0",
       {"", "Necromancer: raises slimes around itself as it walks.",
        "死灵法师：一边前进一边在身边召唤史莱姆。", "死靈法師：一邊前進一邊在身邊召喚史萊姆。"}},
      {{301016, 14, false, false, 90, 8}, 60, 1.1, kSides, kSidesPath, "Harpy", "4#1.5|2#0.8",
       "2#0.3", "-1", "-1",
       {"", "Harpy: the fastest flyer; it speeds up further once hit.",
        "鹰身女妖：飞得最快，受伤后还会加速。", "鷹身女妖：飛得最快，受傷後還會加速。"}},
      {{302001, 1, true, false, 1500, 0}, 400, 4.0, kFront, kFrontPath, "SlimeKing", "-1",
       "5#14.0", "1|301001|10.0|3|1.5", "2|0#0",
       {"", "Slime King: traps a hero now and then and keeps splitting off slimes.",
        "史莱姆王：不时困住一名英雄，还会不断分裂出史莱姆。",
        "史萊姆王：不時困住一名英雄，還會不斷分裂出史萊姆。"}},
      {{302002, 3, true, false, 2200, 0}, 450, 4.2, kFront, kFrontPath, "BoneDragon",
       "5#1.5|1#1.2", "1|3#16.0", "-1", "-1",
       {"", "Bone Dragon: cannot be slowed or stunned, and breathes away a hero every few "
            "seconds.",
        "骨龙：不受减速和眩晕影响，每隔一段时间就会吹走一名英雄。",
        "骨龍：不受減速和暈眩影響，每隔一段時間就會吹走一名英雄。"}},
      {{302003, 5, true, false, 2000, 0}, 450, 3.8, kFront, kFrontPath, "StormWitch",
       "2#1.5|4#0.8", "4#10.0#0.3#4.0", "4|301011|0.0|4|2.0", "1|1#3",
       {"", "Storm Witch: her storms slow every hero's attacks, and imps flee her body when "
            "she falls.",
        "风暴女巫：她的风暴会减慢所有英雄的攻击，倒下时身上会逃出火焰小鬼。",
        "風暴女巫：她的風暴會減慢所有英雄的攻擊，倒下時身上會逃出火焰小鬼。"}},
      {{302004, 10, true, false, 2600, 0}, 550, 4.0, kFront, kFrontPath, "AbyssLord",
       "6#2.0|3#1.2|2#0.8", "1|5#14.0|4#12.0#0.3#4.0", "1|301014|14.0|1|0.0", "2|0#0",
       {"", "Abyss Lord: immune to control, traps heroes, slows the whole team and calls dark "
            "knights.",
        "深渊领主：免疫控制，会困住英雄、减慢全队攻击，并召唤黑暗骑士。",
        "深淵領主：免疫控制，會困住英雄、減慢全隊攻擊，並召喚黑暗騎士。"}},
  };
}

}  // namespace

// Lets other generator code use the monsters without the private Monster type. Bosses and the
// Spiderling are included, so a caller that wants ordinary monsters has to filter.
std::vector<MonsterInfo> MonsterRoster() {
  std::vector<MonsterInfo> roster;
  // Copies each info, because the list from Monsters() is gone once the loop ends.
  for (const Monster& monster : Monsters()) roster.push_back(monster.info);
  return roster;
}

Table BuildMonsters(Texts& texts) {
  // Cells carry no names, so AddRow below must pass its twelve values in exactly this order;
  // neither AddRow nor WriteTables compares the counts.
  Table table{"Monster",
              {"MonID", "HP", "Attack", "Exp", "MoveSpeed", "BirthArea", "MovePath", "Src",
               "Resistance", "PassiveSkill", "Summoner", "SummonerArea"},
              {}};
  for (const Monster& m : Monsters()) {
    // The Slime's row comes out as 301001, 40, 25, 4, 2.2, 1, 2, "Slime" and four times "-1".
    // Wrapping the speed in Decimal keeps the point even for 2.0.
    table.AddRow({static_cast<long long>(m.info.id), static_cast<long long>(m.info.hp),
                  static_cast<long long>(m.attack), static_cast<long long>(m.info.exp),
                  Decimal{m.moveSpeed}, static_cast<long long>(m.birth),
                  static_cast<long long>(m.path), std::string(m.src), m.resistance, m.passive,
                  m.summoner, m.summonerArea});
    // The tip is not a column: it is found by an id-based key such as MONSTER_TIPS_301001, so a
    // changed id also renames its text.
    texts.Add("MONSTER_TIPS_" + std::to_string(m.info.id), m.tip.en, m.tip.zh, m.tip.zht);
  }
  return table;
}

}  // namespace DataGen
