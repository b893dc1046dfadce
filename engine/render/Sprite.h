#pragma once
// A sprite: a rectangle of a picture (its page) with its native size and 9-slice borders in
// reference units (1080x1920 layout units), and the texel density it is rasterised at. The
// page is made when first asked for (Page(), in practice when the sprite is first drawn).

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace Engine {

// Border widths of a 9-sliced sprite, reference units; all 0 for a plain sprite.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct Sprite {
  std::string name;               // as the game asks for it ("Gold", "200003_4")
  std::string atlasPath;          // "Atlas/RewardIcon"
  std::shared_ptr<Texture> page;  // the picture holding the pixels (rasterised on demand)
  SDL_Rect rect{0, 0, 0, 0};      // texels inside the page
  float width = 0, height = 0;    // native size, reference units
  SpriteBorder border;            // reference units
  float pixelsPerUnit = 1;        // texels per reference unit

  // The page to draw from: the normal one or its desaturated copy.
  Texture& PageFor(bool grey) const { return grey ? *page->Grey() : *page; }
};

}  // namespace Engine
