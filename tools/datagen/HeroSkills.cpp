// Hero skill rows (seven per hero, in hook order) and hero passive rows.
//
// Index
//   1. Balance rules shared by the rows
//   2. The seven skills of each hero
//   3. Passive rows (the parameters of each hero's basic monster effect)
//   4. Row building
//
// Parameter lists follow the hooks of each hero: a row that feeds a monster effect carries
// exactly that effect's parameters (chance first). Percent values are fractions (0.1 = 10 %).
#include <map>

#include "tools/datagen/GameData.h"

namespace DataGen {
namespace {

// 1. Skill rarity (Ordinary 1, Rare 2, Epic 3) sets the draw weight: common upgrades come
//    often, game-changing switches rarely.
constexpr int kOrdinary = 1, kRare = 2, kEpic = 3;
// The mode goes into the Accumulate column and goes hand in hand with the wording of the skill. A
// kPercentage row holds a fraction and its text shows {0}%, so 0.1 reads as 10%. A kInteger row
// holds a whole number and its text shows a plain {0}. A kAccumulateNone text has no placeholder:
// figures such as "0.4 seconds" or "+50% for 3 seconds" are typed into the sentence, so changing
// the parameter means rewording all three languages too.
constexpr int kAccumulateNone = -1, kPercentage = 1, kInteger = 2;
// Hero skills are drawn from a pool of their own. The common skills use 1, 3 and 4, so the value 2
// keeps the two groups from mixing in one draw.
constexpr int kHeroPool = 2;
// Anything that is neither 1 nor 2 falls through to 40, so a mistyped rarity is weighted like an
// epic skill instead of failing. The weights are relative: an ordinary row at 100 stands against a
// rare one at 70 and an epic one at 40. CommonSkills.cpp has its own copy of this function, so the
// balance between hero skills and common skills holds only while both are changed together.
int PriorityOf(int rarity) { return rarity == kOrdinary ? 100 : rarity == kRare ? 70 : 40; }

// One authored skill, filled by position in Sets(), so the order of the fields is part of the data
// format: a new field in the middle shifts the values of the rows below. The skill carries no id,
// because its place in the hero's list decides it.
struct HeroSkill {
  // Used twice when the row is built: written as it is to the Rarity column and turned into the
  // Priority column by PriorityOf, so changing it also changes how often the skill is offered.
  int rarity;
  // The rows use 1 for one-time switches and 3 or 5 for bonuses that stack. No hero skill uses 0,
  // which means "no limit" in the common skills.
  int maxLevel;  // picks per battle; scaled bonuses stack up to this
  // One of the three mode constants above. It has to agree with the placeholder in the intro text,
  // since the same parameter feeds both.
  int accumulate;
  // Written to the Param column in this order. What each position means depends on the skill, so a
  // value can't be moved or left out: an unused place is held with 0.0, as in {0.3, 0.0, 1.5}. The
  // list is empty for pure switches such as a second axe.
  std::vector<double> params;
  // Slots rather than ids, so the rows don't depend on where the hero's id block starts.
  // AddHeroSkillRows turns them into ids; an empty list becomes "-1" in the table.
  std::vector<int> requiresSlots;  // 1-based slots of the same hero that must be held first
  // Full hero ids, not slots, because these point at other heroes. The Archer's bleeding arrows,
  // for example, name Pharaoh and Death Rock, the two whose skills can stun. The list is a column
  // of its own and plays no part in the prerequisites.
  std::vector<long long> ancillary;  // heroes whose effects this skill plays with
  Text intro;                        // key filled in later
  Text intro2;                       // only for bonuses whose pause tip sums the picks
};

// The position in skills is the skill's identity: index 0 takes the first id of the block and
// index 6 the last. Swapping two entries swaps their ids, their text keys and the slots that
// requiresSlots refers to. The count matters as well, since the blocks lie back to back: an eighth
// Archer skill would get 100008, which is the Bull Warrior's first.
struct HeroSkillSet {
  int heroId;
  std::vector<HeroSkill> skills;  // exactly seven
};

// Leaves the key empty because the id isn't known while the row is being written. AddHeroSkillRows
// builds the key and takes only the three wordings from here. The argument order is English,
// Simplified Chinese, Traditional Chinese.
Text T(const char* en, const char* zh, const char* zht) { return {"", en, zh, zht}; }
// Marks a skill without a second text. The mark is the empty English string, which is the one
// field AddHeroSkillRows tests before it adds the second key.
Text None() { return {}; }

// 2. The skills. Bonus steps: attack +10 % and speed +10 % per pick up to five picks for every
//    hero, so a fully invested hero doubles its damage at most from its own upgrades.
std::vector<HeroSkillSet> Sets() {
  // Ids of the heroes that appear in the ancillary lists below, declared with the element type of
  // those lists. They have to match the heroId values of the sets.
  constexpr long long kPharaoh = 200004, kMurloc = 200007, kBombMan = 200006,
                      kDeathRock = 200010;
  // Each entry reads rarity, maxLevel, accumulate, params, requiresSlots, ancillary, intro,
  // intro2. Every prerequisite names an earlier slot of the same hero, and only the direct one:
  // Pharaoh's sixth skill asks for slot 5, which itself asks for slot 2, so the chain is followed
  // link by link. When a slot is moved, the requiresSlots entries that point to it must move too.
  return {
      {200001,  // Archer: column shooter
       {{kRare, 1, kAccumulateNone, {}, {}, {},
         T("Volley: shoots three arrows in a fan and searches a three-column strip.",
           "齐射：一次射出扇形三箭，索敌范围扩大到三列。",
           "齊射：一次射出扇形三箭，索敵範圍擴大到三列。"), None()},
        {kOrdinary, 3, kInteger, {1.0}, {}, {},
         T("Piercing arrows: each arrow passes through {0} more {0:plural:monster|monsters}.",
           "穿透箭：每支箭可额外穿透{0}个怪物。", "穿透箭：每支箭可額外穿透{0}個怪物。"), None()},
        {kRare, 1, kAccumulateNone, {0.5, 0.3, 3.0, 0.5}, {}, {kPharaoh, kDeathRock},
         T("Serrated tips: arrows make stunned monsters bleed.",
           "锯齿箭头：箭矢会使眩晕的怪物流血。", "鋸齒箭頭：箭矢會使暈眩的怪物流血。"), None()},
        {kOrdinary, 5, kPercentage, {0.1}, {}, {},
         T("Quick draw: Archer attack speed +{0}%.", "快速拉弓：弓箭手攻击速度+{0}%。",
           "快速拉弓：弓箭手攻擊速度+{0}%。"),
         T("Archer attack speed +{0}%.", "弓箭手攻击速度+{0}%。", "弓箭手攻擊速度+{0}%。")},
        {kRare, 1, kAccumulateNone, {2.0}, {}, {},
         T("Twin shot: straight shots fire two arrows side by side.",
           "双发：直线射击时并排射出两支箭。", "雙發：直線射擊時並排射出兩支箭。"), None()},
        {kOrdinary, 5, kPercentage, {0.1}, {}, {},
         T("Sharp eyes: Archer attack +{0}%.", "鹰眼：弓箭手攻击力+{0}%。",
           "鷹眼：弓箭手攻擊力+{0}%。"), None()},
        {kEpic, 1, kAccumulateNone, {0.5, 3.0}, {}, {},
         T("Hunter's rush: after a kill, attack speed +50% for 3 seconds.",
           "猎手冲劲：击杀后3秒内攻击速度+50%。", "獵手衝勁：擊殺後3秒內攻擊速度+50%。"),
         None()}}},
      {200002,  // Bull Warrior: spinning axe
       {{kRare, 1, kAccumulateNone, {}, {}, {},
         T("Twin axes: spins a second axe.", "双斧：额外旋转一把战斧。",
           "雙斧：額外旋轉一把戰斧。"), None()},
        {kEpic, 1, kAccumulateNone, {}, {}, {},
         T("Great axe: bigger axes and a wider reach.", "巨斧：战斧变大，攻击范围扩大。",
           "巨斧：戰斧變大，攻擊範圍擴大。"), None()},
        {kOrdinary, 5, kPercentage, {0.1}, {}, {},
         T("Brute force: Bull Warrior attack +{0}%.", "蛮力：牛头战士攻击力+{0}%。",
           "蠻力：牛頭戰士攻擊力+{0}%。"), None()},
        {kOrdinary, 3, kPercentage, {0.3}, {}, {kPharaoh, kDeathRock},
         T("Crushing blow: +{0}% attack against stunned monsters.",
           "重击：对眩晕的怪物攻击力+{0}%。", "重擊：對暈眩的怪物攻擊力+{0}%。"),
         T("+{0}% attack against stunned monsters.", "对眩晕的怪物攻击力+{0}%。",
           "對暈眩的怪物攻擊力+{0}%。")},
        {kRare, 1, kAccumulateNone, {}, {}, {},
         T("Whirlwind: the axe spins twice per attack.", "旋风：每次攻击战斧旋转两圈。",
           "旋風：每次攻擊戰斧旋轉兩圈。"), None()},
        {kOrdinary, 5, kPercentage, {0.1}, {}, {},
         T("Battle rhythm: Bull Warrior attack speed +{0}%.", "战斗节奏：牛头战士攻击速度+{0}%。",
           "戰鬥節奏：牛頭戰士攻擊速度+{0}%。"),
         T("Bull Warrior attack speed +{0}%.", "牛头战士攻击速度+{0}%。",
           "牛頭戰士攻擊速度+{0}%。")},
        {kEpic, 1, kPercentage, {0.15}, {}, {},
         T("Executioner: instantly defeats monsters below {0}% health.",
           "处决：直接击杀生命低于{0}%的怪物。", "處決：直接擊殺生命低於{0}%的怪物。"),
         None()}}},
      {200003,  // Mummy: poison cloud
       {{kRare, 1, kAccumulateNone, {}, {}, {},
         T("Second breath: each attack releases a second poison cloud.",
           "二次喷吐：每次攻击释放第二团毒雾。", "二次噴吐：每次攻擊釋放第二團毒霧。"), None()},
        {kRare, 1, kPercentage, {0.4}, {}, {kPharaoh},
         T("Entomb: +{0}% attack against imprisoned monsters.",
           "封棺：对被禁锢的怪物攻击力+{0}%。", "封棺：對被禁錮的怪物攻擊力+{0}%。"),
         T("+{0}% attack against imprisoned monsters.", "对被禁锢的怪物攻击力+{0}%。",
           "對被禁錮的怪物攻擊力+{0}%。")},
        {kOrdinary, 3, kPercentage, {0.2}, {}, {},
         T("Deep rot: corruption damage +{0}%.", "腐朽：腐蚀伤害+{0}%。",
           "腐朽：腐蝕傷害+{0}%。"), None()},
        {kOrdinary, 5, kPercentage, {0.1}, {}, {},
         T("Restless dead: Mummy attack speed +{0}%.", "不眠亡者：木乃伊攻击速度+{0}%。",
           "不眠亡者：木乃伊攻擊速度+{0}%。"),
         T("Mummy attack speed +{0}%.", "木乃伊攻击速度+{0}%。", "木乃伊攻擊速度+{0}%。")},
        {kEpic, 1, kAccumulateNone, {0.3, 0.0, 1.5}, {}, {},
         T("Pharaoh's curse: poison may curse monsters; cursed monsters take much more damage "
           "for a moment.",
           "法老诅咒：毒雾有几率诅咒怪物，被诅咒的怪物短时间内受到的伤害大幅提高。",
           "法老詛咒：毒霧有機率詛咒怪物，被詛咒的怪物短時間內受到的傷害大幅提高。"),
         None()},
        {kOrdinary, 5, kPercentage, {0.1}, {}, {},
         T("Ancient power: Mummy attack +{0}%.", "远古之力：木乃伊攻击力+{0}%。",
           "遠古之力：木乃伊攻擊力+{0}%。"), None()},
        {kEpic, 1, kPercentage, {0.12}, {}, {},
         T("Embalm: instantly defeats monsters below {0}% health.",
           "防腐：直接击杀生命低于{0}%的怪物。", "防腐：直接擊殺生命低於{0}%的怪物。"), None()}}},
      {200004,  // Pharaoh: clods along the column
       {{kOrdinary, 3, kInteger, {1.0}, {}, {},
         T("Far sight: range +{0} {0:plural:row|rows}.", "远望：射程+{0}格。", "遠望：射程+{0}格。"), None()},
        {kRare, 1, kAccumulateNone, {0.6, 1.2}, {}, {},
         T("Boulder: every third clod is huge and may stun its target.",
           "巨石：每第三块土块变为巨石，可能使目标眩晕。",
           "巨石：每第三塊土塊變為巨石，可能使目標暈眩。"), None()},
        {kOrdinary, 5, kPercentage, {0.1}, {}, {},
         T("Royal decree: Pharaoh attack speed +{0}%.", "王令：法老攻击速度+{0}%。",
           "王令：法老攻擊速度+{0}%。"),
         T("Pharaoh attack speed +{0}%.", "法老攻击速度+{0}%。", "法老攻擊速度+{0}%。")},
        {kOrdinary, 3, kAccumulateNone, {0.4}, {}, {},
         T("Heavy stone: stuns last 0.4 seconds longer.", "沉石：眩晕时间延长0.4秒。",
           "沉石：暈眩時間延長0.4秒。"), None()},
        {kEpic, 1, kAccumulateNone, {0.3, 2.5, 0.6}, {2}, {},
         T("Sandstorm: boulders may raise a sandstorm that imprisons monsters.",
           "沙暴：巨石有几率掀起沙暴，禁锢其中的怪物。",
           "沙暴：巨石有機率掀起沙暴，禁錮其中的怪物。"), None()},
        {kRare, 1, kPercentage, {0.2}, {5}, {},
         T("Desert wind: sandstorm chance +{0}%.", "沙漠之风：沙暴几率+{0}%。",
           "沙漠之風：沙暴機率+{0}%。"), None()},
        {kOrdinary, 5, kPercentage, {0.12}, {}, {},
         T("Sun's blessing: Pharaoh attack +{0}%.", "太阳祝福：法老攻击力+{0}%。",
           "太陽祝福：法老攻擊力+{0}%。"), None()}}},
      {200005,  // Boxer: punches and air waves
       {{kRare, 1, kAccumulateNone, {}, {}, {},
         T("Guard all sides: punches every monster around the Boxer.",
           "八面拳：攻击拳击手周围所有怪物。", "八面拳：攻擊拳擊手周圍所有怪物。"), None()},
        {kRare, 1, kPercentage, {0.4}, {}, {kBombMan, kDeathRock},
         T("Fire fist: +{0}% attack against burning monsters.",
           "烈火拳：对燃烧的怪物攻击力+{0}%。", "烈火拳：對燃燒的怪物攻擊力+{0}%。"), None()},
        {kEpic, 1, kAccumulateNone, {0.3, 0.25, 2.0}, {}, {},
         T("Knockback: punches may knock healthy monsters back to the top of the field.",
           "击退：拳击有几率把生命充足的怪物击退到战场上方。",
           "擊退：拳擊有機率把生命充足的怪物擊退到戰場上方。"), None()},
        {kRare, 1, kAccumulateNone, {2.0, 0.8}, {}, {},
         T("Air wave: every third attack sends a wave up the column.",
           "气浪：每第三次攻击沿本列打出一道气浪。", "氣浪：每第三次攻擊沿本列打出一道氣浪。"),
         None()},
        {kOrdinary, 5, kPercentage, {0.1}, {}, {},
         T("Iron knuckles: Boxer attack +{0}%.", "铁拳：拳击手攻击力+{0}%。",
           "鐵拳：拳擊手攻擊力+{0}%。"), None()},
        {kEpic, 1, kAccumulateNone, {}, {4}, {},
         T("Triple wave: air waves also fly up the neighbouring columns.",
           "三重气浪：气浪同时沿相邻两列飞出。", "三重氣浪：氣浪同時沿相鄰兩列飛出。"), None()},
        {kOrdinary, 5, kPercentage, {0.1}, {}, {},
         T("Footwork: Boxer attack speed +{0}%.", "步法：拳击手攻击速度+{0}%。",
           "步法：拳擊手攻擊速度+{0}%。"),
         T("Boxer attack speed +{0}%.", "拳击手攻击速度+{0}%。", "拳擊手攻擊速度+{0}%。")}}},
      {200006,  // Bomb Man: lobbed bombs
       {{kRare, 1, kAccumulateNone, {0.5, 3.0, 0.2, 0.5}, {}, {},
         T("Incendiary: bombs may set monsters on the landing cell on fire.",
           "燃烧弹：炸弹有几率点燃落点的怪物。", "燃燒彈：炸彈有機率點燃落點的怪物。"), None()},
        {kEpic, 1, kAccumulateNone, {0.3, 2.5, 0.15, 0.5}, {}, {},
         T("Splash fire: the blast may also burn monsters around the landing point.",
           "溅射火焰：爆炸有几率点燃落点周围的怪物。",
           "濺射火焰：爆炸有機率點燃落點周圍的怪物。"), None()},
        {kOrdinary, 3, kPercentage, {0.1}, {1}, {},
         T("Hotter flames: burn damage +{0}%.", "烈焰：燃烧伤害+{0}%。",
           "烈焰：燃燒傷害+{0}%。"), None()},
        {kRare, 1, kAccumulateNone, {2.0}, {}, {},
         T("Double throw: throws two bombs per attack.", "双投：每次攻击投出两枚炸弹。",
           "雙投：每次攻擊投出兩枚炸彈。"), None()},
        {kOrdinary, 5, kPercentage, {0.1}, {}, {},
         T("Short fuse: Bomb Man attack speed +{0}%.", "短引信：炸弹人攻击速度+{0}%。",
           "短引信：炸彈人攻擊速度+{0}%。"),
         T("Bomb Man attack speed +{0}%.", "炸弹人攻击速度+{0}%。", "炸彈人攻擊速度+{0}%。")},
        {kRare, 1, kPercentage, {0.5}, {}, {kMurloc},
         T("Shatter: +{0}% attack against frozen monsters.", "碎冰：对冰冻的怪物攻击力+{0}%。",
           "碎冰：對冰凍的怪物攻擊力+{0}%。"), None()},
        {kEpic, 1, kAccumulateNone, {4.0, 0.5, 3.0}, {}, {},
         T("Rocket: every fourth attack launches a rocket at the first monster in its way.",
           "火箭：每第四次攻击发射一枚火箭，命中途中遇到的第一个怪物。",
           "火箭：每第四次攻擊發射一枚火箭，命中途中遇到的第一個怪物。"), None()}}},
      {200007,  // Murloc: blisters and swirls
       {{kRare, 1, kAccumulateNone, {0.15, 1.0}, {}, {},
         T("Frostbite: blisters may freeze monsters.", "霜咬：水泡有几率冰冻怪物。",
           "霜咬：水泡有機率冰凍怪物。"), None()},
        {kEpic, 1, kAccumulateNone, {0.25, 1.5}, {1}, {},
         T("Deep freeze: freezing is more likely and lasts longer.",
           "深度冰冻：冰冻几率更高，持续更久。", "深度冰凍：冰凍機率更高，持續更久。"), None()},
        {kOrdinary, 3, kAccumulateNone, {0.3}, {}, {},
         T("Cold snap: freezes last 0.3 seconds longer.", "寒潮：冰冻时间延长0.3秒。",
           "寒潮：冰凍時間延長0.3秒。"), None()},
        {kRare, 1, kAccumulateNone, {0.15, 0.0, 2.0}, {}, {},
         T("Whirlpool: hits may open a whirlpool that pulls monsters in and holds them.",
           "漩涡：命中时有几率生成漩涡，吸住经过的怪物。",
           "漩渦：命中時有機率生成漩渦，吸住經過的怪物。"), None()},
        {kRare, 1, kAccumulateNone, {0.5, 0.0, 2.0}, {1}, {},
         T("Cold front: a freeze chills the monsters around it.",
           "冷锋：冰冻怪物时使周围的怪物减速。", "冷鋒：冰凍怪物時使周圍的怪物減速。"), None()},
        {kEpic, 1, kAccumulateNone, {0.3}, {4}, {},
         T("Tidal surge: heroes next to a whirlpool attack faster while it lasts.",
           "潮涌：漩涡存在时，周围英雄攻击速度提高。",
           "潮湧：漩渦存在時，周圍英雄攻擊速度提高。"), None()},
        {kOrdinary, 3, kAccumulateNone, {0.3}, {}, {},
         T("Quick breath: rest between volleys is 0.3 seconds shorter.",
           "换气：连发之间的休息时间缩短0.3秒。", "換氣：連發之間的休息時間縮短0.3秒。"),
         None()}}},
      {200008,  // Bat Lord: spinning bats
       {{kRare, 1, kAccumulateNone, {}, {}, {},
         T("Swarm dance: the bats circle twice per attack.", "群舞：每次攻击蝙蝠环绕两圈。",
           "群舞：每次攻擊蝙蝠環繞兩圈。"), None()},
        {kOrdinary, 3, kPercentage, {0.1}, {}, {},
         T("Blood thirst: bleeding damage +{0}%.", "嗜血：流血伤害+{0}%。",
           "嗜血：流血傷害+{0}%。"), None()},
        {kRare, 1, kAccumulateNone, {2.0}, {}, {},
         T("Colony: two bats circle on every attack.", "蝠群：每次攻击有两只蝙蝠环绕。",
           "蝠群：每次攻擊有兩隻蝙蝠環繞。"), None()},
        {kOrdinary, 3, kInteger, {1.0}, {}, {},
         T("Open wounds: bleeding lasts {0} {0:plural:second|seconds} longer.", "撕裂：流血持续时间延长{0}秒。",
           "撕裂：流血持續時間延長{0}秒。"), None()},
        {kEpic, 1, kAccumulateNone, {}, {}, {},
         T("Night wings: bigger bats and a wider reach.", "夜翼：蝙蝠变大，攻击范围扩大。",
           "夜翼：蝙蝠變大，攻擊範圍擴大。"), None()},
        {kOrdinary, 5, kPercentage, {0.1}, {}, {},
         T("Echo hunt: Bat Lord attack speed +{0}%.", "回声狩猎：蝙蝠领主攻击速度+{0}%。",
           "回聲狩獵：蝙蝠領主攻擊速度+{0}%。"),
         T("Bat Lord attack speed +{0}%.", "蝙蝠领主攻击速度+{0}%。",
           "蝙蝠領主攻擊速度+{0}%。")},
        {kEpic, 1, kAccumulateNone, {2.0, 5.0, 0.6, 4.0}, {}, {},
         T("Guardian bats: when the castle is hit, bats gather around the Bat Lord to fight.",
           "守护蝙蝠：城堡受到攻击时，蝙蝠聚集在蝙蝠领主身边作战。",
           "守護蝙蝠：城堡受到攻擊時，蝙蝠聚集在蝙蝠領主身邊作戰。"), None()}}},
      {200009,  // Ninja: darts along the row
       {{kRare, 1, kAccumulateNone, {1.5}, {}, {},
         T("Close combat: a spinning blade strikes monsters right next to the Ninja.",
           "近身斩：旋转飞刃攻击贴身的怪物。", "近身斬：旋轉飛刃攻擊貼身的怪物。"), None()},
        {kRare, 1, kAccumulateNone, {0.8}, {}, {},
         T("Ricochet: darts bounce to another monster.", "弹射：飞镖会弹向另一个怪物。",
           "彈射：飛鏢會彈向另一個怪物。"), None()},
        {kEpic, 1, kAccumulateNone, {}, {}, {},
         T("Both hands: throws darts to the left and to the right.",
           "双手齐发：同时向左右两侧投掷飞镖。", "雙手齊發：同時向左右兩側投擲飛鏢。"), None()},
        {kEpic, 1, kAccumulateNone, {0.6, 6.0}, {}, {},
         T("Shadow clone: a clone fights from a neighbouring cell at the start of each fight.",
           "影分身：每次战斗开始时，分身在相邻格子协助作战。",
           "影分身：每次戰鬥開始時，分身在相鄰格子協助作戰。"), None()},
        {kRare, 1, kAccumulateNone, {}, {4}, {},
         T("Parting gift: a vanishing clone throws darts in four directions.",
           "临别赠礼：分身消失时向四个方向投出飞镖。", "臨別贈禮：分身消失時向四個方向投出飛鏢。"),
         None()},
        {kRare, 1, kAccumulateNone, {0.5}, {}, {},  // the hit multiplier on the way back
         T("Boomerang: darts fly back and hit again on the way.",
           "回旋镖：飞镖会飞回，途中再次造成伤害。", "迴旋鏢：飛鏢會飛回，途中再次造成傷害。"),
         None()},
        {kEpic, 1, kAccumulateNone, {2.0, 4.0, 0.5, 0.5, 2.0, 0.5, 3.0, 1.0, 0.5}, {}, {},
         T("Smoke bomb: every third attack drops a smoke bomb that slows monsters, and burns "
           "them once fire touches it.",
           "烟雾弹：每第三次攻击投下烟雾弹，使怪物减速；遇火后会灼烧怪物。",
           "煙霧彈：每第三次攻擊投下煙霧彈，使怪物減速；遇火後會灼燒怪物。"), None()}}},
      {200010,  // Death Rock: music notes
       {{kRare, 1, kAccumulateNone, {0.5}, {}, {},
         T("Yellow note: adds a note that hits 50% harder.", "黄色音符：新增伤害提高50%的音符。",
           "黃色音符：新增傷害提高50%的音符。"), None()},
        {kRare, 1, kAccumulateNone, {0.4, 0.8, 2.0}, {}, {},
         T("Blue note: adds a note that slows monsters.", "蓝色音符：新增使怪物减速的音符。",
           "藍色音符：新增使怪物減速的音符。"), None()},
        {kRare, 1, kInteger, {3.0}, {}, {},
         T("Homing melody: notes seek monsters within {0} {0:plural:row|rows}.",
           "追踪旋律：音符会追踪{0}格范围内的怪物。", "追蹤旋律：音符會追蹤{0}格範圍內的怪物。"),
         None()},
        {kRare, 1, kAccumulateNone, {0.3, 1.0}, {2}, {},  // the stun: chance, seconds
         T("Green note: adds a note that may stun monsters.", "绿色音符：新增可能使怪物眩晕的音符。",
           "綠色音符：新增可能使怪物暈眩的音符。"), None()},
        {kOrdinary, 5, kPercentage, {0.1}, {}, {},
         T("Faster tempo: Death Rock attack speed +{0}%.", "加快节拍：死亡摇滚攻击速度+{0}%。",
           "加快節拍：死亡搖滾攻擊速度+{0}%。"), None()},
        {kEpic, 1, kAccumulateNone, {0.35, 1.0}, {}, {},
         T("Purple note: adds a note that may burst and hit everything around it.",
           "紫色音符：新增可能爆裂、波及周围怪物的音符。",
           "紫色音符：新增可能爆裂、波及周圍怪物的音符。"), None()},
        {kEpic, 1, kPercentage, {0.1}, {}, {},
         T("Band on stage: +{0}% attack speed for each Death Rock fighting next to it.",
           "乐队登台：每有一名相邻作战的死亡摇滚，攻击速度+{0}%。",
           "樂隊登台：每有一名相鄰作戰的死亡搖滾，攻擊速度+{0}%。"), None()}}},
  };
}

// 3. Passive rows: the basic effect each hero puts on monsters it hits. Ids 100201 onward;
//    they are in no offer pool ("-1").
struct PassiveRow {
  // Also decides the row's id through HeroPassiveSkillId, so a hero may appear here once at most:
  // a second row for the same hero would repeat the SkillID.
  int heroId;
  // The order differs from hero to hero, as the notes beside the rows show. Death Rock has the
  // seconds in second place, while Mummy has the damage there, so values can't be copied from one
  // row to another without checking.
  std::vector<double> params;
};
// Heroes without a basic effect (200001, 200002, 200005 and 200009) have no row. The order here
// sets only the order of the table rows; the ids come from the hero, so rows can be inserted or
// rearranged without renumbering. The list is built anew on each call.
std::vector<PassiveRow> Passives() {
  return {
      {200003, {0.35, 0.25, 3.0, 0.5}},  // Mummy: corruption (chance, damage, seconds, tick)
      {200004, {0.3, 0.5, 2.0}},         // Pharaoh: slow (chance, slow, seconds)
      {200006, {1.0, 0.5}},              // Bomb Man: explosion on the landing cell
      {200007, {0.4, 0.0, 2.0}},         // Murloc: ice breath (chance and slow, -, seconds)
      {200008, {0.3, 0.2, 3.0, 0.5}},    // Bat Lord: bleeding
      {200010, {0.3, 2.0, 0.0, 0.5}},    // Death Rock: burn (chance, seconds, -, tick)
  };
}

}  // namespace

// Returns the id of slot 1; slot n is this value plus n - 1. A lookup table is needed because the
// blocks aren't evenly spaced: Pharaoh's ends at 100028, but the Boxer's starts at 100092, so
// multiplying the hero's index by seven would run into the common skills from the fifth hero on.
int HeroFirstSkillId(int heroId) {
  // Heroes 1-4 open the id range; the common skills follow (100029-100091); heroes 5-8 come
  // next, skill 100120 closes that block and heroes 9-10 follow it.
  static const std::map<int, int> kFirst = {
      {200001, 100001}, {200002, 100008}, {200003, 100015}, {200004, 100022},
      {200005, 100092}, {200006, 100099}, {200007, 100106}, {200008, 100113},
      {200009, 100121}, {200010, 100128}};
  // at() throws std::out_of_range for a hero that isn't listed, which stops the run instead of
  // handing out a wrong id. A new hero therefore needs an entry here before its set can be built,
  // with seven free ids behind it.
  return kFirst.at(heroId);
}

// Derives the id from the hero's number, leaving gaps for heroes without a passive. Mummy, 200003,
// gets 100200 + 2 + 1 = 100203; Pharaoh gets 100204, and Bomb Man gets 100206 because 100205 would
// belong to the Boxer.
int HeroPassiveSkillId(int heroId) {
  // The search only finds out whether the hero has a passive row. The parameters aren't looked at
  // and the position in the list has no effect on the result.
  for (const PassiveRow& row : Passives()) {
    if (row.heroId == heroId) return 100200 + (heroId - kFirstHeroId) + 1;
  }
  // 0 means "no passive", for instance for the Archer. It isn't a valid skill id, so callers have
  // to test for it before using the result as one.
  return 0;
}

// 4. Rows. Columns: SkillID, Rarity, Type, Priority, PreActiveSkillID, Pool, MaxLevel, Param,
//    Ancillary, Accumulate, AppearCondition.
void AddHeroSkillRows(Table& skills, Texts& texts) {
  // The temporary list lives until the loop ends, so the references to sets and skills taken
  // inside remain valid throughout the body. Rows are appended hero by hero in the order of
  // Sets().
  for (const HeroSkillSet& set : Sets()) {
    // Base of all ids of this hero, both for its own rows and for the prerequisites between them.
    const int first = HeroFirstSkillId(set.heroId);
    // The slot counts from 0 here, while requiresSlots counts from 1; hence the different
    // arithmetic in the two id calculations below.
    for (size_t slot = 0; slot < set.skills.size(); ++slot) {
      const HeroSkill& skill = set.skills[slot];
      const int id = first + static_cast<int>(slot);
      std::vector<long long> prerequisites;
      // The -1 turns a 1-based slot into an offset. The Boxer's Triple wave is slot 6, id 100097,
      // and requires slot 4: 100092 + 4 - 1 = 100095, the Air wave.
      for (int s : skill.requiresSlots) prerequisites.push_back(first + s - 1);
      // The values must follow the column order set in BuildSkills. The Type column takes the hero
      // id here, whereas common skills put their type 1 to 17 there and passives 0, so this column
      // tells the three kinds of row apart. Pharaoh's Desert wind, for example, starts with
      // 100027, 2, 200004, 70, "100026", "2", 1. The closing "-1" is the same AppearCondition that
      // common skills have by default.
      skills.AddRow({static_cast<long long>(id), static_cast<long long>(skill.rarity),
                     static_cast<long long>(set.heroId),
                     static_cast<long long>(PriorityOf(skill.rarity)),
                     prerequisites.empty() ? std::string("-1") : JoinInts(prerequisites),
                     std::to_string(kHeroPool), static_cast<long long>(skill.maxLevel),
                     JoinDecimals(skill.params), JoinInts(skill.ancillary),
                     static_cast<long long>(skill.accumulate), std::string("-1")});
      // Shared by both text keys, so the two wordings of a skill carry the same id as its row.
      const std::string idText = std::to_string(id);
      // The key is made from the id, not the hero and slot, so moving a skill to another slot also
      // changes the key its text is found under. The intro's own empty key is ignored.
      texts.Add("UI_HERO_SKILL_INTRO_ID_" + idText, skill.intro.en, skill.intro.zh,
                skill.intro.zht);
      // The second key exists only for skills that have such a text, so readers of the texts can't
      // count on it. The Archer's Quick draw gets both UI_HERO_SKILL_INTRO_ID_100004 and
      // UI_HERO_SKILL_INTRO_2_ID_100004; Sharp eyes gets the first kind alone.
      if (!skill.intro2.en.empty()) {
        texts.Add("UI_HERO_SKILL_INTRO_2_ID_" + idText, skill.intro2.en, skill.intro2.zh,
                  skill.intro2.zht);
      }
    }
  }
  // Passive rows follow after all hero skills and add no texts, so their ids have no intro key.
  for (const PassiveRow& row : Passives()) {
    // HeroPassiveSkillId can't return 0 here, since the hero comes from the very list it searches.
    // Type 0 and priority 0 set the row apart from the skills that can be drawn, and "-1" as the
    // pool keeps it out of the offers. Only the id and the parameters differ between these rows.
    skills.AddRow({static_cast<long long>(HeroPassiveSkillId(row.heroId)), 1LL, 0LL, 0LL,
                   std::string("-1"), std::string("-1"), 0LL, JoinDecimals(row.params),
                   std::string(), -1LL, std::string("-1")});
  }
}

}  // namespace DataGen
