/*
 * Runs a monthly pass whose levels each hold a common and a gold reward. LoadTables reads the
 * rows, BuildInfos makes claim records for the current theme only, and ReadSave lays the stored
 * claims, level and points over them. Points raise the level, levels open claims, and points left
 * after the last level go to a special reward box. Gains and single claims trigger
 * EventOnRefreshCommonPass, and the module's own handler then updates PassNotifyMark. Once EndTime
 * has passed, CheckEnd either starts a new season or announces the end while rewards are still
 * open.
 */
#include "progression/commonpass/CommonPassModule.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "client/core/Client.h"
#include "client/modules/BagModule.h"
#include "client/modules/GameModule.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/core/Random.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/tabledb/JsonLiteDB.h"
#include "framework/util/DateTimeExt.h"
#include "progression/fund/FundModule.h"

namespace GameClient {
namespace {

using Framework::JArray;
using Framework::JObject;

// SetEndTime uses the same conversion, so EndTime and this value can be subtracted directly.
std::int64_t NowStamp() {
  return Framework::DateTimeExt::ToTimeStamp(Framework::DateTime::Now());
}

int Flag(bool value) { return value ? 1 : 0; }

// Bounds of stored values that have no bound of their own: only what no value can be.
constexpr std::int64_t kMaxStamp = std::numeric_limits<std::int64_t>::max() / 2;
constexpr int kMaxCount = std::numeric_limits<std::int32_t>::max();

// Month 1..12 -> theme (June and July are both Water; the cycle restarts in August).
constexpr CommonPassTheme kMonthThemes[12] = {
    CommonPassTheme::Forest, CommonPassTheme::Ground, CommonPassTheme::Water,
    CommonPassTheme::Forest, CommonPassTheme::Ground, CommonPassTheme::Water,
    CommonPassTheme::Water,  CommonPassTheme::Forest, CommonPassTheme::Ground,
    CommonPassTheme::Water,  CommonPassTheme::Forest, CommonPassTheme::Ground};

}  // namespace

// ---- records

void CommonPassLevelInfo::InitInfo(const JArray& info, const std::string& where) {
  // Position 0 is the common side and position 1 the gold side. ToJson writes the same order; a
  // swap in only one of them would exchange the claims of stored passes.
  IsCommonRewardGet = SaveReader::Bool(info.At(0), where + ".0", false);
  IsGoldRewardGet = SaveReader::Bool(info.At(1), where + ".1", false);
}

JArray CommonPassLevelInfo::ToJson() const {
  return JArray{Flag(IsCommonRewardGet), Flag(IsGoldRewardGet)};
}

// ---- module

CommonPassModule::CommonPassModule()
    : CommonPassThemeList(std::begin(kMonthThemes), std::end(kMonthThemes)) {}

// LoadTables has to come before ReadSave, which checks ids against the rows and builds the records
// from them. The direct OnRefresh call near the end sets the mark even when neither check
// triggered the event.
void CommonPassModule::Init(Framework::JsonLiteDB& db, const JObject& json,
                            std::function<void()> cb) {
  LoadTables(db);
  GameModule::EventOnTomorrow.Register(EventListener::Bind(this, &CommonPassModule::OnRefreshInfo));
  GameModule::EventOnUpdateMaxChapter.Register(EventListener::Bind(this, &CommonPassModule::OnMaxChapter));
  EventOnRefreshCommonPass.Register(EventListener::Bind(this, &CommonPassModule::OnRefresh));
  ReadSave(json);
  // Closes a season whose end passed while the game was not running; a pass already in End is left
  // as it is.
  if (CurPassState == PassState::Started) CheckEnd();
  CheckUnLock();  // a save from before the pass existed may have reached chapter 2 already
  OnRefresh(EventOnRefreshCommonPass, {});
  if (cb) cb();
}

// Each Register in Init has its Remove here with the same handler; one left behind would call into
// a destroyed module.
void CommonPassModule::Destroy() {
  GameModule::EventOnTomorrow.Remove(EventListener::Bind(this, &CommonPassModule::OnRefreshInfo));
  GameModule::EventOnUpdateMaxChapter.Remove(EventListener::Bind(this, &CommonPassModule::OnMaxChapter));
  EventOnRefreshCommonPass.Remove(EventListener::Bind(this, &CommonPassModule::OnRefresh));
}

void CommonPassModule::OnRefresh(ClientEvent&, const EventArgs&) {
  PassNotifyMark.ChangeNotify(IsPassUnlocked && IsCanGetReward());
}

// Reads the rows of every theme, so that a later season can switch theme without reading the table
// again.
void CommonPassModule::LoadTables(const Framework::JsonLiteDB& db) {
  CommonPassLevelDatas.Clear();
  const Framework::JsonLiteDB::Table* table = db["CommonPass"];
  if (!table) {
    if (!Client::HoldsPartialData()) Engine::Log::Error("[通行证]the table CommonPass is missing");
    return;
  }
  auto reader = table->GetReader();
  while (reader.Read()) {
    auto row = std::make_shared<const CommonPassLevelData>(RowCells(reader, "CommonPass"));
    if (!CommonPassLevelDatas.Add(row->ID, row)) {
      Engine::Log::Error("[通行证]row id ", row->ID, " of CommonPass is used twice; the first is kept");
    }
  }
}

// The order of the reads matters: the theme decides which records BuildInfos makes, the stored
// claims go onto those records, and PassLevel is bounded by their number through GetMaxLevel.
void CommonPassModule::ReadSave(const JObject& saveRoot) {
  const SaveReader save(saveRoot, "CommonPass");
  carry_.Clear();
  carry_.KeepUnknown("", save.Object(),
                     {"PassInfo", "IsPassUnlocked", "IsShowGuideDetail", "IsShowGuideGoldPass",
                      "IsShowGuidePass", "CurPassState", "EndTime", "IsGoldPassUnlocked", "PassTheme",
                      "PassLevel", "PassPoint", "SpecialRewardBoxPoint"});
  // A theme or state of a newer build is played as this build's default and kept as stored.
  auto known = [&save](const char* member, int def, int lo, int hi) {
    // Holds both numbers. A PassTheme of 5 lies outside 1 to 3, so used becomes the default, this
    // month's theme, while stored stays 5. The read accepts the whole int range so that such a
    // value arrives here as it was written.
    SaveReader::TableBound bound;
    bound.stored = save.Long(member, def, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    bound.used = bound.stored >= lo && bound.stored <= hi ? static_cast<int>(bound.stored) : def;
    if (bound.used != bound.stored) {
      Engine::Log::Warning("[通行证]CommonPass.", member, " is ", bound.stored,
                           ", which this build does not know; ", bound.used,
                           " is used and the stored value is kept");
    }
    return bound;
  };
  storedTheme_ = known("PassTheme", static_cast<int>(CurrentMonthTheme()), 1, 3);
  CurPassTheme = static_cast<CommonPassTheme>(storedTheme_.used);
  BuildInfos();
  for (const Framework::JMember& member : save.Record("PassInfo")) {
    int id = 0;
    // A name counts as known when a row of any theme has that id, so only ids without a row are
    // carried over. Known ids of another theme have no record and are dropped below.
    const bool row = ParseCellInt(member.Name, id) && CommonPassLevelDatas.Get(id);
    if (!row) {
      carry_.Keep("PassInfo", member.Name, member.Value);
      continue;
    }
    // Records of another theme are of a season that has ended.
    const std::string where = "CommonPass.PassInfo." + member.Name;
    if (CommonPassLevelInfo* info = GetCommonPassLevelInfo(id)) {
      info->InitInfo(SaveReader::List(member.Value, where), where);
    }
  }
  IsPassUnlocked = save.Bool("IsPassUnlocked", false);
  IsShowGuideDetail = save.Bool("IsShowGuideDetail", false);
  IsShowGuideGoldPass = save.Bool("IsShowGuideGoldPass", false);
  IsShowGuidePass = save.Bool("IsShowGuidePass", false);
  storedState_ = known("CurPassState", 0, 0, 2);
  CurPassState = static_cast<PassState>(storedState_.used);
  EndTime = save.Long("EndTime", 0, 0, kMaxStamp);
  IsGoldPassUnlocked = save.Bool("IsGoldPassUnlocked", false);
  storedLevel_ = save.Bounded("PassLevel", 0, 0, GetMaxLevel(), kMaxCount);
  CurPassLevel = storedLevel_.used;
  CurPassPoint = save.Int("PassPoint", 0, 0, kMaxCount);
  SpecialRewardBoxPoint = save.Int("SpecialRewardBoxPoint", 0, 0, kMaxCount);
  carry_.Log("[通行证]", "CommonPass");
}

std::optional<JObject> CommonPassModule::ToJsonValue() {
  JObject passInfo;
  // Only levels with a claim are written; a level without an entry keeps the state BuildInfos
  // gives it on the next load.
  for (const auto& [id, info] : CommonPassLevelInfos) {
    if (info->IsCommonRewardGet || info->IsGoldRewardGet) passInfo.Set(std::to_string(id), info->ToJson());
  }
  carry_.WriteBack("PassInfo", passInfo);
  // State, theme and level go through Written because for these three the value in use can differ
  // from the stored one.
  JObject save;
  save.Set("PassInfo", passInfo)
      .Set("IsPassUnlocked", Flag(IsPassUnlocked))
      .Set("IsShowGuideDetail", Flag(IsShowGuideDetail))
      .Set("IsShowGuideGoldPass", Flag(IsShowGuideGoldPass))
      .Set("IsShowGuidePass", Flag(IsShowGuidePass))
      .Set("CurPassState", storedState_.Written(static_cast<int>(CurPassState)))
      .Set("EndTime", EndTime)
      .Set("IsGoldPassUnlocked", Flag(IsGoldPassUnlocked))
      .Set("PassTheme", storedTheme_.Written(static_cast<int>(CurPassTheme)))
      .Set("PassLevel", storedLevel_.Written(CurPassLevel))
      .Set("PassPoint", CurPassPoint)
      .Set("SpecialRewardBoxPoint", SpecialRewardBoxPoint);
  // Comes last, so that unknown top-level members join an object that is otherwise complete.
  carry_.WriteBack("", save);
  return save;
}

// Throws away the claim flags and makes new records for CurPassTheme. It may therefore run only
// when no claim can be lost: before the stored claims are read, at an unlock without progress, and
// at a reset.
void CommonPassModule::BuildInfos() {
  CommonPassLevelInfos.Clear();
  for (const auto& [id, row] : CommonPassLevelDatas) {
    if (row->Theme == CurPassTheme) CommonPassLevelInfos.Add(id, std::make_unique<CommonPassLevelInfo>(row));
  }
}

// ---- theme and time

CommonPassTheme CommonPassModule::ThemeOfMonth(int month) {
  // An impossible month falls back to Forest instead of reading outside the table. Month 7 reads
  // index 6, which is Water.
  if (month < 1 || month > 12) return CommonPassTheme::Forest;
  return kMonthThemes[month - 1];
}

CommonPassTheme CommonPassModule::CurrentMonthTheme() {
  return ThemeOfMonth(Framework::DateTime::Now().Month());
}

// Sets the end to the first day of the next month: from May that is the first of June, from
// December the first of January a year on. If no date can be formed, EndTime keeps its value.
void CommonPassModule::SetEndTime() {
  const Framework::DateTime now = Framework::DateTime::Now();
  const int year = now.Month() == 12 ? now.Year() + 1 : now.Year();
  const int month = now.Month() == 12 ? 1 : now.Month() + 1;
  if (auto end = Framework::DateTime::FromParts(year, month, 1)) {
    EndTime = Framework::DateTimeExt::ToTimeStamp(*end);
  }
}

// Zero or negative once the end has passed, which is what CheckEnd tests. The subtraction
// saturates because EndTime comes from the save and can be very large.
std::int64_t CommonPassModule::EndLeftTime() const {
  return Engine::SaturatingSub(EndTime, NowStamp());
}

// ---- unlock, points and levels

bool CommonPassModule::HasProgress() const {
  // One claimed side on one level is enough, and so is an unlocked gold pass. Level and points do
  // not count, since CheckUnLock keeps them when it changes the theme.
  for (const auto& [id, info] : CommonPassLevelInfos) {
    if (info->IsCommonRewardGet || info->IsGoldRewardGet) return true;
  }
  return IsGoldPassUnlocked;
}

void CommonPassModule::CheckUnLock() {
  Client* client = Client::Ins();
  // Runs at start and on each new highest chapter, so a pass already unlocked must leave here with
  // its state and end time untouched.
  if (IsPassUnlocked || !client || !client->Game) return;
  if (client->Game->CurMaxChapterID() < UnLockChapterLevel) return;
  IsPassUnlocked = true;
  CurPassState = PassState::Started;
  SetEndTime();
  // A save written months before the unlock holds the theme of its own month: nothing was
  // claimed from it, so the pass starts with this month's.
  if (!HasProgress() && CurPassTheme != CurrentMonthTheme()) {
    CurPassTheme = CurrentMonthTheme();
    BuildInfos();
  }
  EventOnRefreshCommonPass.Trigger();
}

// Turns points into levels, several at once if they suffice. Taking a step of 300 as an example,
// 650 points on top of 100 make 750: two levels and 150 left over. If the first of those levels
// were the last of the pass, the remaining 450 would go to the special box and CurPassPoint to 0.
void CommonPassModule::AddPassPoint(int num) {
  if (IsPassCompleted()) {
    SpecialRewardBoxPoint += num;
  } else {
    CurPassPoint += num;
    while (CurPassPoint >= LEVEL_UP_POINT_COUNT) {
      CurPassPoint -= LEVEL_UP_POINT_COUNT;
      ++CurPassLevel;
      // Tested after each level gained, so the level stops at the end of the pass even when more
      // points remain.
      if (IsPassCompleted()) {
        SpecialRewardBoxPoint += CurPassPoint;
        CurPassPoint = 0;
        break;
      }
    }
  }
  EventOnRefreshCommonPass.Trigger();
}

// Does not check that a level is left to gain; BuyOneLevel does so through CanBuyLevel. Points
// already gathered stay unless this was the last level.
void CommonPassModule::AddOneLevel() {
  ++CurPassLevel;
  if (IsPassCompleted()) {
    // Points toward a level that no longer exists would be stranded.
    SpecialRewardBoxPoint += CurPassPoint;
    CurPassPoint = 0;
  }
  EventOnRefreshCommonPass.Trigger();
}

// At level 0 nothing can be bought, so a purchase needs a first level from elsewhere.
bool CommonPassModule::CanBuyLevel() const { return CurPassLevel >= 1 && !IsPassCompleted(); }

bool CommonPassModule::BuyOneLevel() {
  BagModule* bag = Client::Need<BagModule>();
  BagItemInfo* diamonds = bag ? bag->AcquireItemInfo(ItemType::Diamond) : nullptr;
  // The tests come before the payment and the payment before the level, so a false result leaves
  // the pass as it was.
  if (!CanBuyLevel() || !diamonds || diamonds->Amount < kLevelCost) return false;
  if (!diamonds->ChangeAmount(-kLevelCost)) return false;
  AddOneLevel();
  return true;
}

void CommonPassModule::UnlockGoldPass(int passPoints) {
  IsGoldPassUnlocked = true;
  // Without points AddPassPoint is not called, so the refresh has to be triggered here; either way
  // listeners hear of the unlock once.
  if (passPoints > 0) {
    AddPassPoint(passPoints);  // fires the refresh
  } else {
    EventOnRefreshCommonPass.Trigger();
  }
}

// Only passes the choice of track on to the fund module; nothing in the pass changes.
void CommonPassModule::UnlockFund(bool small) {
  if (FundModule* fund = Client::Need<FundModule>()) {
    fund->UnlockTrack(small);
  } else {
    Engine::Log::Error("[IAP] a fund track was bought but no fund module exists");
  }
}

void CommonPassModule::OnMaxChapter(ClientEvent&, const EventArgs&) { CheckUnLock(); }

// ---- end and reset

void CommonPassModule::OnRefreshInfo(ClientEvent&, const EventArgs&) {
  // A season already in End is skipped, so its EndTime does not move on and EventOnEndPass is not
  // repeated with each new day.
  if (CurPassState == PassState::Started) CheckEnd();
}

// At level 0 or with everything claimed nothing is left to offer, so the next season starts at
// once. Otherwise the pass stays in End with its records intact, so that open rewards can still be
// taken.
void CommonPassModule::CheckEnd() {
  if (EndLeftTime() > 0) return;
  CurPassState = PassState::End;
  // ResetPass does not set EndTime, so the new end must be in place here for the season that may
  // start below.
  SetEndTime();
  if (CurPassLevel == 0 || IsAllCanGetRewardGot()) {
    ResetPass();
  } else {
    endOffered_ = false;
    EventOnEndPass.Trigger();
  }
}

// Ends the season without looking at the clock and, unlike CheckEnd, neither resets the pass nor
// triggers an event.
void CommonPassModule::EndPass() {
  CurPassState = PassState::End;
  SetEndTime();
}

void CommonPassModule::ResetPass() {
  // A new season: what a newer build kept of the old one ends with it.
  carry_.Drop("PassInfo");
  // Emptied so that numbers stored for the old season no longer affect how the new state, theme
  // and level are written.
  storedState_ = storedTheme_ = storedLevel_ = {};
  SpecialRewardBoxPoint = 0;
  CurPassLevel = 0;
  CurPassPoint = 0;
  CurPassState = PassState::Started;
  IsGoldPassUnlocked = false;
  // The theme has to be set before BuildInfos, which picks the rows by it. The unlock, the guide
  // flags and EndTime are left alone.
  CurPassTheme = CurrentMonthTheme();
  BuildInfos();
}

// ---- queries

int CommonPassModule::GetMaxLevel() const { return CommonPassLevelInfos.Count(); }

float CommonPassModule::GetLevelProgress() const {
  return static_cast<float>(CurPassPoint) / LEVEL_UP_POINT_COUNT;
}

std::string CommonPassModule::GetLevelProgressStr() const {
  return std::to_string(CurPassPoint) + "/" + std::to_string(LEVEL_UP_POINT_COUNT);
}

float CommonPassModule::GetSpecialRewardBoxProgress() const {
  // Not limited to 1: points for two and a half boxes give 2.5.
  return static_cast<float>(SpecialRewardBoxPoint) / SPECIAL_REWARD_BOX_MAX_POINT;
}

std::string CommonPassModule::GetSpecialRewardBoxProgressStr() const {
  return std::to_string(SpecialRewardBoxPoint) + "/" + std::to_string(SPECIAL_REWARD_BOX_MAX_POINT);
}

// Covers the first 150 points of a level, and GetNextLevelRewardProgress those after them: 75
// points give 0.5 and 0, 150 give 1 and 0, 225 give 1 and 0.5.
float CommonPassModule::GetCurLevelRewardProgress() const {
  return std::min(1.0f, CurPassPoint / 150.0f);
}

float CommonPassModule::GetNextLevelRewardProgress() const {
  return CurPassPoint <= 150 ? 0.0f : (CurPassPoint - 150) / 150.0f;
}

// The gold side counts only once the gold pass is unlocked. The level is not looked at, so a
// caller that cares about it compares it first, as IsCanGetReward does.
bool CommonPassModule::IsClaimable(const CommonPassLevelInfo& info) const {
  return !info.IsCommonRewardGet || (IsGoldPassUnlocked && !info.IsGoldRewardGet);
}

bool CommonPassModule::IsCanGetReward() const {
  if (CurPassLevel == 0) return false;
  for (const auto& [id, info] : CommonPassLevelInfos) {
    if (info->Data->Level <= CurPassLevel && IsClaimable(*info)) return true;
  }
  return false;
}

// Returns the level number, not the row id, of the first record with an unclaimed side, whether or
// not that level is reached yet. With none left it logs an error and returns 0.
int CommonPassModule::GetFirstCanGetRewardLevelID() const {
  for (const auto& [id, info] : CommonPassLevelInfos) {
    if (IsClaimable(*info)) return info->Data->Level;
  }
  Engine::Log::Error("前面的First有可能找不到会报这个错，从而导致BUG，try catch后测试结果正常。\n"
                     "no level of theme ", static_cast<int>(CurPassTheme), " has a reward to claim");
  return 0;
}

// ---- rows and records

const CommonPassLevelData* CommonPassModule::GetCommonPassLevelData(int id) const {
  return CommonPassLevelDatas.Get(id);
}

CommonPassLevelInfo* CommonPassModule::GetCommonPassLevelInfo(int id) {
  return CommonPassLevelInfos.Get(id);
}

// Searches the records, which are built for the current theme only, so asking for another theme
// ends in the error and null.
CommonPassLevelInfo* CommonPassModule::GetCommonPassLevelInfo(CommonPassTheme theme, int level) {
  for (auto& [id, info] : CommonPassLevelInfos) {
    if (info->Data->Theme == theme && info->Data->Level == level) return info.get();
  }
  Engine::Log::Error("[通行证]no record of theme ", static_cast<int>(theme), " level ", level);
  return nullptr;
}

std::vector<const CommonPassLevelData*> CommonPassModule::GetCurThemeLevelData() const {
  std::vector<const CommonPassLevelData*> rows;
  for (const auto& [id, row] : CommonPassLevelDatas) {
    if (row->Theme == CurPassTheme) rows.push_back(row.get());
  }
  return rows;
}

// The pointers die with the next BuildInfos, which a reset or an unlock can call, so they must not
// be held across seasons.
std::vector<CommonPassLevelInfo*> CommonPassModule::GetAllCommonPassLevelInfos() {
  std::vector<CommonPassLevelInfo*> infos;
  for (auto& [id, info] : CommonPassLevelInfos) infos.push_back(info.get());
  return infos;
}

// ---- claims

RewardList CommonPassModule::UnGot(bool withGold) const {
  RewardList list;
  for (const auto& [id, info] : CommonPassLevelInfos) {
    // Stops at the first level not reached, which relies on the records running in ascending level
    // order.
    if (info->Data->Level > CurPassLevel) break;
    if (!info->IsCommonRewardGet) list.push_back(info->Data->CommonReward);
    if (withGold && IsGoldPassUnlocked && !info->IsGoldRewardGet) list.push_back(info->Data->GoldReward);
  }
  // The special box contents are added for both callers, the common-only list included.
  if (IsPassCompleted() && IsSpecialRewardBoxCanOpen()) {
    for (RewardPtr& reward : GetAllUnGotSpecialRewardBoxData()) list.push_back(std::move(reward));
  }
  return list;
}

RewardList CommonPassModule::GetAllUnGotRewardData() const { return UnGot(true); }
RewardList CommonPassModule::GetAllUnGotCommonRewardData() const { return UnGot(false); }

// Takes each gold reward not yet claimed, whatever level is reached and whether or not the gold
// pass is unlocked.
RewardList CommonPassModule::GetAllUnActiveGoldRewardData() const {
  RewardList list;
  for (const auto& [id, info] : CommonPassLevelInfos) {
    if (!info->IsGoldRewardGet) list.push_back(info->Data->GoldReward);
  }
  return list;
}

RewardList CommonPassModule::GetAllUnGotSpecialRewardBoxData() const {
  RewardList list;
  GameModule* game = Client::Need<GameModule>();
  const RewardBoxData* box = game ? game->GetRewardBoxDataByType(RewardBoxType::CommonPassSpecific) : nullptr;
  if (!box) return list;
  // The integer division counts whole boxes: points for two and a half boxes repeat the contents
  // twice. Nothing is opened or granted here.
  for (int i = 0; i < SpecialRewardBoxPoint / SPECIAL_REWARD_BOX_MAX_POINT; ++i) {
    list.insert(list.end(), box->Reward.begin(), box->Reward.end());
  }
  return list;
}

// Each track is claimed in order: gold on level 3 needs gold on level 2 claimed first, while the
// common side of level 2 does not matter. The level must be reached, and gold also needs the gold
// pass. A refusal returns an empty list and changes nothing.
RewardList CommonPassModule::ClaimLevelReward(int levelId, bool gold) {
  CommonPassLevelInfo* info = GetCommonPassLevelInfo(levelId);
  if (!info || info->Data->Level > CurPassLevel) return {};
  if (gold ? (info->IsGoldRewardGet || !IsGoldPassUnlocked) : info->IsCommonRewardGet) return {};
  if (info->Data->Level > 1) {
    const CommonPassLevelInfo* previous = GetCommonPassLevelInfo(CurPassTheme, info->Data->Level - 1);
    // Blocks only when a previous record exists, so a gap in the levels does not lock the one
    // after it.
    if (previous && !(gold ? previous->IsGoldRewardGet : previous->IsCommonRewardGet)) return {};
  }
  (gold ? info->IsGoldRewardGet : info->IsCommonRewardGet) = true;
  // The flag is already set at this point, so a save or refresh caused by the grant does not see
  // the reward as open.
  const RewardPtr& reward = gold ? info->Data->GoldReward : info->Data->CommonReward;
  RewardList shown;
  if (auto* box = dynamic_cast<const RewardBox*>(reward.get())) {
    RewardBox opened(RewardType::RewardBox, box->RewardBoxID);  // the row's object stays as read
    opened.GetReward();
    shown = opened.LastGranted();
  } else {
    shown = GrantRewards({reward});
  }
  EventOnRefreshCommonPass.Trigger();
  return shown;
}

// Opens one box per call. Both tests come before OpenSpecialRewardBox, so a missing box or too few
// points leave the pass unchanged.
RewardList CommonPassModule::OpenSpecialBox() {
  GameModule* game = Client::Need<GameModule>();
  const RewardBoxData* box = game ? game->GetRewardBoxDataByType(RewardBoxType::CommonPassSpecific) : nullptr;
  if (!box || !IsSpecialRewardBoxCanOpen()) return {};
  OpenSpecialRewardBox();
  RewardList opened;
  // Its items as they are; its hero pieces (type 31) spread over the Common and UnCommon heroes.
  for (const RewardPtr& reward : box->Reward) {
    if (reward->Type == RewardType::HeroPuzzleRandomCU) {
      for (RewardPtr& pieces : SpecialRewardBox(reward->Num)) opened.push_back(std::move(pieces));
    } else {
      opened.push_back(reward);
    }
  }
  RewardList shown = GrantRewards(opened);
  EventOnRefreshCommonPass.Trigger();
  return shown;
}

// Grants both sides of each level without regard to the level reached or the gold pass, and marks
// them claimed, so a second call grants nothing more. It triggers no refresh event itself.
void CommonPassModule::GetAllReward() {
  for (auto& [id, info] : CommonPassLevelInfos) {
    if (!info->IsCommonRewardGet) info->Data->CommonReward->UpdateRandomHeroReward()->GetReward();
    if (!info->IsGoldRewardGet) info->Data->GoldReward->UpdateRandomHeroReward()->GetReward();
    info->IsCommonRewardGet = info->IsGoldRewardGet = true;
  }
}

// Does the same as GetAllReward for the common side alone; the gold flags stay as they are, so
// those rewards remain open.
void CommonPassModule::GetAllCommonReward() {
  for (auto& [id, info] : CommonPassLevelInfos) {
    if (!info->IsCommonRewardGet) info->Data->CommonReward->UpdateRandomHeroReward()->GetReward();
    info->IsCommonRewardGet = true;
  }
}

// Draws from the game's own generator when there is a GameModule and falls back to the shared one,
// so callers get a usable reference either way.
Engine::Random& CommonPassModule::Random() const {
  GameModule* game = Client::Need<GameModule>();
  return game ? game->Random() : Engine::Random::Shared();
}

}  // namespace GameClient
