#include "framework/qr/QRMatrix.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "framework/qr/QRTables.h"

namespace Framework {
namespace {

bool MaskBit(int mask, int x, int y) {
  switch (mask) {
    case 0: return (x + y) % 2 == 0;
    case 1: return y % 2 == 0;
    case 2: return x % 3 == 0;
    case 3: return (x + y) % 3 == 0;
    case 4: return (x / 3 + y / 2) % 2 == 0;
    case 5: return x * y % 2 + x * y % 3 == 0;
    case 6: return (x * y % 2 + x * y % 3) % 2 == 0;
    default: return ((x + y) % 2 + x * y % 3) % 2 == 0;
  }
}

// BCH code of `value` (`dataBits` wide) with `generator` of degree `eccBits`.
int Bch(int value, int generator, int eccBits) {
  int remainder = value;
  for (int i = 0; i < eccBits; ++i) remainder = (remainder << 1) ^ ((remainder >> (eccBits - 1)) * generator);
  return value << eccBits | (remainder & ((1 << eccBits) - 1));
}

// Penalty weights of the symbology: runs, 2x2 blocks, finder-like patterns, dark balance.
constexpr int kRunPenalty = 3;
constexpr int kBlockPenalty = 3;
constexpr int kFinderPenalty = 40;
constexpr int kBalancePenalty = 10;

}  // namespace

QRMatrix::QRMatrix(int version, int formatLevelBits)
    : version_(version),
      size_(QRTables::SymbolSize(version)),
      formatLevelBits_(formatLevelBits),
      modules_(static_cast<std::size_t>(size_) * size_, 0),
      isFunction_(static_cast<std::size_t>(size_) * size_, 0) {
  for (int i = 0; i < size_; ++i) {
    SetFunction(6, i, i % 2 == 0);
    SetFunction(i, 6, i % 2 == 0);
  }
  DrawFinder(3, 3);
  DrawFinder(size_ - 4, 3);
  DrawFinder(3, size_ - 4);
  const std::vector<int> centres = QRTables::AlignmentCentres(version);
  const std::size_t last = centres.size() - 1;
  for (std::size_t i = 0; i < centres.size(); ++i) {
    for (std::size_t j = 0; j < centres.size(); ++j) {
      const bool underFinder = (i == 0 && j == 0) || (i == 0 && j == last) || (i == last && j == 0);
      if (!underFinder) DrawAlignment(centres[i], centres[j]);
    }
  }
  DrawFormatBits(0);  // reserves the format areas; rewritten by ApplyMask
  DrawVersionBits();
}

void QRMatrix::SetFunction(int x, int y, bool dark) {
  modules_[Index(x, y)] = dark ? 1 : 0;
  isFunction_[Index(x, y)] = 1;
}

void QRMatrix::DrawFinder(int centreX, int centreY) {
  // 7x7 finder with its one-module light separator, clipped at the symbol's edge.
  for (int dy = -4; dy <= 4; ++dy) {
    for (int dx = -4; dx <= 4; ++dx) {
      const int x = centreX + dx;
      const int y = centreY + dy;
      if (x < 0 || y < 0 || x >= size_ || y >= size_) continue;
      const int ring = std::max(std::abs(dx), std::abs(dy));
      SetFunction(x, y, ring != 2 && ring != 4);
    }
  }
}

void QRMatrix::DrawAlignment(int centreX, int centreY) {
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      SetFunction(centreX + dx, centreY + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
    }
  }
}

void QRMatrix::DrawFormatBits(int mask) {
  const int bits = Bch(formatLevelBits_ << 3 | mask, 0x537, 10) ^ 0x5412;
  auto bit = [bits](int i) { return ((bits >> i) & 1) != 0; };
  // Around the top-left finder.
  for (int i = 0; i <= 5; ++i) SetFunction(8, i, bit(i));
  SetFunction(8, 7, bit(6));
  SetFunction(8, 8, bit(7));
  SetFunction(7, 8, bit(8));
  for (int i = 9; i < 15; ++i) SetFunction(14 - i, 8, bit(i));
  // The copy split between the other two finders, and the dark module.
  for (int i = 0; i < 8; ++i) SetFunction(size_ - 1 - i, 8, bit(i));
  for (int i = 8; i < 15; ++i) SetFunction(8, size_ - 15 + i, bit(i));
  SetFunction(8, size_ - 8, true);
}

void QRMatrix::DrawVersionBits() {
  if (version_ < 7) return;
  const int bits = Bch(version_, 0x1F25, 12);
  for (int i = 0; i < 18; ++i) {
    const bool dark = ((bits >> i) & 1) != 0;
    const int a = size_ - 11 + i % 3;
    const int b = i / 3;
    SetFunction(a, b, dark);
    SetFunction(b, a, dark);
  }
}

void QRMatrix::PlaceCodewords(const std::vector<std::uint8_t>& codewords) {
  const std::size_t totalBits = codewords.size() * 8;
  std::size_t next = 0;
  // Column pairs from the right edge leftwards, skipping the vertical timing column; the walk
  // goes up the first pair, down the next, and so on. Left-over modules stay light.
  for (int right = size_ - 1; right >= 1; right -= 2) {
    if (right == 6) right = 5;
    const bool upward = ((right + 1) & 2) == 0;
    for (int step = 0; step < size_; ++step) {
      const int y = upward ? size_ - 1 - step : step;
      for (int j = 0; j < 2; ++j) {
        const int x = right - j;
        if (isFunction_[Index(x, y)] || next >= totalBits) continue;
        modules_[Index(x, y)] = (codewords[next >> 3] >> (7 - (next & 7))) & 1;
        ++next;
      }
    }
  }
}

void QRMatrix::ApplyMask(int mask) {
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      if (!isFunction_[Index(x, y)] && MaskBit(mask, x, y)) modules_[Index(x, y)] ^= 1;
    }
  }
  DrawFormatBits(mask);
}

int QRMatrix::ApplyBestMask() {
  int best = 0;
  int bestScore = INT_MAX;
  for (int mask = 0; mask < 8; ++mask) {
    ApplyMask(mask);
    const int score = PenaltyScore();
    if (score < bestScore) {
      best = mask;
      bestScore = score;
    }
    ApplyMask(mask);  // undo
  }
  ApplyMask(best);
  return best;
}

int QRMatrix::PenaltyScore() const {
  int score = 0;
  // Runs of five or more of one colour in a row or a column; finder-like 1:1:3:1:1 patterns
  // with four light modules on one side.
  static constexpr std::uint8_t kFinderLike[2][11] = {{1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0},
                                                      {0, 0, 0, 0, 1, 0, 1, 1, 1, 0, 1}};
  for (int pass = 0; pass < 2; ++pass) {
    auto at = [&](int line, int i) { return pass == 0 ? modules_[Index(i, line)] : modules_[Index(line, i)]; };
    for (int line = 0; line < size_; ++line) {
      int run = 1;
      for (int i = 1; i <= size_; ++i) {
        if (i < size_ && at(line, i) == at(line, i - 1)) {
          ++run;
          continue;
        }
        if (run >= 5) score += kRunPenalty + (run - 5);
        run = 1;
      }
      for (int i = 0; i + 11 <= size_; ++i) {
        for (const auto& pattern : kFinderLike) {
          bool match = true;
          for (int k = 0; k < 11 && match; ++k) match = at(line, i + k) == pattern[k];
          if (match) score += kFinderPenalty;
        }
      }
    }
  }
  // 2x2 blocks of one colour.
  for (int y = 0; y + 1 < size_; ++y) {
    for (int x = 0; x + 1 < size_; ++x) {
      const std::uint8_t c = modules_[Index(x, y)];
      if (c == modules_[Index(x + 1, y)] && c == modules_[Index(x, y + 1)] && c == modules_[Index(x + 1, y + 1)]) {
        score += kBlockPenalty;
      }
    }
  }
  // Balance: 10 points for every full 5 % the dark share is away from 50 %.
  const long total = static_cast<long>(modules_.size());
  const long dark = std::count(modules_.begin(), modules_.end(), std::uint8_t{1});
  const long deviationPercent = std::labs(dark * 100 - total * 50) / total;
  score += static_cast<int>(deviationPercent / 5) * kBalancePenalty;
  return score;
}

}  // namespace Framework
