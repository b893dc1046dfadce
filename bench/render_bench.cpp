// The software renderer's paths for one rotated skeleton part (a 160x160 picture turned 17
// degrees): the geometry path, SDL_RenderCopyEx (which rotates the picture on every call), and
// a cache of turned part images (a plain copy of the turned picture, once it is cached),
// against a plain copy of the same picture unturned.
//
//   ./scripts/bench.sh --benchmark_filter=Render/RotatedPart

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kSide = 160;
constexpr float kDegrees = 17.0f;

struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* part = nullptr;
  SDL_Texture* turned = nullptr;  // the cached, already turned picture
  int turnedSide = 0;

  Canvas() {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    part = MakePart(kSide, 0);
    turnedSide = static_cast<int>(std::ceil(kSide * (std::cos(kDegrees * M_PI / 180) +
                                                     std::sin(kDegrees * M_PI / 180))));
    turned = MakePart(turnedSide, 1);
  }
  ~Canvas() {
    SDL_DestroyTexture(part);
    SDL_DestroyTexture(turned);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // A round, half-transparent-edged picture, like a monster's part.
  SDL_Texture* MakePart(int side, int seed) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < side; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
      for (int x = 0; x < side; ++x) {
        const float dx = x - side / 2.0f, dy = y - side / 2.0f;
        const bool inside = dx * dx + dy * dy < side * side / 4.0f;
        row[x] = inside ? 0xFF000000u | static_cast<Uint32>((x * 7 + y * 3 + seed) & 0xFFFFFF) : 0;
      }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
    SDL_FreeSurface(pixels);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
  }
};

void BM_Render_RotatedPart_Geometry(benchmark::State& state) {
  Canvas canvas;
  const float c = std::cos(kDegrees * static_cast<float>(M_PI) / 180), s = std::sin(kDegrees * static_cast<float>(M_PI) / 180);
  auto at = [&](float x, float y) { return SDL_FPoint{500 + x * c - y * s, 900 + x * s + y * c}; };
  const float h = kSide / 2.0f;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Vertex v[4] = {{at(-h, -h), white, {0, 0}}, {at(h, -h), white, {1, 0}},
                     {at(h, h), white, {1, 1}}, {at(-h, h), white, {0, 1}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  for (auto _ : state) {
    SDL_RenderGeometry(canvas.renderer, canvas.part, v, 4, indices, 6);
    SDL_RenderFlush(canvas.renderer);
  }
}
BENCHMARK(BM_Render_RotatedPart_Geometry)->Name("Render/RotatedPart/Geometry")->Unit(benchmark::kMicrosecond);

// SDL_RenderCopyEx of the part, or (turned = false) the plain copy of it unturned.
void CopyPart(benchmark::State& state, bool turned) {
  Canvas canvas;
  const SDL_FRect dst{420, 820, kSide, kSide};
  for (auto _ : state) {
    if (turned) {
      SDL_RenderCopyExF(canvas.renderer, canvas.part, nullptr, &dst, kDegrees, nullptr, SDL_FLIP_NONE);
    } else {
      SDL_RenderCopyF(canvas.renderer, canvas.part, nullptr, &dst);
    }
    SDL_RenderFlush(canvas.renderer);
  }
}
BENCHMARK_CAPTURE(CopyPart, CopyEx, true)->Name("Render/RotatedPart/CopyEx")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CopyPart, PlainCopyUnturned, false)
    ->Name("Render/RotatedPart/PlainCopyUnturned")
    ->Unit(benchmark::kMicrosecond);

// The cache's hit: a plain copy of the part already turned.
void BM_Render_RotatedPart_CachedImage(benchmark::State& state) {
  Canvas canvas;
  const SDL_FRect dst{420, 820, static_cast<float>(canvas.turnedSide), static_cast<float>(canvas.turnedSide)};
  for (auto _ : state) {
    SDL_RenderCopyF(canvas.renderer, canvas.turned, nullptr, &dst);
    SDL_RenderFlush(canvas.renderer);
  }
}
BENCHMARK(BM_Render_RotatedPart_CachedImage)->Name("Render/RotatedPart/CachedImage")->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A dialog's translucent backdrop over the whole canvas (black at alpha 160): the renderer's
// blended fill, against a copy of a strip of the colour (no texel alpha) drawn with that
// alpha, strip after strip, one texel for one pixel.
void Backdrop(benchmark::State& state, bool strips) {
  Canvas canvas;
  SDL_Texture* strip = SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, 1080, 64);
  std::vector<Uint32> black(1080 * 64, 0);
  SDL_UpdateTexture(strip, nullptr, black.data(), 1080 * 4);
  SDL_SetTextureBlendMode(strip, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(strip, 160);
  for (auto _ : state) {
    if (strips) {
      for (int y = 0; y < 1920; y += 64) {
        const SDL_Rect dst{0, y, 1080, 64};
        SDL_RenderCopy(canvas.renderer, strip, nullptr, &dst);
      }
    } else {
      SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 0, 160);
      SDL_RenderFillRect(canvas.renderer, nullptr);
    }
    SDL_RenderFlush(canvas.renderer);
  }
  SDL_DestroyTexture(strip);
}
BENCHMARK_CAPTURE(Backdrop, BlendedFill, false)->Name("Render/Backdrop/BlendedFill")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Backdrop, StripCopies, true)->Name("Render/Backdrop/StripCopies")->Unit(benchmark::kMicrosecond);

}  // namespace
