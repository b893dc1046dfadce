/*
 * Looks up a colour or a float on a curve of timed keys, blending linearly between neighbours. The
 * constructors sort the keys once, and both Evaluate methods share one search that relies on that
 * order.
 */
#include "engine/particles/LifeCurves.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

template <typename Key, typename V, typename Lerp>
V EvaluateKeys(const std::vector<Key>& keys, float t, V fallback, V Key::*field, Lerp lerp) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return keys.front().*field;
  if (t >= keys.back().time) return keys.back().*field;
  for (size_t i = 1; i < keys.size(); ++i) {
    // Picks the first key at or after t. With two keys at 0.5, t = 0.5 gives the first one's value
    // and anything just later starts from the second, which makes a hard step.
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
      return lerp(keys[i - 1].*field, keys[i].*field, f);
    }
  }
  return keys.back().*field;
}

// Subtracting in float lets b be below a: 200 to 100 at 0.25 gives 175. The result is rounded, so
// 0 to 255 at 0.5 gives 128, not 127.
std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float f) {
  return static_cast<std::uint8_t>(std::lround(a + (static_cast<float>(b) - a) * f));
}

}  // namespace

ColorGradient::ColorGradient(std::vector<ColorKey> keys) : keys_(std::move(keys)) {
  // Stable, so keys of equal time keep the order given, which decides the side of a step each one
  // is on.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
}

Color ColorGradient::Evaluate(float t) const {
  return EvaluateKeys(keys_, t, Color{}, &ColorKey::color, [](Color a, Color b, float f) {
    return Color{Mix(a.r, b.r, f), Mix(a.g, b.g, f), Mix(a.b, b.b, f), Mix(a.a, b.a, f)};
  });
}

FloatCurve::FloatCurve(std::vector<FloatKey> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const FloatKey& a, const FloatKey& b) { return a.time < b.time; });
}

float FloatCurve::Evaluate(float t) const {
  return EvaluateKeys(keys_, t, 1.0f, &FloatKey::value,
                      [](float a, float b, float f) { return a + (b - a) * f; });
}

}  // namespace Engine
