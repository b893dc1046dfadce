#pragma once
// The shop's three reward boxes apart from any screen: what each costs and gives, how it is
// paid, the box experience and level, the hero pieces of one opening, and the piece increases
// the level notice and the level browser list.
//
//   BoxRules::Opening opened = BoxRules::Open(shop, game, bag, 1);   // the middle box
//   if (opened.paid == BoxRules::Payment::Short) ResourceLackDialog::Show(true, false);

#include <array>
#include <optional>

#include "client/rewards/Reward.h"
#include "client/rows/GameTypes.h"
#include "menu/shop/ShopModule.h"

namespace GameClient {

class BagModule;
class GameModule;

namespace BoxRules {

inline constexpr int kBoxes = 3;  // 0 small, 1 middle, 2 big
inline constexpr int kFirstRareHero = 200008;
inline constexpr int kFirstRareLevel = 4;  // level index (shown level 5) from which it is given

struct BoxTerms {
  RewardBoxType type;
  ItemType key;
  int cost;  // diamonds; also the experience an opening adds
  int gold;  // given with the pieces
  const ShopModule::BoxTable* table;
  const char* titleKey;
};
// nullptr for a box index outside 0..2.
const BoxTerms* Terms(int box);

enum class Payment { Key, Diamonds, Short };
// A key of the box's kind when there is one, else the diamonds, else Short.
Payment PaymentFor(int box, int keys, int diamonds);

struct Level {
  int level = 0;  // index 0..9
  int ex = 0;
  bool up = false;  // a level from shown 2 to 9 was reached (the notice)
};
// Adds an opening's experience and runs the level rules: levels 1 to 8 rise while the
// experience covers their threshold (which is used up); from index 8 on the level becomes 9
// without a notice, and the experience never exceeds EX[8].
Level AddExperience(int level, int ex, int gained);

enum class RarePlan { None, Pool, FirstRare };
// The Rare pieces of a box: none when the table gives none; the player's Rare heroes when
// there are some; otherwise one piece of the first Rare hero from level index 4 on.
RarePlan RarePlanFor(int rarePieces, bool rarePoolEmpty, int level);

// The six increases over level 1 at a shown level 1..10 (small Common, small UnCommon, middle
// UnCommon, middle Rare, big UnCommon, big Rare); nullopt where the entry is hidden.
std::array<std::optional<int>, 6> LevelIncreases(int shownLevel);

// The hero pieces (and the gold) of one opening at the current box level, not yet granted.
RewardList Contents(const ShopModule& shop, GameModule& game, int box);

struct Opening {
  Payment paid = Payment::Short;
  RewardList rewards;  // granted, in the order shown
  bool firstRare = false;
};
// One opening: pays (a key, else diamonds; Short changes nothing), draws the contents at the
// level before this opening, adds the experience and runs the level rules, then grants every
// reward. All of it reaches the save file as one write.
Opening Open(ShopModule& shop, GameModule& game, BagModule& bag, int box);

}  // namespace BoxRules
}  // namespace GameClient
