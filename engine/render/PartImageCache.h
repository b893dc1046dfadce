#pragma once
// Pictures of parts made once and copied after, for the software renderer's sake.
//
// Turned parts (skeleton parts, rotated icons): a turned quad drawn as geometry costs about ten
// times a plain copy of its pixels (bench/render_bench.cpp, Render/RotatedPart), and so does
// SDL_RenderCopyEx, which turns the picture again on every call. A part drawn at an angle is
// turned once into an image of its own and then copied; animations that swing parts between a
// few poses reuse them; a pose is kept from its second draw, so a part spinning on (a glow)
// is drawn directly. Angles are kept to 0.5 degree and sizes and positions to whole output
// pixels: a drawn part may sit up to half a pixel and a quarter degree from the exact pose.
//
// Stretched UI pictures (the edges and middles of 9-slice panels, scaled pictures): the renderer
// stretches into a scratch picture of the drawn size and blends that on every call; here the
// stretch is made once, exactly as the renderer makes it, and blended after. A part is kept
// from its second draw at a size, so a panel growing into place does not fill the cache.
//
// An image keeps only its painted pixels: what a part leaves clear (the margins of a part in its
// skeleton's box, the corners of a turned square) is cut away once it is made, so a copy blends
// no clear texels (they would leave every pixel under them as it was).
//
// A stretched picture whose middle is one opaque colour (a panel) keeps that rectangle as a fill
// of the tinted colour, worked out as the renderer works out a tinted texel, and copies only
// the rim around it: a tinted or translucent copy goes through the renderer's slowest blend,
// about seven times a plain one, and a fill of that colour gives the same pixels.
//
// Images least recently used go once the cache holds more than its budget of pixels.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Math.h"

namespace Engine {

class PartImageCache {
 public:
  static constexpr std::size_t kBudgetBytes = 40u << 20;
  // Pixels: a stretch larger on the output than a 1440 x 2560 screen stays direct.
  static constexpr int kLargestStretch = 1440 * 2560;

  PartImageCache() = default;
  PartImageCache(const PartImageCache&) = delete;
  PartImageCache& operator=(const PartImageCache&) = delete;

  // Draws `src` (texels) of `part` onto the quad (window pixels before the renderer's scale) when
  // the quad is a turned, unmirrored rectangle; false when it is not (skewed, mirrored, or the
  // renderer cannot draw into textures), and nothing was drawn.
  bool Draw(SDL_Renderer* renderer, SDL_Texture* part, uint64_t serial, uint32_t version,
            const SDL_FRect& src, const SDL_FPoint corners[4], const Color& tint);
  // Draws `src` of `part` stretched onto `dst` (whole output pixels) from an image stretched once
  // the way the renderer would stretch it (only its part on the output when it reaches off it);
  // false (nothing drawn) when that image would be larger than kLargestStretch or cannot be
  // made, and the first time a part is drawn at a size (a size that changes every frame, a part
  // growing into place, is not worth keeping).
  // Without `blend` the copy replaces what is
  // under it (an opaque picture at full alpha).
  bool DrawStretched(SDL_Renderer* renderer, SDL_Texture* part, uint64_t serial, uint32_t version,
                     const SDL_Rect& src, const SDL_Rect& dst, const Color& tint, bool blend);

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
    int halfDegrees;    // 0..719; kStretched for a stretched, unturned copy
    struct Shown {      // a stretch reaching off the output: the part of it on the output
      int x = 0, y = 0, w = 0, h = 0;
      bool operator==(const Shown&) const = default;
    } shown{};
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept;
  };
  static constexpr int kStretched = -1;
  static constexpr std::size_t kMaxSeenOnce = 1024;
  struct Image {
    SDL_Texture* texture = nullptr;  // null when nothing of the part is painted
    SDL_Rect painted{};              // where the texture lies in the image (a turned part's
                                     // image: a square, the rectangle centred in it)
    SDL_Rect plain{};                // in the texture: texels all of colour `plainColour`
    uint32_t plainColour = 0;        // ARGB, opaque
    uint64_t lastUse = 0;
    std::size_t Bytes() const {
      return static_cast<std::size_t>(painted.w) * static_cast<std::size_t>(painted.h) * 4;
    }
  };

  // True (and remembered) the first time `key` is drawn: a part is kept from its second draw
  // in one pose, so poses seen once (a spinning glow, a part growing into place) do not fill
  // the cache.
  bool FirstSight(const Key& key);
  // The cached image for `key`, made by `draw` into a clear width x height target on first use;
  // null when it cannot be made.
  const Image* Find(SDL_Renderer* renderer, const Key& key, int width, int height,
                    SDL_Texture* part, const std::function<void()>& draw);
  std::optional<Image> Make(SDL_Renderer* renderer, SDL_Texture* part, int width, int height,
                            const std::function<void()>& draw);
  // Copies the painted part of `image`, whose whole lies at (x, y) output pixels.
  static void Copy(SDL_Renderer* renderer, const Image& image, int x, int y, const Color& tint,
                   bool blend);
  void Evict(bool destroyTextures);

  std::unordered_map<Key, Image, KeyHash> images_;
  std::unordered_set<Key, KeyHash> seenOnce_;  // drawn once, directly
  std::size_t bytes_ = 0;
  uint64_t uses_ = 0;
};

}  // namespace Engine
