// The size a picture declares, read before decoding: the formats the game's pictures come in,
// and headers that are cut short or of no known kind.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/PictureHeader.h"
#include "engine/render/Texture.h"

namespace {

// A 7 x 5 picture written by `save` into memory.
template <typename Save>
std::string Encoded(Save save) {
  Engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(surface.get(), nullptr, 0xFF3070C0u);
  std::string bytes(1 << 16, '\0');
  SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  save(surface.get(), rw);
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  return bytes;
}

TEST(PictureHeader, ReadsTheDeclaredSizeOfEachKnownFormat) {
  struct Case {
    const char* format;
    std::string bytes;
  };
  const Case cases[] = {
      {"png", Encoded([](SDL_Surface* s, SDL_RWops* rw) { IMG_SavePNG_RW(s, rw, 0); })},
      {"jpeg", Encoded([](SDL_Surface* s, SDL_RWops* rw) { IMG_SaveJPG_RW(s, rw, 0, 90); })},
      {"bmp", Encoded([](SDL_Surface* s, SDL_RWops* rw) { SDL_SaveBMP_RW(s, rw, 0); })},
      {"gif", std::string("GIF89a\x07\x00\x05\x00\x80\x00\x00", 13)},
  };
  for (const Case& c : cases) {
    ASSERT_GT(c.bytes.size(), 10u) << c.format;
    const auto size = Engine::DeclaredPictureSize(c.bytes);
    ASSERT_TRUE(size) << c.format;
    EXPECT_EQ(size->width, 7u) << c.format;
    EXPECT_EQ(size->height, 5u) << c.format;
  }
  const std::string png = cases[0].bytes;
  EXPECT_FALSE(Engine::DeclaredPictureSize(png.substr(0, 20)));  // cut inside the header
  EXPECT_FALSE(Engine::DeclaredPictureSize("not a picture at all, not even close"));
  EXPECT_FALSE(Engine::DeclaredPictureSize(std::string("\xFF\xD8\xFF\xDA\x00\x02", 6)));  // no frame
}

}  // namespace
