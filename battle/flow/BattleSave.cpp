#include "battle/flow/BattleSave.h"

#include <algorithm>

namespace Game {
namespace {

constexpr int kDefaultMaxHp = 1000;
constexpr int kMinBossX = 4;
constexpr int kMaxBossX = 7;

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
  if (skillIds) {
    Framework::JObject skillInfo;
    skillInfo.Set("SkillID", Framework::JArray::From(*skillIds));
    out.Set("SkillInfo", skillInfo);
  }
  if (blockInfo) out.Set("BlockInfo", blockInfo->ToJson());
  return out;
}

std::optional<BattleSave> BattleSave::Read(const Framework::JToken& data, const Checks& checks, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<BattleSave> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (data.Type() != Framework::JType::Object) return fail("the saved battle is not an object");
  BattleSave s;
  s.chapterId = data["CurSelectChapterID"].OptInt(0);
  if (!checks.chapterExists || !checks.chapterExists(s.chapterId)) {
    return fail("the saved battle names chapter " + std::to_string(s.chapterId) + ", which has no row");
  }
  const int totalDays = checks.totalDays ? checks.totalDays(s.chapterId) : 1;
  s.resurrectionCount = std::max(0, data["ResurrectionCount"].OptInt(0));
  s.day = std::clamp(data["Day"].OptInt(0), 1, std::max(1, totalDays) + 1);
  s.step = std::max(0, data["Step"].OptInt(0));
  s.maxHp = data["MaxHp"].OptInt(kDefaultMaxHp);
  if (s.maxHp < 1) s.maxHp = kDefaultMaxHp;
  s.hp = std::clamp(data["Hp"].OptInt(0), 1, s.maxHp);
  s.curExp = std::max(0, data["CurExp"].OptInt(0));
  // 1 (no column drawn yet) and anything below the range read as the first column.
  s.bossX = std::clamp(data["BossX"].OptInt(3), kMinBossX, kMaxBossX);

  const Framework::JToken skillInfo = data["SkillInfo"];
  if (skillInfo.Type() == Framework::JType::Object) {
    std::vector<int> ids;
    if (auto list = skillInfo["SkillID"].GetArray()) {
      for (const Framework::JToken& v : *list) {
        const int id = v.OptInt(0);
        if (checks.skillExists && checks.skillExists(id)) ids.push_back(id);
      }
    }
    s.skillIds = std::move(ids);
  }
  const Framework::JToken blockInfo = data["BlockInfo"];
  if (blockInfo.Type() == Framework::JType::Object) {
    BlockInfo info = BlockInfo::FromJson(blockInfo);
    if (info.heroInfo) {
      std::vector<int>& cells = *info.heroInfo;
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
  return s;
}

}  // namespace Game
