#pragma once
// The numbers of the product catalogue "OfflineIAP" and of goods arrays.
//
// A goods array is [[goods code, amount], ...]; the codes are ItemTypeIAP.

namespace GameClient {

enum class ItemTypeIAP : int {
  Diamond = 1000,
  Coin = 1001,
  CommonHeroPuzzle = 2000,
  UnCommonHeroPuzzle = 2001,
  RareHeroPuzzle = 2002,
  KeyBronze = 3000,
  KeySliver = 3001,
  KeyMaster = 3002,
  PassGolden = 4000,
  PassPremiumGolden = 4001,
  RemoveADS = 5000,
  WeeklyVip = 6000,
  FundSmall = 7000,
  Fund = 7001,
};

// The "type" of a product's info.
enum class IAPProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// The "ptype" of a product's info: which screen sells it.
enum class ProductType : int {
  Diamond = 0,
  Coin = 1,
  StartBundle = 2,
  GrowBundle = 3,
  HelpBundle = 4,
  LevelBundle = 5,
  Pass = 6,
  Fund = 7,
  DiamondDouble = 8,
};

// Pass points that the premium gold pass adds.
inline constexpr int kPremiumPassPoints = 3000;

}  // namespace GameClient
