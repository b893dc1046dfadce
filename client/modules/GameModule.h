#pragma once
// The game's progress (module 10, save key "ModGame"): the configuration rows by id, the
// player's chapter and hero records, the four battle heroes, the day roll-over, idle timers,
// unlocks, switches and guide flags, the hero pools and the battle skill lists.
//
//   GameModule* game = Client::Ins()->Game;
//   const HeroData* archer = game->GetHeroData(200001);      // nullptr for an unknown id
//   HeroInfo* record = game->GetHeroInfo(200001);
//   const LevelData* day = game->GetLevelDataByID(LevelData::LevelKey(chapter, 5));
//
// Index of the implementation: GameModuleTables.cpp (tables and lookups),
// GameModuleSave.cpp (save object), GameModuleHeroes.cpp (records, chapters, unlocks),
// GameModuleDays.cpp (day roll-over, idle timers, switches), client/rewards/HeroPools.cpp
// (hero pools, random pieces, battle skill lists).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/core/SaveCarry.h"
#include "client/core/SaveReader.h"
#include "engine/core/Handle.h"
#include "client/core/ClientEvent.h"
#include "client/modules/HeroInfo.h"
#include "client/rewards/Reward.h"
#include "client/rows/ChapterData.h"
#include "client/rows/HeroData.h"
#include "client/rows/LevelData.h"
#include "client/rows/MonsterData.h"
#include "client/rows/OrderedMap.h"
#include "client/rows/RewardBoxData.h"
#include "client/rows/SkillData.h"
#include "client/rows/TroopData.h"

namespace Engine {
class Random;
}

namespace GameClient {

class Utility;

// Hero rows with piece counts, in the order the heroes were added.
using HeroPieceMap = OrderedMap<const HeroData*, int>;
using SkillList = std::vector<std::shared_ptr<const SkillData>>;

class GameModule final : public BaseModule {
 public:
  GameModule();
  ~GameModule() override;

  // ---- module
  std::string Name() const override { return "GameModule"; }
  // Reads the tables (a malformed row throws RowError naming table, row and column), then the
  // save object (tolerant: unknown ids skipped, levels kept in 1..15, unknown states Lock).
  void Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
            std::function<void()> cb) override;
  // Init adds the day test to the utility object's periodic timers (every kDayCheckSeconds of
  // unscaled time once start-up has finished); Ready adds it when the utility object came
  // later; Destroy removes it.
  void Ready() override;
  void Destroy() override;
  std::string ToJsonKey() const override { return "ModGame"; }
  std::optional<Framework::JObject> ToJsonValue() override;
  static constexpr float kDayCheckSeconds = 2.0f;  // unscaled seconds between day tests
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // The two steps of Init, for tests and tools.
  void LoadTables(const Framework::JsonLiteDB& db);
  void ReadSave(const Framework::JObject& saveRoot);

  // ---- lookups (nullptr when no row or record has the id)
  const RewardBoxData* GetRewardBoxData(int rewardBoxID) const;
  const RewardBoxData* GetRewardBoxDataByType(RewardBoxType type) const;
  const ChapterData* GetChapterData(int chapterID) const;
  ChapterInfo* GetChapterInfo(int chapterID) const;
  int ChapterCount() const { return ChapterDatas.Count(); }
  const SkillData* GetSkillByID(int skillId) const;
  const SkillList* GetSkillsByPool(PoolType poolType) const;
  const HeroData* GetHeroData(int id) const;
  HeroInfo* GetHeroInfo(int id) const;
  const TroopData* GetTroopDataByID(int troopID) const;
  const MonsterData* GetMonsterByID(int id) const;
  const LevelData* GetLevelDataByID(const std::string& levelID) const;

  // ---- chapters
  int CurMaxChapterID() const;
  bool UpdateChapterRecord(int surviveDays);

  // ---- heroes (records in hero-table order)
  std::vector<HeroInfo*> UnlockHeroInfo() const;     // UnLock, CanUse
  std::vector<HeroInfo*> GetUnLockHeroInfo() const;  // UnLock, CanUse, Battle
  std::vector<HeroInfo*> LockHeroInfo() const;
  std::vector<HeroInfo*> UnKnownHeroInfo() const;
  void CheckHeroUnlock();
  bool IsAnyHeroStateChange() const;
  bool isMaxLevelUp();
  int GetHeroEvolutionRank(const HeroData& heroData) const;
  static int GetUnlockSKillCount(int level);
  void OnHitHeroBattle(int flag, const std::string& chapter);
  bool IsBattleHero(int heroId) const;

  // ---- hero pools, random pieces, battle skills (client/rewards/HeroPools.cpp)
  std::vector<const HeroData*> CommonHeroPool() const;
  std::vector<const HeroData*> UnCommonHeroPool() const;
  std::vector<const HeroData*> RareHeroPool() const;
  std::vector<const HeroData*> HeroPool(HeroRarity rarity) const;
  // A hero for a random piece reward of type 31-34; nullptr (logged) when even the Common
  // pool is empty.
  const HeroData* GetRandomHeroPuzzleReward(RewardType type);
  // Spreads the pieces over at most seven heroes of the pool; every count is positive and the
  // counts add up to puzzleCount (an empty pool gives an empty map, logged).
  HeroPieceMap GetRandomHeroPuzzleList(HeroRarity rarity, int puzzleCount);
  // Spreads the pieces over the whole pool, roughly evenly; counts positive, summing to
  // puzzleCount.
  HeroPieceMap GetAverageHeroPuzzleList(HeroRarity rarity, int puzzleCount);
  // The skills a battle may offer from one pool, for the given battle heroes (or none).
  SkillList GetSkillByPool(PoolType poolType, const std::vector<int>* hero);
  // The random source of the draws above (the shared one unless a test sets its own).
  void SetRandom(Engine::Random* random) { random_ = random; }
  Engine::Random& Random() const;

  // ---- day roll-over, idle rewards, unlocks, switches (GameModuleDays.cpp)
  bool isTomorrow();
  void CheckTomorrow();
  void OnRefreshInfo(ClientEvent& evt, const EventArgs& args);
  void CheckAfkUnlock();
  void CheckGrowPackUnlock();
  void SetBeginTime();
  void SetGameDuration();
  std::int64_t GetOutGameTime() const;  // never below 0
  int GetMinTimes() const;
  int GetHourTimes() const;
  bool IsNewPlayer();
  void SetIsNewPlayer(bool /*ignored*/) { IsNewPlayer(); }
  void AddPlayNum(int num);
  // The enciphered preference "FirstInEachTime" (default true); nothing in the client uses it.
  bool FirstInEachTime() const;
  void SetFirstInEachTime(bool value);
  bool IsCanWatchVideo() const;
  void RemoveAds();
  void FinishGuide(int id);
  void ResetGuide(int id);
  bool CheckGuide(int id) const;

  // ---- tables
  OrderedMap<int, std::shared_ptr<RewardBoxData>> RewardBoxDatas;
  OrderedMap<int, std::shared_ptr<ChapterData>> ChapterDatas;
  OrderedMap<int, std::shared_ptr<SkillData>> skills;
  std::map<int, SkillList> skillPool;
  OrderedMap<int, std::shared_ptr<HeroData>> HeroDatas;
  OrderedMap<int, std::shared_ptr<MonsterData>> monsterDatas;
  OrderedMap<int, std::shared_ptr<TroopData>> troopDatas;
  OrderedMap<std::string, std::shared_ptr<LevelData>> levelDatas;

  // ---- fixed tables
  std::map<HeroRarity, int> HeroSummonPuzzle;
  std::map<int, HeroLevelUpRes> HeroCommonLevelUpRes;
  std::map<int, HeroLevelUpRes> HeroUnCommonLevelUpRes;
  std::map<int, HeroLevelUpRes> HeroRareLevelUpRes;

  // ---- records and progress
  OrderedMap<int, std::unique_ptr<ChapterInfo>> ChapterInfos;
  OrderedMap<int, std::unique_ptr<HeroInfo>> HeroInfos;
  std::map<int, const HeroData*> BattleHeroData;  // slot 0..3 -> hero row
  std::vector<const HeroData*> UnlockHeroList;
  int CompletedChapterCount = 0;
  int CurSelectChapterID = 0;
  int CurrentLevelNumberOfChallenges = 0;
  int ReserveSkillID = 0;
  int HeroLevelUpNum = 0;
  int AllHeroMaxLevel = 1;
  int GameSpeed = 1;
  bool IsExtraFinishReward = false;
  bool IsPassTheFirstPass = false;
  std::vector<RewardList> BoxRewardToShowList;
  std::optional<Framework::JObject> SaveGameData;
  // An unfinished battle this build cannot resume (its chapter or skills have no row): kept
  // as stored and written back until a new battle replaces it.
  std::optional<Framework::JObject> KeptGameData;
  int StaminaCost = 5;
  bool NoInGame = true;
  bool AlwaysExchange = true;
  bool IsNoGameOver = false;
  int UnlockPassLevel = 1;
  int UnlockBigBoxLevel = 2;
  int UnlockHelpBundle2 = 2;
  bool FirstSetUnlockHelpBUndle2 = false;
  bool FirstSetUnlockGrowthBundle = false;

  // ---- day roll-over and idle rewards (stamps: SUtility seconds; fixed: DateTimeExt)
  std::int64_t TodayTime235959 = 0;
  int playedDate = 1;
  std::int64_t FirstOpenGameTime = 0;  // fixed stamp
  std::int64_t RunAppTime = 0;
  int UnLockAfxChapterLevel = 3;
  bool IsAfkUnlocked = false;
  bool IsAfkShowGuideUnlock = false;
  bool UnLockOutGame = false;
  std::int64_t BeginTimes = 0;  // fixed stamp
  std::int64_t GameDuration = 0;
  std::int64_t StartPlayGameTime = 0;
  int MaxOutGameTime = 16;
  int OutGameADSTimes = 2;
  int OUtGameResourceTimes = 4;
  int OutGameCostDiamond[3] = {10, 20, 30};
  bool OutGameIsCommon = false;
  int UnLockGrowPackChapterLevel = 4;
  bool IsGrowPackUnlocked = false;
  bool IsGrowPackShowGuideUnlock = false;

  // ---- new player, ads, switches, guides
  int PlayNum = 0;
  int LevelPlayNumInter = 0;
  bool IsNoADS = false;
  float AdsColdTime = 0.0f;
  bool IsOpenMusic = true;
  bool IsOpenSound = true;
  bool IsLoginState = false;
  int VibrationDuration = 50;
  int VibrationAmplitude = 1;
  std::vector<int> guideIDs;

  // ---- events
  inline static ClientEvent EventOnRefreshStamina;
  inline static ClientEvent EventOnUpdateMaxChapter;
  inline static ClientEvent EventOnRefreshBattleHero;
  inline static ClientEvent GameReset;
  inline static ClientEvent EventOnOutGame;
  inline static ClientEvent EventOnTomorrow;
  inline static ClientEvent EventOnMainBoardTommorrow;
  inline static ClientEvent EventOnRefreshRemoveAds;
  // For the screens that redraw on them: [hero id] (the hero screen)
  inline static ClientEvent EventOnHeroUnlocked;
  // [hero id, is a battle hero]: pieces of a reward of type 30 granted (battle tab, hero screen)
  inline static ClientEvent EventOnHeroPiecesGranted;
  // no arguments (the battle tab's buttons)
  inline static ClientEvent EventOnAfkUnlocked;
  inline static ClientEvent EventOnGrowPackUnlocked;

 private:
  void ReadSkillTable(const Framework::JsonLiteDB& db);
  void BuildChapterRecords();
  void BuildHeroRecords(const Framework::JObject& save);
  int SafeLevel() const;
  int SafeTime() const;

  void AddDayTimer();
  void RemoveDayTimer();

  SaveCarry carry_;  // what the save holds that this build's tables or members do not know
  SaveReader::TableBound completedChapters_;  // "CompletedChapterCount" as stored
  Engine::Random* random_ = nullptr;
  Engine::Handle<Utility> dayTimerOwner_;  // the utility object that holds the day test
  int dayTimerId_ = 0;                     // 0: not added
};

}  // namespace GameClient
