/*
 * Computes and writes the value of a tween. Startup fixes the start and end once the tween begins;
 * after that ApplyPass asks ValueAt for the value at a given time and passes it to the setter.
 * Each value is worked out from the start and the time alone, never from the previous value, so
 * uneven frame steps build up no error.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Repeatable pseudo-random value in [-1, 1] for (seed, index, component).
float Noise(uint32_t seed, int index, int component) {
  // Mixes the three inputs with wrapping unsigned arithmetic, so equal inputs give equal results.
  // The low 24 bits, which a float holds exactly, are then scaled to 0..1 and stretched to -1..1.
  uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(index) * 0x85EBCA77u ^
               static_cast<uint32_t>(component) * 0xC2B2AE3Du;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF) * 2.0f - 1.0f;
}

}  // namespace

// Clamping dims to 1..4 keeps the component loops inside the four floats of a TweenValue.
Tweener::Tweener(Getter getter, Setter setter, const TweenValue& end, int dims, float duration)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(end),
      dims_(std::clamp(dims, 1, 4)) {}

std::shared_ptr<Tweener> Tweener::MakePunch(Getter getter, Setter setter, const TweenValue& punch,
                                            int dims, float duration, int vibrato,
                                            float elasticity) {
  auto t = std::make_shared<Tweener>(std::move(getter), std::move(setter), TweenValue{}, dims,
                                     duration);
  t->kind_ = Kind::Punch;
  t->amount_ = punch;
  t->vibrato_ = std::max(1, vibrato);
  t->elasticity_ = std::clamp(elasticity, 0.0f, 1.0f);
  // Linear progress, because the swing and its decay are already shaped in ValueAt.
  t->SetEase(Ease::Linear);
  return t;
}

std::shared_ptr<Tweener> Tweener::MakeShake(Getter getter, Setter setter,
                                            const TweenValue& strength, int dims, float duration,
                                            int vibrato, bool fadeOut, uint32_t seed) {
  auto t = std::make_shared<Tweener>(std::move(getter), std::move(setter), TweenValue{}, dims,
                                     duration);
  t->kind_ = Kind::Shake;
  t->amount_ = strength;
  // At least 1, since ShakeOffset divides by it and uses vibrato_ - 1 as its last segment.
  t->vibrato_ = std::max(1, vibrato);
  t->fadeOut_ = fadeOut;
  t->seed_ = seed;
  t->SetEase(Ease::Linear);
  return t;
}

Tweener& Tweener::From(const TweenValue& start) {
  start_ = start;
  hasFrom_ = true;
  return *this;
}

Tweener& Tweener::SetRelative(bool relative) {
  relative_ = relative;
  return *this;
}

// Reads the value at start time, not at creation, so changes made in between are picked up. A
// relative end is resolved here: start 5 with end 3 becomes 8. After From(), it is added to that
// given start instead.
void Tweener::Startup() {
  if (!IsOwnerAlive()) return;
  const TweenValue current = getter_ ? getter_() : TweenValue{};
  if (!hasFrom_) {
    start_ = current;
  } else {
    // Components beyond dims keep their current value.
    for (int i = dims_; i < 4; ++i) start_[i] = current[i];
  }
  if (kind_ == Kind::To) {
    for (int i = 0; i < 4; ++i) {
      // ValueAt does not read these end components, but EndValue() exposes them.
      if (i >= dims_) end_[i] = start_[i];
      else if (relative_) end_[i] += start_[i];
    }
  }
  relative_ = false;  // applied once; restarts reuse the same end
}

// Finds the segment that t falls in and blends its two knots. With vibrato 4 and t = 0.625, x is
// 2.5, so the result is halfway between knots 2 and 3, which fadeOut scales by 0.5 and 0.25.
// Capping k at vibrato - 1 makes t = 1 land on the final zero knot.
TweenValue Tweener::ShakeOffset(float t) const {
  // vibrato + 1 knots: 0, random..., 0; linear between knots.
  const float x = t * static_cast<float>(vibrato_);
  const int k = std::min(static_cast<int>(x), vibrato_ - 1);
  const float f = x - static_cast<float>(k);
  auto knot = [&](int index, int c) {
    if (index <= 0 || index >= vibrato_) return 0.0f;
    const float fade = fadeOut_ ? 1.0f - static_cast<float>(index) / vibrato_ : 1.0f;
    return Noise(seed_, index, c) * amount_[c] * fade;
  };
  TweenValue out{};
  for (int c = 0; c < dims_; ++c) out[c] = knot(k, c) + (knot(k + 1, c) - knot(k, c)) * f;
  return out;
}

TweenValue Tweener::ValueAt(float time) const {
  const float p = Progress(time);
  TweenValue v = start_;
  switch (kind_) {
    case Kind::To:
      for (int c = 0; c < dims_; ++c) v[c] = start_[c] + (end_[c] - start_[c]) * p;
      break;
    case Kind::Punch: {
      // A sine with vibrato half-waves under a falling line. For vibrato 2, p = 0.25 gives 1 *
      // 0.75 = 0.75, and p = 0.75 gives -1 * 0.25 = -0.25, which an elasticity of 0.5 reduces to
      // -0.125.
      float s = std::sin(p * kPi * static_cast<float>(vibrato_)) * (1.0f - p);
      if (s < 0.0f) s *= elasticity_;
      // Holds the start value at the end, even if an ease carries p past 1, where the sine would
      // begin to swing again.
      if (p >= 1.0f) s = 0.0f;
      for (int c = 0; c < dims_; ++c) v[c] = start_[c] + amount_[c] * s;
      break;
    }
    case Kind::Shake: {
      const TweenValue off = p >= 1.0f ? TweenValue{} : ShakeOffset(p);
      for (int c = 0; c < dims_; ++c) v[c] = start_[c] + off[c];
      break;
    }
  }
  return v;
}

void Tweener::ApplyPass(float /*from*/, float time, bool /*fire*/, bool /*restarted*/) {
  if (!setter_ || !IsOwnerAlive()) return;
  setter_(ValueAt(time));
}

}  // namespace Engine
