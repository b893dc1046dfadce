/*
 * Walks the rect grown by the gutter and gives each texel outside the rect the nearest texel
 * inside it, found by clamping x and y separately.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>
#include <cstdint>

namespace Engine {

void ExtrudeEdges(SDL_Surface& page, const SDL_Rect& rect, int gutter) {
  if (page.format->BytesPerPixel != 4 || rect.w <= 0 || rect.h <= 0 || gutter <= 0) return;
  // True only when the lock was taken here, so the unlock at the end stays paired with it.
  const bool locked = SDL_MUSTLOCK(&page) && SDL_LockSurface(&page) == 0;
  auto row = [&page](int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(page.pixels) + y * page.pitch);
  };
  const int left = rect.x, top = rect.y, right = rect.x + rect.w - 1, bottom = rect.y + rect.h - 1;
  const int x0 = std::max(0, left - gutter), x1 = std::min(page.w - 1, right + gutter);
  const int y0 = std::max(0, top - gutter), y1 = std::min(page.h - 1, bottom + gutter);
  for (int y = y0; y <= y1; ++y) {
    uint32_t* out = row(y);
    const uint32_t* in = row(std::clamp(y, top, bottom));
    for (int x = x0; x <= x1; ++x) {
      if (x >= left && x <= right && y >= top && y <= bottom) {
        // With left 2 and right 11, x jumps from 2 to 11 and the loop's step goes on at 12.
        x = right;  // skip the picture itself
        continue;
      }
      out[x] = in[std::clamp(x, left, right)];
    }
  }
  if (locked) SDL_UnlockSurface(&page);
}

}  // namespace Engine
