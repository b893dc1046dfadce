#pragma once
// The battle save object, "GameData" inside "ModGame", members in this order:
//   ResurrectionCount, CurSelectChapterID, Day, Step, Hp, MaxHp, CurExp, BossX,
//   SkillInfo {SkillID: [ids in the order applied]}, BlockInfo {AddLineCount, HeroInfo}.
// Players can edit their save, so reading checks every value (Read): a chapter without a row
// drops the save; hit points, boss column, revive count and speed are brought into range;
// unknown block ids become random blocks; only skill ids with a row are replayed.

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

  bool operator==(const BattleSave&) const = default;

  Framework::JObject ToJson() const;

  // What the reader needs to know of the game's data to check a save.
  struct Checks {
    std::function<bool(int chapterId)> chapterExists;
    std::function<int(int chapterId)> totalDays;  // of an existing chapter
    std::function<bool(int skillId)> skillExists;
    std::vector<int> blockIds;  // ids a board cell may hold (the coin and the four heroes)
  };
  // None (with the reason in `why`) when the save cannot be resumed.
  static std::optional<BattleSave> Read(const Framework::JToken& gameData, const Checks& checks,
                                        std::string* why = nullptr);
};

}  // namespace Game
