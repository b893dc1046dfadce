#include "framework/qr/QRTables.h"

namespace Framework::QRTables {
namespace {

// Per level (L, M, Q, H) and version (index 0 unused).
constexpr signed char kEccPerBlock[4][41] = {
    {-1, 7,  10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {-1, 10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {-1, 13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {-1, 17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
};

constexpr signed char kBlocks[4][41] = {
    {-1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 4,  4,  4,  4,  4,  6,  6,  6,  6,  7,  8,
     8,  9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    {-1, 1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9,  10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    {-1, 1,  1,  2,  2,  4,  4,  6,  6,  8,  8,  8,  10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    {-1, 1,  1,  2,  4,  4,  4,  5,  6,  8,  8,  11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
};

}  // namespace

int RawDataModules(int version) {
  // All modules, less three finders with separators (3 x 64), two timing lines, format
  // information and the dark module, the alignment patterns (less where they cross the
  // timing lines) and, from version 7, the two version blocks (2 x 18).
  int modules = (16 * version + 128) * version + 64;
  if (version >= 2) {
    const int perSide = version / 7 + 2;
    modules -= (25 * perSide - 10) * perSide - 55;
    if (version >= 7) modules -= 36;
  }
  return modules;
}

int EccCodewordsPerBlock(int level, int version) { return kEccPerBlock[level][version]; }

int BlockCount(int level, int version) { return kBlocks[level][version]; }

int DataCodewords(int level, int version) {
  return TotalCodewords(version) - EccCodewordsPerBlock(level, version) * BlockCount(level, version);
}

std::vector<int> AlignmentCentres(int version) {
  if (version == 1) return {};
  const int count = version / 7 + 2;
  // Evenly spaced (an even step) from the last row back to the one beside the finder at 6;
  // version 32 is the one exception to the rounding.
  const int step = version == 32 ? 26 : (version * 4 + count * 2 + 1) / (count * 2 - 2) * 2;
  std::vector<int> centres(static_cast<std::size_t>(count));
  centres[0] = 6;
  for (int i = count - 1, position = SymbolSize(version) - 7; i >= 1; --i, position -= step) {
    centres[static_cast<std::size_t>(i)] = position;
  }
  return centres;
}

}  // namespace Framework::QRTables
