#pragma once
// Piecewise-linear curves over a particle's life (0 at birth, 1 at death): a colour gradient
// and a float curve. Empty curves give white / 1; times outside the keys take the end keys.

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct ColorKey {
  float time = 0.0f;
  Color color;
};

struct FloatKey {
  float time = 0.0f;
  float value = 1.0f;
};

class ColorGradient {
 public:
  ColorGradient() = default;
  ColorGradient(std::vector<ColorKey> keys);  // sorted by time on construction
  Color Evaluate(float t) const;
  bool Empty() const { return keys_.empty(); }

 private:
  std::vector<ColorKey> keys_;
};

class FloatCurve {
 public:
  FloatCurve() = default;
  FloatCurve(std::vector<FloatKey> keys);
  float Evaluate(float t) const;
  bool Empty() const { return keys_.empty(); }

 private:
  std::vector<FloatKey> keys_;
};

}  // namespace Engine
