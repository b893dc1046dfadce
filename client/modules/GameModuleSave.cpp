// GameModule: start-up and the save object "ModGame".
#include <algorithm>
#include <limits>

#include "client/core/Client.h"
#include "client/core/SUtility.h"
#include "client/core/SaveReader.h"
#include "client/data/GameDataValidator.h"
#include "client/modules/GameModule.h"
#include "client/modules/HeroRules.h"
#include "engine/core/Log.h"
#include "framework/util/DateTimeExt.h"

namespace GameClient {
namespace {

// Starts the module and turns its state into the save object and back. Init loads the tables, lets
// ReadSave overlay stored values on records built from table rows, and only then starts the day
// timer. Whatever this build cannot interpret goes into carry_ under a path, and ToJsonValue
// writes it back under the same path, so a save touched by a newer build keeps its extra data. A
// member added to one side therefore has to be added to the other and to the member lists here.
constexpr int kDefaultBattleHeroes[4] = {200001, 200002, 200003, 200004};
// Bounds of stored counts and stamps that have no bound of their own: only what no value can
// be (negative, or wrapped) is refused.
constexpr int kMaxCount = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMaxStamp = std::numeric_limits<std::int64_t>::max();

std::int64_t FixedNow() { return Framework::DateTimeExt::ToTimeStamp(Framework::DateTime::Now()); }

// A stored hero state this build knows; none for another number (a newer build's state).
std::optional<HeroState> ReadState(const Framework::JToken& token) {
  // The range test relies on UnKnown being the lowest and Battle the highest HeroState. A state
  // added past Battle would be refused until this bound moves with it.
  const std::optional<int> value = SaveReader::Id(token);
  if (!value || *value < static_cast<int>(HeroState::UnKnown) ||
      *value > static_cast<int>(HeroState::Battle)) {
    return std::nullopt;
  }
  return static_cast<HeroState>(*value);
}

// Every member "ModGame" has in this build, also those written only when set: the others
// were written by a newer build and are kept as stored.
constexpr std::string_view kOwnMembers[] = {
    "IsNoADS", "PlayedData", "TodayTime235959", "FirstOpenGameTime", "IsNewPlayer",
    "IsPassTheFirstPass", "CompletedChapterCount", "CurrentLevelNumberOfChallenges",
    "ChapterInfo", "HeroInfo", "unlockHero", "BattleHero", "HeroLevelUpNum", "ReserveSkillID",
    "AllHeroMaxLevel", "IsOpenMusic", "IsOpenSound", "IsLoginState", "FirstSetUnlockHelpBUndle2",
    "FirstSetUnlockGrowthBundle", "GameSpeed", "IsExtraFinishReward", "OutGameADSTimes",
    "OUtGameResourceTimes", "UnLockOutGame", "BeginTimes", "GuideIDs", "IsAfkUnlocked",
    "IsAfkShowGuideUnlock", "IsGrowPackUnlocked", "IsGrowPackShowGuideUnlock", "GameDuration",
    "GameData"};
// Must name each field ToJsonValue writes into a chapter record. A field missing here would be
// taken by KeepUnknown for one of a newer build and carried along as well. The same holds for the
// hero list below.
constexpr std::string_view kChapterMembers[] = {
    "MaxRecord", "GotRewardCount", "Reward1", "Reward2", "Reward3"};
constexpr std::string_view kHeroMembers[] = {"State", "Puzzle", "Level"};

}  // namespace

void GameModule::Init(Framework::JsonLiteDB& db, const Framework::JObject& json,
                      std::function<void()> cb) {
  // Has to come before ReadSave, which builds the chapter and hero records from these rows and
  // looks up stored ids in them.
  LoadTables(db);
  // Names the table, row and column of every fault of the data in the log (the game still
  // starts when the rows load).
  if (!Client::HoldsPartialData()) GameDataValidator::LogFaults(db);
  ReadSave(json);
  // Comes after ReadSave because the timer's test compares the clock with TodayTime235959, which
  // has no loaded value until then.
  AddDayTimer();
  if (cb) cb();
}

// Second chance for a timer that Init could not add for lack of a Utility object; with a live
// timer it does nothing.
void GameModule::Ready() { AddDayTimer(); }

void GameModule::Destroy() {
  // The timer and the EventOnTomorrow listener both refer to this module, so both are taken off
  // here. The Bind must name the same object and method as the one in ReadSave.
  RemoveDayTimer();
  GameReset.RemoveAll();
  EventOnTomorrow.Remove(EventListener::Bind(this, &GameModule::OnRefreshInfo));
}

void GameModule::ReadSave(const Framework::JObject& saveRoot) {
  const SaveReader reader(saveRoot, "ModGame");
  const Framework::JObject& save = reader.Object();
  // Emptied first, so that leftovers of an earlier read cannot find their way into the next save.
  carry_.Clear();
  carry_.KeepUnknown("", save, kOwnMembers);
  EventOnTomorrow.Register(EventListener::Bind(this, &GameModule::OnRefreshInfo));

  playedDate = reader.Int("PlayedData", 1, 0, kMaxCount);
  IsNoADS = reader.Bool("IsNoADS", false);
  // Without a stored stamp the end of today is taken, so a new save starts without a roll-over. A
  // stamp from an earlier day is kept, and the first day test then announces the change.
  TodayTime235959 =
      reader.Long("TodayTime235959", SUtility::Stamp_Today_23_59_59(), 0, kMaxStamp);
  // Start of this run, not a saved value. IsNewPlayer measures its time limit from here, so it has
  // to be set before the call below.
  RunAppTime = SUtility::Stamp_NowDateTime();
  FirstOpenGameTime = reader.Long("FirstOpenGameTime", 0, 0, kMaxStamp);
  // 0 stands for no stored value: the first start is stamped now and saved from then on.
  if (FirstOpenGameTime == 0) FirstOpenGameTime = FixedNow();
  IsNewPlayer();  // the stored "IsNewPlayer" is not used

  // Each chapter gets a fresh record first and the save only overlays it, so a chapter the save
  // does not mention starts at the defaults.
  BuildChapterRecords();
  for (const Framework::JMember& member : reader.Record("ChapterInfo")) {
    int id = 0;
    ChapterInfo* info = ParseCellInt(member.Name, id) ? GetChapterInfo(id) : nullptr;
    // A name that is no number, or a number without a chapter record, cannot be used in this
    // session. The whole record is kept so that saving does not lose it.
    if (!info) {
      carry_.Keep("ChapterInfo", member.Name, member.Value);
      continue;
    }
    const std::string where = "ModGame.ChapterInfo." + member.Name;
    const Framework::JObject value = SaveReader::Record(member.Value, where);
    // The path holds the chapter id, for example ChapterInfo.3, and ToJsonValue uses the same path
    // to put the fields back into that record.
    carry_.KeepUnknown("ChapterInfo." + member.Name, value, kChapterMembers);
    info->MaxRecord = SaveReader::Int(value["MaxRecord"], where + ".MaxRecord", 0, 0, kMaxCount);
    info->GotRewardCount =
        SaveReader::Int(value["GotRewardCount"], where + ".GotRewardCount", 0, 0, kMaxCount);
    info->IsReward1Got = SaveReader::Bool(value["Reward1"], where + ".Reward1", false);
    info->IsReward2Got = SaveReader::Bool(value["Reward2"], where + ".Reward2", false);
    info->IsReward3Got = SaveReader::Bool(value["Reward3"], where + ".Reward3", false);
  }

  IsPassTheFirstPass = reader.Bool("IsPassTheFirstPass", false);
  // Chapters done beyond this build's chapter table count as all of them for this session
  // and stay in the save for a build whose table holds them again.
  completedChapters_ = reader.Bounded("CompletedChapterCount", 0, 0, ChapterCount(), kMaxCount);
  // Play goes on with the bounded number: a stored 12 with 10 chapters in the table gives 10.
  // completedChapters_ remembers the pair for ToJsonValue.
  CompletedChapterCount = completedChapters_.used;
  CurrentLevelNumberOfChallenges = reader.Int("CurrentLevelNumberOfChallenges", 0, 0, kMaxCount);

  // Gets the whole save object because it reads three members of it: HeroInfo, BattleHero and
  // unlockHero.
  BuildHeroRecords(save);

  ReserveSkillID = reader.Int("ReserveSkillID", 0, 0, kMaxCount);
  IsOpenMusic = reader.Bool("IsOpenMusic", true);
  GameSpeed = reader.Int("GameSpeed", 1, 1, 100);
  IsOpenSound = reader.Bool("IsOpenSound", true);
  IsLoginState = reader.Bool("IsLoginState", false);
  FirstSetUnlockHelpBUndle2 = reader.Bool("FirstSetUnlockHelpBUndle2", false);
  FirstSetUnlockGrowthBundle = reader.Bool("FirstSetUnlockGrowthBundle", false);
  HeroLevelUpNum = reader.Int("HeroLevelUpNum", 0, 0, kMaxCount);
  AllHeroMaxLevel = reader.Int("AllHeroMaxLevel", 1, 1, HeroInfo::MAX_LEVEL);
  IsExtraFinishReward = reader.Bool("IsExtraFinishReward", false);
  OutGameADSTimes = reader.Int("OutGameADSTimes", 2, 0, kMaxCount);
  OUtGameResourceTimes = reader.Int("OUtGameResourceTimes", 4, 0, kMaxCount);
  UnLockOutGame = reader.Bool("UnLockOutGame", false);
  BeginTimes = reader.Long("BeginTimes", 0, 0, kMaxStamp);
  guideIDs.clear();
  const Framework::JArray guides = reader.List("GuideIDs");
  for (int i = 0; i < guides.Count(); ++i) {
    // Entries that give no id are set aside one by one, so a single odd entry does not cost the
    // player the rest of the list.
    if (std::optional<int> id = SaveReader::Id(guides[i])) {
      guideIDs.push_back(*id);
    } else {
      carry_.KeepElement("GuideIDs", guides[i]);  // no guide of this build
    }
  }
  IsAfkUnlocked = reader.Bool("IsAfkUnlocked", false);
  IsAfkShowGuideUnlock = reader.Bool("IsAfkShowGuideUnlock", false);
  IsGrowPackUnlocked = reader.Bool("IsGrowPackUnlocked", false);
  IsGrowPackShowGuideUnlock = reader.Bool("IsGrowPackShowGuideUnlock", false);
  GameDuration = reader.Long("GameDuration", 0, 0, kMaxStamp);
  const Framework::JToken gameData = save["GameData"];
  KeptGameData.reset();
  if (gameData.IsObject()) {
    // Holds the battle to resume. ToJsonValue writes it out again as long as no battle save
    // provider is there to supply a newer one.
    SaveGameData = gameData.AsObject().Copy().AsObject();
  } else {
    SaveGameData.reset();
    // A missing member is the ordinary case of no battle and is not worth a warning; only a value
    // of the wrong kind is logged.
    if (gameData.IsValid()) {
      Engine::Log::Warning("[存档]ModGame.GameData is ", gameData.ToString().substr(0, 24),
                           "..., not an object; there is no battle to resume");
    }
  }

  carry_.Log("[游戏]", "ModGame");
  // The unlock tests need the completed chapters and the stored flags. Run any earlier, they could
  // announce again an unlock the save already holds. Run here, they also grant one that the stored
  // progress has already earned.
  CheckAfkUnlock();
  CheckGrowPackUnlock();
}

void GameModule::BuildChapterRecords() {
  ChapterInfos.Clear();
  for (int id = 1; id <= ChapterCount(); ++id) {
    const ChapterData* data = GetChapterData(id);
    // A gap in the ids is logged and skipped, so GetChapterInfo has no record for that id and
    // callers have to expect null.
    if (!data) {
      Engine::Log::Error("[游戏]chapter ids must run from 1 to ", ChapterCount(),
                         " without gaps; chapter ", id, " is missing");
      continue;
    }
    ChapterInfos.Add(id, std::make_unique<ChapterInfo>(data));
  }
}

// Works in three steps: a record per hero row, then the stored hero values over them, then the
// battle slots and the list of newly unlocked heroes. The rows must be loaded, since records and
// slots point at them.
void GameModule::BuildHeroRecords(const Framework::JObject& save) {
  HeroInfos.Clear();
  UnlockHeroList.clear();
  BattleHeroData.clear();
  for (const auto& [id, row] : HeroDatas) {
    HeroState state = HeroState::Lock;
    // Only a hero that is both not open and without a known attribute starts as UnKnown; one that
    // is merely not open starts locked.
    if (row->IsNotOpen && row->attribute == AttackAttribute::UnKnown) state = HeroState::UnKnown;
    HeroInfos.Add(id, std::make_unique<HeroInfo>(this, row.get(), state,
                                                 row->IsNotOpen ? 1 : HeroRules::StartLevel(row->rarity)));
  }
  for (const Framework::JMember& member : SaveReader::Record(save["HeroInfo"], "ModGame.HeroInfo")) {
    int id = 0;
    HeroInfo* info = ParseCellInt(member.Name, id) ? GetHeroInfo(id) : nullptr;
    const std::string where = "ModGame.HeroInfo." + member.Name;
    const Framework::JObject value = SaveReader::Record(member.Value, where);
    const std::optional<HeroState> state = ReadState(value["State"]);
    // A hero whose row an update removed, or in a state a newer build added, is still the
    // player's: it stays locked for this session and its record goes back as stored.
    if (!info || !state) {
      if (info && value["State"].IsValid()) {
        Engine::Log::Warning("[游戏]", where, ".State is ", value["State"].ToString(),
                             ", which this build does not know; the hero stays locked");
      }
      carry_.Keep("HeroInfo", member.Name, member.Value);
      continue;
    }
    carry_.KeepUnknown("HeroInfo." + member.Name, value, kHeroMembers);
    // State goes in directly and the count follows while _isInitEnd is still false, so loading
    // neither unlocks heroes nor triggers piece events.
    info->State = *state;
    info->SetPuzzleCount(SaveReader::Int(value["Puzzle"], where + ".Puzzle", 0, 0, kMaxCount));
    info->SetLevel(SaveReader::Int(value["Level"], where + ".Level", 1, 1, HeroInfo::MAX_LEVEL));
  }
  // Set only after the stored records are in. From here on SetPuzzleCount treats a change as the
  // player's gain; set earlier, loading 30 stored pieces would be announced as 30 new ones.
  for (auto& [id, info] : HeroInfos) info->_isInitEnd = true;

  const Framework::JToken battle = save["BattleHero"];
  // The default team is for a save without a BattleHero object. An object that is there but empty
  // counts as the player's choice and leaves the slots empty.
  if (battle.IsObject()) {
    for (const Framework::JMember& member : battle.AsObject()) {
      int slot = -1;
      const std::optional<int> heroId = SaveReader::Id(member.Value);
      const HeroData* row = heroId ? GetHeroData(*heroId) : nullptr;
      // slot is tested only after ParseCellInt succeeded. A name such as 5, or a hero id without a
      // row, is refused and kept, and the slot stays empty for this session.
      if (!ParseCellInt(member.Name, slot) || slot < 0 || slot > 3 || !row) {
        Engine::Log::Warning("[游戏]ModGame.BattleHero.", member.Name, " is ", member.Value.ToString(),
                             ", which names no slot 0-3 and known hero; kept as stored");
        carry_.Keep("BattleHero", member.Name, member.Value);
        continue;
      }
      BattleHeroData[slot] = row;
    }
  } else {
    for (int slot = 0; slot < 4; ++slot) {
      HeroInfo* info = GetHeroInfo(kDefaultBattleHeroes[slot]);
      if (!info) {
        // With partial data loaded a missing default hero is to be expected, so only a full data
        // set logs an error. The slot stays empty in both cases.
        if (!Client::HoldsPartialData()) {
          Engine::Log::Error("[游戏]default battle hero ", kDefaultBattleHeroes[slot], " has no hero row");
        }
        continue;
      }
      // The record follows the slot here, because no stored state says that this hero is in the
      // team.
      info->State = HeroState::Battle;
      BattleHeroData[slot] = info->Data;
    }
  }
  for (const Framework::JToken& id : save["unlockHero"].OptArray()) {
    const std::optional<int> heroId = SaveReader::Id(id);
    if (const HeroData* row = heroId ? GetHeroData(*heroId) : nullptr) {
      UnlockHeroList.push_back(row);
    } else {
      carry_.KeepElement("unlockHero", id);
    }
  }
}

// Counterpart of ReadSave, with the same member names. It is not free of side effects: the
// IsNewPlayer call can store the end of the new-player period.
std::optional<Framework::JObject> GameModule::ToJsonValue() {
  Framework::JObject json;
  json.Set("IsNoADS", IsNoADS);
  json.Set("PlayedData", playedDate);
  json.Set("TodayTime235959", static_cast<std::int64_t>(TodayTime235959));
  json.Set("FirstOpenGameTime", static_cast<std::int64_t>(FirstOpenGameTime));
  json.Set("IsNewPlayer", IsNewPlayer());
  json.Set("IsPassTheFirstPass", IsPassTheFirstPass);
  // Written gets the current count and settles what is stored, so that a count beyond this build's
  // table is not simply replaced by the bounded one.
  json.Set("CompletedChapterCount", completedChapters_.Written(CompletedChapterCount));
  json.Set("CurrentLevelNumberOfChallenges", CurrentLevelNumberOfChallenges);
  Framework::JObject chapters;
  for (const auto& [id, info] : ChapterInfos) {
    // A chapter without a survived day is left out; the next start builds the same default record
    // from the table.
    if (info->MaxRecord < 1) continue;
    Framework::JObject record;
    record.Set("MaxRecord", info->MaxRecord);
    record.Set("GotRewardCount", info->GotRewardCount);
    record.Set("Reward1", info->IsReward1Got ? 1 : 0);
    record.Set("Reward2", info->IsReward2Got ? 1 : 0);
    record.Set("Reward3", info->IsReward3Got ? 1 : 0);
    carry_.WriteBack("ChapterInfo." + std::to_string(id), record);
    chapters.Set(std::to_string(id), record);
  }
  // Fields kept from single records were put back inside the loop. This call returns whole
  // records, those of chapters this build has no row for.
  carry_.WriteBack("ChapterInfo", chapters);
  json.Set("ChapterInfo", chapters);
  Framework::JObject heroes;
  for (const auto& [id, info] : HeroInfos) {
    // Locked and unknown heroes are left out, since the table gives them that state again at the
    // next start. It also leaves the place free for the stored record of a hero whose state this
    // build could not read.
    if (info->State == HeroState::UnKnown || info->State == HeroState::Lock) continue;
    Framework::JObject record;
    record.Set("State", static_cast<int>(info->State));
    record.Set("Puzzle", info->PuzzleCount());
    record.Set("Level", info->Level());
    carry_.WriteBack("HeroInfo." + std::to_string(id), record);
    heroes.Set(std::to_string(id), record);
  }
  carry_.WriteBack("HeroInfo", heroes);
  json.Set("HeroInfo", heroes);
  // Written only when there is something to hold; ReadSave takes a missing list as an empty one.
  if (!UnlockHeroList.empty() || carry_.HasElements("unlockHero")) {
    Framework::JArray unlocked;
    for (const HeroData* row : UnlockHeroList) unlocked.Add(row->ID);
    carry_.WriteBackElements("unlockHero", unlocked);
    json.Set("unlockHero", unlocked);
  }
  Framework::JObject battle;
  for (const auto& [slot, row] : BattleHeroData) {
    if (row) battle.Set(std::to_string(slot), row->ID);
  }
  carry_.WriteBack("BattleHero", battle);  // only into slots this build left empty
  json.Set("BattleHero", battle);
  json.Set("HeroLevelUpNum", HeroLevelUpNum);
  json.Set("ReserveSkillID", ReserveSkillID);
  json.Set("AllHeroMaxLevel", AllHeroMaxLevel);
  json.Set("IsOpenMusic", IsOpenMusic);
  json.Set("IsOpenSound", IsOpenSound);
  json.Set("IsLoginState", IsLoginState);
  json.Set("FirstSetUnlockHelpBUndle2", FirstSetUnlockHelpBUndle2);
  json.Set("FirstSetUnlockGrowthBundle", FirstSetUnlockGrowthBundle);
  json.Set("GameSpeed", GameSpeed);
  json.Set("IsExtraFinishReward", IsExtraFinishReward ? 1 : 0);
  json.Set("OutGameADSTimes", OutGameADSTimes);
  json.Set("OUtGameResourceTimes", OUtGameResourceTimes);
  json.Set("UnLockOutGame", UnLockOutGame);
  json.Set("BeginTimes", static_cast<std::int64_t>(BeginTimes));
  if (!guideIDs.empty() || carry_.HasElements("GuideIDs")) {
    Framework::JArray guides;
    for (int id : guideIDs) guides.Add(id);
    carry_.WriteBackElements("GuideIDs", guides);
    json.Set("GuideIDs", guides);
  }
  json.Set("IsAfkUnlocked", IsAfkUnlocked ? 1 : 0);
  json.Set("IsAfkShowGuideUnlock", IsAfkShowGuideUnlock ? 1 : 0);
  json.Set("IsGrowPackUnlocked", IsGrowPackUnlocked ? 1 : 0);
  json.Set("IsGrowPackShowGuideUnlock", IsGrowPackShowGuideUnlock ? 1 : 0);
  json.Set("GameDuration", static_cast<std::int64_t>(GameDuration));
  Client* client = Client::Ins();
  // A provider has the last word: when it returns no battle, GameData is left out and the battle
  // loaded at start-up is not used in its place.
  if (BattleSaveProvider* battle = client ? client->Services.battleSave : nullptr) {
    if (std::optional<Framework::JObject> battleSave = battle->BattleSave()) {
      json.Set("GameData", *battleSave);
    }
  } else if (SaveGameData) {
    json.Set("GameData", *SaveGameData);
  } else if (KeptGameData) {
    json.Set("GameData", *KeptGameData);
  }
  // Runs last, when this build's own members are in place, and returns the top-level members that
  // KeepUnknown set aside under the empty path.
  carry_.WriteBack("", json);
  return json;
}

}  // namespace GameClient
