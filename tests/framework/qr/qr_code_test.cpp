// QR codes: every version and error-correction level read back by an independent decoder, the
// mode choice, the capacity limits of the symbology, and the picture's size and colours.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "framework/qr/QRCode.h"
#include "framework/qr/QRGenerator.h"
#include "framework/qr/QRTables.h"
#include "tests/engine/support/ErrorLines.h"
#include "tests/framework/support/QRDecode.h"

namespace Framework {
namespace {
using Level = QRCodeGenerator::ECCLevel;
using Mode = QRCodeGenerator::EncodingMode;

// The two arrays share their index. The decoder reports a level as a letter, so results are
// compared with kLevelNames[level] for the level passed as kLevels[level].
constexpr Level kLevels[] = {Level::L, Level::M, Level::Q, Level::H};
constexpr const char* kLevelNames[] = {"L", "M", "Q", "H"};

// Reads the code back from its picture (3 pixels a module) with the test-only decoder.
Testing::QRRead Decode(const QRCode& code) { return Testing::ReadQRCode(*code.GetGraphic(3)); }

// Reading goes through the drawn picture, not the module data, so a fault in either the encoding
// or the drawing makes a case fail.
TEST(QRCodeTest, TextsRoundTripThroughTheDecoderAtEveryLevel) {
  struct Case {
    std::string text;
    std::string expectedBytes;  // what the symbol carries
  };
  // The sentence is 51 characters, so the loop stops after 18 copies at 918 bytes. That is within
  // the 1273 bytes version 40 holds at level H, so the text fits at all four levels.
  std::string longText;
  while (longText.size() < 900) longText += "The castle gate holds while the merge board grows. ";
  const std::vector<Case> cases = {
      {"a", "a"},
      {"https://example.org/shop?item=42&lang=en", "https://example.org/shop?item=42&lang=en"},
      {"HTTPS://EXAMPLE.ORG/A-B", "HTTPS://EXAMPLE.ORG/A-B"},
      {"0123456789012345678901234567890", "0123456789012345678901234567890"},
      {"城堡守卫：合并你的英雄！", "城堡守卫：合并你的英雄！"},
      {"Café crème", "Caf\xE9 cr\xE8me"},  // fits ISO-8859-1, so it is carried in it
      {longText, longText},
  };
  for (const Case& c : cases) {
    for (int level = 0; level < 4; ++level) {
      const auto code = QRCodeGenerator::CreateQrCode(c.text, kLevels[level]);
      // ASSERT rather than EXPECT, because the code is dereferenced next.
      ASSERT_TRUE(code) << c.text.substr(0, 20) << " at " << kLevelNames[level];
      const Testing::QRRead decoded = Decode(*code);
      EXPECT_TRUE(decoded.ok) << c.text.substr(0, 20) << " at " << kLevelNames[level];
      EXPECT_EQ(decoded.bytes, c.expectedBytes) << kLevelNames[level];
      EXPECT_EQ(decoded.level, kLevelNames[level]) << c.text.substr(0, 20);
    }
  }
}

TEST(QRCodeTest, EveryVersionAtEveryLevelDecodes) {
  for (int level = 0; level < 4; ++level) {
    for (int version = QRTables::kMinVersion; version <= QRTables::kMaxVersion; ++version) {
      // Byte mode with at most 20 header bits: this length needs exactly this version.
      const std::size_t length = static_cast<std::size_t>(QRTables::DataCodewords(level, version)) - 3;
      std::string text;
      // 7 shares no factor with 26, so the text runs through all the letters before repeating, and
      // the version shifts the start: version 1 begins with 'b', then 'i'. Lower-case letters keep
      // the text in byte mode, which the length above counts on.
      for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + (i * 7 + version) % 26);
      const auto code = QRCodeGenerator::CreateQrCode(text, kLevels[level]);
      ASSERT_TRUE(code);
      ASSERT_EQ(code->Version(), version) << kLevelNames[level];
      // Version 1 is 21 modules wide, and each version adds 4, up to 177 at version 40.
      EXPECT_EQ(code->SymbolSize(), 17 + 4 * version);
      const Testing::QRRead decoded = Decode(*code);
      EXPECT_TRUE(decoded.ok) << "version " << version << " level " << kLevelNames[level] << " mask "
                              << code->Mask();
      EXPECT_EQ(decoded.bytes, text) << "version " << version << " level " << kLevelNames[level];
    }
  }
}

TEST(QRCodeTest, CapacitiesMatchTheSymbology) {
  struct Case {
    char fill;
    std::size_t length;
    Level level;
    int version;  // 0: does not fit
  };
  // Neighbouring rows sit on both sides of a limit. Version 1 at level L carries 152 data bits: 41
  // digits take 4 mode bits, 10 count bits, 13 groups of 10 bits and 7 bits for the last two
  // digits, 151 in all. A 42nd digit makes it 154, so version 2 is needed. Likewise 25
  // alphanumeric characters take 151 bits and 26 take 156.
  const Case cases[] = {
      {'7', 41, Level::L, 1},    {'7', 42, Level::L, 2},    {'A', 25, Level::L, 1},
      {'A', 26, Level::L, 2},    {'a', 17, Level::L, 1},    {'a', 14, Level::M, 1},
      {'a', 11, Level::Q, 1},    {'a', 7, Level::H, 1},     {'a', 8, Level::H, 2},
      {'a', 2953, Level::L, 40}, {'a', 2954, Level::L, 0},  {'a', 2331, Level::M, 40},
      {'a', 2332, Level::M, 0},  {'a', 1663, Level::Q, 40}, {'a', 1664, Level::Q, 0},
      {'a', 1273, Level::H, 40}, {'a', 1274, Level::H, 0},  {'7', 7089, Level::L, 40},
      {'7', 7090, Level::L, 0},
  };
  for (const Case& c : cases) {
    const auto code = QRCodeGenerator::CreateQrCode(std::string(c.length, c.fill), c.level);
    // A null result is turned into 0, so the rows that must not fit go through the same comparison
    // as the others.
    EXPECT_EQ(code ? code->Version() : 0, c.version) << c.length << " x " << c.fill;
  }
}

TEST(QRCodeTest, ModeFollowsTheCharacters) {
  EXPECT_EQ(QRCodeGenerator::ModeFor("0123456789"), Mode::Numeric);
  // The alphanumeric set has upper-case letters and the signs of a URL but no lower-case letters,
  // so the same address in lower case needs byte mode.
  EXPECT_EQ(QRCodeGenerator::ModeFor("HTTPS://EXAMPLE.ORG/A"), Mode::Alphanumeric);
  EXPECT_EQ(QRCodeGenerator::ModeFor("https://example.org/a"), Mode::Byte);
  EXPECT_EQ(QRCodeGenerator::ModeFor("城堡"), Mode::Byte);
}

TEST(QRCodeTest, AByteOrderMarkIsWrittenOnlyOnRequestAndOnlyForUtf8) {
  const auto marked = QRCodeGenerator::CreateQrCode("城堡", Level::M, /*utf8BOM*/ true);
  ASSERT_TRUE(marked);
  EXPECT_EQ(Decode(*marked).bytes, "\xEF\xBB\xBF城堡");
  // This text fits ISO-8859-1, so asking for the mark changes nothing: é is the single byte E9 and
  // no EF BB BF comes first.
  const auto latin = QRCodeGenerator::CreateQrCode("café", Level::M, true);
  EXPECT_EQ(Decode(*latin).bytes, "caf\xE9");
}

TEST(QRGeneratorTest, PictureIsTwentyPixelsAModuleWithAFourModuleQuietZone) {
  const Engine::Color dark = Engine::Color::Hex(0x3A2A1A);
  const Engine::Color light = Engine::Color::Hex(0xF6E7C1);
  const auto texture = QRGenerator::EncodeString("HELLO", dark, light);
  ASSERT_TRUE(texture);
  // "HELLO" fits version 1: 21 modules plus 4 of quiet zone on each side make 29, and 29 x 20
  // pixels are 580.
  EXPECT_EQ(texture->Width(), 580);
  EXPECT_EQ(texture->Height(), 580);
  SDL_Surface* surface = texture->Surface();
  // The pitch is in bytes and may be larger than the width needs, so the row is found on a byte
  // pointer and only then indexed as 32-bit pixels.
  auto pixel = [&](int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                  y * surface->pitch)[x];
  };
  // The quiet zone is 4 x 20 = 80 pixels, so 79 is its last pixel. The first module covers 80 to
  // 99 and the second starts at 100; testing both edges catches a shift of one pixel.
  EXPECT_EQ(pixel(79, 79), 0xFFF6E7C1u);  // quiet zone
  EXPECT_EQ(pixel(80, 80), 0xFF3A2A1Au);  // the top-left finder's corner module
  EXPECT_EQ(pixel(99, 99), 0xFF3A2A1Au);
  EXPECT_EQ(pixel(100, 100), 0xFFF6E7C1u);  // its light ring
}

TEST(QRGeneratorTest, ATextTooLongForAnyVersionGivesNoPicture) {
  ::Testing::ExpectErrorLines({"does not fit a QR code"});
  // Even level L holds no more than 2953 bytes, so 3000 cannot fit whichever level the generator
  // uses.
  EXPECT_EQ(QRGenerator::EncodeString(std::string(3000, 'a')), nullptr);
}

}  // namespace
}  // namespace Framework
