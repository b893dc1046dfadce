/*
 * Turns a running battle into a JSON object and back. ToJson writes the known members in a fixed
 * order and then the unknown ones. Read lets Check decide first, without changing a value, whether
 * the battle can be resumed, and only then takes the numbers one at a time, each with a default
 * and a range. Members that kMembers does not list travel through Read into `unknown` and out
 * again through ToJson.
 */
#include "battle/flow/BattleSave.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "client/core/SaveReader.h"

namespace Game {
namespace {

constexpr int kDefaultMaxHp = 1000;
// Read brings the boss column into 4 to 7; less 3, that gives the warning lanes 1 to 4.
constexpr int kMinBossX = 4;
constexpr int kMaxBossX = 7;
constexpr int kMaxInt = std::numeric_limits<int>::max();
// A member that ToJson writes must be listed here too. Otherwise Read would also keep it in
// `unknown`, and a stale SkillInfo or BlockInfo would come back whenever the battle has none of
// its own.
constexpr std::string_view kMembers[] = {"ResurrectionCount", "CurSelectChapterID", "Day", "Step", "Hp", "MaxHp",
                                         "CurExp", "BossX", "SkillInfo", "BlockInfo"};

}  // namespace

Framework::JObject BattleSave::ToJson() const {
  Framework::JObject out;
  out.Set("ResurrectionCount", resurrectionCount);
  out.Set("CurSelectChapterID", chapterId);
  out.Set("Day", day);
  out.Set("Step", step);
  out.Set("Hp", hp);
  out.Set("MaxHp", maxHp);
  out.Set("CurExp", curExp);
  out.Set("BossX", bossX);
  // An empty list still writes SkillInfo, and only a missing list leaves it out, so Read gets the
  // same difference back.
  if (skillIds) {
    Framework::JObject skillInfo;
    skillInfo.Set("SkillID", Framework::JArray::From(*skillIds));
    out.Set("SkillInfo", skillInfo);
  }
  if (blockInfo) out.Set("BlockInfo", blockInfo->ToJson());
  for (const Framework::JMember& member : unknown) {
    if (!out.Contains(member.Name)) out.Set(member.Name, member.Value.Copy());
  }
  return out;
}

BattleSave::Verdict BattleSave::Check(const Framework::JToken& data, const Checks& checks, std::string* why) {
  auto fail = [&](Verdict kind, std::string reason) {
    if (why) *why = std::move(reason);
    return kind;
  };
  if (data.Type() != Framework::JType::Object) return fail(Verdict::Damaged, "the saved battle is not an object");
  const std::optional<int> chapterId = GameClient::SaveReader::Id(data["CurSelectChapterID"]);
  // A number that Id rejects passes this test and ends as Kept below; only a member that is no
  // number at all makes the save damaged.
  if (!chapterId && !data["CurSelectChapterID"].IsNumber()) {
    return fail(Verdict::Damaged, "the saved battle names no chapter");
  }
  // A missing callback counts as a missing row, so empty Checks resume nothing.
  if (!chapterId || !checks.chapterExists || !checks.chapterExists(*chapterId)) {
    return fail(Verdict::Kept, "the saved battle names chapter " + data["CurSelectChapterID"].ToString() +
                                   ", which has no row");
  }
  if (data["SkillInfo"].Type() == Framework::JType::Object) {
    for (const Framework::JToken& v : data["SkillInfo"]["SkillID"].OptArray()) {
      const std::optional<int> id = GameClient::SaveReader::Id(v);
      if (!id || !checks.skillExists || !checks.skillExists(*id)) {
        return fail(Verdict::Kept, "the saved battle holds skill " + v.ToString() + ", which has no row");
      }
    }
  }
  return Verdict::Resumable;
}

std::optional<BattleSave> BattleSave::Read(const Framework::JToken& data, const Checks& checks, std::string* why,
                                           Verdict* verdict) {
  const Verdict checked = Check(data, checks, why);
  if (verdict) *verdict = checked;
  if (checked != Verdict::Resumable) return std::nullopt;
  using GameClient::SaveReader;
  auto where = [](const char* member) { return std::string("ModGame.GameData.") + member; };
  BattleSave s;
  s.chapterId = *SaveReader::Id(data["CurSelectChapterID"]);
  if (data["SkillInfo"].Type() == Framework::JType::Object) {
    std::vector<int> ids;
    for (const Framework::JToken& v : SaveReader::List(data["SkillInfo"]["SkillID"], where("SkillInfo.SkillID"))) {
      ids.push_back(*SaveReader::Id(v));
    }
    s.skillIds = std::move(ids);
  }
  const int totalDays = checks.totalDays ? checks.totalDays(s.chapterId) : 1;
  s.resurrectionCount = SaveReader::Int(data["ResurrectionCount"], where("ResurrectionCount"), 0, 0, kMaxInt);
  // The day after the last is valid: 30 days allow 1 to 31.
  s.day = SaveReader::Int(data["Day"], where("Day"), 1, 1, std::max(1, totalDays) + 1);
  s.step = SaveReader::Int(data["Step"], where("Step"), 0, 0, kMaxInt);
  s.maxHp = SaveReader::Int(data["MaxHp"], where("MaxHp"), kDefaultMaxHp, 0, kMaxInt);
  // A stored 0 lies within the range above and is replaced here. This must come before hp, whose
  // upper bound is maxHp.
  if (s.maxHp < 1) s.maxHp = kDefaultMaxHp;
  s.hp = SaveReader::Int(data["Hp"], where("Hp"), 1, 1, s.maxHp);
  s.curExp = SaveReader::Int(data["CurExp"], where("CurExp"), 0, 0, kMaxInt);
  // 1 (no column drawn yet) and anything below the range read as the first column.
  s.bossX = std::clamp(SaveReader::Int(data["BossX"], where("BossX"), 3, 0, kMaxInt), kMinBossX, kMaxBossX);

  const Framework::JToken blockInfo = data["BlockInfo"];
  if (blockInfo.Type() == Framework::JType::Object) {
    BlockInfo info = BlockInfo::FromJson(blockInfo);
    if (info.heroInfo) {
      std::vector<int>& cells = *info.heroInfo;
      // The list holds flat pairs with the block id at the even index. With 5 unknown, the pair 5,
      // 2 becomes 0, 0; the bounds test covers a last id without a partner.
      for (std::size_t i = 0; i < cells.size(); i += 2) {
        const bool known = std::find(checks.blockIds.begin(), checks.blockIds.end(), cells[i]) != checks.blockIds.end();
        if (!known) {
          cells[i] = 0;  // refilled at random
          if (i + 1 < cells.size()) cells[i + 1] = 0;
        }
      }
    }
    s.blockInfo = std::move(info);
  }
  for (const Framework::JMember& member : data.AsObject()) {
    if (std::find(std::begin(kMembers), std::end(kMembers), member.Name) == std::end(kMembers)) {
      s.unknown.Set(member.Name, member.Value.Copy());
    }
  }
  return s;
}

}  // namespace Game
