/*
 * Keeps a picture's ARGB8888 pixels, given at construction or made by a source function when first
 * needed. Readers go through Surface(), which has MakePixels fill in absent pixels and record what
 * a scan finds: opacity, a single colour and the bounds of the visible part. ReleasePixels may
 * drop the pixels again, while those findings, the size and the learnt regions remain usable
 * without them. Each texture takes its serial from one shared counter.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/render/DrawContext.h"

namespace Engine {
namespace {
std::atomic<uint64_t> gNextSerial{1};

// Coordinates outside the picture read the nearest edge texel. The pitch is in bytes and a texel
// takes four, hence the division.
uint32_t PixelAt(const SDL_Surface& s, int x, int y) {
  x = std::clamp(x, 0, s.w - 1);
  y = std::clamp(y, 0, s.h - 1);
  return static_cast<const uint32_t*>(s.pixels)[y * (s.pitch / 4) + x];
}
// Whether every texel of an ARGB8888 surface is opaque, its colour when they are all one, and
// the bounds of the texels that are not clear.
struct Opacity {
  bool opaque = true;
  std::optional<Color> single;
  SDL_Rect content{0, 0, 0, 0};
};
Opacity OpacityOf(const SDL_Surface& s) {
  Opacity result;
  const uint32_t first = PixelAt(s, 0, 0);
  bool same = true;
  int minX = s.w, minY = s.h, maxX = -1, maxY = -1;
  for (int y = 0; y < s.h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) +
                                                            y * s.pitch);
    for (int x = 0; x < s.w; ++x) {
      const uint32_t alpha = row[x] >> 24;
      result.opaque = result.opaque && alpha == 0xFF;
      same = same && row[x] == first;
      if (alpha == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = y;
    }
  }
  if (result.opaque && same) {
    result.single = Color{static_cast<uint8_t>(first >> 16), static_cast<uint8_t>(first >> 8),
                          static_cast<uint8_t>(first), 0xFF};
  }
  // maxX stays -1 when every texel is clear, leaving an empty rectangle. Otherwise both ends are
  // included: columns 3 to 5 give a width of 3.
  if (maxX >= 0) result.content = {minX, minY, maxX - minX + 1, maxY - minY + 1};
  return result;
}

}  // namespace

SurfacePtr ToArgb(SurfacePtr surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

Texture::Texture(SurfacePtr surface) : serial_(gNextSerial++) {
  surface_ = ToArgb(std::move(surface));
  if (!surface_) {
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(surface_.get(), nullptr, 0);
  }
  width_ = surface_->w;
  height_ = surface_->h;
  content_ = {0, 0, width_, height_};
}

Texture::Texture(int width, int height, Source source)
    : width_(std::max(1, width)), height_(std::max(1, height)), source_(std::move(source)),
      serial_(gNextSerial++) {
  content_ = {0, 0, width_, height_};
}

void Texture::MakePixels() const {
  // A texture built from a surface leaves here each time, so it is never scanned: it reports no
  // opaque colour and its whole area as content.
  if (surface_) return;
  SurfacePtr made = source_ ? ToArgb(source_()) : nullptr;
  // The size was promised at construction, before the source ran, so an answer of another size is
  // replaced by clear pixels.
  if (!made || made->w != width_ || made->h != height_) {
    made.reset(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(made.get(), nullptr, 0);
  }
  surface_ = std::move(made);
  madeOnce_ = true;
  const Opacity opacity = OpacityOf(*surface_);
  opaque_ = opacity.opaque;
  opaqueColour_ = opacity.single;
  content_ = opacity.content;
}

SDL_Surface* Texture::Surface() const {
  MakePixels();
  return surface_.get();
}

void Texture::LearnRegions(const SDL_Rect* rects, int count) {
  for (int i = 0; i < count; ++i) {
    const SDL_Rect& r = rects[i];
    const bool known = std::any_of(regions_.begin(), regions_.end(), [&](const Region& region) {
      return SDL_RectEquals(&region.rect, &r);
    });
    if (known || r.w <= 0 || r.h <= 0) continue;
    if (!surface_ && madeOnce_) return;  // let go: not worth making again
    const SDL_Surface& s = *Surface();
    // Skipped without being recorded, as the scan below would read outside the surface.
    if (r.x < 0 || r.y < 0 || r.x + r.w > s.w || r.y + r.h > s.h) continue;
    const uint32_t first = PixelAt(s, r.x, r.y);
    bool plain = (first >> 24) == 0xFF;
    for (int y = r.y; plain && y < r.y + r.h; ++y) {
      const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) +
                                                              y * s.pitch);
      for (int x = r.x; plain && x < r.x + r.w; ++x) plain = row[x] == first;
    }
    std::optional<Color> colour;
    if (plain) {
      colour = Color{static_cast<uint8_t>(first >> 16), static_cast<uint8_t>(first >> 8),
                     static_cast<uint8_t>(first), 0xFF};
    }
    // Mixed regions are stored too, with no colour, so that later calls find them known and do not
    // scan them again.
    regions_.push_back({r, colour});
  }
}

std::optional<Color> Texture::RegionColour(const SDL_Rect& rect) const {
  for (const Region& region : regions_) {
    if (SDL_RectEquals(&region.rect, &rect)) return region.colour;
  }
  return std::nullopt;
}

void Texture::ReleasePixels() {
  // Without a source the surface is the only copy, so it stays.
  if (source_ && !pixelsWanted_) surface_.reset();
}

Texture::~Texture() { DrawContext::ForgetTexture(serial_); }

// The learnt regions and the grey copy came from the old pixels, so both are dropped; Grey()
// builds a new copy when next asked.
void Texture::MarkChanged() {
  ++version_;
  regions_.clear();
  grey_.reset();
}

float Texture::AlphaAt(float x, float y) const {
  // Set from a const method: once alpha has been sampled, ReleasePixels keeps the pixels for later
  // samples.
  pixelsWanted_ = true;
  const SDL_Surface& s = *Surface();
  // Texel centres lie at half coordinates: x = 0.5 reads texel 0 alone, x = 1.0 mixes texels 0 and
  // 1 equally. floor() matters below 0.5, where fx is negative and a plain cast would round
  // towards zero.
  float fx = x - 0.5f, fy = y - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  auto alpha = [&](int px, int py) { return (PixelAt(s, px, py) >> 24) / 255.0f; };
  float top = alpha(x0, y0) * (1 - tx) + alpha(x0 + 1, y0) * tx;
  float bottom = alpha(x0, y0 + 1) * (1 - tx) + alpha(x0 + 1, y0 + 1) * tx;
  return top * (1 - ty) + bottom * ty;
}

const std::shared_ptr<Texture>& Texture::Grey() {
  if (grey_) return grey_;
  if (source_) {
    // Made from the source like this picture, and let go like it once uploaded.
    grey_ = std::make_shared<Texture>(width_, height_, [source = source_] {
      SurfacePtr colour = ToArgb(source());
      return colour ? Desaturate(*colour) : nullptr;
    });
  } else {
    grey_ = std::make_shared<Texture>(Desaturate(*Surface()));
  }
  return grey_;
}

SurfacePtr Desaturate(const SDL_Surface& source) {
  SurfacePtr copy(SDL_CreateRGBSurfaceWithFormat(0, source.w, source.h, 32,
                                                 SDL_PIXELFORMAT_ARGB8888));
  if (!copy) return copy;
  for (int y = 0; y < source.h; ++y) {
    const uint32_t* in = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(source.pixels) + y * source.pitch);
    uint32_t* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(copy->pixels) +
                                                y * copy->pitch);
    for (int x = 0; x < source.w; ++x) {
      uint32_t p = in[x];
      uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // The weights add up to 1000, so the result stays within 0..255; yellow (255, 234, 0) gives
      // 213603 / 1000 = 213.
      uint32_t l = (r * 299 + g * 587 + b * 114) / 1000;
      out[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
    }
  }
  return copy;
}

}  // namespace Engine
