#pragma once
// What the shop's buttons do to the modules, apart from any screen: every claim and buy checks
// its own limits (never only the button's look), then marks, spends and grants, and reaches the
// save file as one write. Each returns what the popup shows (the rewards granted) or why it
// did nothing; the screens only open the popups and the shortage dialog.
//
//   ShopActions::Result r = ShopActions::BuyOffer(offer);
//   if (r.status == ShopActions::Status::Short) ResourceLackDialog::Show(r.lackDiamonds, false);
//   else if (r.ok()) RewardGetDialog::Show(r.rewards);

#include <functional>
#include <optional>

#include "client/rewards/Reward.h"
#include "framework/json/JToken.h"

namespace Engine {
class Random;
}

namespace GameClient {

class GameModule;

namespace ShopActions {

enum class Status {
  Done,       // granted: `rewards` lists it
  Short,      // too little currency (lackDiamonds says which); nothing changed
  Spent,      // no claims or purchases left today; nothing changed
  Sold,       // already bought; nothing changed
  NoOffer,    // no such offer (no hero, no client, a bad index); nothing changed
};

struct Result {
  Status status = Status::NoOffer;
  bool lackDiamonds = false;
  RewardList rewards;
  bool ok() const { return status == Status::Done; }
};

// ---- daily hero cards
// Draws the day's heroes when AutoRefreshDaily is set (then clears it), draws each offer's
// count and sets its price and pieces.
void RedrawDailyOffers(Engine::Random& random);
// Draws five heroes anew, a new free cell (gold or diamonds) and clears every bought flag.
void DrawDailyHeroes(Engine::Random& random);
// Offer 0..4 (cell offer + 1): spends its price, adds its pieces, marks it sold.
Result BuyOffer(int offer);
// The free cell after its video: 10 diamonds or 250 gold, once until the next draw.
Result ClaimFreeCell();
// The refresh paid in diamonds (30, 50, then 100), then a new draw.
Result RefreshByDiamonds(Engine::Random& random);
// The refresh after a video, while FreeRefreshDailyCard lasts.
Result RefreshByVideo(Engine::Random& random);

// ---- diamonds and gold
inline constexpr int kFreeDiamonds = 6;
inline constexpr int kFreeGold = 250;
inline constexpr int kGoldPacks = 2;
// Gold pack k (0, 1): 99 diamonds for 2500 gold, 500 for 25000.
inline constexpr int kGoldPackCost[kGoldPacks] = {99, 500};
inline constexpr int kGoldPackGold[kGoldPacks] = {2500, 25000};
Result ClaimFreeDiamonds();
Result ClaimFreeGold();
// Spends the diamonds first, then adds the gold.
Result BuyGoldPack(int pack);

// ---- stamina shop
Result BuyStamina();
Result ClaimFreeStamina();

// ---- paid products
// The rewards a goods array carries (diamonds, gold and keys), for the popup.
RewardList GoodsRewards(const Framework::JArray& goods);
// After a bought product: `grant` marks and grants what the goods do not carry (hero
// pieces), then the goods are granted; one write. Returns the popup list: the goods' rewards
// followed by what `grant` returned.
RewardList CompletePurchase(const std::optional<Framework::JArray>& goods, const std::function<RewardList()>& grant);

}  // namespace ShopActions
}  // namespace GameClient
