#pragma once
// The battle save object, "GameData" inside "ModGame", members in this order:
//   ResurrectionCount, CurSelectChapterID, Day, Step, Hp, MaxHp, CurExp, BossX,
//   SkillInfo {SkillID: [ids in the order applied]}, BlockInfo {AddLineCount, HeroInfo}.
// Players can edit their save, so reading checks every value (Read, through the save reader:
// one log line per value changed): hit points, boss column, revive count and day are brought
// into range; unknown block ids become random blocks. A battle of a chapter or with skills
// this build has no row for cannot be resumed here, and is kept for a build that has them.
// Members a newer build added are kept in `unknown` and written back.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/board/model/BlockInfo.h"
#include "framework/json/JToken.h"

namespace Game {

struct BattleSave {
  int resurrectionCount = 0;
  int chapterId = 0;
  int day = 0;
  int step = 0;
  int hp = 0;
  int maxHp = 0;
  int curExp = 0;
  int bossX = 1;
  std::optional<std::vector<int>> skillIds;  // none: no "SkillInfo"
  std::optional<BlockInfo> blockInfo;        // none: a random board
  Framework::JObject unknown;                // members this build does not know, as stored

  bool operator==(const BattleSave& other) const {
    return resurrectionCount == other.resurrectionCount && chapterId == other.chapterId && day == other.day &&
           step == other.step && hp == other.hp && maxHp == other.maxHp && curExp == other.curExp &&
           bossX == other.bossX && skillIds == other.skillIds && blockInfo == other.blockInfo &&
           unknown.ToString() == other.unknown.ToString();
  }

  Framework::JObject ToJson() const;

  // What the reader needs to know of the game's data to check a save.
  struct Checks {
    std::function<bool(int chapterId)> chapterExists;
    std::function<int(int chapterId)> totalDays;  // of an existing chapter
    std::function<bool(int skillId)> skillExists;
    std::vector<int> blockIds;  // ids a board cell may hold (the coin and the four heroes)
  };
  enum class Verdict {
    Resumable,
    Kept,     // of a chapter or with skills this build has no row for: kept, not resumed
    Damaged,  // not a battle save at all (not an object, no chapter number)
  };
  // Whether this build can resume the save, reading no value (no log line).
  static Verdict Check(const Framework::JToken& gameData, const Checks& checks, std::string* why = nullptr);
  // None (with the reason in `why` and the verdict in `verdict`) when the save cannot be resumed.
  static std::optional<BattleSave> Read(const Framework::JToken& gameData, const Checks& checks,
                                        std::string* why = nullptr, Verdict* verdict = nullptr);
};

}  // namespace Game
