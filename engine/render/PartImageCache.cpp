#include "engine/render/PartImageCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// The smallest rectangle holding every texel of `pixels` (ARGB, width x height) that is not
// fully clear; empty when all are.
SDL_Rect Painted(const std::vector<uint32_t>& pixels, int width, int height) {
  int x0 = width, y0 = height, x1 = -1, y1 = -1;
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * width;
    int first = 0;
    while (first < width && (row[first] >> 24) == 0) ++first;
    if (first == width) continue;
    int last = width - 1;
    while ((row[last] >> 24) == 0) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (x1 < 0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The largest rectangle centred on the middle of `pixels` (ARGB, `width` x `height` within rows
// of `stride` texels) whose texels all have the middle's colour, when that colour is opaque
// and the rectangle large enough to be worth a fill of its own; else empty.
SDL_Rect PlainMiddle(const uint32_t* pixels, int width, int height, int stride, uint32_t& colour) {
  constexpr int kSmallest = 64 * 64;
  if (width * height < kSmallest) return {0, 0, 0, 0};
  const int mx = width / 2, my = height / 2;
  auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * stride + x]; };
  colour = at(mx, my);
  if ((colour >> 24) != 0xFF) return {0, 0, 0, 0};
  // The runs of the colour through the middle: no larger rectangle can be found.
  int left = mx, right = mx + 1, top = my, bottom = my + 1;
  while (left > 0 && at(left - 1, my) == colour) --left;
  while (right < width && at(right, my) == colour) ++right;
  while (top > 0 && at(mx, top - 1) == colour) --top;
  while (bottom < height && at(mx, bottom) == colour) ++bottom;
  if ((right - left) * (bottom - top) < kSmallest) return {0, 0, 0, 0};
  // Texels of another colour in [0, x) x [0, y), so that any rectangle is checked at once.
  const int across = width + 1;
  std::vector<int> others(static_cast<std::size_t>(across) * (height + 1), 0);
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = pixels + static_cast<std::size_t>(y) * stride;
    int inRow = 0;
    for (int x = 0; x < width; ++x) {
      inRow += row[x] != colour;
      others[static_cast<std::size_t>(y + 1) * across + x + 1] = others[static_cast<std::size_t>(y) * across + x + 1] + inRow;
    }
  }
  auto othersIn = [&](int x0, int y0, int x1, int y1) {  // [x0, x1) x [y0, y1)
    auto sum = [&](int x, int y) { return others[static_cast<std::size_t>(y) * across + x]; };
    return sum(x1, y1) - sum(x0, y1) - sum(x1, y0) + sum(x0, y0);
  };
  // Every inset of the runs, in step from the middle: the largest plain one.
  SDL_Rect best{0, 0, 0, 0};
  for (int dx = 0; left + dx < mx; ++dx) {
    for (int dy = 0; top + dy < my; ++dy) {
      const int x0 = left + dx, x1 = right - dx, y0 = top + dy, y1 = bottom - dy;
      if ((x1 - x0) * (y1 - y0) <= best.w * best.h) break;  // only smaller further in
      if (othersIn(x0, y0, x1, y1) == 0) {
        best = {x0, y0, x1 - x0, y1 - y0};
        break;
      }
    }
  }
  return best.w * best.h >= kSmallest ? best : SDL_Rect{0, 0, 0, 0};
}

}  // namespace

std::size_t PartImageCache::KeyHash::operator()(const Key& k) const noexcept {
  std::size_t h = std::hash<uint64_t>()(k.serial) ^ (static_cast<std::size_t>(k.version) << 1);
  for (int v : {k.srcX, k.srcY, k.srcW, k.srcH, k.width, k.height, k.halfDegrees, k.shown.x,
                k.shown.y, k.shown.w, k.shown.h}) {
    h = h * 1000003u ^ static_cast<std::size_t>(v);
  }
  return h;
}

bool PartImageCache::Draw(SDL_Renderer* renderer, SDL_Texture* part, uint64_t serial,
                           uint32_t version, const SDL_FRect& src, const SDL_FPoint corners[4],
                           const Color& tint) {
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  if (std::fabs(scaleX - scaleY) > 1e-4f || scaleX <= 0) return false;
  // Edges in output pixels: top (tl -> tr) and left (tl -> bl).
  const SDL_FPoint &tl = corners[0], &tr = corners[1], &br = corners[2], &bl = corners[3];
  const float ax = (tr.x - tl.x) * scaleX, ay = (tr.y - tl.y) * scaleX;
  const float bx = (bl.x - tl.x) * scaleX, by = (bl.y - tl.y) * scaleX;
  const float width = Length(ax, ay), height = Length(bx, by);
  if (width < 1 || height < 1) return false;
  // A rectangle: square corners, the fourth corner where the other three put it, unmirrored.
  const float tolerance = 0.02f * width * height;
  if (std::fabs(ax * bx + ay * by) > tolerance || ax * by - ay * bx <= 0) return false;
  if (Length(br.x * scaleX - (tl.x * scaleX + ax + bx), br.y * scaleX - (tl.y * scaleX + ay + by)) > 0.5f) {
    return false;
  }
  float degrees = std::atan2(ay, ax) * 180.0f / kPi;
  if (degrees < 0) degrees += 360.0f;
  const Key key{serial, version,
                static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                static_cast<int>(std::lround(src.w)), static_cast<int>(std::lround(src.h)),
                static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)),
                static_cast<int>(std::lround(degrees * 2.0f)) % 720};
  // A part turning on (a spinning glow) never comes back to one pose: drawn directly.
  if (FirstSight(key)) return false;
  // The turned rectangle fits a square of its diagonal, plus a pixel of room on each side.
  const int side = static_cast<int>(std::ceil(Length(static_cast<float>(key.width),
                                                     static_cast<float>(key.height)))) + 2;
  const Image* image = Find(renderer, key, side, side, part, [&] {
    int textureW = 1, textureH = 1;
    SDL_QueryTexture(part, nullptr, nullptr, &textureW, &textureH);
    const float tw = static_cast<float>(textureW), th = static_cast<float>(textureH);
    const float u0 = key.srcX / tw, v0 = key.srcY / th;
    const float u1 = (key.srcX + key.srcW) / tw, v1 = (key.srcY + key.srcH) / th;
    const float radians = key.halfDegrees * 0.5f * kPi / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const float centre = side / 2.0f, hw = key.width / 2.0f, hh = key.height / 2.0f;
    auto at = [&](float x, float y) {
      return SDL_FPoint{centre + x * c - y * s, centre + x * s + y * c};
    };
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex v[4] = {{at(-hw, -hh), white, {u0, v0}}, {at(hw, -hh), white, {u1, v0}},
                             {at(hw, hh), white, {u1, v1}}, {at(-hw, hh), white, {u0, v1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, part, v, 4, indices, 6);
  });
  if (!image) return false;
  // Centred on the quad's centre, at whole output pixels.
  const float cx = (tl.x + br.x) * 0.5f * scaleX, cy = (tl.y + br.y) * 0.5f * scaleX;
  const int x = static_cast<int>(std::round(cx - static_cast<float>(side) / 2));
  const int y = static_cast<int>(std::round(cy - static_cast<float>(side) / 2));
  Copy(renderer, *image, x, y, tint, true);
  return true;
}

bool PartImageCache::DrawStretched(SDL_Renderer* renderer, SDL_Texture* part, uint64_t serial,
                                    uint32_t version, const SDL_Rect& src, const SDL_Rect& dst,
                                    const Color& tint, bool blend) {
  if (dst.w <= 0 || dst.h <= 0) return false;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  if (scaleX != 1.0f || scaleY != 1.0f) return false;
  // A picture reaching off the output is kept as the window of it that shows (the renderer
  // stretches the whole and blends that window; so does the copy made here).
  SDL_Rect output{0, 0, 0, 0}, shown;
  SDL_GetRendererOutputSize(renderer, &output.w, &output.h);
  if (!SDL_IntersectRect(&dst, &output, &shown)) return true;  // nothing of it shows
  if (shown.w * shown.h > kLargestStretch) return false;
  Key key{serial, version, src.x, src.y, src.w, src.h, dst.w, dst.h, kStretched};
  if (!SDL_RectEquals(&shown, &dst)) key.shown = {shown.x - dst.x, shown.y - dst.y, shown.w, shown.h};
  if (FirstSight(key)) return false;
  const Image* image = Find(renderer, key, shown.w, shown.h, part, [&] {
    const SDL_Rect whole{dst.x - shown.x, dst.y - shown.y, dst.w, dst.h};
    SDL_RenderCopy(renderer, part, &src, &whole);
  });
  if (!image) return false;
  Copy(renderer, *image, shown.x, shown.y, tint, blend);
  return true;
}

void PartImageCache::Copy(SDL_Renderer* renderer, const Image& image, int x, int y,
                          const Color& tint, bool blend) {
  if (!image.texture) return;  // nothing painted
  float scale = 1, scaleY = 1;
  SDL_RenderGetScale(renderer, &scale, &scaleY);
  SDL_SetTextureColorMod(image.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(image.texture, tint.a);
  if (!blend) SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_NONE);
  const int left = x + image.painted.x, top = y + image.painted.y;
  auto copy = [&](const SDL_Rect& part) {  // texels of the texture, copied one for one
    if (part.w <= 0 || part.h <= 0) return;
    const SDL_FRect dst{static_cast<float>(left + part.x) / scale, static_cast<float>(top + part.y) / scale,
                        static_cast<float>(part.w) / scale, static_cast<float>(part.h) / scale};
    SDL_RenderCopyF(renderer, image.texture, &part, &dst);
  };
  const SDL_Rect& plain = image.plain;
  const int w = image.painted.w, h = image.painted.h;
  if (plain.w <= 0 || scale != 1.0f || scaleY != 1.0f) {
    copy({0, 0, w, h});
  } else {
    // The renderer's tinted texel: each channel times the tint's, then blended by the alpha;
    // a fill premultiplies and blends the same way (and an opaque one replaces, as the copy).
    auto times = [](uint32_t channel, Uint8 by) { return static_cast<Uint8>(channel * by / 255); };
    const uint32_t c = image.plainColour;
    SDL_SetRenderDrawColor(renderer, times(c >> 16 & 0xFF, tint.r), times(c >> 8 & 0xFF, tint.g),
                           times(c & 0xFF, tint.b), tint.a);
    SDL_SetRenderDrawBlendMode(renderer, blend && tint.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const SDL_Rect fill{left + plain.x, top + plain.y, plain.w, plain.h};
    SDL_RenderFillRect(renderer, &fill);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    copy({0, 0, w, plain.y});
    copy({0, plain.y + plain.h, w, h - plain.y - plain.h});
    copy({0, plain.y, plain.x, plain.h});
    copy({plain.x + plain.w, plain.y, w - plain.x - plain.w, plain.h});
  }
  if (!blend) SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
}

bool PartImageCache::FirstSight(const Key& key) {
  if (images_.contains(key)) return false;
  if (seenOnce_.size() >= kMaxSeenOnce) seenOnce_.clear();
  if (seenOnce_.insert(key).second) return true;
  seenOnce_.erase(key);
  return false;
}

const PartImageCache::Image* PartImageCache::Find(SDL_Renderer* renderer, const Key& key,
                                                  int width, int height, SDL_Texture* part,
                                                  const std::function<void()>& draw) {
  auto it = images_.find(key);
  if (it == images_.end()) {
    std::optional<Image> image = Make(renderer, part, width, height, draw);
    if (!image) return nullptr;
    image->lastUse = ++uses_;
    it = images_.emplace(key, *image).first;
    bytes_ += it->second.Bytes();
    Evict(true);
    it = images_.find(key);
    if (it == images_.end()) return nullptr;
  }
  it->second.lastUse = ++uses_;
  return &it->second;
}

std::optional<PartImageCache::Image> PartImageCache::Make(SDL_Renderer* renderer,
                                                          SDL_Texture* part, int width,
                                                          int height,
                                                          const std::function<void()>& draw) {
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) return std::nullopt;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, target) != 0) {
    SDL_DestroyTexture(target);
    return std::nullopt;
  }
  Uint8 r, g, b, a;
  SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawColor(renderer, r, g, b, a);
  // The part's own texels, alpha included: nothing to blend with in a clear image.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(part, &mode);
  SDL_SetTextureBlendMode(part, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(part, 255, 255, 255);
  SDL_SetTextureAlphaMod(part, 255);
  draw();
  SDL_SetTextureBlendMode(part, mode);
  std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                         pixels.data(), width * 4) == 0;
  SDL_SetRenderTarget(renderer, previous);
  Image image;
  image.painted = {0, 0, width, height};
  if (read) image.painted = Painted(pixels, width, height);
  const uint32_t* first = pixels.data() + static_cast<std::size_t>(image.painted.y) * width + image.painted.x;
  if (read) image.plain = PlainMiddle(first, image.painted.w, image.painted.h, width, image.plainColour);
  if (image.painted.w == width && image.painted.h == height) {
    image.texture = target;
  } else {
    SDL_DestroyTexture(target);
    if (image.painted.w == 0) return image;  // all clear: nothing to copy
    image.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      image.painted.w, image.painted.h);
    if (!image.texture) return std::nullopt;
    SDL_UpdateTexture(image.texture, nullptr, first, width * 4);
  }
  SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeNearest);
  return image;
}

void PartImageCache::Evict(bool destroyTextures) {
  if (bytes_ <= kBudgetBytes) return;
  std::vector<std::pair<uint64_t, Key>> byAge;
  for (const auto& [key, image] : images_) byAge.push_back({image.lastUse, key});
  std::sort(byAge.begin(), byAge.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [lastUse, key] : byAge) {
    if (bytes_ <= kBudgetBytes * 3 / 4) break;
    auto it = images_.find(key);
    bytes_ -= it->second.Bytes();
    if (destroyTextures && it->second.texture) SDL_DestroyTexture(it->second.texture);
    images_.erase(it);
  }
}

void PartImageCache::Forget(uint64_t serial, bool destroyTextures) {
  for (auto it = images_.begin(); it != images_.end();) {
    if (it->first.serial != serial) {
      ++it;
      continue;
    }
    bytes_ -= it->second.Bytes();
    if (destroyTextures && it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = images_.erase(it);
  }
}

void PartImageCache::Clear(bool destroyTextures) {
  seenOnce_.clear();
  if (destroyTextures) {
    for (auto& [key, image] : images_)
      if (image.texture) SDL_DestroyTexture(image.texture);
  }
  images_.clear();
  bytes_ = 0;
}

}  // namespace Engine
