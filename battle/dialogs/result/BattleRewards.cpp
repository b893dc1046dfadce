/*
 * Computes reward lists from the chapter and days by fixed formulas and grants nothing itself.
 * Amounts are raised while the list is built, and the order of adding is the order in which the
 * dialog later shows the cells.
 */
#include "battle/dialogs/result/BattleRewards.h"

#include <algorithm>
#include <cmath>

#include "client/modules/GameModule.h"

namespace Game {
namespace {

using GameClient::RewardList;
using GameClient::RewardType;

void AddPlain(RewardList& list, RewardType type, int num) {
  list.push_back(std::make_shared<GameClient::Reward>(type, num));
}

int Gold(int base, bool extra) { return extra ? BattleRewards::Raise(base) : base; }

// One hero-piece reward per hero of the spread, the largest counts first (ties keep the
// spread's order).
void AddPieces(RewardList& list, const GameClient::HeroPieceMap& spread) {
  std::vector<std::pair<int, int>> pieces;  // hero id, count
  for (const auto& [hero, count] : spread) {
    // Entries without a hero or with no pieces are dropped, so no empty cell appears.
    if (hero && count > 0) pieces.emplace_back(hero->ID, count);
  }
  std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  for (const auto& [heroId, count] : pieces) {
    list.push_back(std::make_shared<GameClient::RewardHero>(RewardType::HeroPuzzle, count, heroId));
  }
}

}  // namespace

int BattleRewards::Raise(int value) {
  const float product = static_cast<float>(value) * 1.2f;
  return static_cast<int>(std::floor(product));
}

// A second call returns false until the flag is set again, so one extra reward serves one battle.
bool BattleRewards::TakeExtraFlag(GameClient::GameModule& game) {
  const bool extra = game.IsExtraFinishReward;
  game.IsExtraFinishReward = false;
  return extra;
}

// Chapter 7 after 12 days with the extra gives 120 experience, 420 + 12 x 17 = 624 gold raised to
// 748, 180 pass points raised to 216, 1 uncommon piece and 20 + 14 mod 10 = 24 common ones.
RewardList BattleRewards::Victory(GameClient::GameModule& game, int chapter, int days, bool extra) {
  RewardList list;
  AddPlain(list, RewardType::Exp, 10 * days);
  AddPlain(list, RewardType::Gold, Gold(60 * chapter + days * (2 * chapter + 3), extra));
  if (chapter != 1) AddPlain(list, RewardType::PassPoint, Gold(15 * days, extra));
  const int uncommon = chapter / 5;
  // Below chapter 5 the division gives 0 and no uncommon pieces are asked for.
  if (uncommon >= 1 && !game.UnCommonHeroPool().empty()) {
    AddPieces(list, game.GetAverageHeroPuzzleList(GameClient::HeroRarity::UnCommon, uncommon));
  }
  AddPieces(list, game.GetAverageHeroPuzzleList(GameClient::HeroRarity::Common, 20 + (2 * chapter) % 10));
  return list;
}

// Gold has no fixed chapter part here, so a defeat with 0 days still lists its rewards, but with
// amounts of 0.
RewardList BattleRewards::Defeat(int chapter, int days, bool extra) {
  RewardList list;
  AddPlain(list, RewardType::Exp, 10 * days);
  AddPlain(list, RewardType::Gold, Gold(days * (2 * chapter + 3), extra));
  if (chapter != 1) AddPlain(list, RewardType::PassPoint, Gold(5 * days, extra));
  return list;
}

}  // namespace Game
