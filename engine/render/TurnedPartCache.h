#pragma once
// Turned copies of textured rectangles (skeleton parts, rotated icons), for the renderer's sake:
// on the software renderer a turned quad drawn as geometry costs about ten times a plain copy of
// its pixels (bench/render_bench.cpp, Render/RotatedPart), and so does SDL_RenderCopyEx, which
// turns the picture again on every call. A part drawn at an angle is turned once into an image
// of its own and then copied; animations that swing parts between a few poses reuse them.
//
// Angles are kept to 0.5 degree and sizes and positions to whole output pixels: a drawn part may
// sit up to half a pixel and a quarter degree from the exact pose. Images least recently used go
// once the cache holds more than its budget of pixels.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "engine/core/Math.h"

namespace Engine {

class TurnedPartCache {
 public:
  static constexpr std::size_t kBudgetBytes = 12u << 20;

  TurnedPartCache() = default;
  TurnedPartCache(const TurnedPartCache&) = delete;
  TurnedPartCache& operator=(const TurnedPartCache&) = delete;

  // Draws `src` (texels) of `part` onto the quad (window pixels before the renderer's scale) when
  // the quad is a turned, unmirrored rectangle; false when it is not (skewed, mirrored, or the
  // renderer cannot draw into textures), and nothing was drawn.
  bool Draw(SDL_Renderer* renderer, SDL_Texture* part, uint64_t serial, uint32_t version,
            const SDL_FRect& src, const SDL_FPoint corners[4], const Color& tint);

  // Drops the images made from texture `serial` (it is gone), destroying them when
  // `destroyTextures` (false after the renderer itself was destroyed).
  void Forget(uint64_t serial, bool destroyTextures);
  void Clear(bool destroyTextures);

  std::size_t ImageCount() const { return images_.size(); }
  std::size_t Bytes() const { return bytes_; }

 private:
  struct Key {
    uint64_t serial;
    uint32_t version;
    int srcX, srcY, srcW, srcH;
    int width, height;  // output pixels
    int halfDegrees;    // 0..719
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept;
  };
  struct Image {
    SDL_Texture* texture = nullptr;
    int side = 0;  // square, the turned rectangle centred in it
    uint64_t lastUse = 0;
  };

  SDL_Texture* Make(SDL_Renderer* renderer, SDL_Texture* part, const Key& key, int side);
  void Evict(bool destroyTextures);

  std::unordered_map<Key, Image, KeyHash> images_;
  std::size_t bytes_ = 0;
  uint64_t uses_ = 0;
};

}  // namespace Engine
