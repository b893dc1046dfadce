#pragma once
// Tweener: a tween of one value of up to four floats, read and written through functions.
//
// Three kinds: To (start -> end, the start read when the tween starts unless From() gave
// one), Punch (swings from the start towards start + punch and back, ending at the start)
// and Shake (random offsets within ±strength, ending at the start). Values are written only
// while the tween's owner is alive.

#include <cstdint>
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

class Tweener : public Tween {
 public:
  using Getter = std::function<TweenValue()>;
  using Setter = std::function<void(const TweenValue&)>;
  enum class Kind { To, Punch, Shake };

  // `dims`: how many components are tweened (1..4); the others are written back unchanged.
  Tweener(Getter getter, Setter setter, const TweenValue& end, int dims, float duration);

  // Punch: `vibrato` half-swings over the duration; `elasticity` 0..1 is how far the swings
  // go back past the start (0: never).
  static std::shared_ptr<Tweener> MakePunch(Getter getter, Setter setter, const TweenValue& punch,
                                            int dims, float duration, int vibrato = 10,
                                            float elasticity = 1.0f);
  // Shake: `vibrato` random offsets over the duration, each within ±strength, shrinking to 0
  // towards the end when `fadeOut`. `seed` makes the offsets repeatable.
  static std::shared_ptr<Tweener> MakeShake(Getter getter, Setter setter,
                                            const TweenValue& strength, int dims, float duration,
                                            int vibrato = 10, bool fadeOut = true,
                                            uint32_t seed = 0);

  // Start from this value instead of the current one (applied when the tween starts).
  Tweener& From(const TweenValue& start);
  // The end is start + end.
  Tweener& SetRelative(bool relative = true);

  Kind GetKind() const { return kind_; }
  const TweenValue& StartValue() const { return start_; }
  const TweenValue& EndValue() const { return end_; }

 protected:
  void Startup() override;
  void ApplyPass(float from, float time, bool fire, bool restarted) override;

 private:
  TweenValue ValueAt(float time) const;
  TweenValue ShakeOffset(float t) const;

  Getter getter_;
  Setter setter_;
  TweenValue start_{};
  TweenValue end_{};
  TweenValue amount_{};  // punch or shake strength
  int dims_ = 1;
  Kind kind_ = Kind::To;
  bool relative_ = false;
  bool hasFrom_ = false;
  int vibrato_ = 10;
  float elasticity_ = 1.0f;
  bool fadeOut_ = true;
  uint32_t seed_ = 0;
};

using TweenerPtr = std::shared_ptr<Tweener>;

}  // namespace Engine
