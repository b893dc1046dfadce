/*
 * Turns text into a QR symbol in one pass: choose the mode, encode the payload bits, find the
 * smallest version that holds them, pad to its capacity, split into blocks with error correction,
 * then let QRMatrix place and mask the result. The payload is encoded once, before the version
 * search, since only the width of the count field depends on the version. The helpers keep no
 * shared state.
 */
#include <string>

#include "framework/qr/QRCode.h"
#include "framework/qr/QRMatrix.h"
#include "framework/qr/QRTables.h"
#include "framework/qr/ReedSolomon.h"

namespace Framework {
namespace {

using Mode = QRCodeGenerator::EncodingMode;

// A character's position here is its alphanumeric code value, so the order must not change.
constexpr std::string_view kAlphanumeric = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

struct BitBuffer {
  std::vector<bool> bits;
  // Appends the low `count` bits, highest first: value 5 with count 4 adds 0101. Higher bits are
  // dropped.
  void Append(std::uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) bits.push_back(((value >> i) & 1) != 0);
  }
};

// Code points of `text` when it is valid UTF-8 and every one fits ISO-8859-1.
bool ToLatin1(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      // Lead bytes C2 and C3 cover exactly U+0080 to U+00FF. For C3 A9, 3 << 6 is 0xC0, and 0x29
      // makes it 0xE9. Any other non-ASCII lead makes the whole conversion fail, and `out` is then
      // only partly filled.
      ++i;
    } else if ((lead == 0xC2 || lead == 0xC3) && i + 1 < text.size() &&
               (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
      out += static_cast<char>(((lead & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F));
      i += 2;
    } else {
      return false;
    }
  }
  return true;
}

// Width of the character count field, which grows at versions 10 and 27. The byte row also serves
// any mode other than the first two.
int CountBits(Mode mode, int version) {
  const int band = version <= 9 ? 0 : version <= 26 ? 1 : 2;
  static constexpr int kNumeric[] = {10, 12, 14};
  static constexpr int kAlpha[] = {9, 11, 13};
  static constexpr int kByte[] = {8, 16, 16};
  return mode == Mode::Numeric ? kNumeric[band] : mode == Mode::Alphanumeric ? kAlpha[band] : kByte[band];
}

// The segment's payload bits (without mode and count).
BitBuffer PayloadBits(Mode mode, std::string_view data) {
  BitBuffer out;
  if (mode == Mode::Numeric) {
    for (std::size_t i = 0; i < data.size(); i += 3) {
      const std::size_t n = std::min<std::size_t>(3, data.size() - i);
      // Groups of 3, 2 or 1 digits take 10, 7 or 4 bits. Leading zeros survive because the count
      // field tells the reader how many digits there are: "007" is stored as 7 in 10 bits.
      out.Append(static_cast<std::uint32_t>(std::stoi(std::string(data.substr(i, n)))), static_cast<int>(n * 3 + 1));
    }
  } else if (mode == Mode::Alphanumeric) {
    for (std::size_t i = 0; i < data.size(); i += 2) {
      const auto first = static_cast<std::uint32_t>(kAlphanumeric.find(data[i]));
      if (i + 1 < data.size()) {
        // The largest pair value is 44 x 45 + 44 = 2024, which fits 11 bits. "AB" gives 10 x 45 +
        // 11 = 461.
        out.Append(first * 45 + static_cast<std::uint32_t>(kAlphanumeric.find(data[i + 1])), 11);
      } else {
        out.Append(first, 6);
      }
    }
  } else {
    for (const char c : data) out.Append(static_cast<unsigned char>(c), 8);
  }
  return out;
}

// Splits the data codewords into the level's blocks, adds each block's EC codewords and
// interleaves them: data column by column over the blocks, then EC likewise.
std::vector<std::uint8_t> Interleave(const std::vector<std::uint8_t>& data, int level, int version) {
  const int blocks = QRTables::BlockCount(level, version);
  const int ecc = QRTables::EccCodewordsPerBlock(level, version);
  const int total = QRTables::TotalCodewords(version);
  // The remainder of the division goes one codeword each to the last blocks. With 134 codewords in
  // 4 blocks of 18 EC codewords, 2 blocks are short with 15 data codewords and 2 are long with 16,
  // using 62 in all. `data` must hold exactly that sum.
  const int shortBlocks = blocks - total % blocks;
  const int shortDataLength = total / blocks - ecc;
  const std::vector<std::uint8_t> generator = ReedSolomon::Generator(ecc);
  std::vector<std::vector<std::uint8_t>> dataBlocks;
  std::vector<std::vector<std::uint8_t>> eccBlocks;
  std::size_t offset = 0;
  for (int b = 0; b < blocks; ++b) {
    const std::size_t length = static_cast<std::size_t>(shortDataLength + (b < shortBlocks ? 0 : 1));
    dataBlocks.emplace_back(data.begin() + static_cast<std::ptrdiff_t>(offset),
                            data.begin() + static_cast<std::ptrdiff_t>(offset + length));
    eccBlocks.push_back(ReedSolomon::Remainder(dataBlocks.back(), generator));
    offset += length;
  }
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(total));
  // The bound is inclusive to reach the extra codeword of the long blocks; short blocks have
  // nothing in that last column and are passed over.
  for (std::size_t i = 0; i <= static_cast<std::size_t>(shortDataLength); ++i) {
    for (const auto& block : dataBlocks) {
      if (i < block.size()) out.push_back(block[i]);
    }
  }
  for (std::size_t i = 0; i < static_cast<std::size_t>(ecc); ++i) {
    for (const auto& block : eccBlocks) out.push_back(block[i]);
  }
  return out;
}

}  // namespace

// Digits are tested first because they are also alphanumeric and pack tighter as numbers. Empty
// text counts as numeric; a lowercase letter forces byte mode.
QRCodeGenerator::EncodingMode QRCodeGenerator::ModeFor(std::string_view plainText) {
  if (plainText.find_first_not_of("0123456789") == std::string_view::npos) return Mode::Numeric;
  if (plainText.find_first_not_of(kAlphanumeric) == std::string_view::npos) return Mode::Alphanumeric;
  return Mode::Byte;
}

std::optional<QRCode> QRCodeGenerator::CreateQrCode(std::string_view plainText, ECCLevel eccLevel, bool utf8BOM) {
  const Mode mode = ModeFor(plainText);
  std::string payload(plainText);
  if (mode == Mode::Byte) {
    std::string latin1;
    if (ToLatin1(plainText, latin1)) {
      // From here the payload can be shorter than the text, so the count field must use the
      // payload's size, not the text's.
      payload = latin1;
    } else if (utf8BOM) {
      payload = "\xEF\xBB\xBF" + payload;
    }
  }
  const BitBuffer payloadBits = PayloadBits(mode, payload);
  const int level = static_cast<int>(eccLevel);

  int version = QRTables::kMinVersion;
  // The count width is recomputed for each version, as crossing a band can add bits. "HELLO" in
  // alphanumeric needs 4 + 9 + 28 = 41 bits in versions 1 to 9.
  for (;; ++version) {
    if (version > QRTables::kMaxVersion) return std::nullopt;
    const int countBits = CountBits(mode, version);
    const std::size_t needed = 4 + static_cast<std::size_t>(countBits) + payloadBits.bits.size();
    const bool countFits = payload.size() < (std::size_t{1} << countBits);
    if (countFits && needed <= static_cast<std::size_t>(QRTables::DataCodewords(level, version)) * 8) break;
  }

  BitBuffer bits;
  bits.Append(static_cast<std::uint32_t>(mode), 4);
  bits.Append(static_cast<std::uint32_t>(payload.size()), CountBits(mode, version));
  bits.bits.insert(bits.bits.end(), payloadBits.bits.begin(), payloadBits.bits.end());
  const std::size_t capacity = static_cast<std::size_t>(QRTables::DataCodewords(level, version)) * 8;
  // Shortened when fewer than four bits are left, so the stream never passes capacity.
  bits.Append(0, static_cast<int>(std::min<std::size_t>(4, capacity - bits.bits.size())));  // terminator
  // Fills up to a byte boundary and adds nothing when already there: 41 bits plus the terminator
  // make 45, then 3 more make 48.
  bits.Append(0, static_cast<int>((8 - bits.bits.size() % 8) % 8));
  // The XOR switches the filler between 0xEC and 0x11 until capacity is reached; whole bytes fit
  // exactly because capacity is a multiple of 8.
  for (std::uint32_t pad = 0xEC; bits.bits.size() < capacity; pad ^= 0xEC ^ 0x11) bits.Append(pad, 8);

  std::vector<std::uint8_t> data(bits.bits.size() / 8, 0);
  for (std::size_t i = 0; i < bits.bits.size(); ++i) {
    if (bits.bits[i]) data[i >> 3] |= static_cast<std::uint8_t>(0x80 >> (i & 7));
  }

  // Indexed by ECCLevel, whose numbering differs from the bits the format information carries.
  static constexpr int kFormatLevelBits[] = {1, 0, 3, 2};  // L, M, Q, H
  // The order matters: the constructor reserves the function modules, placement fills the others,
  // and masking needs both done before it scores. The modules are copied out only after the best
  // mask is applied.
  QRMatrix matrix(version, kFormatLevelBits[level]);
  matrix.PlaceCodewords(Interleave(data, level, version));
  const int mask = matrix.ApplyBestMask();
  return QRCode(version, mask, matrix.Modules(), matrix.Size());
}

}  // namespace Framework
