/*
 * Maps a progress from 0 to 1 onto an easing curve, and curve names onto Ease values. EaseValue
 * splits the enum value into a curve family and one of three kinds, then builds the Out and InOut
 * kinds from the family's In curve. The enum, kNames and the family switch therefore have to keep
 * the same order.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;  // of the whole duration

float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  // Four parabolas that meet at height 1: n equals d * d, so the first reaches exactly 1 at t = 1
  // / d. The offsets added below put the later low points at 0.75, 0.9375 and 0.984375.
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t) {
  // The formula misses 0 slightly at the start (about -0.0005), so the ends are returned exactly.
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  const float s = kElasticPeriod / 4.0f;
  t -= 1.0f;
  return -std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / kElasticPeriod);
}

float OutElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  const float s = kElasticPeriod / 4.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / kElasticPeriod) + 1.0f;
}

// In/Out/InOut from one "In" curve.
template <typename F> float In(F f, float t) { return f(t); }
template <typename F> float Out(F f, float t) { return 1.0f - f(1.0f - t); }
template <typename F> float InOut(F f, float t) {
  return t < 0.5f ? f(2.0f * t) * 0.5f : 1.0f - f(2.0f - 2.0f * t) * 0.5f;
}

float Power(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// ParseEase casts an index in this table straight to Ease, so a new name must take the same
// position as its enumerator.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InSine", "OutSine", "InOutSine",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

}  // namespace

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const int index = static_cast<int>(ease);
  if (ease == Ease::Linear) return t;
  // Families of three (In, Out, InOut) after Linear.
  const int family = (index - 1) / 3;
  // "OutCubic" has index 5, which gives family 1 and kind 1.
  const int kind = (index - 1) % 3;
  auto shape = [&](auto f) {
    switch (kind) {
      case 0: return In(f, t);
      case 1: return Out(f, t);
      default: return InOut(f, t);
    }
  };
  switch (family) {
    case 0: return shape([](float x) { return Power(x, 2); });
    case 1: return shape([](float x) { return Power(x, 3); });
    case 2: return shape([](float x) { return Power(x, 4); });
    case 3: return shape([](float x) { return Power(x, 5); });
    case 4: return shape([](float x) { return 1.0f - std::cos(x * kPi / 2.0f); });
    // The power alone would start at 2^-10, not at 0.
    case 5: return shape([](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); });
    case 6: return shape([](float x) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - x * x)); });
    // Dips below 0 before rising, about -0.088 at x = 0.5, so callers must accept results outside
    // 0 to 1.
    case 7: return shape([](float x) { return x * x * ((kBackOvershoot + 1.0f) * x - kBackOvershoot); });
    case 8:
      if (kind == 0) return InElastic(t);
      if (kind == 1) return OutElastic(t);
      return InOut(InElastic, t);
    // OutBounce is the base curve here; mirroring it gives the In curve, and Out mirrors it back.
    case 9: return shape([](float x) { return 1.0f - OutBounce(1.0f - x); });
    default: return t;
  }
}

bool ParseEase(std::string_view name, Ease& out) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) {
      out = static_cast<Ease>(i);
      return true;
    }
  }
  // `out` is left untouched when no name matches exactly, including case.
  return false;
}

}  // namespace Engine
