// QR code encoding: a short address (version 3 at level L, the house-ad case), a long text at
// version 40, and the 20-pixel picture of the short one.
//
//   ./scripts/bench.sh --benchmark_filter=Qr

#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/Texture.h"
#include "framework/qr/QRCode.h"
#include "framework/qr/QRGenerator.h"

namespace {

using Level = Framework::QRCodeGenerator::ECCLevel;

void BM_QrEncodeAddress(benchmark::State& state) {
  for (auto _ : state) {
    auto code = Framework::QRCodeGenerator::CreateQrCode("https://example.org/merge?ad=castle", Level::L);
    benchmark::DoNotOptimize(code);
  }
}
BENCHMARK(BM_QrEncodeAddress);

void BM_QrEncodeVersion40(benchmark::State& state) {
  const std::string text(2900, 'q');
  for (auto _ : state) {
    auto code = Framework::QRCodeGenerator::CreateQrCode(text, Level::L);
    benchmark::DoNotOptimize(code);
  }
}
BENCHMARK(BM_QrEncodeVersion40)->Unit(benchmark::kMillisecond);

void BM_QrPicture(benchmark::State& state) {
  const auto code = Framework::QRCodeGenerator::CreateQrCode("https://example.org/merge?ad=castle", Level::L);
  for (auto _ : state) {
    auto texture = code->GetGraphic(Framework::QRGenerator::kPixelsPerModule);
    benchmark::DoNotOptimize(texture);
  }
}
BENCHMARK(BM_QrPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
