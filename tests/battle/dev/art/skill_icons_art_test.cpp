// Every icon name a skill of the data set asks for (hero skills by id, common kinds by type, the
// level-ups by hero) is a picture in both atlases: the fight's badge and the medal of the screens
// outside it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "client/modules/GameModule.h"
#include "tests/battle/dev/art/ArtFiles.h"
#include "tests/client/data/GameDataFiles.h"
#include "units/skills/SkillText.h"

namespace Game {
namespace {

TEST(SkillIconArt, EverySkillOfTheDataSetHasItsBadgeAndItsMedal) {
  Framework::JsonLiteDB db;
  GameClient::Testing::LoadAuthoredData(db);
  GameClient::GameModule game;
  game.LoadTables(db);
  std::set<std::string> names;
  for (const auto& [id, row] : game.skills) {
    // Type 0 rows only hold the parameters of hero and monster effects: never taken, never shown.
    if (row->SkillType == 0) continue;
    for (const bool inGame : {true, false}) {
      const std::string path = Utils::GetSkillSprite(*row, inGame);
      names.insert(path);
      EXPECT_GT(Testing::SolidShare(path, 128), 0.3f) << "skill " << id << ": " << path;
    }
  }
  // Seventy hero skills, sixteen common kinds and the ten heroes' level-ups, twice.
  EXPECT_EQ(names.size(), 2u * (70 + 16 + 10));
  for (const std::string& name : {std::string("100004"), std::string("12_200003"), std::string("9")}) {
    EXPECT_NE(Testing::SpriteSvg("Atlas/Skill/" + name), Testing::SpriteSvg("Atlas/OtherSkill/" + name))
        << name << ": the medal is a picture of its own";
  }
}

}  // namespace
}  // namespace Game
