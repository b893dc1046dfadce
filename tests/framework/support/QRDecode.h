#pragma once
// Reads a QR code back from a picture with the test-only decoder (tests link ZXing; the game
// does not), so a test can check what a screen's code really carries.
//
//   const QRRead read = ReadQRCode(*rawImage->texture);
//   EXPECT_EQ(read.bytes, url);
//   EXPECT_EQ(ReadQRCodeInPicture(screenshotPng).bytes, url);

#define ZX_USE_UTF8 1
#include <SDL.h>
#include <SDL_image.h>
#include <ZXing/ReadBarcode.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace Framework::Testing {

struct QRRead {
  bool ok = false;
  std::string bytes;  // what the symbol carries, as bytes
  std::string level;  // "L", "M", "Q" or "H"
};

// `surface`: 32-bit pixels whose low byte is read as the grey (blue in the game's ARGB pictures,
// red in a screenshot converted to RGBA32; the codes are black on white, so either serves).
// `pure`: it holds nothing but the code on its quiet zone.
inline QRRead ReadQRCode(SDL_Surface* surface, bool pure) {
  QRRead read;
  if (!surface) return read;
  std::vector<std::uint8_t> luminance(static_cast<std::size_t>(surface->w) * surface->h);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                             y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) luminance[static_cast<std::size_t>(y) * surface->w + x] = row[x] & 0xFF;
  }
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::QRCode);
  hints.setIsPure(pure);
  const ZXing::Result result =
      ZXing::ReadBarcode({luminance.data(), surface->w, surface->h, ZXing::ImageFormat::Lum}, hints);
  read.ok = result.isValid();
  read.bytes.assign(result.bytes().begin(), result.bytes().end());
  read.level = result.ecLevel();
  return read;
}

// A code picture (a screen's code or GetGraphic).
inline QRRead ReadQRCode(const Engine::Texture& picture) { return ReadQRCode(picture.Surface(), true); }

// A screenshot: the code anywhere on the drawn screen.
inline QRRead ReadQRCodeInPicture(const std::string& png) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  SDL_Surface* shot = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  const QRRead read = ReadQRCode(shot, false);
  if (shot) SDL_FreeSurface(shot);
  return read;
}

}  // namespace Framework::Testing
