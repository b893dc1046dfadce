// The season pass table (CommonPass: three monthly themes of 15 levels each) and the growth
// fund table (GrowthFund: rows by player level).
//
// Balance rules
// - A pass level is 300 points; a day of tasks and battles brings about one level, so an
//   active month reaches the last level with a week or two to fill the special box.
// - The free track pays gold and a few diamonds, with a chest every fifth level; the gold
//   track pays about three times as much, the hero pieces of the theme's UnCommon hero every
//   fourth level and the advanced chest every fifth.
// - Ids: theme × 100 + level, unique over the table; every "50#" box names a RewardBox row.
// - The fund pays gold and diamonds only; the full fund pays about twice the small one, and
//   the whole fund holds far more diamonds than its price buys in the shop.
#include "tools/datagen/GameData.h"

namespace DataGen {
namespace {

constexpr int kPassLevels = 15;

struct Theme {
  int id;
  int hero;  // the UnCommon hero whose pieces the gold track carries
  Text name;
};

std::vector<Theme> Themes() {
  return {
      {1, 200005, {"", "Forest", "森林", "森林"}},
      {2, 200006, {"", "Earth", "大地", "大地"}},
      {3, 200007, {"", "Water", "水域", "水域"}},
  };
}

std::string RewardCell(int type, int amount) { return std::to_string(type) + "#" + std::to_string(amount); }

std::string FreeReward(int level) {
  if (level == 5) return RewardCell(50, 4);    // wooden chest
  if (level == 10) return RewardCell(50, 6);   // silver chest
  if (level == 15) return RewardCell(50, 8);   // golden chest
  if (level == 7 || level == 13) return RewardCell(3, 1);  // a bronze key
  if (level % 3 == 0) return RewardCell(2, 10 + level);
  return RewardCell(1, 200 + 50 * level);
}

std::string GoldReward(int level, int hero) {
  if (level == 5) return RewardCell(50, 5);
  if (level == 10) return RewardCell(50, 7);
  if (level == 15) return RewardCell(50, 9);
  if (level % 4 == 0) return "30#" + std::to_string(2 + level / 4) + "#" + std::to_string(hero);
  if (level == 14) return RewardCell(10, 20);
  if (level == 11) return RewardCell(4, 1);
  if (level % 2 == 1) return RewardCell(2, 30 + 5 * level);
  return RewardCell(1, 600 + 100 * level);
}

struct FundRow {
  int level;
  int free, small, full;  // diamonds, or gold when the amount is marked below
  bool gold;
};

std::vector<FundRow> FundRows() {
  return {
      {2, 50, 100, 200, false},     {4, 1000, 2000, 4000, true},  {6, 50, 120, 240, false},
      {8, 1500, 3000, 6000, true},  {10, 60, 150, 300, false},    {12, 2000, 4000, 8000, true},
      {15, 80, 200, 400, false},    {18, 3000, 6000, 12000, true}, {21, 100, 250, 500, false},
      {25, 150, 300, 600, false},
  };
}

}  // namespace

std::vector<Table> BuildPass(Texts& texts) {
  Table pass{"CommonPass", {"ID", "Theme", "Level", "CommonReward", "GoldReward"}, {}};
  for (const Theme& theme : Themes()) {
    for (int level = 1; level <= kPassLevels; ++level) {
      pass.AddRow({static_cast<long long>(theme.id * 100 + level), static_cast<long long>(theme.id),
                   static_cast<long long>(level), FreeReward(level), GoldReward(level, theme.hero)});
    }
    texts.Add("UI_COMMON_PASS_THEME_" + std::to_string(theme.id), theme.name.en, theme.name.zh,
              theme.name.zht);
  }
  Table fund{"GrowthFund", {"ID", "Level", "CommonReward", "GoldReward", "LuxuryRewards"}, {}};
  int id = 1;
  for (const FundRow& row : FundRows()) {
    const int type = row.gold ? 1 : 2;
    fund.AddRow({static_cast<long long>(id++), static_cast<long long>(row.level),
                 RewardCell(type, row.free), RewardCell(type, row.small), RewardCell(type, row.full)});
  }
  return {std::move(pass), std::move(fund)};
}

}  // namespace DataGen
