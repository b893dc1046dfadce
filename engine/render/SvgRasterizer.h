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

// Rasterises SVG text to an ARGB8888 surface of exactly width x height pixels (>= 1 each).
// Null (and an error logged naming `nameForLog`) when SDL2_image cannot read it.
SurfacePtr RasterizeSvg(const std::string& svgText, int width, int height,
                        const std::string& nameForLog);

}  // namespace Engine
