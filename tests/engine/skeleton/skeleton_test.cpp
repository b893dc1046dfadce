// The skeleton layer: file format, poses around pivots, animation clocks and callbacks, and the
// shipped skeletons with their art.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Paths.h"
#include "tests/engine/support/ErrorLines.h"

namespace Engine {
namespace {

// Pivots are given in picture coordinates, not relative to the parent: the arm turns around (50,
// 50) and the hand around (90, 50). Keys are pairs of time and value. The frame slot names no
// attachment of its own, and skin 2 says nothing about the arm slot, which leaves a gap for each
// fallback step.
constexpr const char* kArm = R"({
  "width": 100, "height": 100,
  "bones": [{"name": "root", "px": 50, "py": 50},
            {"name": "arm", "parent": "root", "px": 50, "py": 50},
            {"name": "hand", "parent": "arm", "px": 90, "py": 50}],
  "slots": [{"name": "arm", "bone": "arm", "attachment": "Atlas/Block/Block_1"},
            {"name": "frame", "bone": "root"}],
  "skins": {"2": {"frame": "Atlas/Block/Block_2"}, "default": {"arm": "Atlas/Block/Block_3"}},
  "animations": {"wave": {"bones": {"arm": {"rotation": [[0, 0], [1, 90]], "y": [[0, 0], [0.5, 10], [1, 0]]}}}}
})";

TEST(Skeleton, BonesTurnAroundTheirPivotAndChildrenFollow) {
  std::string error;
  auto data = SkeletonData::FromJsonText(kArm, "arm", &error);
  ASSERT_TRUE(data) << error;
  const SkeletonClip* wave = data->FindClip("wave");
  ASSERT_NE(wave, nullptr);
  // No duration is written in the file; it comes from the latest key, here at time 1.
  EXPECT_FLOAT_EQ(wave->duration, 1.0f);
  std::vector<BonePose> pose;
  std::vector<Affine2> world;
  data->Sample(wave, 1.0f, pose);  // arm turned by 90 degrees, y back to 0
  data->ComputeWorld(pose, world);
  // World transforms are indexed in the order of the bones in the file: 0 root, 1 arm, 2 hand. A
  // pivot is the fixed point of its own rotation, so it has to map to itself.
  const Vec2 pivot = world[1].Apply({50, 50});
  EXPECT_NEAR(pivot.x, 50, 1e-3);
  EXPECT_NEAR(pivot.y, 50, 1e-3);
  const Vec2 tip = world[2].Apply({90, 50});  // the hand rides on the arm: (50, 90)
  EXPECT_NEAR(tip.x, 50, 1e-3);
  EXPECT_NEAR(tip.y, 90, 1e-3);
  // Halfway between the rotation keys 0 and 90 gives 45, while y sits exactly on its middle key,
  // 10.
  data->Sample(wave, 0.5f, pose);
  EXPECT_FLOAT_EQ(pose[1].y, 10);
  EXPECT_FLOAT_EQ(pose[1].rotation, 45);
}

TEST(Skeleton, SkinsFallBackToDefaultThenToTheSlot) {
  auto data = SkeletonData::FromJsonText(kArm, "arm", nullptr);
  ASSERT_TRUE(data);
  // Skin 2 has no entry for slot 0, so the default skin decides. Its Block_3 goes before the
  // Block_1 written on the slot itself.
  EXPECT_EQ(data->AttachmentFor(0, "2"), "Atlas/Block/Block_3");
  EXPECT_EQ(data->AttachmentFor(1, "2"), "Atlas/Block/Block_2");
  // Every step comes up empty: there is no skin 5, the default skin lacks the frame slot, and the
  // slot has no attachment. The result is an empty string, not an error.
  EXPECT_EQ(data->AttachmentFor(1, "5"), "");
}

TEST(Skeleton, MalformedFilesAreRefusedWithAReason) {
  std::string error;
  EXPECT_FALSE(SkeletonData::FromJsonText("{\"bones\": [", "x", &error));
  EXPECT_FALSE(error.empty());
  // Well-formed JSON, but the parent is no bone of the file; the reason has to name it so that the
  // author can find the mistake.
  EXPECT_FALSE(SkeletonData::FromJsonText(R"({"bones": [{"name": "a", "parent": "b"}]})", "x", &error));
  EXPECT_NE(error.find("parent b"), std::string::npos);
  EXPECT_FALSE(SkeletonData::FromJsonText(R"({"bones": []})", "x", &error));
}

TEST(Skeleton, PathsLeavingTheResourceFolderAreRefused) {
  ::Testing::ExpectErrorLines({"../Hero/200001", "/etc/passwd", "Hero/999", "skeleton Hero/999"});
  Log::Capture capture;
  EXPECT_EQ(SkeletonData::Load("../Hero/200001"), nullptr);
  EXPECT_EQ(SkeletonData::Load("/etc/passwd"), nullptr);
  // An acceptable path this time, with no skeleton behind it. It too ends in null and a logged
  // line.
  EXPECT_EQ(SkeletonData::Load("Hero/999"), nullptr);
  EXPECT_TRUE(capture.Contains("skeleton Hero/999"));
}

TEST(Skeleton, OneShotsCallBackOnceAndLoopsEveryCycle) {
  Runtime runtime;
  auto* pic = GameObject::Create("Pic")->AddComponent<SkeletonAnimation>();
  pic->SetSkeletonData(SkeletonData::FromJsonText(kArm, "arm", nullptr));
  int done = 0;
  ASSERT_TRUE(pic->SetAnimation("wave", false, [&] { ++done; }));
  pic->Advance(0.6f);
  EXPECT_TRUE(pic->IsPlaying());
  // The clock would reach 1.2, past the clip's length of 1, so the callback runs here. The third
  // advance finds the animation finished and must not call it again.
  pic->Advance(0.6f);
  pic->Advance(0.6f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(pic->IsPlaying());
  EXPECT_FLOAT_EQ(pic->TrackTime(), 1.0f);  // the last pose holds
  int cycles = 0;
  pic->SetAnimation("wave", true, [&] { ++cycles; });
  // 2.5 seconds pass the end of the clip at 1 and at 2, so one large step owes two callbacks and
  // leaves the clock at 0.5.
  pic->Advance(2.5f);
  EXPECT_EQ(cycles, 2);
  EXPECT_NEAR(pic->TrackTime(), 0.5f, 1e-5);
  // An unknown name is refused without touching the track, so the looping wave stays current.
  EXPECT_FALSE(pic->SetAnimation("dance", false));
  EXPECT_EQ(pic->CurrentAnimation(), "wave");
  // A callback may start the next animation.
  int chained = 0;
  // The callback replaces the very animation, and the callback, that is being run. The first
  // advance ends the outer one and only the second ends the inner one, hence a count of 1.
  pic->SetAnimation("wave", false, [&] { pic->SetAnimation("wave", false, [&] { ++chained; }); });
  pic->Advance(1.0f);
  pic->Advance(1.0f);
  EXPECT_EQ(chained, 1);
  pic->ClearTracks();
  EXPECT_FALSE(pic->IsPlaying());
}

TEST(Skeleton, ShippedSkeletonsHaveTheirSkinsAnimationsAndArt) {
  const std::vector<int> heroes{200001, 200002, 200003, 200004, 200005,
                                200006, 200007, 200008, 200009, 200010};
  for (int id : heroes) {
    auto data = SkeletonData::Load("Hero/" + std::to_string(id));
    ASSERT_TRUE(data) << id;
    for (int lv = 1; lv <= 7; ++lv) EXPECT_TRUE(data->HasSkin(std::to_string(lv))) << id << " skin " << lv;
    EXPECT_TRUE(data->FindClip("standby")) << id;
    EXPECT_TRUE(data->FindClip("attack")) << id;
    // Attachments are only names in the skeleton file, so a missing picture would not show up when
    // the skeleton loads.
    for (const std::string& a : data->AllAttachments())
      EXPECT_FALSE(FindResourceFile(a, ".svg").empty()) << id << ": " << a;
  }
  auto coin = SkeletonData::Load("Hero/1");
  ASSERT_TRUE(coin);
  for (int lv = 1; lv <= 4; ++lv) EXPECT_TRUE(coin->HasSkin(std::to_string(lv)));
  EXPECT_TRUE(coin->FindClip("animation"));
  for (const std::string& a : coin->AllAttachments()) EXPECT_FALSE(FindResourceFile(a, ".svg").empty()) << a;
}

TEST(Skeleton, EveryBoardPictureRasterisesToAVisibleImage) {
  namespace fs = std::filesystem;
  const fs::path root = Engine::Paths::SourceResourceDir();
  std::vector<fs::path> files;
  for (const char* dir : {"Atlas/Hero", "Atlas/Block", "Atlas/Monster", "Atlas/MonsterIcon", "Atlas/Battle"})
    for (const auto& e : fs::recursive_directory_iterator(root / dir))
      if (e.path().extension() == ".svg") files.push_back(e.path());
  // Map folders are taken without a filter on the extension, so whatever lies in them has to
  // rasterise as SVG.
  for (int n = 1; n <= 20; ++n)
    for (const auto& e : fs::directory_iterator(root / ("Atlas/Map" + std::to_string(n)))) files.push_back(e.path());
  // Keeps the test from passing on folders that are nearly empty, where the loop below would have
  // little to check.
  ASSERT_GT(files.size(), 460u);
  for (const fs::path& file : files) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const SvgSize size = ReadSvgSize(text.str());
    ASSERT_GT(size.width, 0) << file;
    // Large pictures shrink to 256 on their longer side and small ones keep their size: 512 by 128
    // becomes 256 by 64. The lower bound of 1 below matters for thin ones, as 1000 by 2 would
    // otherwise truncate to a height of 0.
    const float scale = std::min(1.0f, 256.0f / std::max(size.width, size.height));
    auto surface = RasterizeSvg(text.str(), std::max(1, static_cast<int>(size.width * scale)),
                                std::max(1, static_cast<int>(size.height * scale)), file.string());
    ASSERT_TRUE(surface) << file;
    SDL_LockSurface(surface.get());
    int visible = 0;
    for (int y = 0; y < surface->h; ++y) {
      // Rows are pitch bytes apart, which may be more than four times the width, so the offset is
      // taken in bytes before the cast to pixels.
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
      // The top eight bits are read as alpha; a pixel counts as visible as soon as it is not fully
      // transparent.
      for (int x = 0; x < surface->w; ++x) visible += (row[x] >> 24) > 0;
    }
    SDL_UnlockSurface(surface.get());
    // More than a fiftieth of the area must be visible: for 256 by 64 that is 16384 / 50 = 327, so
    // at least 328 pixels.
    EXPECT_GT(visible, surface->w * surface->h / 50) << file;
  }
}

}  // namespace
}  // namespace Engine
