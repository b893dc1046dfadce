/*
 * Runs a fund of level rewards on three tracks, the first open without purchase and the other two
 * behind their own purchase flags. Table rows are loaded first, then the save is laid over them as
 * claim flags per row. A claim passes CanClaim, sets its flag, gives the reward and triggers
 * EventOnRefreshFund, whose listener here recomputes the notify mark. Save content this build
 * doesn't know is held in carry_ and written back by ToJsonValue.
 */
#include "progression/fund/FundModule.h"

#include "client/core/Client.h"
#include "client/core/SaveReader.h"
#include "client/core/TaskEvents.h"
#include "client/modules/GameModule.h"
#include "client/modules/PlayerModule.h"
#include "engine/core/Log.h"
#include "framework/tabledb/JsonLiteDB.h"
#include "platform/iap/IAPModule.h"

namespace GameClient {

using Framework::JArray;
using Framework::JObject;

bool FundInfo::IsGet(int track) const {
  return track == 1 ? Is1Get : track == 2 ? Is2Get : track == 3 && Is3Get;
}

void FundInfo::SetGet(int track) {
  if (track == 1) Is1Get = true;
  if (track == 2) Is2Get = true;
  if (track == 3) Is3Get = true;
}

// Any number other than 1 or 2 gives Reward3; the claiming methods rely on CanClaim, where IsOwned
// turns down numbers outside 1 to 3.
const RewardPtr& FundInfo::RewardOf(int track) const {
  return track == 1 ? Data->Reward1 : track == 2 ? Data->Reward2 : Data->Reward3;
}

// The table must be loaded before the save, which needs its rows. Listeners are registered before
// InitForGame because its CheckUnlock may trigger the refresh event; the direct OnRefresh covers a
// save in which nothing newly unlocks.
void FundModule::Init(Framework::JsonLiteDB& db, const JObject& json, std::function<void()> cb) {
  InitJsonLiteDB(db);
  GameModule::EventOnUpdateMaxChapter.Register(EventListener::Bind(this, &FundModule::OnMaxChapter));
  EventOnRefreshFund.Register(EventListener::Bind(this, &FundModule::OnRefresh));
  TaskEvents::EventOnPlayerLevelUp.Register(EventListener::Bind(this, &FundModule::OnRefresh));
  InitForGame(json);
  OnRefresh(EventOnRefreshFund, {});
  if (cb) cb();
}

void FundModule::Destroy() {
  GameModule::EventOnUpdateMaxChapter.Remove(EventListener::Bind(this, &FundModule::OnMaxChapter));
  EventOnRefreshFund.Remove(EventListener::Bind(this, &FundModule::OnRefresh));
  TaskEvents::EventOnPlayerLevelUp.Remove(EventListener::Bind(this, &FundModule::OnRefresh));
}

void FundModule::OnRefresh(ClientEvent&, const EventArgs&) {
  // CanGet doesn't look at IsFundUnlocked, so both are needed to keep the mark off before the fund
  // opens.
  FundNotifyMark.ChangeNotify(IsFundUnlocked && CanGet());
}

void FundModule::InitJsonLiteDB(const Framework::JsonLiteDB& db) {
  AllRewardData.Clear();
  const Framework::JsonLiteDB::Table* table = db["GrowthFund"];
  if (!table) {
    if (!Client::HoldsPartialData()) Engine::Log::Error("[基金]the table GrowthFund is missing");
    return;
  }
  auto reader = table->GetReader();
  while (reader.Read()) {
    RowCells cells(reader, "GrowthFund");
    auto row = std::make_shared<const FundData>(cells);
    if (!AllRewardData.Add(row->ID, row)) cells.Fail("ID", "the id is used twice");
  }
}

void FundModule::InitForGame(const JObject& json) {
  const SaveReader save(json, "ModFund");
  carry_.Clear();
  carry_.KeepUnknown("", save.Object(),
                     {"fundInfo", "IsFundUnlocked", "IsShowGuideUnlock", "UnLockFundSmall", "UnLockFund"});
  AllRewardDataInfo.Clear();
  for (const auto& [id, row] : AllRewardData) AllRewardDataInfo.Add(id, std::make_unique<FundInfo>(row));
  for (const Framework::JMember& member : save.Record("fundInfo")) {
    int id = 0;
    FundInfo* info = ParseCellInt(member.Name, id) ? GetLevelInfo(id) : nullptr;
    // A claim of a row this build lacks stays claimed for the build that has it.
    if (!info) {
      carry_.Keep("fundInfo", member.Name, member.Value);
      continue;
    }
    const std::string where = "ModFund.fundInfo." + member.Name;
    const JArray flags = SaveReader::List(member.Value, where);
    info->Is1Get = SaveReader::Bool(flags.At(0), where + ".0", false);
    info->Is2Get = SaveReader::Bool(flags.At(1), where + ".1", false);
    info->Is3Get = SaveReader::Bool(flags.At(2), where + ".2", false);
  }
  IsFundUnlocked = save.Bool("IsFundUnlocked", false);
  IsShowGuideUnlock = save.Bool("IsShowGuideUnlock", false);
  UnLockFundSmall = save.Bool("UnLockFundSmall", false);
  UnLockFund = save.Bool("UnLockFund", false);
  carry_.Log("[基金]", "ModFund");
  // Runs after the flags are read: a save still locked opens at once if its chapter is already
  // high enough.
  CheckUnlock();
}

std::optional<JObject> FundModule::ToJsonValue() {
  JObject fundInfo;
  for (const auto& [id, info] : AllRewardDataInfo) {
    // Rows without a claim are left out, as InitForGame creates an info for each table row anyway.
    if (info->Is1Get || info->Is2Get || info->Is3Get) {
      fundInfo.Set(std::to_string(id), JArray{info->Is1Get ? 1 : 0, info->Is2Get ? 1 : 0, info->Is3Get ? 1 : 0});
    }
  }
  carry_.WriteBack("fundInfo", fundInfo);
  JObject save;
  save.Set("fundInfo", fundInfo)
      .Set("IsFundUnlocked", IsFundUnlocked ? 1 : 0)
      .Set("IsShowGuideUnlock", IsShowGuideUnlock ? 1 : 0)
      .Set("UnLockFundSmall", UnLockFundSmall)
      .Set("UnLockFund", UnLockFund);
  carry_.WriteBack("", save);
  return save;
}

void FundModule::OnMaxChapter(ClientEvent&, const EventArgs&) { CheckUnlock(); }

// The unlock goes one way, and the event fires here only on the change. The flag is set before the
// trigger because OnRefresh reads it.
void FundModule::CheckUnlock() {
  Client* client = Client::Ins();
  if (IsFundUnlocked || !client || !client->Game) return;
  if (client->Game->CurMaxChapterID() < UnLockChapterLevel) return;
  IsFundUnlocked = true;
  EventOnRefreshFund.Trigger();
}

void FundModule::UnlockTrack(bool small) {
  (small ? UnLockFundSmall : UnLockFund) = true;
  EventOnRefreshFund.Trigger();
}

int FundModule::PlayerLevel() const {
  PlayerModule* player = Client::Need<PlayerModule>();
  return player ? player->PlayerLevel : 1;
}

FundInfo* FundModule::GetLevelInfo(int id) { return AllRewardDataInfo.Get(id); }

bool FundModule::IsReached(const FundInfo& info) const { return PlayerLevel() >= info.Data->Level; }

bool FundModule::IsOwned(int track) const {
  return track == 1 || (track == 2 && UnLockFundSmall) || (track == 3 && UnLockFund);
}

bool FundModule::CanClaim(const FundInfo& info, int track) const {
  return IsReached(info) && IsOwned(track) && !info.IsGet(track);
}

// The flag is set before the reward is given, so a listener that comes back here during GetReward
// finds the claim already taken. Null means nothing was given.
RewardPtr FundModule::Claim(int id, int track) {
  FundInfo* info = GetLevelInfo(id);
  if (!info || !CanClaim(*info, track)) return nullptr;
  info->SetGet(track);
  const RewardPtr& reward = info->RewardOf(track);
  reward->GetReward();
  EventOnRefreshFund.Trigger();
  return reward;
}

bool FundModule::HasClaimable(const FundInfo& info) const {
  for (int track = 1; track <= 3; ++track) {
    if (CanClaim(info, track)) return true;
  }
  return false;
}

bool FundModule::CanGet() const {
  for (const auto& [id, info] : AllRewardDataInfo) {
    if (HasClaimable(*info)) return true;
  }
  return false;
}

// Tracks the player hasn't bought count as well, so one unclaimed reward on them keeps this false.
// An empty table gives true.
bool FundModule::IsGetAllReward() const {
  for (const auto& [id, info] : AllRewardDataInfo) {
    if (!info->Is1Get || !info->Is2Get || !info->Is3Get) return false;
  }
  return true;
}

// Gives each claimable reward and returns the totals by Type: 100 and 200 diamonds become one
// entry of 300. The event fires once after the loop, and not at all when nothing was claimable.
RewardList FundModule::GetAllReward() {
  RewardList summary;
  for (auto& [id, info] : AllRewardDataInfo) {
    for (int track = 1; track <= 3; ++track) {
      if (!CanClaim(*info, track)) continue;
      info->SetGet(track);
      const RewardPtr& reward = info->RewardOf(track);
      reward->GetReward();
      auto same = [&reward](const RewardPtr& entry) { return entry->Type == reward->Type; };
      auto found = std::find_if(summary.begin(), summary.end(), same);
      if (found != summary.end()) {
        (*found)->Num += reward->Num;
      } else {
        // A new Reward holds the total, because adding to the table's own object would change what
        // that row gives.
        summary.push_back(std::make_shared<Reward>(reward->Type, reward->Num));
      }
    }
  }
  if (!summary.empty()) EventOnRefreshFund.Trigger();
  return summary;
}

int FundModule::GetDiamondRewardNum() const {
  int sum = 0;
  for (const auto& [id, row] : AllRewardData) {
    for (const RewardPtr* reward : {&row->Reward1, &row->Reward2, &row->Reward3}) {
      if ((*reward)->Type == RewardType::Diamond) sum += (*reward)->Num;
    }
  }
  return sum;
}

// Expects rows in rising level order. With levels 5, 10 and 15 and a player at 12, isMax gives 15
// and otherwise 10; with no level reached the latter is 1.
int FundModule::GetMaxLevel(bool isMax) const {
  if (AllRewardData.Empty()) return 1;
  if (isMax) return (AllRewardData.end() - 1)->second->Level;
  int level = 1;
  for (const auto& [id, info] : AllRewardDataInfo) {
    if (IsReached(*info)) level = info->Data->Level;
  }
  return level;
}

int FundModule::GetMaxLevelIndex() const {
  int reached = 0;
  for (const auto& [id, info] : AllRewardDataInfo) reached += IsReached(*info) ? 1 : 0;
  return reached;
}

// Zero-based position of the first reached row with something to claim, else of the last reached
// row, else -1. With levels 5, 10 and 15, a player at 12 and the first row fully claimed, the
// result is 1.
int FundModule::GetFirstLevelIndex() const {
  int index = 0, lastReached = -1;
  for (const auto& [id, info] : AllRewardDataInfo) {
    if (IsReached(*info)) {
      if (HasClaimable(*info)) return index;
      lastReached = index;
    }
    ++index;
  }
  return lastReached;
}

// Ownership isn't tested, so for an unbought track this lists what a purchase would make
// claimable. Nothing is given, and the entries are the table's own objects, so they mustn't be
// changed.
RewardList FundModule::GetStepReward(int track) const {
  RewardList list;
  for (const auto& [id, info] : AllRewardDataInfo) {
    if (IsReached(*info) && !info->IsGet(track)) list.push_back(info->RewardOf(track));
  }
  return list;
}

// Each goods entry is read as an array with the code first. The first product containing the code
// wins; null comes back when none does.
IAPProduct* FundModule::FundProduct(IAPModule& iap, bool small) {
  const int code = small ? kGoodsSmall : kGoodsFull;
  for (IAPProduct* product : iap.GetProducts(ProductType::Fund)) {
    for (const Framework::JToken& goods : product->Goods) {
      if (goods.OptArray().At(0).OptInt(0) == code) return product;
    }
  }
  Engine::Log::Warning("[基金]the catalogue sells no product with goods ", code);
  return nullptr;
}

}  // namespace GameClient
