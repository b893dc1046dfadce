#include "engine/render/SvgRasterizer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Reads attribute `name` of the first <svg ...> tag; 0 when missing or not a plain number
// (a percentage has no intrinsic size).
float RootAttribute(const std::string& tag, const char* name) {
  std::regex pattern(std::string("\\s") + name + "\\s*=\\s*[\"']\\s*([0-9.]+)\\s*(px)?[\"']");
  std::smatch match;
  if (!std::regex_search(tag, match, pattern)) return 0;
  return std::strtof(match[1].str().c_str(), nullptr);
}

}  // namespace

SvgSize ReadSvgSize(const std::string& svgText) {
  size_t start = svgText.find("<svg");
  if (start == std::string::npos) return {};
  size_t end = svgText.find('>', start);
  std::string tag = svgText.substr(start, end == std::string::npos ? std::string::npos
                                                                   : end - start + 1);
  SvgSize size{RootAttribute(tag, "width"), RootAttribute(tag, "height")};
  if (size.width > 0 && size.height > 0) return size;
  std::smatch match;
  std::regex viewBox("viewBox\\s*=\\s*[\"']\\s*([-0-9.]+)[\\s,]+([-0-9.]+)[\\s,]+([0-9.]+)"
                     "[\\s,]+([0-9.]+)");
  if (std::regex_search(tag, match, viewBox)) {
    size.width = std::strtof(match[3].str().c_str(), nullptr);
    size.height = std::strtof(match[4].str().c_str(), nullptr);
  }
  return size;
}

SurfacePtr RasterizeSvg(const std::string& svgText, int width, int height,
                        const std::string& nameForLog) {
  width = std::max(1, width);
  height = std::max(1, height);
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
