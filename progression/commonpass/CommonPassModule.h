#pragma once
// The monthly season pass (module 14, save key "CommonPass"). A pass runs until 00:00 local
// time on the first day of the next month; every 300 points raise its level; each level of the
// month's theme holds a free and a gold reward (the gold one once the gold track was bought);
// points after the last level fill the special box, which opens at every 1000.
//
//   CommonPassModule* pass = Client::Ins()->CommonPass;
//   pass->AddPassPoint(150);                      // battle rewards, tasks, the premium tier
//   if (pass->IsCanGetReward()) ...               // a reached level has something to claim
//   RewardList paid = pass->ClaimAll(false);      // the claim-all dialogs (see below)
//
// When the pass ends with something unclaimed it stays in End (points still count) and fires
// EventOnEndPass; the end-of-pass dialogs pay out and call ResetPass. Screens keep no pass
// state: they read and change this module and redraw on EventOnRefreshCommonPass.
//
// Index: rows and records | module | points and levels | end and reset | claims | merging
// (the merging and the claim-all grants are in CommonPassRewards.cpp)

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/core/ClientEvent.h"
#include "client/core/ClientServices.h"
#include "client/core/NotifyMark.h"
#include "client/core/SaveCarry.h"
#include "client/core/SaveReader.h"
#include "client/rows/OrderedMap.h"
#include "client/rows/PassData.h"
#include "platform/iap/PaidTracks.h"

namespace Engine {
class Random;
}

namespace GameClient {

enum class PassState : int { Ready = 0, Started = 1, End = 2 };

// The player's state of one level of the current theme.
class CommonPassLevelInfo {
 public:
  explicit CommonPassLevelInfo(std::shared_ptr<const CommonPassLevelData> data)
      : Data(std::move(data)) {}
  // Element 0 (free) and 1 (gold) read as claimed when they are the integer 1.
  void InitInfo(const Framework::JArray& info, const std::string& where);  // where: for log lines
  Framework::JArray ToJson() const;  // [free, gold] as 0/1

  std::shared_ptr<const CommonPassLevelData> Data;  // never null
  bool IsCommonRewardGet = false;
  bool IsGoldRewardGet = false;
};

// It is also what the purchase module unlocks paid tracks through (IPaidTracks): the gold
// track here, the fund's tracks passed on to the client's FundModule; and a provider of the
// home page's buttons.
class CommonPassModule final : public BaseModule,
                               public SeasonPassService,
                               public IPaidTracks,
                               public HomeEntryProvider {
 public:
  static constexpr int LEVEL_UP_POINT_COUNT = 300;
  static constexpr int kLevelCost = 30;        // diamonds for one level
  static constexpr int kFallbackHeroID = 200008;  // fixed pieces with no hero named

  CommonPassModule();

  // ---- module
  std::string Name() const override { return "CommonPassModule"; }
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
  void Destroy() override;
  std::string ToJsonKey() const override { return "CommonPass"; }
  std::optional<Framework::JObject> ToJsonValue() override;
  // The two steps of Init, for tests.
  void LoadTables(const Framework::JsonLiteDB& db);
  void ReadSave(const Framework::JObject& saveRoot);

  // ---- the home page (ui/PassEntrance.cpp): the pass button once the pass is open; when the
  // home page shows with the pass ended, the end-of-pass dialog joins its popup queue.
  std::vector<HomeEntry> HomeEntries() override;
  void OnHomeShown() override;

  // ---- theme and time
  static CommonPassTheme ThemeOfMonth(int month);  // 1..12
  static CommonPassTheme CurrentMonthTheme();       // of the local clock now
  void SetEndTime();                  // 00:00 on day 1 of the month after now
  std::int64_t EndLeftTime() const;   // seconds; negative once the end has passed

  // ---- unlock, points and levels
  void CheckUnLock();
  void AddPassPoint(int num) override;
  // One level more; reaching the last level moves the points toward the next into the
  // special box. Called after the diamonds were spent (BuyOneLevel).
  void AddOneLevel();
  // Spends kLevelCost diamonds and adds a level; false (nothing changes) when the bag refuses
  // the spend or no level can be bought (level 0, or the last level reached).
  bool BuyOneLevel();
  bool CanBuyLevel() const;
  void OpenSpecialRewardBox() { SpecialRewardBoxPoint -= SPECIAL_REWARD_BOX_MAX_POINT; }
  void AddSpecialRewardBoxPoint(int num) { SpecialRewardBoxPoint += num; }
  // The purchase module's grants: goods 4000 / 4001 (3000 points), 7000 / 7001 (the fund).
  void UnlockGoldPass(int passPoints) override;
  void UnlockFund(bool small) override;

  // ---- end and reset
  void CheckEnd();
  void EndPass();
  void ResetPass();
  bool IsEnded() const { return IsPassUnlocked && CurPassState == PassState::End; }

  // ---- queries
  bool IsPassCompleted() const { return CurPassLevel >= GetMaxLevel(); }
  int GetMaxLevel() const;
  float GetLevelProgress() const;
  std::string GetLevelProgressStr() const;
  bool IsSpecialRewardBoxCanOpen() const { return SpecialRewardBoxPoint >= SPECIAL_REWARD_BOX_MAX_POINT; }
  float GetSpecialRewardBoxProgress() const;
  std::string GetSpecialRewardBoxProgressStr() const;
  float GetCurLevelRewardProgress() const;
  float GetNextLevelRewardProgress() const;
  bool IsCanGetReward() const;
  int GetFirstCanGetRewardLevelID() const;
  bool IsAllCanGetRewardGot() const { return GetAllUnGotRewardData().empty(); }

  // ---- rows and records
  const CommonPassLevelData* GetCommonPassLevelData(int id) const;
  // The record of a row of the current theme; nullptr for an id of no row or of another theme.
  CommonPassLevelInfo* GetCommonPassLevelInfo(int id);
  CommonPassLevelInfo* GetCommonPassLevelInfo(CommonPassTheme theme, int level);
  std::vector<const CommonPassLevelData*> GetCurThemeLevelData() const;
  std::vector<CommonPassLevelInfo*> GetAllCommonPassLevelInfos();

  // ---- claims (rows' own reward objects: never change them)
  RewardList GetAllUnGotRewardData() const;
  RewardList GetAllUnGotCommonRewardData() const;
  RewardList GetAllUnActiveGoldRewardData() const;
  RewardList GetAllUnGotSpecialRewardBoxData() const;
  // One claim of the board: the level must be reached, the reward unclaimed, the previous
  // level's reward of the same track claimed, and for gold the track owned. Grants and marks
  // it; returns what to show (a box: its resolved contents), empty when refused.
  RewardList ClaimLevelReward(int levelId, bool gold);
  // Opens one special box (1000 points) and grants it; empty when the points are short.
  RewardList OpenSpecialBox();
  // The special box's hero pieces for `num` pieces: a Common share of num/2 .. num/2+9 (never
  // above num) and the rest UnCommon; entries of zero pieces are left out.
  RewardList SpecialRewardBox(int num);
  void GetAllReward();        // debug: every reward of the theme, both tracks
  void GetAllCommonReward();  // debug: every free reward

  // ---- merging (CommonPassRewards.cpp)
  RewardList MergeReward(const RewardList& rewardList) const;
  RewardList MergeBoxReward(const RewardList& rewardList) const;
  // The grant list of everything that waits: items merged by type (a box's fixed contents
  // once per box), then the hero pieces, fixed and random, one entry per hero.
  RewardList GetMergeRewardList();
  static void CommonPassSortList(RewardList& list);
  // Grants GetMergeRewardList and marks every reached level claimed; the special boxes paid
  // take their 1000 points each. `reset` starts the next pass afterwards (the end dialogs).
  // Returns the granted list, sorted for display.
  RewardList ClaimAll(bool reset);

  // ---- fields (in save order where saved)
  std::vector<CommonPassTheme> CommonPassThemeList;  // month 1..12 -> theme (index month - 1)
  int UnLockChapterLevel = 2;
  bool IsPassUnlocked = false;
  bool IsShowGuideDetail = false;
  bool IsShowGuideGoldPass = false;
  bool IsShowGuidePass = false;
  OrderedMap<int, std::shared_ptr<const CommonPassLevelData>> CommonPassLevelDatas;
  OrderedMap<int, std::unique_ptr<CommonPassLevelInfo>> CommonPassLevelInfos;
  PassState CurPassState = PassState::Ready;
  CommonPassTheme CurPassTheme = CommonPassTheme::Forest;
  bool IsGoldPassUnlocked = false;
  std::int64_t EndTime = 0;
  int CurPassLevel = 0;
  int CurPassPoint = 0;
  int SpecialRewardBoxPoint = 0;
  int SPECIAL_REWARD_BOX_MAX_POINT = 1000;

  // The home entry's red dot: the pass is open and a reached level has something to claim.
  NotifyMark PassNotifyMark;

  inline static ClientEvent EventOnRefreshCommonPass;
  inline static ClientEvent EventOnEndPass;

 private:
  void OnRefreshInfo(ClientEvent& evt, const EventArgs& args);
  void OnMaxChapter(ClientEvent& evt, const EventArgs& args);
  void OnRefresh(ClientEvent& evt, const EventArgs& args);
  void BuildInfos();
  bool HasProgress() const;
  bool IsClaimable(const CommonPassLevelInfo& info) const;
  RewardList UnGot(bool withGold) const;
  Engine::Random& Random() const;

  bool endOffered_ = false;  // the end-of-pass popup was queued in this run
  // What the save holds that this build does not know, kept until the season resets: members,
  // records of level ids no row has, a state or theme of a newer build, a level beyond the table.
  SaveCarry carry_;
  SaveReader::TableBound storedState_, storedTheme_, storedLevel_;
};

}  // namespace GameClient
