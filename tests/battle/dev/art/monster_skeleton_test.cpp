// The monsters' pictures: every row of the Monster table names a skeleton "Monster/<Src>" that
// loads through the skeleton loader, walks in a seamless loop and has the one-shots the battle
// plays, and every part it draws exists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/modules/GameModule.h"
#include "engine/render/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/client/data/GameDataFiles.h"

namespace Game {
namespace {

void ExpectSamePose(const std::vector<Engine::BonePose>& a, const std::vector<Engine::BonePose>& b,
                    const std::string& what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].x, b[i].x, 1e-3) << what << " bone " << i;
    EXPECT_NEAR(a[i].y, b[i].y, 1e-3) << what << " bone " << i;
    EXPECT_NEAR(a[i].rotation, b[i].rotation, 1e-3) << what << " bone " << i;
    EXPECT_NEAR(a[i].scale, b[i].scale, 1e-3) << what << " bone " << i;
  }
}

TEST(MonsterArt, EveryMonsterRowHasASkeletonWithItsClipsAndParts) {
  Framework::JsonLiteDB db;
  GameClient::Testing::LoadAuthoredData(db);
  GameClient::GameModule game;
  game.LoadTables(db);
  ASSERT_GE(game.monsterDatas.Count(), 20);
  for (const auto& [id, row] : game.monsterDatas) {
    const std::string path = "Monster/" + row->imgSrc;
    auto data = Engine::SkeletonData::Load(path);
    ASSERT_TRUE(data) << id << ": " << path;
    EXPECT_EQ(data->Size().x, data->Size().y) << path;
    EXPECT_GE(data->Size().x, 256) << path;
    for (const std::string& a : data->AllAttachments())
      EXPECT_FALSE(Engine::FindResourceFile(a, ".svg").empty()) << path << ": " << a;

    std::vector<Engine::BonePose> rest, start, end;
    data->Sample(nullptr, 0, rest);
    const Engine::SkeletonClip* walk = data->FindClip("animation");
    ASSERT_TRUE(walk) << path;
    ASSERT_GT(walk->duration, 0) << path;
    data->Sample(walk, 0, start);
    data->Sample(walk, walk->duration, end);
    ExpectSamePose(start, end, path + " walk loop seam");
    // The one-shots start and end in the rest pose, so the walk resumes without a jump.
    for (const char* name : {"attack", "hit"}) {
      const Engine::SkeletonClip* clip = data->FindClip(name);
      ASSERT_TRUE(clip) << path << " " << name;
      data->Sample(clip, clip->duration, end);
      ExpectSamePose(rest, end, path + " end of " + name);
    }
    EXPECT_TRUE(data->FindClip("death")) << path;
  }
}

}  // namespace
}  // namespace Game
