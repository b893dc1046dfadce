#pragma once
// TweenManager: owns every running top-level tween and advances it once per frame on its
// clock (scaled or unscaled). Engine::Tweens holds the free functions most code uses.
//
//   auto t = Engine::Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f);
//   t->SetEase(Engine::Ease::OutBack).OnComplete([] { ... });
//   Engine::Tweens::Kill(&owner);      // every tween whose target is &owner
//
// Tweens are created playing and join the manager at once; they first move in the next
// Update. Update is driven by the engine's tween frame phase; tests call it directly.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace Engine {

class TweenManager {
 public:
  static TweenManager& Instance();

  void Add(TweenPtr tween);
  // Advances every playing tween by the delta of its clock (seconds).
  void Update(float scaledDt, float unscaledDt);

  // By target key; each returns how many tweens it touched. Nested tweens are reached
  // through their sequences only.
  int Kill(const void* target, bool complete = false);
  int Rewind(const void* target);
  int Complete(const void* target);
  int Pause(const void* target);
  int Play(const void* target);
  bool IsTweening(const void* target) const;

  // Kills everything silently (scene teardown, tests).
  void Clear();
  // Live top-level tweens (killed ones leave at the next Update).
  int Count() const;

 private:
  template <typename F> int ForTarget(const void* target, F&& f);
  void Compact();

  std::vector<TweenPtr> tweens_;
  int updating_ = 0;
};

namespace Tweens {

using FloatGetter = std::function<float()>;
using FloatSetter = std::function<void(float)>;

// A value tween of one float.
TweenerPtr To(FloatGetter getter, FloatSetter setter, float end, float duration);
// A value tween of up to four floats.
TweenerPtr To(Tweener::Getter getter, Tweener::Setter setter, const TweenValue& end, int dims,
              float duration);
TweenerPtr Punch(Tweener::Getter getter, Tweener::Setter setter, const TweenValue& punch,
                 int dims, float duration, int vibrato = 10, float elasticity = 1.0f);
TweenerPtr Shake(Tweener::Getter getter, Tweener::Setter setter, const TweenValue& strength,
                 int dims, float duration, int vibrato = 10, bool fadeOut = true,
                 uint32_t seed = 0);
// A timed call: fires `cb` after `seconds` (a tween with no value).
TweenPtr DelayedCall(float seconds, std::function<void()> cb);
SequencePtr MakeSequence();

inline int Kill(const void* target, bool complete = false) {
  return TweenManager::Instance().Kill(target, complete);
}
inline int Rewind(const void* target) { return TweenManager::Instance().Rewind(target); }
inline int Complete(const void* target) { return TweenManager::Instance().Complete(target); }
inline bool IsTweening(const void* target) { return TweenManager::Instance().IsTweening(target); }

}  // namespace Tweens
}  // namespace Engine
