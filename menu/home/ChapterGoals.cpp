/*
 * Reads a chapter row's goals by number, works out whether each can be taken, and pays them. The
 * state is derived on demand from the taken flags and the player's best record, so nothing has to
 * be kept in step. Claim goes through that same state check before it marks, grants and saves,
 * which makes a repeated call return an empty list.
 */
#include "menu/home/ChapterGoals.h"

#include "client/core/Client.h"
#include "client/modules/GameModule.h"
#include "client/modules/HeroInfo.h"
#include "client/rows/ChapterData.h"
#include "engine/core/Log.h"

namespace GameClient {

int ChapterGoals::GoalDay(const ChapterData& data, int index) {
  switch (index) {
    case 1: return data.GoalDay1;
    case 2: return data.GoalDay2;
    // A row without a third goal reports day 0, which StateOf reads as not claimable.
    case 3: return data.HasThreeGoals() ? data.GoalDay3 : 0;
    default: return 0;
  }
}

const RewardList* ChapterGoals::GoalRewards(const ChapterData& data, int index) {
  switch (index) {
    case 1: return &data.GoalReward1;
    case 2: return &data.GoalReward2;
    case 3: return data.HasThreeGoals() ? &data.GoalReward3 : nullptr;
    default: return nullptr;
  }
}

bool ChapterGoals::IsGot(const ChapterInfo& info, int index) {
  switch (index) {
    case 1: return info.IsReward1Got;
    case 2: return info.IsReward2Got;
    case 3: return info.IsReward3Got;
    default: return false;
  }
}

ChapterGoals::State ChapterGoals::StateOf(const ChapterInfo& info, int index) {
  // The taken flag is tested before the record, so a paid goal stays Got however high the record
  // climbs.
  if (IsGot(info, index)) return State::Got;
  const int day = info.Data ? GoalDay(*info.Data, index) : 0;
  // The day must be above 0, or a missing goal would pass with a record of 0. For a goal on day
  // 10, a record of 9 gives UnGot and 10 gives CanGet.
  if (day > 0 && info.MaxRecord >= day) return State::CanGet;
  return State::UnGot;
}

bool ChapterGoals::IsListed(const Reward& reward) {
  switch (reward.Type) {
    case RewardType::Gold:
    case RewardType::Diamond:
    case RewardType::KeyBronze:
    case RewardType::KeyGold:
    case RewardType::Stamina:
    case RewardType::Exp:
    case RewardType::HeroPuzzle:
    case RewardType::HeroPuzzleRandomCU:
    case RewardType::HeroPuzzleRandomC:
    case RewardType::HeroPuzzleRandomU:
    case RewardType::HeroPuzzleRandomR:
      return true;
    default:
      return false;
  }
}

RewardList ChapterGoals::Claim(GameModule& game, int chapter, int index) {
  ChapterInfo* info = game.GetChapterInfo(chapter);
  if (!info || !info->Data || StateOf(*info, index) != State::CanGet) return {};
  const RewardList* rewards = GoalRewards(*info->Data, index);
  if (!rewards) return {};
  // Taken first: whatever happens below, this goal never pays again.
  ++info->GotRewardCount;
  if (index == 1) info->IsReward1Got = true;
  if (index == 2) info->IsReward2Got = true;
  if (index == 3) info->IsReward3Got = true;
  RewardList paid;
  for (const RewardPtr& reward : *rewards) {
    // Null and unlisted rewards are skipped but the goal still counts as taken, so the result can
    // be shorter than the row's list.
    if (!reward || !IsListed(*reward)) continue;
    // A random reward is resolved before it is granted, so the list returned holds the very object
    // that was paid.
    RewardPtr concrete = reward->UpdateRandomHeroReward();
    if (!concrete) continue;
    concrete->GetReward();
    paid.push_back(concrete);
  }
  Engine::Log::Info("[主页]chapter ", chapter, " goal ", index, " claimed: ", paid.size(), " rewards");
  // One save after the loop covers the flag and all the grants together.
  if (Client* client = Client::Ins()) client->Save();
  return paid;
}

std::string ChapterGoals::EventName(int chapter, int index) {
  if (chapter < 1 || chapter > 5 || index < 1 || index > 3) return {};
  if (chapter == 1 && index == 3) return {};
  // The goal number is multiplied by ten: chapter 2, goal 3 gives "Chapter_Box_2-30_Unclock".
  return "Chapter_Box_" + std::to_string(chapter) + "-" + std::to_string(index * 10) + "_Unclock";
}

}  // namespace GameClient
