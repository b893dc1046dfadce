#pragma once
// Reed-Solomon error-correction codewords over GF(256) with the QR field polynomial
// x^8 + x^4 + x^3 + x^2 + 1 (0x11D) and generator roots alpha^0 .. alpha^(degree - 1).

#include <cstdint>
#include <vector>

namespace Framework::ReedSolomon {

std::uint8_t Multiply(std::uint8_t a, std::uint8_t b);
// Coefficients of the generator polynomial of `degree`, highest power first, leading 1 omitted.
std::vector<std::uint8_t> Generator(int degree);
// The remainder of data(x) * x^degree divided by the generator: the EC codewords.
std::vector<std::uint8_t> Remainder(const std::vector<std::uint8_t>& data,
                                    const std::vector<std::uint8_t>& generator);

}  // namespace Framework::ReedSolomon
