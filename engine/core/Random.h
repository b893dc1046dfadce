#pragma once
// The random source of the game: a small, fast, seedable generator whose draws are the same on
// every machine for a given seed (no std:: distributions, whose results differ by library).
//
//   Engine::Random& rng = Engine::Random::Shared();   // seeded by --seed, else from the clock
//   int roll = rng.RangeExclusive(0, 6);              // 0..5
//   int die = rng.RangeInclusive(1, 6);               // 1..6
//   float chance = rng.Value01();                     // [0, 1], both ends possible
//   rng.Shuffle(cards);                               // any random-access container
//
// Tests make their own Random(seed) or reseed the shared one with Random::Shared().Seed(n).

#include <cstdint>
#include <iterator>
#include <utility>

namespace Engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }

  void Seed(std::uint64_t seed);
  std::uint64_t SeedValue() const { return seed_; }

  // Uniform 32 random bits.
  std::uint32_t NextUInt();
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int RangeExclusive(int minInclusive, int maxExclusive);
  // Integer in [minInclusive, maxInclusive]; returns minInclusive when max < min.
  int RangeInclusive(int minInclusive, int maxInclusive);
  // Float uniform over [0, 1], both ends possible.
  float Value01();
  // Float uniform over [min, max], both ends possible.
  float RangeFloat(float min, float max);
  // A draw of Value01() not above `chance` (so 1 always holds and 0 holds once in 2^24).
  bool Chance(float chance) { return Value01() <= chance; }

  // Fisher-Yates shuffle of a random-access range.
  template <typename Container>
  void Shuffle(Container& items) {
    using std::begin;
    using std::end;
    auto first = begin(items);
    const auto count = static_cast<int>(end(items) - first);
    for (int i = count - 1; i > 0; --i) {
      const int j = RangeInclusive(0, i);
      using std::swap;
      swap(first[i], first[j]);
    }
  }

  // The process-wide source (the game's, seeded from --seed by main()).
  static Random& Shared();

 private:
  std::uint64_t seed_ = 0;
  std::uint64_t state_[2] = {0, 0};
};

}  // namespace Engine
