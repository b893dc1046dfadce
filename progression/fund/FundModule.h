#pragma once
// The growth fund (module 17, save key "ModFund"), a component of the client's object. Each row
// of "GrowthFund" names a player level and three rewards: the free track, the small fund and
// the full fund (the two paid tracks, bought as products with goods 7000 and 7001). Once the
// player's level reaches a row, each owned track of it can be claimed once.
//
//   FundModule* fund = Client::Ins()->Fund;
//   if (RewardPtr paid = fund->Claim(rowId, 2)) RewardGetDialog::Show({paid});  // checked claim
//   RewardGetDialog::Show(fund->GetAllReward());   // every claimable reward, summed by type
//
// The feature opens once the second chapter is reached (at start-up and whenever the highest
// chapter changes).

#include <memory>
#include <string>

#include "client/core/BaseModule.h"
#include "client/core/ClientEvent.h"
#include "client/core/ClientServices.h"
#include "client/core/NotifyMark.h"
#include "client/core/SaveCarry.h"
#include "client/rows/OrderedMap.h"
#include "client/rows/PassData.h"
#include "engine/scene/Component.h"

namespace GameClient {

class IAPModule;
class IAPProduct;

// The player's claims of one row; tracks are numbered 1 (free), 2 (small fund), 3 (full fund).
class FundInfo {
 public:
  explicit FundInfo(std::shared_ptr<const FundData> data) : Data(std::move(data)) {}
  bool IsGet(int track) const;
  void SetGet(int track);
  const RewardPtr& RewardOf(int track) const;

  std::shared_ptr<const FundData> Data;  // never null
  bool Is1Get = false;
  bool Is2Get = false;
  bool Is3Get = false;
};

class FundModule final : public Engine::Component, public BaseModule, public HomeEntryProvider {
 public:
  static constexpr int kGoodsSmall = 7000;
  static constexpr int kGoodsFull = 7001;

  std::string Name() const override { return "FundModule"; }
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
  void Destroy() override;
  std::string ToJsonKey() const override { return "ModFund"; }
  std::optional<Framework::JObject> ToJsonValue() override;
  void InitJsonLiteDB(const Framework::JsonLiteDB& db);
  void InitForGame(const Framework::JObject& json);

  void CheckUnlock();
  // The home page's fund button (ui/FundEntrance.cpp): while the fund is open and not all of
  // it was claimed.
  std::vector<HomeEntry> HomeEntries() override;
  // The purchase module's grant of goods 7000 (`small`) or 7001.
  void UnlockTrack(bool small);

  FundInfo* GetLevelInfo(int id);
  bool IsReached(const FundInfo& info) const;
  bool IsOwned(int track) const;
  // Reached, owned and not yet claimed.
  bool CanClaim(const FundInfo& info, int track) const;
  // Grants one reward after checking CanClaim; nullptr (nothing changes) when refused.
  RewardPtr Claim(int id, int track);
  bool CanGet() const;
  bool IsGetAllReward() const;
  // Claims every claimable reward; returns one summary entry per reward type, in the order the
  // types were first granted (for the popup only: the rewards are granted already).
  RewardList GetAllReward();
  int GetDiamondRewardNum() const;
  int GetMaxLevel(bool isMax) const;
  int GetMaxLevelIndex() const;
  int GetFirstLevelIndex() const;
  // The unclaimed rewards of one track of every reached row, in row order (nothing claimed).
  RewardList GetStepReward(int track) const;

  // The product selling a track, found by the goods code of its payload (7000: the small
  // fund, 7001: the full fund); nullptr when the catalogue has none.
  static IAPProduct* FundProduct(IAPModule& iap, bool small);

  int UnLockChapterLevel = 2;
  bool IsFundUnlocked = false;
  bool IsShowGuideUnlock = false;
  bool UnLockFundSmall = false;
  bool UnLockFund = false;
  OrderedMap<int, std::shared_ptr<const FundData>> AllRewardData;
  OrderedMap<int, std::unique_ptr<FundInfo>> AllRewardDataInfo;

  // The home entry's red dot: something can be claimed.
  NotifyMark FundNotifyMark;

  // The fund's claims or ownership changed (the board and the home entry redraw).
  inline static ClientEvent EventOnRefreshFund;

 private:
  void OnMaxChapter(ClientEvent& evt, const EventArgs& args);
  // Claims, ownership or the player's level changed: the red dot follows.
  void OnRefresh(ClientEvent& evt, const EventArgs& args);
  int PlayerLevel() const;
  bool HasClaimable(const FundInfo& info) const;

  SaveCarry carry_;  // members and claims of fund rows this build does not know, as stored
};

}  // namespace GameClient
