#pragma once
// The checked-in art as the game finds it: a sprite's SVG file in the resource roots and how much
// of its box it covers once rasterised.
//
//   EXPECT_GT(Game::Testing::SolidShare("Atlas/Arms/Bomb_1", 128), 0.1f);

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/Atlas.h"
#include "engine/render/SvgRasterizer.h"

namespace Game::Testing {

// The SVG text of sprite `path` ("Atlas/<Name>/<sprite>"), "" when no such file exists.
inline std::string SpriteSvg(const std::string& path) {
  const std::string file = Engine::FindResourceFile(path, ".svg");
  if (file.empty()) return "";
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The share (0..1) of a side x side rasterisation of sprite `path` that is nearly opaque; -1
// when the file is missing or unreadable.
inline float SolidShare(const std::string& path, int side) {
  const std::string svg = SpriteSvg(path);
  if (svg.empty()) return -1;
  auto surface = Engine::RasterizeSvg(svg, side, side, path);
  if (!surface) return -1;
  SDL_LockSurface(surface.get());
  int solid = 0;
  for (int y = 0; y < side; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < side; ++x) solid += (row[x] >> 24) > 200 ? 1 : 0;
  }
  SDL_UnlockSurface(surface.get());
  return static_cast<float>(solid) / static_cast<float>(side * side);
}

}  // namespace Game::Testing
