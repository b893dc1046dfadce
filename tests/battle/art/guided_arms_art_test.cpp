// Every picture the guided weapons ask for (each tier, each note colour, the clone) is a
// drawing of the "Arms" atlas that covers a fair part of its box.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/platform/Paths.h"
#include "engine/render/SvgRasterizer.h"
#include "units/arms/GuidedArms.h"

namespace Game {
namespace {

// The weapons are built directly, without a manager or a launch, since Pictures needs only the
// level and, for the note, its type. The set folds repeats together: seven grades of the bomb give
// seven requests but only three names.
std::set<std::string> SpritesAsked() {
  std::set<std::string> names;
  ArmsWorld world;
  Bomb bomb(world);
  Darts darts(world);
  Note note(world);
  ShadowClone clone(world);
  std::vector<ArmsPicture> pictures;
  for (int grade = 1; grade <= 7; ++grade) {
    for (BaseArms* arms : std::initializer_list<BaseArms*>{&bomb, &darts, &clone}) {
      arms->heroLv = grade;
      arms->Pictures(pictures);
    }
    note.heroLv = grade;
    // Seven grades times five note types make 35 requests, which fold into fifteen names, three
    // for each type.
    for (int k = 0; k < 5; ++k) {
      note.noteType = static_cast<NoteType>(k);
      note.Pictures(pictures);
    }
  }
  for (const ArmsPicture& p : pictures) names.insert(p.sprite);
  return names;
}

TEST(GuidedArmsArt, EveryPictureTheWeaponsAskForIsDrawn) {
  const std::set<std::string> names = SpritesAsked();
  EXPECT_EQ(names.size(), 3u + 3u + 15u + 1u) << "tiers of the bomb and dart, fifteen notes, the clone";
  for (const std::string& name : names) {
    std::ifstream in(Engine::Paths::SourceResourceDir().string() + "/Atlas/Arms/" + name + ".svg");
    // A missing or unreadable drawing ends the test at once, as there would be nothing to measure.
    ASSERT_TRUE(in) << name;
    std::stringstream text;
    text << in.rdbuf();
    auto surface = Engine::RasterizeSvg(text.str(), 128, 128, "Atlas/Arms/" + name);
    ASSERT_TRUE(surface) << name;
    SDL_LockSurface(surface.get());
    int solid = 0;
    for (int y = 0; y < 128; ++y) {
      // Rows are stepped by pitch, which counts bytes and may exceed 128 * 4, hence the byte
      // pointer before the cast to pixels.
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
      // The top byte of a pixel is taken as its alpha; above 200 of 255 counts as solid, so soft
      // edges and faint shading do not.
      for (int x = 0; x < 128; ++x) solid += (row[x] >> 24) > 200 ? 1 : 0;
    }
    SDL_UnlockSurface(surface.get());
    // Integer division gives 1638, so at least 1639 of the 16384 pixels must be solid.
    EXPECT_GT(solid, 128 * 128 / 10) << name << " draws almost nothing";
  }
}

}  // namespace
}  // namespace Game
