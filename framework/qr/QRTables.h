#pragma once
// Symbol capacities and layout of the QR symbology: codewords, error-correction blocks,
// alignment pattern centres.

#include <vector>

namespace Framework::QRTables {

constexpr int kMinVersion = 1;
constexpr int kMaxVersion = 40;

inline int SymbolSize(int version) { return 17 + 4 * version; }
// Modules left for data and error correction after the function patterns (version 1: 208).
int RawDataModules(int version);
// Codewords of a symbol (data + error correction).
inline int TotalCodewords(int version) { return RawDataModules(version) / 8; }
// `level`: 0 L, 1 M, 2 Q, 3 H.
int EccCodewordsPerBlock(int level, int version);
int BlockCount(int level, int version);
int DataCodewords(int level, int version);
// Row and column centres of the alignment patterns (none for version 1).
std::vector<int> AlignmentCentres(int version);

}  // namespace Framework::QRTables
