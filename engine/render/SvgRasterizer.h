#pragma once
// SVG files rasterised by SDL2_image at the size they are shown at.

#include <string>

#include "engine/render/Texture.h"

namespace Engine {

struct SvgSize {
  float width = 0;   // authoring units (the reference resolution's units)
  float height = 0;
};

// The intrinsic size of an SVG document: width/height attributes of the root element, else
// the viewBox; nothing readable gives 0x0.
SvgSize ReadSvgSize(const std::string& svgText);

// The longest side an SVG is rasterised at, pixels: a file declaring more (a typo, or a hostile
// file) would otherwise ask for gigabytes.
constexpr int kMaxSvgSide = 8192;

struct SvgPixels {
  int width = 1, height = 1;  // >= 1 each, <= kMaxSvgSide
  float pixelsPerUnit = 1;    // the density asked for, or less when the size was capped
};

// The pixel size of `size` at `pixelsPerUnit` (rounded up). A side over kMaxSvgSide scales the
// whole picture down to fit, with a warning naming `nameForLog`.
SvgPixels PixelSizeFor(SvgSize size, float pixelsPerUnit, const std::string& nameForLog);

// Rasterises SVG text to an ARGB8888 surface of exactly width x height pixels (clamped to
// 1..kMaxSvgSide each).
// Null (and an error logged naming `nameForLog`) when SDL2_image cannot read it.
SurfacePtr RasterizeSvg(const std::string& svgText, int width, int height,
                        const std::string& nameForLog);

}  // namespace Engine
