#pragma once
// Rewards: what the player receives, able to grant itself to the module that owns the thing.
//
//   auto reward = std::make_shared<Reward>(RewardType::Gold, 100);
//   reward->UpdateRandomHeroReward()->GetReward();   // the callers' pattern for every list
//
// Granting: types 1-5 to the bag (ChangeAmount on the item of the same ItemType), 10 stamina
// and 11 experience to the player module, 40 pass points to the season pass; RewardHero gives
// hero pieces, RewardBox opens a box row. Every grant of a plain Reward then fires
// PlayerModule::EventOnRefreshTopMenu. A reward may be granted again; each call grants again.

#include <memory>
#include <vector>

#include "client/rows/GameTypes.h"

namespace GameClient {

class Reward;
using RewardPtr = std::shared_ptr<Reward>;
using RewardList = std::vector<RewardPtr>;

class Reward : public std::enable_shared_from_this<Reward> {
 public:
  Reward() = default;
  Reward(RewardType type, int num) : Type(type), Num(num) {}
  virtual ~Reward() = default;

  virtual void GetReward();
  // Types 31-34: a new RewardHero of type 30 with the same Num for a hero drawn from the pool
  // the type names (GameModule keeps the pools); a draw from an empty pool is logged and gives
  // this reward back unchanged (it then grants nothing). Other types: this same reward.
  // The reward itself is never changed, so a shared table row stays as authored.
  RewardPtr UpdateRandomHeroReward();

  RewardType Type = RewardType::None;
  int Num = 0;
};

class RewardHero final : public Reward {
 public:
  RewardHero(RewardType type, int num, int heroID) : Reward(type, num), HeroID(heroID) {}
  // Type 30: Num pieces to the hero's record (unknown hero: logged, nothing granted).
  void GetReward() override;

  int HeroID = 0;
};

class RewardBox final : public Reward {
 public:
  RewardBox(RewardType type, int rewardBoxID) : Reward(type, 0), RewardBoxID(rewardBoxID) {}
  // Type 50: every reward of the box row, each resolved anew and granted (unknown box: logged).
  void GetReward() override;
  // The rewards granted by the last GetReward, resolved (what a popup shows).
  const RewardList& LastGranted() const { return lastGranted_; }

  int RewardBoxID = 0;

 private:
  RewardList lastGranted_;
};

// Resolves and grants a list in order; returns the resolved rewards (the ones to show).
RewardList GrantRewards(const RewardList& rewards);

}  // namespace GameClient
