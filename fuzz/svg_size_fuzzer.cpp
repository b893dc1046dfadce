// Arbitrary SVG root tags through the size reading an atlas does before it rasterises: every
// declared size (fifty-digit widths, NaN, negative, percentages) gives a pixel box within the
// per-file cap, by checked conversions only.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/SvgRasterizer.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
  static const bool quiet = (Fuzz::ScratchFolder("svg-size-fuzz"), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  const Engine::SvgSize declared = Engine::ReadSvgSize(text);
  for (float pixelsPerUnit : {1.0f, 2.5f, 1e30f}) {
    const Engine::SvgPixels pixels = Engine::PixelSizeFor(declared, pixelsPerUnit, "Fuzz.svg");
    Fuzz::Check(pixels.width >= 1 && pixels.width <= Engine::kMaxSvgSide);
    Fuzz::Check(pixels.height >= 1 && pixels.height <= Engine::kMaxSvgSide);
  }
  return 0;
}
