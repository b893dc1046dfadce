/*
 * Paints large translucent rectangles on a software renderer by copying an opaque one-colour strip
 * at the wanted alpha. Draw turns down what it does not handle, then reuses its cached strip,
 * remaking it when too narrow and refilling it when the colour changes. The strip belongs to one
 * renderer at a time.
 */
#include "engine/render/TranslucentFill.h"

#include <algorithm>
#include <vector>

namespace Engine {

bool TranslucentFill::IsSoftware(SDL_Renderer* renderer) {
  if (renderer != renderer_) {
    Clear(false);  // one renderer per owner: the strip of another one is not touched
    renderer_ = renderer;
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  return software_;
}

bool TranslucentFill::Draw(SDL_Renderer* renderer, const SDL_FRect& rect, const Color& color) {
  if (!renderer || color.a == 255 || !IsSoftware(renderer)) return false;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  // The output pixels the renderer's own fill covers (it truncates the scaled rectangle).
  const int x = static_cast<int>(rect.x * scaleX), y = static_cast<int>(rect.y * scaleY);
  const int w = std::max(static_cast<int>(rect.w * scaleX), 1), h = std::max(static_cast<int>(rect.h * scaleY), 1);
  // 1080 x 60 output pixels, 64800, fall just short of 65536 and are left to the caller. The wider
  // type keeps the product from overflowing.
  if (static_cast<long long>(w) * h < kSmallestArea) return false;
  const std::uint32_t rgb = static_cast<std::uint32_t>(color.r) << 16 | static_cast<std::uint32_t>(color.g) << 8 | color.b;
  if (!strip_ || width_ < w) {
    Clear(true);
    strip_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, w, kStripHeight);
    if (!strip_) return false;
    width_ = w;
    // The complement always differs from rgb, which forces the upload.
    rgb_ = ~rgb;  // filled below
    SDL_SetTextureBlendMode(strip_, SDL_BLENDMODE_BLEND);
  }
  if (rgb != rgb_) {
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * kStripHeight, rgb);
    SDL_UpdateTexture(strip_, nullptr, pixels.data(), width_ * 4);
    rgb_ = rgb;
  }
  SDL_SetTextureAlphaMod(strip_, color.a);
  // Positions are already in output pixels, so the scale is set aside while copying and restored
  // afterwards.
  SDL_RenderSetScale(renderer, 1.0f, 1.0f);
  for (int top = y; top < y + h; top += kStripHeight) {
    // A height of 200 takes strips of 64, 64, 64 and 8.
    const int rows = std::min(kStripHeight, y + h - top);
    const SDL_Rect src{0, 0, w, rows};
    const SDL_Rect dst{x, top, w, rows};
    SDL_RenderCopy(renderer, strip_, &src, &dst);
  }
  SDL_RenderSetScale(renderer, scaleX, scaleY);
  return true;
}

void TranslucentFill::Clear(bool destroy) {
  if (strip_ && destroy) SDL_DestroyTexture(strip_);
  strip_ = nullptr;
  width_ = 0;
}

}  // namespace Engine
