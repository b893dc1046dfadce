#pragma once
// QR codes (model 2): the symbol as a module matrix, and the generator that makes it.
//
//   auto code = Framework::QRCodeGenerator::CreateQrCode("https://example.org/a",
//                                                        Framework::QRCodeGenerator::ECCLevel::M);
//   if (code) texture = code->GetGraphic(20);
//
// The generator picks the mode (numeric, alphanumeric, or byte: ISO-8859-1 when every
// character fits it, else UTF-8, with a byte-order mark only on request; no ECI designator),
// the smallest version 1..40 that holds the data at the level, Reed-Solomon blocks as the
// symbology lays them out, and the mask of the eight with the lowest penalty score. Text too
// long for version 40 at the level gives none.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class Texture;
}

namespace Framework {

class QRCode {
 public:
  static constexpr int kQuietZone = 4;  // modules of light border on every side

  // `symbol`: size x size modules (true = dark), without quiet zone.
  QRCode(int version, int mask, const std::vector<std::uint8_t>& symbol, int size);

  int Version() const { return version_; }
  int Mask() const { return mask_; }
  // Modules per side without the quiet zone (17 + 4 x version).
  int SymbolSize() const { return static_cast<int>(ModuleMatrix.size()) - 2 * kQuietZone; }
  bool IsDark(int x, int y) const { return ModuleMatrix[y][x]; }

  // Picture of the whole matrix, quiet zone included: every module pixelsPerModule square,
  // 32-bit colour.
  std::shared_ptr<Engine::Texture> GetGraphic(int pixelsPerModule, Engine::Color darkColor = {0, 0, 0, 255},
                                              Engine::Color lightColor = {255, 255, 255, 255}) const;

  // Rows of modules, quiet zone included (row y, column x).
  std::vector<std::vector<bool>> ModuleMatrix;

 private:
  int version_;
  int mask_;
};

class QRCodeGenerator {
 public:
  enum class ECCLevel { L = 0, M = 1, Q = 2, H = 3 };
  // Kanji and ECI are part of the symbology and never produced here.
  enum class EncodingMode { Numeric = 1, Alphanumeric = 2, Byte = 4, ECI = 7, Kanji = 8 };

  static std::optional<QRCode> CreateQrCode(std::string_view plainText, ECCLevel eccLevel,
                                            bool utf8BOM = false);
  // The mode CreateQrCode uses for `plainText`.
  static EncodingMode ModeFor(std::string_view plainText);
};

}  // namespace Framework
