/*
 * Opens fonts on demand through SDL_ttf and remembers the results in three maps: fonts, the face
 * chosen for a code point, and advances. The face choice and the advance lookup both obtain their
 * font from Get. Failures are remembered too, so a font that did not open stays null and is not
 * tried again.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  if (!TTF_WasInit() && TTF_Init() != 0) Log::Error("Fonts: TTF_Init failed: ", TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts die with the process; TTF_Quit may already have run at exit.
  if (!TTF_WasInit()) return;
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

const char* FontLibrary::LatinPath(bool bold) {
  return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
              : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

const char* FontLibrary::CjkPath() { return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"; }

TTF_Font* FontLibrary::Get(FontFace face, int pixelSize, bool bold) {
  // Clamping before the key is built lets sizes 1 and 2 share one font.
  pixelSize = std::clamp(pixelSize, 2, 400);
  Key key{face, pixelSize, bold};
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = face == FontFace::Latin ? TTF_OpenFont(LatinPath(bold), pixelSize)
                                           : TTF_OpenFontIndex(CjkPath(), pixelSize, 0);
  if (!font) {
    // One flag per face, so regular and bold Latin failing at several sizes log a single line.
    int which = face == FontFace::Latin ? 0 : 1;
    if (!reportedMissing_[which]) {
      Log::Error("Fonts: cannot open ", face == FontFace::Latin ? LatinPath(bold) : CjkPath(),
                 " (install fonts-dejavu-core / fonts-wqy-microhei): ", TTF_GetError());
      reportedMissing_[which] = true;
    }
  } else if (bold && face == FontFace::Cjk) {
    TTF_SetFontStyle(font, TTF_STYLE_BOLD);  // the CJK face has no bold cut
  }
  fonts_[key] = font;
  return font;
}

FontFace FontLibrary::FaceFor(uint32_t cp) {
  auto it = faceOf_.find(cp);
  if (it != faceOf_.end()) return it->second;
  FontFace face = FontFace::Latin;
  TTF_Font* latin = Get(FontFace::Latin, 16, false);
  // ASCII stays Latin without a glyph check, and so does a character that neither face has.
  if (cp > 0x7F && (!latin || !TTF_GlyphIsProvided32(latin, cp))) {
    TTF_Font* cjk = Get(FontFace::Cjk, 16, false);
    if (cjk && TTF_GlyphIsProvided32(cjk, cp)) face = FontFace::Cjk;
  }
  faceOf_[cp] = face;
  return face;
}

int FontLibrary::Advance(FontFace face, int pixelSize, bool bold, uint32_t cp) {
  // Packs the face in bit 0, bold in bit 1, the size from bit 4 and the code point from bit 24:
  // bold Latin 0x41 at size 16 gives 0x41000102. The size must stay below 2^20 to keep out of the
  // code point's bits.
  uint64_t key = (static_cast<uint64_t>(cp) << 24) | (static_cast<uint64_t>(pixelSize) << 4) |
                 (bold ? 2u : 0u) | (face == FontFace::Cjk ? 1u : 0u);
  auto it = advances_.find(key);
  if (it != advances_.end()) return it->second;
  int advance = 0;
  if (TTF_Font* font = Get(face, pixelSize, bold)) {
    int minX, maxX, minY, maxY;
    // A failed lookup counts as zero width, as does a missing font.
    if (TTF_GlyphMetrics32(font, cp, &minX, &maxX, &minY, &maxY, &advance) != 0) advance = 0;
  }
  advances_[key] = advance;
  return advance;
}

}  // namespace Engine
