#pragma once
// Large translucent fills (a dialog's backdrop, a tutorial step's dimming) on SDL's software
// renderer. Its blended fill works pixel by pixel, about 11 ms for a 1080x1920 canvas; a copy
// of an opaque strip of the colour at the fill's alpha, strip after strip, one texel for one
// pixel, takes the blitter's surface-alpha path instead, about 2.7 ms (Render/Backdrop in
// bench/render_bench.cpp). That blend divides by 256 where the fill divides by 255: a channel
// may differ from the fill's by up to 2 levels. Other renderers fill as they do.
//
//   TranslucentFill fill;
//   if (!fill.Draw(renderer, rect, color)) SDL_RenderFillRectF(renderer, &rect);

#include <SDL.h>

#include <cstdint>

#include "engine/render/Color.h"

namespace Engine {

class TranslucentFill {
 public:
  static constexpr int kStripHeight = 64;
  static constexpr int kSmallestArea = 256 * 256;  // output pixels; smaller fills stay fills

  // The owner clears the strip before its renderer goes (Clear).
  TranslucentFill() = default;
  TranslucentFill(const TranslucentFill&) = delete;
  TranslucentFill& operator=(const TranslucentFill&) = delete;

  // Draws `rect` (render units, at the renderer's scale, within its viewport and clip) in
  // `color`, whose alpha is below 255, with the blend mode BLEND; false when the caller should
  // fill as usual (another renderer, a small fill).
  bool Draw(SDL_Renderer* renderer, const SDL_FRect& rect, const Color& color);
  // Drops the strip (`destroy`: through SDL; false when its renderer is gone already).
  // A strip not cleared before its renderer is destroyed is freed with the renderer.
  void Clear(bool destroy);

 private:
  bool IsSoftware(SDL_Renderer* renderer);

  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  SDL_Texture* strip_ = nullptr;
  int width_ = 0;
  std::uint32_t rgb_ = 0;
};

}  // namespace Engine
