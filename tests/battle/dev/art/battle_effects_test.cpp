// The castle-hurt flash is stretched over the whole screen as a 9-slice: its glow must stay
// inside the borders its file name gives, so that the stretched middle leaves the board clear.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/SvgRasterizer.h"
#include "engine/platform/Paths.h"

namespace Game {
namespace {

TEST(BattleEffects, HurtFlashGlowsAtTheEdgesAndLeavesTheMiddleClear) {
  std::ifstream in(Engine::Paths::SourceResourceDir().string() + "/Atlas/Battle/Hurt.9s120.svg");
  std::stringstream text;
  text << in.rdbuf();
  const Engine::SvgSize size = Engine::ReadSvgSize(text.str());
  ASSERT_EQ(size.width, 360);
  ASSERT_EQ(size.height, 360);
  auto surface = Engine::RasterizeSvg(text.str(), 360, 360, "Atlas/Battle/Hurt");
  ASSERT_TRUE(surface);
  SDL_LockSurface(surface.get());
  auto alpha = [&](int x, int y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    return static_cast<int>(row[x] >> 24);
  };
  constexpr int kBorder = 120;
  for (int i = kBorder; i < 360 - kBorder; i += 4) {
    // Across each edge's band (away from the anti-aliased steps) the glow fades inwards...
    EXPECT_GT(alpha(i, 20), alpha(i, 64)) << i;
    EXPECT_GT(alpha(i, 64), alpha(i, 100)) << i;
    EXPECT_GT(alpha(i, 100), 0) << i;
    EXPECT_GT(alpha(20, i), alpha(100, i)) << i;
    EXPECT_GT(alpha(i, 340), alpha(i, 260)) << i;
    EXPECT_GT(alpha(340, i), alpha(260, i)) << i;
    // ...and the part the 9-slice stretches over the board is empty.
    for (int j = kBorder + 2; j < 360 - kBorder - 2; j += 4) {
      if (i >= kBorder + 2 && i < 360 - kBorder - 2) {
        EXPECT_EQ(alpha(i, j), 0) << i << "," << j;
      }
    }
  }
  SDL_UnlockSurface(surface.get());
}

}  // namespace
}  // namespace Game
