/*
 * Keeps a list of shared pointers to tweens and moves each active top-level one by its clock's
 * delta per Update. The functions in Tweens build a tween, hand it to the one manager instance and
 * return it, so list and caller share ownership. Calls by target go through ForTarget, which
 * applies one operation to the matching entries and counts them. Callbacks can re-enter the
 * manager while Update is looping, so killed tweens are only marked during that time, and the list
 * is shrunk once updating_ is back at 0.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/TweenSystem.h"

namespace Engine {

TweenManager& TweenManager::Instance() {
  static TweenManager manager;
  return manager;
}

void TweenManager::Add(TweenPtr tween) {
  if (!tween) return;
  // Hooks the manager into the frame loop when a Runtime exists, so creating a tween is enough to
  // have it advanced.
  TweenSystem::EnsureInstalled();
  tweens_.push_back(std::move(tween));
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
  // A counter instead of a flag: if a callback calls Update again, the inner call ends at 1 and
  // leaves compaction to the outer one, whose index stays valid.
  ++updating_;
  // Tweens added by callbacks wait for the next frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // The copied pointer also keeps the tween alive for the whole step, and a reference would
    // dangle once push_back reallocates.
    const TweenPtr tween = tweens_[i];  // callbacks may grow the vector
    // A nested tween gets its time from its sequence; advancing it here as well would move it
    // twice per frame.
    if (!tween->IsActive() || tween->IsNested()) continue;
    if (!tween->IsOwnerAlive()) {
      tween->KillSilently();
      continue;
    }
    tween->Advance(tween->Clock() == TweenClock::Scaled ? scaledDt : unscaledDt);
    // With AutoKill off, a finished tween is not killed here, so a later Rewind or Play by target
    // can still find it.
    if (tween->IsComplete() && tween->AutoKill()) tween->Kill();
  }
  --updating_;
  if (updating_ == 0) Compact();
}

void TweenManager::Compact() {
  std::erase_if(tweens_, [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); });
}

// Null matches nothing, so tweens whose target is null cannot be hit as a group. The count is read
// before the loop, which leaves out tweens that f itself adds.
template <typename F> int TweenManager::ForTarget(const void* target, F&& f) {
  if (target == nullptr) return 0;
  int touched = 0;
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    const TweenPtr tween = tweens_[i];
    if (!tween->IsActive() || tween->IsNested() || tween->Target() != target) continue;
    f(*tween);
    ++touched;
  }
  return touched;
}

int TweenManager::Kill(const void* target, bool complete) {
  const int n = ForTarget(target, [&](Tween& t) { t.Kill(complete); });
  // Inside an Update the dead entries stay in place, because erasing them would shift the elements
  // under the running loop; that Update compacts at its end.
  if (updating_ == 0) Compact();
  return n;
}

int TweenManager::Rewind(const void* target) {
  return ForTarget(target, [](Tween& t) { t.Rewind(); });
}

int TweenManager::Complete(const void* target) {
  return ForTarget(target, [](Tween& t) { t.Complete(); });
}

int TweenManager::Pause(const void* target) {
  return ForTarget(target, [](Tween& t) { t.Pause(); });
}

int TweenManager::Play(const void* target) {
  return ForTarget(target, [](Tween& t) { t.Play(); });
}

bool TweenManager::IsTweening(const void* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const TweenPtr& t) {
    // The owner check makes this false as soon as the owner is gone, while Count still includes
    // such a tween until Update kills it.
    return t->IsActive() && !t->IsNested() && t->Target() == target && t->IsOwnerAlive();
  });
}

void TweenManager::Clear() {
  for (const TweenPtr& t : tweens_) t->KillSilently();
  // When called from a callback, the list keeps its size; the running Update skips the killed
  // entries and removes them afterwards.
  if (updating_ == 0) tweens_.clear();
}

int TweenManager::Count() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) {
    return t->IsActive() && !t->IsNested();
  }));
}

namespace Tweens {

// Adapts a single float to the four-component form by using component 0 and dims 1. The wrapping
// lambdas are never empty functions, so Tweener's own checks cannot notice an empty getter or
// setter; hence the checks inside them, which read 0 or drop the write.
TweenerPtr To(FloatGetter getter, FloatSetter setter, float end, float duration) {
  return To([g = std::move(getter)] { return TweenValue{g ? g() : 0.0f, 0, 0, 0}; },
            [s = std::move(setter)](const TweenValue& v) { if (s) s(v[0]); },
            TweenValue{end, 0, 0, 0}, 1, duration);
}

TweenerPtr To(Tweener::Getter getter, Tweener::Setter setter, const TweenValue& end, int dims,
              float duration) {
  auto t = std::make_shared<Tweener>(std::move(getter), std::move(setter), end, dims, duration);
  TweenManager::Instance().Add(t);
  return t;
}

TweenerPtr Punch(Tweener::Getter getter, Tweener::Setter setter, const TweenValue& punch,
                 int dims, float duration, int vibrato, float elasticity) {
  auto t = Tweener::MakePunch(std::move(getter), std::move(setter), punch, dims, duration,
                              vibrato, elasticity);
  TweenManager::Instance().Add(t);
  return t;
}

TweenerPtr Shake(Tweener::Getter getter, Tweener::Setter setter, const TweenValue& strength,
                 int dims, float duration, int vibrato, bool fadeOut, uint32_t seed) {
  auto t = Tweener::MakeShake(std::move(getter), std::move(setter), strength, dims, duration,
                              vibrato, fadeOut, seed);
  TweenManager::Instance().Add(t);
  return t;
}

// The sequence is already in the manager's list, so the call still fires if the caller drops the
// returned pointer.
TweenPtr DelayedCall(float seconds, std::function<void()> cb) {
  auto seq = MakeSequence();
  seq->AppendInterval(seconds);
  seq->AppendCallback(std::move(cb));
  return seq;
}

SequencePtr MakeSequence() {
  auto seq = std::make_shared<Sequence>();
  TweenManager::Instance().Add(seq);
  return seq;
}

}  // namespace Tweens
}  // namespace Engine
