#pragma once
// A headless frame saved as PNG and checked to be a drawn screen, not a blank or one-colour
// canvas: it keeps the file in the temporary folder with GAME_KEEP_SCREENSHOT=1.
//
//   EXPECT_TRUE(UI::Testing::ShootAndCheck(app, "home_battle_tab"));

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/app/App.h"

namespace UI::Testing {

// Distinct colours on a 32 x 32 grid of the picture (0 when it cannot be read).
inline int SampledColours(const std::string& png) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return 0;
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!shot) return 0;
  std::set<std::uint32_t> colours;
  for (int gy = 0; gy < 32; ++gy) {
    for (int gx = 0; gx < 32; ++gx) {
      const int x = (2 * gx + 1) * shot->w / 64;
      const int y = (2 * gy + 1) * shot->h / 64;
      const auto* row = static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch;
      std::uint32_t pixel;
      SDL_memcpy(&pixel, row + 4 * x, 4);
      colours.insert(pixel);
    }
  }
  SDL_FreeSurface(shot);
  return static_cast<int>(colours.size());
}

// Saves the frame drawn last as <tmp>/<name>_<pid>.png; true when it shows at least
// `minColours` colours on the sample grid.
inline bool ShootAndCheck(Engine::App& app, const std::string& name, int minColours = 24) {
  namespace fs = std::filesystem;
  const fs::path png = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + ".png");
  if (!app.SaveScreenshot(png.string())) return false;
  const int colours = SampledColours(png.string());
  if (!std::getenv("GAME_KEEP_SCREENSHOT")) fs::remove(png);
  return colours >= minColours;
}

}  // namespace UI::Testing
