// The season pass and growth fund tables: each theme's levels run 1..N (N above 10) in table
// order, ids are unique, every cell holds a kind the pass screens can show, every box and hero
// exists; the special box carries its hero pieces; the fund pays gold and diamonds by rising
// player levels.
#include <map>
#include <set>

#include "client/data/ValidatorContext.h"
#include "client/rows/PassData.h"

namespace GameClient::DataCheck {
namespace {

// Smallest level a theme may end on. The check below compares with `<`, so a theme ending at 10 is
// faulted and one ending at 11 passes.
constexpr int kMinPassLevels = 11;

// The list is closed: a kind missing from it is faulted even if other tables may use it, so a new
// pass reward kind has to be added here too. The growth fund applies its own narrower rule.
bool PassShows(RewardType type) {
  switch (type) {
    case RewardType::Gold: case RewardType::Diamond: case RewardType::KeyBronze:
    case RewardType::KeyGold: case RewardType::KeyMaster: case RewardType::Stamina:
    case RewardType::Exp: case RewardType::HeroPuzzle: case RewardType::RewardBox:
      return true;
    default:
      return false;
  }
}

// Works from the broad check to the narrow one: an unlisted kind ends the check at once, so a cell
// reports its kind first and no follow-up faults.
void CheckPassReward(Context& c, const std::string& row, const char* column, const Reward& reward) {
  if (!PassShows(reward.Type)) {
    c.Fault("CommonPass", row, column,
            "reward type " + std::to_string(static_cast<int>(reward.Type)) + " has no pass picture");
    return;
  }
  if (auto* box = dynamic_cast<const RewardBox*>(&reward)) {
    if (!c.game.GetRewardBoxData(box->RewardBoxID)) {
      c.Fault("CommonPass", row, column, "box " + std::to_string(box->RewardBoxID) + " does not exist");
    }
    // A box cell is judged only by whether its box exists; leaving here keeps it out of the amount
    // check below.
    return;
  }
  if (reward.Num <= 0) c.Fault("CommonPass", row, column, "the reward gives nothing");
  if (auto* hero = dynamic_cast<const RewardHero*>(&reward)) {
    if (!c.game.GetHeroData(hero->HeroID)) {
      c.Fault("CommonPass", row, column, "hero " + std::to_string(hero->HeroID) + " does not exist");
    }
  }
}

void CheckCommonPass(Context& c) {
  const auto rows = ReadRows<CommonPassLevelData>(c, "CommonPass");
  std::set<int> ids;
  // Kept per theme, so rows of different themes may be mixed in the table as long as each theme
  // counts up by itself.
  std::map<int, int> lastLevel;  // theme -> last level met
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CommonPassLevelData& row = rows[i];
    const std::string name = RowName(static_cast<int>(i), std::to_string(row.ID));
    if (!ids.insert(row.ID).second) c.Fault("CommonPass", name, "ID", "the id is used twice");
    const int theme = static_cast<int>(row.Theme);
    // Leaving the row here keeps `lastLevel` to themes 1 to 3; the rewards of such a row are not
    // looked at until its theme is corrected.
    if (theme < 1 || theme > 3) {
      c.Fault("CommonPass", name, "Theme", "the theme must be 1 to 3");
      continue;
    }
    // A theme not met yet reads as 0, so its first row must be level 1. Levels 1, 2, 4, 5 give one
    // fault, at 4, because the count carries on from the level found.
    if (row.Level != lastLevel[theme] + 1) {
      c.Fault("CommonPass", name, "Level", "the theme's levels must run 1, 2, 3 ... in table order");
    }
    lastLevel[theme] = row.Level;
    CheckPassReward(c, name, "CommonReward", *row.CommonReward);
    CheckPassReward(c, name, "GoldReward", *row.GoldReward);
  }
  // Also catches a theme without rows, whose last level reads as 0.
  for (int theme = 1; theme <= 3; ++theme) {
    if (lastLevel[theme] < kMinPassLevels) {
      c.Fault("CommonPass", "", "Level", "theme " + std::to_string(theme) + " needs more than 10 levels");
    }
  }
  // The special box gives its hero pieces as one random Common-or-UnCommon entry.
  if (const RewardBoxData* special = c.game.GetRewardBoxDataByType(RewardBoxType::CommonPassSpecific)) {
    int pieces = 0;
    for (const RewardPtr& reward : special->Reward) {
      if (reward->Type == RewardType::HeroPuzzleRandomCU) ++pieces;
    }
    if (pieces != 1) {
      c.Fault("RewardBox", "box " + std::to_string(special->ID), "Reward",
              "the pass's special box holds exactly one type 31 entry (its hero pieces)");
    }
  }
}

void CheckGrowthFund(Context& c) {
  const auto rows = ReadRows<FundData>(c, "GrowthFund");
  if (rows.empty()) c.Fault("GrowthFund", "", "", "the fund has no rows");
  std::set<int> ids;
  // Starting at 0 makes the first row need level 1 or more. Equal levels count as not rising: 10,
  // 20, 20, 30 faults the third row only.
  int previous = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const FundData& row = rows[i];
    const std::string name = RowName(static_cast<int>(i), std::to_string(row.ID));
    if (!ids.insert(row.ID).second) c.Fault("GrowthFund", name, "ID", "the id is used twice");
    if (row.Level <= previous) c.Fault("GrowthFund", name, "Level", "levels must rise from row to row");
    previous = row.Level;
    // Pairs each reward with its column name so that one body checks all three; the pointers are
    // borrowed from `row`.
    for (const auto& [column, reward] : {std::pair{"CommonReward", row.Reward1.get()},
                                         std::pair{"GoldReward", row.Reward2.get()},
                                         std::pair{"LuxuryRewards", row.Reward3.get()}}) {
      if (reward->Type != RewardType::Gold && reward->Type != RewardType::Diamond) {
        c.Fault("GrowthFund", name, column, "the fund pays gold (1) or diamonds (2) only");
      }
      if (reward->Num <= 0) c.Fault("GrowthFund", name, column, "the reward gives nothing");
    }
  }
}

}  // namespace

void CheckPass(Context& c) {
  CheckCommonPass(c);
  CheckGrowthFund(c);
}

}  // namespace GameClient::DataCheck
