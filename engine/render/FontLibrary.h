#pragma once
// The game's fonts (Debian packages): DejaVu Sans for Latin text, WenQuanYi Micro Hei for
// Chinese. A character missing from the Latin face is drawn with the CJK face, so mixed text
// ("第3天 Day 3") needs no markup. Fonts are opened once per pixel size and kept.

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>

namespace Engine {

enum class FontFace { Latin, Cjk };

class FontLibrary {
 public:
  static FontLibrary& Instance();

  // The font of `face` at `pixelSize` (clamped to 2..400), bold or not; null when the font
  // file is missing (logged once).
  TTF_Font* Get(FontFace face, int pixelSize, bool bold);
  // Which face draws code point `cp`: Latin when it has the glyph, else CJK when that has it.
  FontFace FaceFor(uint32_t cp);
  // Advance of `cp` in pixels at that size (cached).
  int Advance(FontFace face, int pixelSize, bool bold, uint32_t cp);

  static const char* LatinPath(bool bold);
  static const char* CjkPath();

 private:
  FontLibrary();
  ~FontLibrary();
  struct Key {
    FontFace face;
    int size;
    bool bold;
    bool operator<(const Key& o) const {
      return std::tie(face, size, bold) < std::tie(o.face, o.size, o.bold);
    }
  };
  std::map<Key, TTF_Font*> fonts_;
  std::unordered_map<uint32_t, FontFace> faceOf_;
  std::unordered_map<uint64_t, int> advances_;
  bool reportedMissing_[2] = {false, false};
};

}  // namespace Engine
