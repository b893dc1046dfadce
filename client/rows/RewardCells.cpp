/*
 * Reads cells that list several rewards, keeping their order. Both public readers share one parser
 * and differ in the separator within an entry and in whether hero rewards are recognised.
 */
#include "client/rows/RewardCells.h"

namespace GameClient {
namespace {

RewardList ReadRewardCell(const RowCells& cells, std::string_view column, char separator,
                          bool allowHero) {
  RewardList rewards;
  for (const std::string& entry : cells.Entries(column, ListNone::Never)) {
    const std::vector<std::string> parts = SplitCell(entry, separator);
    if (parts.size() < 2) {
      cells.Fail(column, "entry \"" + entry + "\" needs a type and an amount joined by '" +
                             std::string(1, separator) + "'");
    }
    const int type = cells.ParseInt(column, parts[0]);
    const int num = cells.ParseInt(column, parts[1]);
    // A goal entry "30,5,12" becomes 5 pieces for hero 12. In a box cell, or with another part
    // count, a plain Reward is built and parts after the second are not read.
    if (allowHero && type == static_cast<int>(RewardType::HeroPuzzle) && parts.size() == 3) {
      const int heroId = cells.ParseInt(column, parts[2]);
      rewards.push_back(std::make_shared<RewardHero>(RewardType::HeroPuzzle, num, heroId));
    } else {
      rewards.push_back(std::make_shared<Reward>(static_cast<RewardType>(type), num));
    }
  }
  return rewards;
}

}  // namespace

RewardList ReadBoxRewardCell(const RowCells& cells, std::string_view column) {
  return ReadRewardCell(cells, column, '#', false);
}

RewardList ReadGoalRewardCell(const RowCells& cells, std::string_view column) {
  return ReadRewardCell(cells, column, ',', true);
}

}  // namespace GameClient
