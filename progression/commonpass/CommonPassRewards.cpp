// CommonPassModule: folding the pass's reward lists for display, the grant list of the
// claim-all dialogs (every hero piece, fixed or random, as pieces of concrete heroes) and the
// special box's hero pieces.
#include <algorithm>

#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "progression/commonpass/CommonPassModule.h"

namespace GameClient {
namespace {

// Tests a range of enum values, so it holds only while the random piece types stay next to each
// other in RewardType, from CU to R. Any other type declared between them would be skipped by
// addItem in GetMergeRewardList.
bool IsRandomPieces(RewardType type) {
  return type >= RewardType::HeroPuzzleRandomCU && type <= RewardType::HeroPuzzleRandomR;
}

// Hero pieces gathered per hero, in the order the heroes were first given pieces.
class PieceTally {
 public:
  // Zero or negative counts never create an entry, so a hero who receives nothing does not show up
  // in the reward list.
  void Add(int heroId, int pieces) {
    if (pieces <= 0) return;
    if (int* count = counts_.Find(heroId)) {
      *count += pieces;
    } else {
      counts_.Add(heroId, pieces);
    }
  }
  // Spreads `pieces` over a pool; an empty pool hands them to the Common pool instead, so no
  // piece is lost while any hero can receive it.
  void Spread(GameModule& game, HeroRarity rarity, int pieces) {
    if (pieces <= 0) return;
    if (game.HeroPool(rarity).empty() && rarity != HeroRarity::Common) {
      Engine::Log::Warning("[通行证]no hero of rarity ", static_cast<int>(rarity), " for ", pieces,
                           " pieces; they go to the Common heroes");
      rarity = HeroRarity::Common;
    }
    // After the fallback two rarities can draw on the same pool; Add then sums both shares into
    // one count per hero.
    for (const auto& [hero, count] : game.GetAverageHeroPuzzleList(rarity, pieces)) Add(hero->ID, count);
  }
  void AppendTo(RewardList& list) const {
    for (const auto& [heroId, count] : counts_) {
      list.push_back(std::make_shared<RewardHero>(RewardType::HeroPuzzle, count, heroId));
    }
  }

 private:
  OrderedMap<int, int> counts_;
};

// A common share of `total` pieces: total/2 .. total/2 + 9, never above the total.
int CommonShare(Engine::Random& random, int total) {
  // Nothing to split, so no random number is drawn.
  if (total <= 0) return 0;
  const int half = total / 2;
  // With total 100 the share is 50..59. The cap matters for small totals: 6 gives 3..6 instead of
  // 3..12, and 1 gives 0..1.
  return random.RangeInclusive(half, std::min(half + 9, total));
}

}  // namespace

// Every entry is newly created, so adding to Num never touches the level rows' own reward objects.
// Entries keep the order in which their kind first appeared.
RewardList CommonPassModule::MergeReward(const RewardList& rewardList) const {
  RewardList merged;
  for (const RewardPtr& reward : rewardList) {
    auto same = [&reward](const RewardPtr& entry) {
      if (entry->Type != reward->Type) return false;
      if (auto* hero = dynamic_cast<const RewardHero*>(reward.get())) {
        auto* other = dynamic_cast<const RewardHero*>(entry.get());
        return other && other->HeroID == hero->HeroID;
      }
      if (auto* box = dynamic_cast<const RewardBox*>(reward.get())) {
        auto* other = dynamic_cast<const RewardBox*>(entry.get());
        return other && other->RewardBoxID == box->RewardBoxID;
      }
      return true;
    };
    auto found = std::find_if(merged.begin(), merged.end(), same);
    // A merged box entry counts boxes.
    const bool isBox = dynamic_cast<const RewardBox*>(reward.get()) != nullptr;
    const int add = isBox ? 1 : reward->Num;
    if (found != merged.end()) {
      (*found)->Num += add;
    } else if (auto* hero = dynamic_cast<const RewardHero*>(reward.get())) {
      merged.push_back(std::make_shared<RewardHero>(RewardType::HeroPuzzle, add, hero->HeroID));
    } else if (auto* box = dynamic_cast<const RewardBox*>(reward.get())) {
      auto entry = std::make_shared<RewardBox>(RewardType::RewardBox, box->RewardBoxID);
      entry->Num = 1;
      merged.push_back(std::move(entry));
    } else {
      merged.push_back(std::make_shared<Reward>(reward->Type, add));
    }
  }
  return merged;
}

// The result has four entries in the fixed order C, U, R, CU, even when a count is 0, because
// GetMergeRewardList reads them by index. Boxes are looked into, once for each time they occur;
// one without a row adds nothing.
RewardList CommonPassModule::MergeBoxReward(const RewardList& rewardList) const {
  int c = 0, u = 0, r = 0, cu = 0;
  auto count = [&](const Reward& reward) {
    switch (reward.Type) {
      case RewardType::HeroPuzzleRandomC: c += reward.Num; break;
      case RewardType::HeroPuzzleRandomU: u += reward.Num; break;
      case RewardType::HeroPuzzleRandomR: r += reward.Num; break;
      case RewardType::HeroPuzzleRandomCU: cu += reward.Num; break;
      default: break;
    }
  };
  GameModule* game = Client::Need<GameModule>();
  for (const RewardPtr& reward : rewardList) {
    if (auto* box = dynamic_cast<const RewardBox*>(reward.get())) {
      const RewardBoxData* row = game ? game->GetRewardBoxData(box->RewardBoxID) : nullptr;
      if (row) {
        for (const RewardPtr& content : row->Reward) count(*content);
      }
    } else {
      count(*reward);
    }
  }
  return {std::make_shared<Reward>(RewardType::HeroPuzzleRandomC, c),
          std::make_shared<Reward>(RewardType::HeroPuzzleRandomU, u),
          std::make_shared<Reward>(RewardType::HeroPuzzleRandomR, r),
          std::make_shared<Reward>(RewardType::HeroPuzzleRandomCU, cu)};
}

// Only builds the list: marking levels and taking box points is left to ClaimAll. The CU split is
// drawn anew on each call, so two calls can differ; show the list ClaimAll returns rather than
// calling this again.
RewardList CommonPassModule::GetMergeRewardList() {
  GameModule* game = Client::Need<GameModule>();
  const RewardList all = GetAllUnGotRewardData();

  // Items, with every box's fixed contents once per box; fixed pieces per hero.
  RewardList items;
  PieceTally pieces;
  auto addItem = [&items, &pieces](const RewardPtr& reward) {
    if (IsRandomPieces(reward->Type)) return;  // counted by MergeBoxReward
    if (auto* hero = dynamic_cast<const RewardHero*>(reward.get())) {
      pieces.Add(hero->HeroID, hero->Num);
      return;
    }
    if (reward->Type == RewardType::HeroPuzzle) {
      pieces.Add(kFallbackHeroID, reward->Num);
      return;
    }
    // Hero pieces have already returned above, so the type alone identifies an entry here.
    for (RewardPtr& entry : items) {
      if (entry->Type == reward->Type) {
        entry->Num += reward->Num;
        return;
      }
    }
    // A copy, since later rewards of this type are added to its Num and the row's object must not
    // change.
    items.push_back(std::make_shared<Reward>(reward->Type, reward->Num));
  };
  for (const RewardPtr& reward : all) {
    if (auto* box = dynamic_cast<const RewardBox*>(reward.get())) {
      const RewardBoxData* row = game ? game->GetRewardBoxData(box->RewardBoxID) : nullptr;
      if (!row) {
        Engine::Log::Warning("[通行证]reward box ", box->RewardBoxID, " has no row; nothing granted");
        continue;
      }
      for (const RewardPtr& content : row->Reward) addItem(content);
    } else {
      addItem(reward);
    }
  }

  // Random pieces: the Common-or-UnCommon ones split, then spread with the others.
  const RewardList totals = MergeBoxReward(all);
  const int cu = totals[3]->Num;
  // For cu = 20 the share is 10..19; Common gets it and UnCommon the other 10..1, so the 20 pieces
  // are always paid in full.
  const int share = CommonShare(Random(), cu);
  PieceTally random;
  if (game) {
    random.Spread(*game, HeroRarity::Common, totals[0]->Num + share);
    random.Spread(*game, HeroRarity::UnCommon, totals[1]->Num + cu - share);
    random.Spread(*game, HeroRarity::Rare, totals[2]->Num);
  }
  RewardList fixed;
  pieces.AppendTo(fixed);
  // Folds the fixed pieces into the random tally, so a hero with 5 random and 10 fixed pieces gets
  // one entry of 15. The cast holds because AppendTo creates only RewardHero entries.
  for (const RewardPtr& entry : fixed) random.Add(static_cast<RewardHero&>(*entry).HeroID, entry->Num);
  random.AppendTo(items);
  return items;
}

void CommonPassModule::CommonPassSortList(RewardList& list) {
  // Stable, so hero pieces, which all share one type, stay in the order the tally gave them.
  std::stable_sort(list.begin(), list.end(), [](const RewardPtr& x, const RewardPtr& y) {
    return static_cast<int>(x->Type) < static_cast<int>(y->Type);
  });
}

RewardList CommonPassModule::ClaimAll(bool reset) {
  // Counted before anything changes: 2350 points on a completed pass make 2 boxes and leave 350.
  // Before the last level no box is paid.
  const int boxes = IsPassCompleted() ? SpecialRewardBoxPoint / SPECIAL_REWARD_BOX_MAX_POINT : 0;
  // Must be built before the loop below marks the levels, as it is made from what is still
  // unclaimed.
  RewardList list = GetMergeRewardList();
  for (const RewardPtr& reward : list) reward->GetReward();
  for (auto& [id, info] : CommonPassLevelInfos) {
    // Relies on the records being in ascending level order; a higher level placed early would
    // leave the reached ones behind it unmarked.
    if (info->Data->Level > CurPassLevel) break;
    info->IsCommonRewardGet = true;
    // Without the gold track its rewards stay unclaimed, so they can still be claimed if the track
    // is bought later.
    if (IsGoldPassUnlocked) info->IsGoldRewardGet = true;
  }
  // The special boxes paid here are gone, as when the board opens them one by one.
  SpecialRewardBoxPoint -= boxes * SPECIAL_REWARD_BOX_MAX_POINT;
  // Comes after the marks and the point deduction, so that these apply to the old pass and not to
  // the new one.
  if (reset) ResetPass();
  CommonPassSortList(list);
  // Fired last, so screens redraw from the final state, including a reset.
  EventOnRefreshCommonPass.Trigger();
  return list;
}

// Neither grants the pieces nor takes points. For num = 50, Common gets 25..34 and UnCommon the
// remaining 25..16.
RewardList CommonPassModule::SpecialRewardBox(int num) {
  RewardList list;
  Client* client = Client::Ins();
  if (!client || !client->Game || num <= 0) return list;
  const int common = CommonShare(Random(), num);
  PieceTally tally;
  tally.Spread(*client->Game, HeroRarity::Common, common);
  tally.Spread(*client->Game, HeroRarity::UnCommon, num - common);
  tally.AppendTo(list);
  return list;
}

}  // namespace GameClient
