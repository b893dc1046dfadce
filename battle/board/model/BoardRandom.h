#pragma once
// The board's random source. Integer draws from a to b exclude b (the game's convention).
// The battle passes the engine's generator; tests pass a scripted sequence.

#include <functional>
#include <vector>

namespace Game {

class BoardRandom {
 public:
  virtual ~BoardRandom() = default;
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
};

// Calls a function for each draw (adapts Engine::Random or any other generator).
class FunctionRandom : public BoardRandom {
 public:
  explicit FunctionRandom(std::function<int(int, int)> draw) : draw_(std::move(draw)) {}
  int Range(int minInclusive, int maxExclusive) override {
    if (maxExclusive <= minInclusive) return minInclusive;
    return draw_(minInclusive, maxExclusive);
  }

 private:
  std::function<int(int, int)> draw_;
};

// A small deterministic generator (xorshift) for the dev scene and benchmarks.
class XorShiftRandom : public BoardRandom {
 public:
  explicit XorShiftRandom(unsigned seed = 0x9E3779B9u) : state_(seed ? seed : 1u) {}
  int Range(int minInclusive, int maxExclusive) override {
    if (maxExclusive <= minInclusive) return minInclusive;
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return minInclusive + static_cast<int>(state_ % static_cast<unsigned>(maxExclusive - minInclusive));
  }

 private:
  unsigned state_;
};

// Returns the scripted values in order (each reduced into the asked range), then repeats the
// last one; records every range asked for. For tests.
class ScriptedRandom : public BoardRandom {
 public:
  explicit ScriptedRandom(std::vector<int> values = {}) : values_(std::move(values)) {}
  int Range(int minInclusive, int maxExclusive) override {
    asked_.push_back({minInclusive, maxExclusive});
    if (maxExclusive <= minInclusive) return minInclusive;
    int v = values_.empty() ? minInclusive : values_[next_ < values_.size() ? next_ : values_.size() - 1];
    if (next_ < values_.size()) ++next_;
    const int span = maxExclusive - minInclusive;
    if (v < minInclusive || v >= maxExclusive) v = minInclusive + ((v % span) + span) % span;
    return v;
  }
  void Push(int v) { values_.push_back(v); }
  size_t Draws() const { return asked_.size(); }
  const std::vector<std::pair<int, int>>& Asked() const { return asked_; }

 private:
  std::vector<int> values_;
  size_t next_ = 0;
  std::vector<std::pair<int, int>> asked_;
};

}  // namespace Game
