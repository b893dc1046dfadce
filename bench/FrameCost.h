#pragma once
// What the frame benchmarks share: the CPU clock of the main thread, the software renderer's
// own full-canvas clear and flush (the unit every frame cost is given in, measured in the same
// run so that a busy machine moves both), per-frame samples with their mean and 90th percentile,
// and the summary over interleaved rounds (min and median of the rounds' ratios).
//
//   Bench::ClearFlush base;                       // a 1080x1920 canvas of its own
//   Bench::Samples frames, clears;
//   for (...) { frames.Add(Bench::CpuMs([&] { app.RunFrame(kFrame); })); clears.Add(base.Measure()); }
//   const double ratio = frames.Mean() / clears.Mean();

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace Bench {

// CPU milliseconds the calling thread has used (the game draws on its main thread only).
inline double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <typename F>
double CpuMs(F&& work) {
  const double start = ThreadCpuMs();
  work();
  return ThreadCpuMs() - start;
}

class Samples {
 public:
  void Add(double value) { values_.push_back(value); }
  std::size_t Count() const { return values_.size(); }
  bool Empty() const { return values_.empty(); }
  double Mean() const {
    double sum = 0;
    for (double v : values_) sum += v;
    return values_.empty() ? 0 : sum / static_cast<double>(values_.size());
  }
  // The value that `fraction` of the samples are at or below (nearest rank).
  double Percentile(double fraction) const {
    if (values_.empty()) return 0;
    std::vector<double> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(rank, sorted.size() - 1)];
  }
  double Median() const { return Percentile(0.5); }
  double Min() const { return values_.empty() ? 0 : *std::min_element(values_.begin(), values_.end()); }

 private:
  std::vector<double> values_;
};

// SDL's software renderer clearing and flushing a whole 1080x1920 canvas of its own: the floor
// of any drawn frame (about 0.7 ms on an idle machine).
class ClearFlush {
 public:
  ClearFlush()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
  ~ClearFlush() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  ClearFlush(const ClearFlush&) = delete;
  ClearFlush& operator=(const ClearFlush&) = delete;

  bool Ok() const { return renderer_ != nullptr; }
  // CPU milliseconds of one clear and flush.
  double Measure() {
    if (!renderer_) return 0;
    return CpuMs([this] {
      SDL_SetRenderDrawColor(renderer_, 0xF6, 0xE7, static_cast<Uint8>(0xC1 ^ (++turn_ & 1)), 0xFF);
      SDL_RenderClear(renderer_);
      SDL_RenderFlush(renderer_);
    });
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  int turn_ = 0;
};

// A figure over rounds: each round gives one value (a ratio to the round's clear and flush);
// the counters say the min and the median of them.
inline void ReportRounds(benchmark::State& state, const std::string& name, const Samples& rounds) {
  if (rounds.Empty()) return;
  state.counters[name + "_min"] = rounds.Min();
  state.counters[name + "_med"] = rounds.Median();
}

}  // namespace Bench
