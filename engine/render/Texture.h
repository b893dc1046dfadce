#pragma once
// A picture in main memory (an ARGB8888 surface) that drawing contexts upload on first use.
// Keeping the pixels lets hit tests read alpha, lets the grey mode make a desaturated copy
// (colour modulation cannot desaturate), and lets a texture outlive any one renderer: each
// DrawContext keeps its own uploaded copy, keyed by the texture's serial number.

#include <SDL.h>

#include <cstdint>
#include <memory>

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
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  SDL_Surface* Surface() const { return surface_.get(); }
  uint64_t Serial() const { return serial_; }
  // Bumped by MarkChanged after the pixels were edited; contexts re-upload.
  uint32_t Version() const { return version_; }
  void MarkChanged();

  // Alpha 0..1 at texel coordinates (x, y) by bilinear sampling; clamps at the edges.
  float AlphaAt(float x, float y) const;

  // The desaturated copy (made once, on first request).
  const std::shared_ptr<Texture>& Grey();

 private:
  SurfacePtr surface_;
  uint64_t serial_;
  uint32_t version_ = 0;
  std::shared_ptr<Texture> grey_;
};

// A desaturated copy of an ARGB8888 surface (luma 0.299/0.587/0.114, alpha kept).
SurfacePtr Desaturate(const SDL_Surface& source);

}  // namespace Engine
