/*
 * Expands one seed into two state words and steps them for each 32-bit draw. The integer and float
 * draws all consume NextUInt, so the same seed repeats results only if the calls keep their order.
 */
#include "engine/core/Random.h"

#include "engine/core/Clock.h"

namespace Engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  seed_ = seed;
  std::uint64_t x = seed;
  state_[0] = SplitMix64(x);
  state_[1] = SplitMix64(x);
  // The step only shifts and xors, so an all-zero state would never leave zero.
  if (state_[0] == 0 && state_[1] == 0) state_[1] = 1;
}

// xoroshiro128+ high bits.
std::uint32_t Random::NextUInt() {
  const std::uint64_t s0 = state_[0];
  std::uint64_t s1 = state_[1];
  const std::uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
  state_[1] = (s1 << 37) | (s1 >> 27);
  return static_cast<std::uint32_t>(result >> 32);
}

int Random::RangeExclusive(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return RangeInclusive(minInclusive, maxExclusive - 1);
}

int Random::RangeInclusive(int minInclusive, int maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // Widened first, because the full int range has a span of 2^32.
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxInclusive) - minInclusive) + 1;
  // Lemire's multiply-and-reject: unbiased for any span up to 2^32.
  std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
  std::uint32_t low = static_cast<std::uint32_t>(product);
  // The threshold is below span, so the costly remainder is needed only here. For span 6 it is
  // 2^32 mod 6 = 4: a low word of 0 to 3 is redrawn. For span 2^32 it is 0 and nothing is redrawn.
  if (low < span) {
    const std::uint32_t threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
    while (low < threshold) {
      product = static_cast<std::uint64_t>(NextUInt()) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                          static_cast<std::int64_t>(product >> 32));
}

float Random::Value01() {
  // 24 bits over 2^24 - 1 steps: both 0 and 1 can come out.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::RangeFloat(float min, float max) { return min + (max - min) * Value01(); }

Random& Random::Shared() {
  // Seeded at the first call, so only a clock pinned before that fixes the sequence.
  static Random shared(static_cast<std::uint64_t>(Clock::NowMilliseconds()));
  return shared;
}

}  // namespace Engine
