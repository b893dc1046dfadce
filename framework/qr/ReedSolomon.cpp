/*
 * Does polynomial arithmetic over bytes: Generator builds a divisor by repeated Multiply, and
 * Remainder runs data bytes through a shift register that Multiply feeds back.
 */
#include "framework/qr/ReedSolomon.h"

namespace Framework::ReedSolomon {

std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
  unsigned product = 0;
  for (int bit = 7; bit >= 0; --bit) {
    // product stays below 256, so product >> 7 is 0 or 1 and reduces exactly when the shift
    // overflows: 0x80 times 2 gives 0x100 ^ 0x11D = 0x1D.
    product = (product << 1) ^ ((product >> 7) * 0x11Du);
    product ^= ((b >> bit) & 1u) * a;
  }
  return static_cast<std::uint8_t>(product);
}

std::vector<std::uint8_t> Generator(int degree) {
  std::vector<std::uint8_t> result(static_cast<std::size_t>(degree), 0);
  // degree must be at least 1, as back() needs an element. Degree 2 goes {0, 1}, {1, 1}, {3, 2}.
  result.back() = 1;  // the polynomial 1
  std::uint8_t root = 1;
  for (int i = 0; i < degree; ++i) {
    // Multiply by (x - root).
    for (std::size_t j = 0; j < result.size(); ++j) {
      result[j] = Multiply(result[j], root);
      if (j + 1 < result.size()) result[j] ^= result[j + 1];
    }
    root = Multiply(root, 0x02);
  }
  return result;
}

std::vector<std::uint8_t> Remainder(const std::vector<std::uint8_t>& data,
                                    const std::vector<std::uint8_t>& generator) {
  std::vector<std::uint8_t> result(generator.size(), 0);
  for (const std::uint8_t byte : data) {
    const std::uint8_t factor = byte ^ result.front();
    result.erase(result.begin());
    result.push_back(0);
    for (std::size_t i = 0; i < result.size(); ++i) result[i] ^= Multiply(generator[i], factor);
  }
  return result;
}

}  // namespace Framework::ReedSolomon
