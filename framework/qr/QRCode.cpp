/*
 * Holds a finished symbol as rows of modules with the light border already added, and paints that
 * matrix into a 32-bit surface handed over as a texture.
 */
#include "framework/qr/QRCode.h"

#include <SDL.h>

#include "engine/render/Texture.h"

namespace Framework {

QRCode::QRCode(int version, int mask, const std::vector<std::uint8_t>& symbol, int size)
    : version_(version), mask_(mask) {
  // A 21-module symbol gives 21 + 2 x 4 = 29 per side. Everything starts light, so copying the
  // symbol in at the offset leaves the border in place.
  const int side = size + 2 * kQuietZone;
  ModuleMatrix.assign(static_cast<std::size_t>(side), std::vector<bool>(static_cast<std::size_t>(side), false));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      ModuleMatrix[static_cast<std::size_t>(y + kQuietZone)][static_cast<std::size_t>(x + kQuietZone)] =
          symbol[static_cast<std::size_t>(y) * size + x] != 0;
    }
  }
}

std::shared_ptr<Engine::Texture> QRCode::GetGraphic(int pixelsPerModule, Engine::Color darkColor,
                                                    Engine::Color lightColor) const {
  const int side = static_cast<int>(ModuleMatrix.size());
  // A scale below 1 counts as 1; the divisions below use the same clamp, so indexes stay inside
  // the matrix.
  const int pixels = side * std::max(1, pixelsPerModule);
  Engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, pixels, pixels, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  auto argb = [](Engine::Color c) {
    return static_cast<std::uint32_t>(c.a) << 24 | static_cast<std::uint32_t>(c.r) << 16 |
           static_cast<std::uint32_t>(c.g) << 8 | c.b;
  };
  const std::uint32_t dark = argb(darkColor);
  const std::uint32_t light = argb(lightColor);
  for (int py = 0; py < pixels; ++py) {
    // Rows are stepped by pitch, in bytes, because SDL may pad them beyond pixels x 4.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + py * surface->pitch);
    const auto& modules = ModuleMatrix[static_cast<std::size_t>(py / std::max(1, pixelsPerModule))];
    for (int px = 0; px < pixels; ++px) {
      row[px] = modules[static_cast<std::size_t>(px / std::max(1, pixelsPerModule))] ? dark : light;
    }
  }
  return std::make_shared<Engine::Texture>(std::move(surface));
}

}  // namespace Framework
