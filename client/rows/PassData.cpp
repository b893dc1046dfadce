/*
 * Turns season pass and growth fund rows into reward objects. Both kinds of cell pass through the
 * same integer split, then differ: a pass cell picks the reward class by its type, a fund cell
 * yields a plain Reward. A malformed cell throws inside the initializer list, so no row with a
 * missing reward comes into being.
 */
#include "client/rows/PassData.h"

namespace GameClient {
namespace {

std::vector<int> Fields(const RowCells& cells, std::string_view column) {
  const std::string text = cells.Text(column);
  // Rejected before splitting, because ReadPassRewardCell reads the first field without checking
  // the count.
  if (text.empty()) cells.Fail(column, "the reward cell is empty");
  std::vector<int> fields;
  for (const std::string& part : SplitCell(text, '#')) fields.push_back(cells.ParseInt(column, part));
  return fields;
}

RewardPtr FundReward(const RowCells& cells, std::string_view column) {
  const std::vector<int> f = Fields(cells, column);
  if (f.size() < 2) cells.Fail(column, "a fund reward is a type and an amount joined by '#'");
  return std::make_shared<Reward>(static_cast<RewardType>(f[0]), f[1]);
}

}  // namespace

// "1#100" gives 100 gold, "30#5#12" gives 5 pieces of hero 12, and "50#7" gives box 7. Field
// counts must match exactly, unlike in fund cells.
RewardPtr ReadPassRewardCell(const RowCells& cells, std::string_view column) {
  const std::vector<int> f = Fields(cells, column);
  const auto type = static_cast<RewardType>(f[0]);
  if (type == RewardType::HeroPuzzle) {
    if (f.size() != 3) cells.Fail(column, "hero pieces are 30 # pieces # hero id");
    return std::make_shared<RewardHero>(type, f[1], f[2]);
  }
  if (f.size() != 2) cells.Fail(column, "a pass reward is a type and an amount (or box id) joined by '#'");
  // Must come before the plain case: here the second field is a box id, which would otherwise be
  // taken as an amount.
  if (type == RewardType::RewardBox) return std::make_shared<RewardBox>(type, f[1]);
  return std::make_shared<Reward>(type, f[1]);
}

CommonPassLevelData::CommonPassLevelData(const RowCells& cells)
    : ID(cells.RequiredInt("ID")),
      Theme(static_cast<CommonPassTheme>(cells.RequiredInt("Theme"))),
      Level(cells.RequiredInt("Level")),
      CommonReward(ReadPassRewardCell(cells, "CommonReward")),
      GoldReward(ReadPassRewardCell(cells, "GoldReward")) {}

FundData::FundData(const RowCells& cells)
    : ID(cells.RequiredInt("ID")),
      Level(cells.RequiredInt("Level")),
      Reward1(FundReward(cells, "CommonReward")),
      Reward2(FundReward(cells, "GoldReward")),
      Reward3(FundReward(cells, "LuxuryRewards")) {}

}  // namespace GameClient
