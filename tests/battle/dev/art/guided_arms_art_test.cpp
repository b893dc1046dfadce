// Every picture the guided weapons ask for (each tier, each note colour) is a drawing of the
// "Arms" atlas that covers a fair part of its box; the shadow clone is the Ninja's skeleton in
// the skin of its grade.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/skeleton/SkeletonData.h"
#include "tests/battle/dev/art/ArtFiles.h"
#include "units/arms/GuidedArms.h"

namespace Game {
namespace {

std::set<std::string> SpritesAsked() {
  std::set<std::string> names;
  ArmsWorld world;
  Bomb bomb(world);
  Darts darts(world);
  Note note(world);
  ShadowClone clone(world);
  std::vector<ArmsPicture> pictures;
  for (int grade = 1; grade <= 7; ++grade) {
    clone.grade = grade;
    for (BaseArms* arms : std::initializer_list<BaseArms*>{&bomb, &darts, &clone}) {
      arms->heroLv = grade;
      arms->Pictures(pictures);
    }
    note.heroLv = grade;
    for (int k = 0; k < 5; ++k) {
      note.noteType = static_cast<NoteType>(k);
      note.Pictures(pictures);
    }
  }
  for (const ArmsPicture& p : pictures) names.insert(p.skeleton.empty() ? p.sprite : p.skeleton + " " + p.skin);
  return names;
}

TEST(GuidedArmsArt, EveryPictureTheWeaponsAskForIsDrawn) {
  const std::set<std::string> names = SpritesAsked();
  EXPECT_EQ(names.size(), 3u + 3u + 15u + 7u) << "tiers of the bomb and dart, fifteen notes, the clone's grades";
  for (const std::string& name : names) {
    if (name.starts_with(ShadowClone::kSkeleton)) {
      auto data = Engine::SkeletonData::Load(ShadowClone::kSkeleton);
      ASSERT_TRUE(data);
      EXPECT_TRUE(data->HasSkin(name.substr(name.find(' ') + 1))) << name;
      EXPECT_TRUE(data->FindClip("standby") && data->FindClip("attack"));
      continue;
    }
    EXPECT_GT(Testing::SolidShare("Atlas/Arms/" + name, 128), 0.1f) << name << " is missing or draws almost nothing";
  }
}

}  // namespace
}  // namespace Game
