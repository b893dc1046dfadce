/*
 * Grants rewards by type to the bag, the player, the season pass or a hero's record. A random hero
 * reward must first pass through UpdateRandomHeroReward, which draws a hero and returns a reward
 * naming it. GrantRewards and RewardBox resolve, grant and then record each reward, so their lists
 * show what was really given.
 */
#include "client/rewards/Reward.h"

#include "client/core/Client.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/core/Log.h"

namespace GameClient {
namespace {

Client* Current() { return Client::Ins(); }

}  // namespace

void Reward::GetReward() {
  Client* client = Current();
  const int type = static_cast<int>(Type);
  // These numbers are cast directly to ItemType, so both enums must agree on 1 to 5.
  if (type >= 1 && type <= 5) {
    BagModule* bag = Client::Need<BagModule>();
    if (BagItemInfo* record = bag ? bag->AcquireItemInfo(static_cast<ItemType>(type)) : nullptr) {
      record->ChangeAmount(Num);
    }
  } else if (Type == RewardType::Stamina) {
    if (PlayerModule* player = Client::Need<PlayerModule>()) player->ChangeStamina(Num);
  } else if (Type == RewardType::Exp) {
    // SetPlayerExp takes a total and not a gain, so the current experience is added first.
    if (PlayerModule* player = Client::Need<PlayerModule>()) player->SetPlayerExp(player->PlayerExp() + Num);
  } else if (Type == RewardType::PassPoint) {
    if (SeasonPassService* pass = client ? client->Services.seasonPass : nullptr) {
      pass->AddPassPoint(Num);
    }
  } else if (Type == RewardType::HeroPuzzle || Type == RewardType::RewardBox) {
    // A plain reward of these types names no hero and no box: nothing to grant.
    Engine::Log::Warning("[奖励]reward of type ", type, " without a hero or box id; nothing granted");
  }
  PlayerModule::EventOnRefreshTopMenu.Trigger();
}

RewardPtr Reward::UpdateRandomHeroReward() {
  const int type = static_cast<int>(Type);
  // The lock is null when no shared pointer owns this reward; a new one with the same Type and Num
  // then stands in.
  RewardPtr self = weak_from_this().lock();
  if (!self) self = std::make_shared<Reward>(Type, Num);
  // The range test needs the random types to stay adjacent in the enum, with CU first and R last.
  if (type < static_cast<int>(RewardType::HeroPuzzleRandomCU) ||
      type > static_cast<int>(RewardType::HeroPuzzleRandomR)) {
    return self;
  }
  GameModule* game = Client::Need<GameModule>();
  const HeroData* hero = game ? game->GetRandomHeroPuzzleReward(Type) : nullptr;
  if (!hero) {
    Engine::Log::Warning("[奖励]no hero to receive random pieces of type ", type);
    return self;
  }
  return std::make_shared<RewardHero>(RewardType::HeroPuzzle, Num, hero->ID);
}

void RewardHero::GetReward() {
  if (Type != RewardType::HeroPuzzle) return;
  GameModule* game = Client::Need<GameModule>();
  HeroInfo* info = game ? game->GetHeroInfo(HeroID) : nullptr;
  if (!info) {
    Engine::Log::Warning("[奖励]hero ", HeroID, " has no record; ", Num, " pieces not granted");
    return;
  }
  info->SetPuzzleCount(info->PuzzleCount() + Num);
  // Triggered after the count is stored, so listeners read the new total.
  GameModule::EventOnHeroPiecesGranted.Trigger({HeroID, game->IsBattleHero(HeroID)});
}

void RewardBox::GetReward() {
  if (Type != RewardType::RewardBox) return;
  // Cleared before the row lookup, so a failed opening does not leave the previous box's rewards
  // listed.
  lastGranted_.clear();
  GameModule* game = Client::Need<GameModule>();
  const RewardBoxData* row = game ? game->GetRewardBoxData(RewardBoxID) : nullptr;
  if (!row) {
    Engine::Log::Warning("[奖励]reward box ", RewardBoxID, " has no row; nothing granted");
    return;
  }
  for (const RewardPtr& reward : row->Reward) {
    RewardPtr resolved = reward->UpdateRandomHeroReward();
    resolved->GetReward();
    lastGranted_.push_back(std::move(resolved));
  }
}

RewardList GrantRewards(const RewardList& rewards) {
  RewardList granted;
  for (const RewardPtr& reward : rewards) {
    // Null entries are skipped, so the result can be shorter than the input and the two should not
    // be matched by index.
    if (!reward) continue;
    RewardPtr resolved = reward->UpdateRandomHeroReward();
    resolved->GetReward();
    // The move empties the pointer, so the grant has to come first.
    granted.push_back(std::move(resolved));
  }
  return granted;
}

}  // namespace GameClient
