#pragma once
// A headless frame saved as PNG and checked to be a drawn screen, not a blank or one-colour
// canvas: it keeps the file in the temporary folder with GAME_KEEP_SCREENSHOT=1.
//
//   EXPECT_TRUE(UI::Testing::ShootAndCheck(app, "home_battle_tab"));
//
// DrawnFrame reads a frame back as pixels, for checks that a screen shows what it claims: a
// dialog drawn over a page changes the pixels of its parts and leaves the page showing around it.
//
//   const auto page = UI::Testing::DrawnFrame::Read(app, "battle");
//   ... open the dialog ...
//   const auto shown = UI::Testing::DrawnFrame::Read(app, "revive_dialog");
//   EXPECT_GT(shown->ChangedShare(*page, panel->WorldRect()), 0.6);

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Math.h"
#include "engine/platform/Viewport.h"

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

// Screen tests run their frames undrawn (drawing them would only cost time) and draw the ones
// they read: DrawOnlyWhenRead at the start, DrawOneFrame before a frame is saved or read.
inline void DrawOnlyWhenRead(Engine::App& app) { app.GetRuntime().SetDrawEnabled(false); }
inline void DrawOneFrame(Engine::App& app, double seconds = 1.0 / 60.0) {
  Engine::Runtime& runtime = app.GetRuntime();
  const bool was = runtime.DrawEnabled();
  runtime.SetDrawEnabled(true);
  app.RunFrame(seconds);
  runtime.SetDrawEnabled(was);
}

// Saves the frame drawn last as <tmp>/<name>_<pid>.png; true when it shows at least
// `minColours` colours on the sample grid.
inline bool ShootAndCheck(Engine::App& app, const std::string& name, int minColours = 24) {
  namespace fs = std::filesystem;
  DrawOneFrame(app);
  const fs::path png = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + ".png");
  if (!app.SaveScreenshot(png.string())) return false;
  const int colours = SampledColours(png.string());
  if (!std::getenv("GAME_KEEP_SCREENSHOT")) fs::remove(png);
  return colours >= minColours;
}

// The frame drawn last, as RGBA pixels, with the viewport that maps reference units onto them.
class DrawnFrame {
 public:
  // Saves the frame as <tmp>/<name>_<pid>.png (kept with GAME_KEEP_SCREENSHOT=1) and reads it
  // back; none when either fails.
  static std::optional<DrawnFrame> Read(Engine::App& app, const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path png = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()) + ".png");
    if (!app.SaveScreenshot(png.string())) return std::nullopt;
    std::optional<DrawnFrame> frame;
    if (SDL_Surface* loaded = IMG_Load(png.string().c_str())) {
      if (SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
        frame = DrawnFrame();
        frame->width_ = shot->w;
        frame->height_ = shot->h;
        frame->viewport_ = app.GetViewport();
        frame->pixels_.resize(static_cast<std::size_t>(shot->w) * shot->h);
        for (int y = 0; y < shot->h; ++y) {
          SDL_memcpy(&frame->pixels_[static_cast<std::size_t>(y) * shot->w],
                     static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch, 4 * shot->w);
        }
        SDL_FreeSurface(shot);
      }
      SDL_FreeSurface(loaded);
    }
    if (!std::getenv("GAME_KEEP_SCREENSHOT")) fs::remove(png);
    return frame;
  }

  // Share (0..1) of the pixels of `area` (reference units) that differ from the same pixels of
  // `other` by more than `tolerance` in a channel; 0 for an area off the canvas.
  double ChangedShare(const DrawnFrame& other, const Engine::Rect& area, int tolerance = 24) const {
    int changed = 0;
    int total = 0;
    ForEachPixel(area, [&](std::size_t i) {
      ++total;
      if (i >= other.pixels_.size()) return;
      for (int shift = 0; shift < 24; shift += 8) {
        const int a = (pixels_[i] >> shift) & 0xFF;
        const int b = (other.pixels_[i] >> shift) & 0xFF;
        if (std::abs(a - b) > tolerance) {
          ++changed;
          return;
        }
      }
    });
    return total ? static_cast<double>(changed) / total : 0.0;
  }

  // Distinct colours among the pixels of `area` (reference units): a flat fill has one or two.
  int Colours(const Engine::Rect& area) const {
    std::set<std::uint32_t> colours;
    ForEachPixel(area, [&](std::size_t i) { colours.insert(pixels_[i]); });
    return static_cast<int>(colours.size());
  }

 private:
  template <typename Visit>
  void ForEachPixel(const Engine::Rect& area, Visit&& visit) const {
    const Engine::Vec2 from = viewport_.ReferenceToOutput({area.x, area.y});
    const Engine::Vec2 to = viewport_.ReferenceToOutput({area.x + area.w, area.y + area.h});
    const int x0 = std::clamp(static_cast<int>(from.x), 0, width_);
    const int x1 = std::clamp(static_cast<int>(to.x), 0, width_);
    const int y0 = std::clamp(static_cast<int>(from.y), 0, height_);
    const int y1 = std::clamp(static_cast<int>(to.y), 0, height_);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) visit(static_cast<std::size_t>(y) * width_ + x);
    }
  }

  int width_ = 0;
  int height_ = 0;
  Engine::Viewport viewport_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace UI::Testing
