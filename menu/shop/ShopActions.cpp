/*
 * Runs the shop's claims, purchases and refreshes against the client's shared modules. A call
 * fetches the module pointers through Get, refuses with a status before it changes anything, then
 * opens a SaveBatch, changes counters, flags and currency, and hands the reward to Grant. The two
 * refreshes grant nothing and instead redraw the daily heroes, then price them. CompletePurchase
 * takes its own path for products already paid for: it builds the popup list, runs the caller's
 * grant and passes the goods to the IAP module.
 */
#include "menu/shop/ShopActions.h"

#include "client/core/Client.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "menu/shop/ShopModule.h"
#include "menu/shop/ShopRules.h"
#include "platform/iap/IAPModule.h"
#include "platform/iap/IAPTypes.h"

namespace GameClient::ShopActions {

namespace {

struct Modules {
  Client* client = nullptr;
  ShopModule* shop = nullptr;
  GameModule* game = nullptr;
  BagModule* bag = nullptr;
  PlayerModule* player = nullptr;
  // The client is not tested because Get fills the other four pointers only from a live client, so
  // ok() implies that client is set too.
  bool ok() const { return shop && game && bag && player; }
};

Modules Get() {
  Modules m;
  m.client = Client::Ins();
  if (!m.client) return m;
  m.shop = m.client->Shop;
  m.game = m.client->Game;
  m.bag = m.client->Bag;
  m.player = m.client->Player;
  return m;
}

Result Status_(Status status, bool lackDiamonds = false) {
  Result result;
  result.status = status;
  result.lackDiamonds = lackDiamonds;
  return result;
}

int Owned(BagModule& bag, ItemType type) {
  BagItemInfo* item = bag.AcquireItemInfo(type);
  return item ? item->Amount : 0;
}

// The balance is tested before ChangeAmount, so a short balance returns false with nothing taken,
// and the order of the && keeps a null item from being read.
bool Spend(BagModule& bag, ItemType type, int amount) {
  BagItemInfo* item = bag.AcquireItemInfo(type);
  return item && item->Amount >= amount && item->ChangeAmount(-amount);
}

// Grants the rewards in order and writes once; the popup list is what was granted.
Result Grant(Modules& m, RewardList rewards) {
  // The rewards have to be applied before the list is moved into the result, since `rewards` must
  // not be used here after the move.
  for (const RewardPtr& reward : rewards) reward->GetReward();
  PlayerModule::EventOnRefreshTopMenu.Trigger();
  if (m.client) m.client->NewSave();
  Result result;
  result.status = Status::Done;
  result.rewards = std::move(rewards);
  return result;
}

RewardList One(RewardType type, int amount) { return {std::make_shared<Reward>(type, amount)}; }

// A free claim of the day: refused once `left` is spent, else counted down and granted.
Result ClaimCounted(Modules& m, int& left, RewardType type, int amount) {
  if (left <= 0) return Status_(Status::Spent);
  // `left` refers to the module's own saved counter, so the batch opens before the countdown to
  // bring the count and the reward into the same write.
  Client::SaveBatch batch(m.client);
  --left;
  return Grant(m, One(type, amount));
}

// Rare heroes are not collected, so the daily draw receives no Rare ids.
ShopRules::HeroPools Pools(const GameModule& game) {
  ShopRules::HeroPools pools;
  for (const HeroData* hero : game.CommonHeroPool()) pools.common.push_back(hero->ID);
  for (const HeroData* hero : game.UnCommonHeroPool()) pools.uncommon.push_back(hero->ID);
  return pools;
}

}  // namespace

// Prices and piece counts still belong to the previous heroes when this returns, so
// RedrawDailyOffers has to follow before the offers are shown or bought.
void DrawDailyHeroes(Engine::Random& random) {
  Modules m = Get();
  if (!m.ok()) return;
  m.shop->DailyIsDiamond = random.RangeInclusive(0, 1) == 1;
  m.shop->DetailBuyCardFlag.fill(false);
  m.shop->DetailHeroIdList = ShopRules::DrawDailyHeroes(Pools(*m.game), random);
}

void RedrawDailyOffers(Engine::Random& random) {
  Modules m = Get();
  if (!m.ok()) return;
  // Heroes are drawn before the loop because each price depends on the hero's rarity. With the
  // flag cleared, a later call keeps the heroes and the bought flags and draws only counts and
  // prices anew.
  if (m.shop->AutoRefreshDaily) {
    DrawDailyHeroes(random);
    m.shop->AutoRefreshDaily = false;
  }
  for (int offer = 0; offer < ShopModule::CAPCITY_DEILYCOSTCARD; ++offer) {
    // The upper bound is exclusive: three entries give index 0 to 2, so a count of 5, 10 or 20.
    const int count = ShopModule::CardNums[random.RangeExclusive(0, static_cast<int>(ShopModule::CardNums.size()))];
    const HeroData* hero = m.game->GetHeroData(m.shop->DetailHeroIdList[offer]);
    if (!hero) {
      // Zero pieces is what makes BuyOffer answer NoOffer for this cell; without it the figures of
      // the hero drawn earlier would remain.
      m.shop->RefreshCostByCard[offer] = 0;
      m.shop->RefreshNumByCard[offer] = 0;
      continue;
    }
    const ShopRules::OfferPrice price = ShopRules::PriceOf(offer, hero->rarity, count);
    m.shop->RefreshCostByCard[offer] = price.price;
    m.shop->RefreshNumByCard[offer] = price.pieces;
  }
  m.client->Save();
}

Result BuyOffer(int offer) {
  Modules m = Get();
  if (!m.ok() || offer < 0 || offer >= ShopModule::CAPCITY_DEILYCOSTCARD) return Status_(Status::NoOffer);
  // Flag 0 belongs to the free cell, so offer 0 uses flag 1 and offer 4 uses flag 5, the last of
  // the six.
  if (m.shop->DetailBuyCardFlag[offer + 1]) return Status_(Status::Sold);
  const int heroId = m.shop->DetailHeroIdList[offer];
  HeroInfo* hero = m.game->GetHeroInfo(heroId);
  const int pieces = m.shop->RefreshNumByCard[offer];
  if (!hero || pieces <= 0) return Status_(Status::NoOffer);
  const bool diamonds = ShopRules::CurrencyOf(offer) == ShopRules::Currency::Diamond;
  const ItemType currency = diamonds ? ItemType::Diamond : ItemType::Gold;
  const int price = m.shop->RefreshCostByCard[offer];
  if (Owned(*m.bag, currency) < price) return Status_(Status::Short, diamonds);
  Client::SaveBatch batch(m.client);
  // A price of 0 skips Spend, so a bag with no entry for the currency cannot block the offer. A
  // failed Spend returns before the offer is marked sold or its pieces are granted.
  if (price > 0 && !Spend(*m.bag, currency, price)) return Status_(Status::Short, diamonds);
  m.shop->DetailBuyCardFlag[offer + 1] = true;
  return Grant(m, {std::make_shared<RewardHero>(RewardType::HeroPuzzle, pieces, heroId)});
}

Result ClaimFreeCell() {
  Modules m = Get();
  if (!m.ok()) return Status_(Status::NoOffer);
  if (m.shop->DetailBuyCardFlag[0]) return Status_(Status::Sold);
  Client::SaveBatch batch(m.client);
  m.shop->DetailBuyCardFlag[0] = true;
  return Grant(m, m.shop->DailyIsDiamond ? One(RewardType::Diamond, 10) : One(RewardType::Gold, 250));
}

Result RefreshByDiamonds(Engine::Random& random) {
  Modules m = Get();
  if (!m.ok()) return Status_(Status::NoOffer);
  const int price = ShopRules::RefreshPrice(m.shop->RefreshCostDiamondTimes);
  if (Owned(*m.bag, ItemType::Diamond) < price) return Status_(Status::Short, true);
  Client::SaveBatch batch(m.client);
  if (!Spend(*m.bag, ItemType::Diamond, price)) return Status_(Status::Short, true);
  // The step stops at the last index of the price table, 2: the first refresh of a day costs 30,
  // the second 50 and later ones 100. The price was read before this step, so it is the next
  // refresh that gets dearer.
  if (m.shop->RefreshCostDiamondTimes < static_cast<int>(ShopModule::RefreshCostDiamondNumber.size()) - 1) {
    ++m.shop->RefreshCostDiamondTimes;
  }
  // RedrawDailyOffers draws heroes only while AutoRefreshDaily is set, so a refresh during the day
  // has to draw them itself first.
  DrawDailyHeroes(random);
  RedrawDailyOffers(random);
  m.client->NewSave();
  return Status_(Status::Done);
}

Result RefreshByVideo(Engine::Random& random) {
  Modules m = Get();
  if (!m.ok()) return Status_(Status::NoOffer);
  // ResetDaily sets this counter to 1 and ReadSave caps it there, which allows one video refresh a
  // day.
  if (m.shop->FreeRefreshDailyCard <= 0) return Status_(Status::Spent);
  Client::SaveBatch batch(m.client);
  --m.shop->FreeRefreshDailyCard;
  DrawDailyHeroes(random);
  RedrawDailyOffers(random);
  m.client->NewSave();
  return Status_(Status::Done);
}

Result ClaimFreeDiamonds() {
  Modules m = Get();
  // ResetDaily sets the counter to 5, so a day's claims come to at most 5 x 6 = 30 diamonds.
  return m.ok() ? ClaimCounted(m, m.shop->FreeDiamondTimes, RewardType::Diamond, kFreeDiamonds) : Status_(Status::NoOffer);
}

Result ClaimFreeGold() {
  Modules m = Get();
  return m.ok() ? ClaimCounted(m, m.shop->FreeGoldTimes, RewardType::Gold, kFreeGold) : Status_(Status::NoOffer);
}

Result BuyGoldPack(int pack) {
  Modules m = Get();
  if (!m.ok() || pack < 0 || pack >= kGoldPacks) return Status_(Status::NoOffer);
  // With 98 diamonds, pack 0 at 99 is refused here, before a batch is opened.
  if (Owned(*m.bag, ItemType::Diamond) < kGoldPackCost[pack]) return Status_(Status::Short, true);
  Client::SaveBatch batch(m.client);
  if (!Spend(*m.bag, ItemType::Diamond, kGoldPackCost[pack])) return Status_(Status::Short, true);
  return Grant(m, One(RewardType::Gold, kGoldPackGold[pack]));
}

Result BuyStamina() {
  Modules m = Get();
  if (!m.ok()) return Status_(Status::NoOffer);
  // The purchase limit is tested before the diamonds, so a player with no purchases left gets
  // Spent and not the diamond shortage.
  if (m.player->BuyStaminaLeftTimes <= 0) return Status_(Status::Spent);
  if (Owned(*m.bag, ItemType::Diamond) < ShopRules::kStaminaDiamondCost) return Status_(Status::Short, true);
  Client::SaveBatch batch(m.client);
  if (!Spend(*m.bag, ItemType::Diamond, ShopRules::kStaminaDiamondCost)) return Status_(Status::Short, true);
  --m.player->BuyStaminaLeftTimes;
  return Grant(m, One(RewardType::Stamina, ShopRules::kStaminaBought));
}

Result ClaimFreeStamina() {
  Modules m = Get();
  return m.ok() ? ClaimCounted(m, m.player->GetFreeStaminaLeftTimes, RewardType::Stamina, ShopRules::kStaminaFree)
                : Status_(Status::NoOffer);
}

// Each entry is a pair of code and amount. The rewards are only listed for the popup and not
// granted; calling GetReward on them as well would give the goods twice, because CompletePurchase
// hands the same array to UpdateResults.
RewardList GoodsRewards(const Framework::JArray& goods) {
  RewardList rewards;
  for (const Framework::JToken& pair : goods) {
    const int code = pair.At(0).OptInt(0);
    const int amount = pair.At(1).OptInt(0);
    RewardType type = RewardType::None;
    switch (static_cast<ItemTypeIAP>(code)) {
      case ItemTypeIAP::Diamond: type = RewardType::Diamond; break;
      case ItemTypeIAP::Coin: type = RewardType::Gold; break;
      case ItemTypeIAP::KeyBronze: type = RewardType::KeyBronze; break;
      case ItemTypeIAP::KeySliver: type = RewardType::KeyGold; break;
      case ItemTypeIAP::KeyMaster: type = RewardType::KeyMaster; break;
      // The continue belongs to the loop, so the pair is left out of the popup, while
      // CompletePurchase still passes the whole array on.
      default: Engine::Log::Warning("[商店]goods ", code, " is not shown in the popup"); continue;
    }
    if (amount > 0) rewards.push_back(std::make_shared<Reward>(type, amount));
  }
  return rewards;
}

RewardList CompletePurchase(const std::optional<Framework::JArray>& goods, const std::function<RewardList()>& grant) {
  Modules m = Get();
  // Without goods the call ends before `grant` runs, so nothing is marked and the popup list is
  // empty.
  if (!goods || goods->Count() == 0 || !m.client) return {};
  Client::SaveBatch batch(m.client);
  RewardList shown = GoodsRewards(*goods);
  if (grant) {
    // These rewards were already granted inside `grant`; here they are only appended.
    for (RewardPtr& reward : grant()) shown.push_back(std::move(reward));
  }
  if (m.client->IAP) m.client->IAP->UpdateResults(goods, false);
  PlayerModule::EventOnRefreshTopMenu.Trigger();
  return shown;
}

}  // namespace GameClient::ShopActions
