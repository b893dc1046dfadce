/*
 * Prices, fills and opens the shop's three reward boxes. The small rules (payment, experience,
 * rare pieces) work on plain values and change nothing, while Open applies them to the live
 * modules: it takes the payment, works out the contents, raises the box level, grants the rewards
 * and asks for a save. Box numbers index kTerms, and a number outside it yields no terms, which
 * callers treat as nothing to pay for or give.
 */
#include "menu/shop/BoxRules.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/core/TaskEvents.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"

namespace GameClient::BoxRules {

namespace {

const std::array<BoxTerms, kBoxes> kTerms = {{
    {RewardBoxType::ShopSmall, ItemType::KeyBronze, 30, 0, &ShopModule::CardNumOrdinary, "BOX_TITLE_ShopSmall"},
    {RewardBoxType::ShopMiddle, ItemType::KeyGold, 400, 1000, &ShopModule::CardNumRare, "BOX_TITLE_ShopMiddle"},
    {RewardBoxType::ShopBig, ItemType::KeyMaster, 1000, 2000, &ShopModule::CardNumEpic, "BOX_TITLE_ShopBig"},
}};

void AppendPieces(RewardList& list, GameModule& game, HeroRarity rarity, int pieces) {
  for (const auto& [hero, count] : game.GetAverageHeroPuzzleList(rarity, pieces)) {
    list.push_back(std::make_shared<RewardHero>(RewardType::HeroPuzzle, count, hero->ID));
  }
}

int Amount(BagModule& bag, ItemType type) {
  BagItemInfo* item = bag.AcquireItemInfo(type);
  return item ? item->Amount : 0;
}

}  // namespace

const BoxTerms* Terms(int box) { return box >= 0 && box < kBoxes ? &kTerms[box] : nullptr; }

// Keys go first: with one key and no diamonds the answer is Key, and with a key in hand diamonds
// are not touched. Without keys, holding exactly the cost is enough.
Payment PaymentFor(int box, int keys, int diamonds) {
  const BoxTerms* terms = Terms(box);
  if (!terms) return Payment::Short;
  if (keys > 0) return Payment::Key;
  return diamonds >= terms->cost ? Payment::Diamonds : Payment::Short;
}

// Walks up from the current level, paying each threshold out of the experience. If the thresholds
// were 10, 20, 30 and 40, level 0 gaining 35 would pay 10 and then 20 and end at level 2 with 5
// left. Meeting one of the last two thresholds sets the top level without paying.
Level AddExperience(int level, int ex, int gained) {
  Level result{level, ex + gained, false};
  const auto& thresholds = ShopModule::EX;
  const int top = ShopModule::kBoxLevels - 1;
  for (int k = result.level; k <= top; ++k) {
    if (result.ex < thresholds[k]) continue;
    if (k <= top - 2) {
      result.ex -= thresholds[k];
      result.level += 1;
      result.up = true;
    } else {
      result.level = top;
    }
  }
  // Caps what is kept, so experience at the top level stops growing at the last threshold but one.
  if (result.ex >= thresholds[top - 1]) result.ex = thresholds[top - 1];
  return result;
}

// `level` counts from 0 here. An empty pool gives the fixed first hero once the level is high
// enough, and nothing before that.
RarePlan RarePlanFor(int rarePieces, bool rarePoolEmpty, int level) {
  if (rarePieces == 0) return RarePlan::None;
  if (!rarePoolEmpty) return RarePlan::Pool;
  return level >= kFirstRareLevel ? RarePlan::FirstRare : RarePlan::None;
}

// `shownLevel` counts from 1, so level 4 reads row 3, and values out of range are clamped. Each
// figure is the gain over level 1; a count that is still 0 at this level gives nullopt instead of
// a gain of 0.
std::array<std::optional<int>, 6> LevelIncreases(int shownLevel) {
  const int row = std::clamp(shownLevel, 1, ShopModule::kBoxLevels) - 1;
  const auto& ord = ShopModule::CardNumOrdinary;
  const auto& mid = ShopModule::CardNumRare;
  const auto& big = ShopModule::CardNumEpic;
  auto shown = [](int value, bool hidden) { return hidden ? std::nullopt : std::optional<int>(value); };
  return {shown(ord[row][0] - ord[0][0], false), shown(ord[row][1] - ord[0][1], ord[row][1] == 0),
          shown(mid[row][1] - mid[0][1], false), shown(mid[row][2] - mid[0][2], mid[row][2] == 0),
          shown(big[row][1] - big[0][1], false), shown(big[row][2] - big[0][2], big[row][2] == 0)};
}

RewardList Contents(const ShopModule& shop, GameModule& game, int box) {
  RewardList list;
  const BoxTerms* terms = Terms(box);
  if (!terms) return list;
  const int level = std::clamp(shop.CurrentBoxLevel, 0, ShopModule::kBoxLevels - 1);
  const std::array<int, 3>& row = (*terms->table)[level];
  AppendPieces(list, game, HeroRarity::Common, row[0]);
  if (row[1] != 0 && !game.UnCommonHeroPool().empty()) AppendPieces(list, game, HeroRarity::UnCommon, row[1]);
  switch (RarePlanFor(row[2], game.RareHeroPool().empty(), level)) {
    case RarePlan::Pool: AppendPieces(list, game, HeroRarity::Rare, row[2]); break;
    case RarePlan::FirstRare:
      list.push_back(std::make_shared<RewardHero>(RewardType::HeroPuzzle, 1, kFirstRareHero));
      break;
    case RarePlan::None: break;
  }
  if (terms->gold > 0) list.push_back(std::make_shared<Reward>(RewardType::Gold, terms->gold));
  return list;
}

Opening Open(ShopModule& shop, GameModule& game, BagModule& bag, int box) {
  Opening opening;
  const BoxTerms* terms = Terms(box);
  if (!terms) return opening;
  opening.paid = PaymentFor(box, Amount(bag, terms->key), Amount(bag, ItemType::Diamond));
  if (opening.paid == Payment::Short) return opening;
  Client::SaveBatch batch(Client::Ins());
  BagItemInfo* payWith = bag.AcquireItemInfo(opening.paid == Payment::Key ? terms->key : ItemType::Diamond);
  // If the amount cannot be taken, the opening turns into Short and returns before any reward,
  // experience or event.
  if (!payWith || !payWith->ChangeAmount(opening.paid == Payment::Key ? -1 : -terms->cost)) {
    opening.paid = Payment::Short;
    return opening;
  }
  const int level = std::clamp(shop.CurrentBoxLevel, 0, ShopModule::kBoxLevels - 1);
  // Worked out, like the contents, before experience is added, so a box that raises the level
  // still pays at the old one.
  opening.firstRare = RarePlanFor((*terms->table)[level][2], game.RareHeroPool().empty(), level) == RarePlan::FirstRare;
  opening.rewards = Contents(shop, game, box);
  TaskEvents::EventOnOpenRewardBox.Trigger();
  if (opening.firstRare) shop.HasNewHero = true;
  // The box's cost is also the experience it gives, whether a key or diamonds paid for it.
  const Level next = AddExperience(shop.CurrentBoxLevel, shop.CurrentBoxLevelEX, terms->cost);
  shop.CurrentBoxLevel = next.level;
  shop.CurrentBoxLevelEX = next.ex;
  if (next.up) shop.BoxIsUp = true;
  for (const RewardPtr& reward : opening.rewards) reward->GetReward();
  PlayerModule::EventOnRefreshTopMenu.Trigger();
  if (Client* client = Client::Ins()) client->NewSave();
  return opening;
}

}  // namespace GameClient::BoxRules
