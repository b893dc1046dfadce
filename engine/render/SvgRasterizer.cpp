#include "engine/render/SvgRasterizer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/NumberCast.h"

namespace Engine {
namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

void SkipSpaces(std::string_view text, size_t& at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
}

// Reads a run of the characters in `allowed` at `at` as a number; false when the run is empty.
bool ReadNumber(std::string_view text, size_t& at, std::string_view allowed, float& out) {
  const size_t start = at;
  while (at < text.size() && allowed.find(text[at]) != std::string_view::npos) ++at;
  if (at == start) return false;
  out = std::strtof(std::string(text.substr(start, at - start)).c_str(), nullptr);
  return std::isfinite(out);  // a fifty-digit width is no size
}

// The quoted value of attribute `name` at `at` (just after the name): `= "` or `= '`, then
// the position of its first character and the quote.
bool OpenValue(std::string_view tag, size_t& at, char& quote) {
  SkipSpaces(tag, at);
  if (at >= tag.size() || tag[at] != '=') return false;
  ++at;
  SkipSpaces(tag, at);
  if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return false;
  quote = tag[at++];
  SkipSpaces(tag, at);
  return true;
}

// Attribute `name` of the root tag as a plain number, optionally in px; 0 when missing or
// anything else (a percentage has no intrinsic size). The name must follow a space, so
// "stroke-width" is not "width"; a later match is tried when an earlier one does not read.
float RootAttribute(std::string_view tag, std::string_view name) {
  for (size_t found = tag.find(name); found != std::string_view::npos;
       found = tag.find(name, found + 1)) {
    if (found == 0 || !IsSpace(tag[found - 1])) continue;
    size_t at = found + name.size();
    char quote = 0;
    float value = 0;
    if (!OpenValue(tag, at, quote) || !ReadNumber(tag, at, "0123456789.", value)) continue;
    SkipSpaces(tag, at);
    if (tag.substr(at, 2) == "px") at += 2;
    if (at < tag.size() && tag[at] == quote) return value;
  }
  return 0;
}

// The width and height of the root tag's viewBox ("min-x min-y width height", spaces or
// commas between); false when it does not read.
bool ViewBoxSize(std::string_view tag, SvgSize& size) {
  for (size_t found = tag.find("viewBox"); found != std::string_view::npos;
       found = tag.find("viewBox", found + 1)) {
    size_t at = found + 7;
    char quote = 0;
    if (!OpenValue(tag, at, quote)) continue;
    float values[4];
    bool read = true;
    for (int i = 0; i < 4 && read; ++i) {
      if (i > 0) {
        const size_t before = at;
        while (at < tag.size() && (IsSpace(tag[at]) || tag[at] == ',')) ++at;
        read = at > before;
      }
      read = read && ReadNumber(tag, at, i < 2 ? "-0123456789." : "0123456789.", values[i]);
    }
    if (!read) continue;
    size = {values[2], values[3]};
    return true;
  }
  return false;
}

}  // namespace

SvgSize ReadSvgSize(const std::string& svgText) {
  const std::string_view text(svgText);
  const size_t start = text.find("<svg");
  if (start == std::string_view::npos) return {};
  const size_t end = text.find('>', start);
  const std::string_view tag =
      text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start + 1);
  SvgSize size{RootAttribute(tag, "width"), RootAttribute(tag, "height")};
  if (size.width > 0 && size.height > 0) return size;
  ViewBoxSize(tag, size);
  return size;
}

SvgPixels PixelSizeFor(SvgSize size, float pixelsPerUnit, const std::string& nameForLog) {
  SvgPixels pixels;
  pixels.pixelsPerUnit = pixelsPerUnit;
  // Sizes come from files: an infinite or NaN side is no side (1 px), never a conversion of
  // NaN or infinity to int.
  const double width = std::isfinite(size.width) ? std::max(0.0f, size.width) : 0.0;
  const double height = std::isfinite(size.height) ? std::max(0.0f, size.height) : 0.0;
  const double longest = std::max(width, height) * pixelsPerUnit;
  if (!(longest <= static_cast<double>(kMaxSvgSide))) {  // also catches infinities
    pixels.pixelsPerUnit = static_cast<float>(kMaxSvgSide / std::max(width, height));
    Log::Warning("SVG ", nameForLog, " declares ", size.width, "x", size.height,
                 "; rasterised at most ", kMaxSvgSide, " px a side");
  }
  pixels.width = ClampedCast<int>(std::ceil(width * pixels.pixelsPerUnit), 1, kMaxSvgSide, 1);
  pixels.height = ClampedCast<int>(std::ceil(height * pixels.pixelsPerUnit), 1, kMaxSvgSide, 1);
  return pixels;
}

SurfacePtr RasterizeSvg(const std::string& svgText, int width, int height,
                        const std::string& nameForLog) {
  width = std::clamp(width, 1, kMaxSvgSide);
  height = std::clamp(height, 1, kMaxSvgSide);
  if (svgText.find("<svg") == std::string::npos) {
    // The decoder would parse it into a picture of no size, refuse it and keep that picture
    // for good: text without an <svg> root never reaches it.
    Log::Error("SVG ", nameForLog, " could not be rasterised: no <svg> root");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
  SurfacePtr surface(rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr);
  if (rw) SDL_RWclose(rw);
  if (!surface) {
    Log::Error("SVG ", nameForLog, " could not be rasterised: ", IMG_GetError());
    return nullptr;
  }
  surface = ToArgb(std::move(surface));
  if (surface && (surface->w != width || surface->h != height)) {
    // The rasteriser keeps the aspect ratio; stretch to the asked box so sprite rects match.
    SurfacePtr exact(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32,
                                                    SDL_PIXELFORMAT_ARGB8888));
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(surface.get(), nullptr, exact.get(), nullptr);
    surface = std::move(exact);
  }
  return surface;
}

}  // namespace Engine
