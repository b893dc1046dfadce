#pragma once
// The size a picture file declares, read from its header before anything is decoded: a small
// file may declare 20000 x 20000 pixels, which decoding would then allocate.
//
//   if (auto size = Engine::DeclaredPictureSize(bytes); size && size->Pixels() <= budget) ...
//
// Knows PNG, JPEG, GIF and BMP; anything else (or a header cut short) gives nothing.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

struct PictureSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint64_t Pixels() const { return static_cast<std::uint64_t>(width) * height; }
};

std::optional<PictureSize> DeclaredPictureSize(std::string_view bytes);

}  // namespace Engine
