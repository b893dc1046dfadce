// The chapter backgrounds as the board screen stacks them: "bg_3" stretched over the screen and
// "bg_1" at its native 1080 x 260 over the top. Together they must read as one picture: sky at
// the top, then hills, then the grass of the board, with no band or seam where "bg_1" ends.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/SvgRasterizer.h"
#include "engine/platform/Paths.h"

namespace {

constexpr int kScale = 4;  // rasterised at a quarter of the 1080 x 1920 reference
constexpr int kWidth = 1080 / kScale, kHeight = 1920 / kScale, kTopHeight = 260 / kScale;
constexpr int kTolerance = 10;  // per channel: anti-aliasing and rounding, not another colour

Engine::SurfacePtr Rasterise(const std::string& resource, int width, int height) {
  std::ifstream in(Engine::Paths::SourceResourceDir().string() + "/" + resource + ".svg");
  std::stringstream text;
  text << in.rdbuf();
  return Engine::RasterizeSvg(text.str(), width, height, resource);
}

uint32_t& Texel(SDL_Surface& s, int x, int y) {
  return static_cast<uint32_t*>(s.pixels)[y * (s.pitch / 4) + x];
}

bool Near(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
        kTolerance)
      return false;
  }
  return true;
}

// "bg_1" blended over the top of "bg_3" (straight alpha), as the screen shows them.
Engine::SurfacePtr Composite(const std::string& atlas) {
  Engine::SurfacePtr screen = Rasterise(atlas + "/bg_3", kWidth, kHeight);
  Engine::SurfacePtr top = Rasterise(atlas + "/bg_1", kWidth, kTopHeight);
  if (!screen || !top) return nullptr;
  for (int y = 0; y < kTopHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const uint32_t s = Texel(*top, x, y), d = Texel(*screen, x, y);
      const uint32_t a = s >> 24;
      uint32_t out = 0xFF000000u;
      for (int shift : {0, 8, 16}) {
        const uint32_t c = (((s >> shift) & 0xFF) * a + ((d >> shift) & 0xFF) * (255 - a)) / 255;
        out |= c << shift;
      }
      Texel(*screen, x, y) = out;
    }
  }
  return screen;
}

TEST(ChapterBackground, EveryChapterReadsAsOnePictureSkyHillsThenTheBoardsGrass) {
  for (int chapter = 1; chapter <= 20; ++chapter) {
    const std::string atlas = "Atlas/Map" + std::to_string(chapter);
    SCOPED_TRACE(atlas);
    Engine::SurfacePtr sky = Rasterise(atlas + "/bg_3", kWidth, kHeight);
    Engine::SurfacePtr screen = Composite(atlas);
    Engine::SurfacePtr grass = Rasterise(atlas + "/1_2", 148, 148);
    ASSERT_TRUE(sky && screen && grass);
    const uint32_t skyColour = Texel(*sky, 1, 1);
    auto isSky = [&](int x, int y) { return Near(Texel(*screen, x, y), skyColour); };

    // The upper picture adds no band: its lower edge continues into what lies under it.
    int seams = 0;
    for (int x = 0; x < kWidth; ++x)
      seams += !Near(Texel(*screen, x, kTopHeight - 1), Texel(*screen, x, kTopHeight));
    EXPECT_EQ(seams, 0) << "the upper picture's lower edge shows against the background";

    // Sky is at the very top and only above the hills: once a row has no sky left, no row
    // below it has any; below the upper picture, a column that reached the hills stays there.
    int topSky = 0;
    for (int x = 0; x < kWidth; ++x) topSky += isSky(x, 0);
    EXPECT_GT(topSky, kWidth / 2) << "the top of the screen is not sky";
    int firstRowWithoutSky = -1;
    for (int y = 0; y < kHeight && firstRowWithoutSky < 0; ++y) {
      bool any = false;
      for (int x = 0; x < kWidth && !any; ++x) any = isSky(x, y);
      if (!any) firstRowWithoutSky = y;
    }
    ASSERT_GT(firstRowWithoutSky, kTopHeight) << "hills reach into the upper picture";
    ASSERT_LT(firstRowWithoutSky, kHeight / 2) << "no hills across the upper half";
    for (int x = 0; x < kWidth; ++x) {
      bool ground = false;
      for (int y = kTopHeight; y < kHeight; ++y) {
        if (!isSky(x, y)) ground = true;
        ASSERT_FALSE(ground && isSky(x, y)) << "sky again below the hills at " << x << "," << y;
      }
    }

    // The ground the board and the castle stand on is the board's own grass.
    const uint32_t grassColour = Texel(*grass, 10, 10);
    EXPECT_TRUE(Near(Texel(*sky, 2, kHeight - 2), grassColour));
    EXPECT_TRUE(Near(Texel(*sky, kWidth - 3, kHeight * 3 / 4), grassColour));
  }
}

}  // namespace
