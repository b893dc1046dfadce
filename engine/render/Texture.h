#pragma once
// A picture in main memory (an ARGB8888 surface) that drawing contexts upload on first use.
// Each DrawContext keeps its own uploaded copy, keyed by the texture's serial number, so a
// texture outlives any one renderer.
//
// A texture made from a source (a sprite's SVG) is rasterised when its pixels are first asked
// for, and its main-memory pixels are let go once a renderer holds its copy (the pixels are
// not kept twice). Whatever needs them again (an alpha hit test, the grey copy, a second
// renderer) makes them again from the source; they are then kept.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Converts any surface to ARGB8888 (the one format our pixel code reads); null stays null.
SurfacePtr ToArgb(SurfacePtr surface);

class Texture {
 public:
  // Takes an ARGB8888 surface (others are converted). A null surface makes a 1x1 clear texture.
  explicit Texture(SurfacePtr surface);
  // A width x height picture whose pixels `source` makes on demand (it may be called again
  // after ReleasePixels; a null or wrongly sized answer gives clear pixels).
  using Source = std::function<SurfacePtr()>;
  Texture(int width, int height, Source source);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixels, made from the source first when they are not held.
  SDL_Surface* Surface() const;
  bool HasPixels() const { return surface_ != nullptr; }
  // Lets the pixels go when a source can make them again and nothing asked for them since
  // they were last made for an upload (DrawContext calls it after uploading).
  void ReleasePixels();
  uint64_t Serial() const { return serial_; }
  // Bumped by MarkChanged after the pixels were edited; contexts re-upload.
  uint32_t Version() const { return version_; }
  void MarkChanged();

  // The one colour of every texel when the picture is a single opaque colour (a white square
  // stretched as a coloured area), found when pixels from a source are made; drawing then
  // fills instead of copying texels. Nothing when mixed, translucent or not yet made.
  std::optional<Color> OpaqueColour() const { return opaqueColour_; }
  // Whether every texel is opaque (found with OpaqueColour): a copy at full alpha then needs
  // no blending, and covers what lies under it.
  bool IsOpaque() const { return opaque_; }
  // The smallest rectangle holding every texel that is not fully clear (found with
  // OpaqueColour; the whole picture until then, or for a texture without a source). Drawing
  // skips the clear margins: a part drawn in a box of its skeleton's size is mostly margin.
  const SDL_Rect& ContentBounds() const { return content_; }

  // Parts of the picture known to be one opaque colour (the stretched middle and edges of a
  // 9-slice panel are often plain): LearnRegions looks at `rects` while the pixels are at hand
  // (held, or not made yet; a picture already let go is not made again for it), and
  // RegionColour answers from what was learnt.
  void LearnRegions(const SDL_Rect* rects, int count);
  std::optional<Color> RegionColour(const SDL_Rect& rect) const;

  // Alpha 0..1 at texel coordinates (x, y) by bilinear sampling; clamps at the edges.
  float AlphaAt(float x, float y) const;

  // The desaturated copy (made once, on first request).
  const std::shared_ptr<Texture>& Grey();

 private:
  void MakePixels() const;

  mutable SurfacePtr surface_;
  int width_ = 1, height_ = 1;
  Source source_;
  // Set once something other than an upload read the pixels: they are then kept.
  mutable bool pixelsWanted_ = false;
  mutable std::optional<Color> opaqueColour_;
  mutable bool opaque_ = false;
  mutable SDL_Rect content_{0, 0, 1, 1};
  struct Region {
    SDL_Rect rect;
    std::optional<Color> colour;
  };
  std::vector<Region> regions_;
  mutable bool madeOnce_ = false;  // a let-go picture is not made again just to learn regions
  uint64_t serial_;
  uint32_t version_ = 0;
  std::shared_ptr<Texture> grey_;
};

// A desaturated copy of an ARGB8888 surface (luma 0.299/0.587/0.114, alpha kept).
SurfacePtr Desaturate(const SDL_Surface& source);

}  // namespace Engine
