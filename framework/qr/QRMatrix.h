#pragma once
// Lays a QR symbol out: function patterns, the codewords in the zig-zag order, the data masks,
// their penalty scores, format and version information.

#include <cstdint>
#include <vector>

namespace Framework {

class QRMatrix {
 public:
  // `formatLevelBits`: the level's two format bits (L 1, M 0, Q 3, H 2).
  QRMatrix(int version, int formatLevelBits);

  int Size() const { return size_; }
  bool Dark(int x, int y) const { return modules_[Index(x, y)] != 0; }
  const std::vector<std::uint8_t>& Modules() const { return modules_; }

  // Places the interleaved codewords (data then EC) in the non-function modules.
  void PlaceCodewords(const std::vector<std::uint8_t>& codewords);
  // Tries the eight masks, keeps the lowest penalty (the first on a tie); returns its number.
  int ApplyBestMask();
  // Masks the data modules with `mask` (again undoes it) and writes the format information.
  void ApplyMask(int mask);
  int PenaltyScore() const;

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * size_ + x; }
  void SetFunction(int x, int y, bool dark);
  void DrawFinder(int centreX, int centreY);
  void DrawAlignment(int centreX, int centreY);
  void DrawFormatBits(int mask);
  void DrawVersionBits();

  int version_;
  int size_;
  int formatLevelBits_;
  std::vector<std::uint8_t> modules_;
  std::vector<std::uint8_t> isFunction_;
};

}  // namespace Framework
