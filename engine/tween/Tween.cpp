/*
 * Moves a position along a timeline of delay and passes, and shows the matching moment through the
 * virtual ApplyPass. Advance, Rewind and Complete all work through Goto, which finishes every pass
 * it crosses and fires callbacks only on the way forward. Callbacks may themselves move or kill
 * the tween, so Goto compares generation_ and killed_ afterwards and gives up its walk if either
 * changed.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

Tween& Tween::SetEase(Ease ease) { ease_ = ease; return *this; }
Tween& Tween::SetDelay(float seconds) { delay_ = std::max(0.0f, seconds); return *this; }
Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops == 0 ? 1 : loops;
  loopType_ = type;
  return *this;
}
Tween& Tween::SetClock(TweenClock clock) { clock_ = clock; return *this; }
Tween& Tween::SetAutoKill(bool autoKill) { autoKill_ = autoKill; return *this; }
Tween& Tween::SetTarget(const void* target) { target_ = target; return *this; }
Tween& Tween::SetLink(std::function<bool()> alive, const void* target) {
  alive_ = std::move(alive);
  target_ = target;
  return *this;
}
Tween& Tween::OnStart(Callback cb) { onStart_ = std::move(cb); return *this; }
Tween& Tween::OnUpdate(Callback cb) { onUpdate_ = std::move(cb); return *this; }
Tween& Tween::OnStepComplete(Callback cb) { onStepComplete_ = std::move(cb); return *this; }
Tween& Tween::OnComplete(Callback cb) { onComplete_ = std::move(cb); return *this; }
Tween& Tween::OnKill(Callback cb) { onKill_ = std::move(cb); return *this; }

float Tween::FullDuration() const {
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return delay_ + duration_ * static_cast<float>(loops_);
}

float Tween::Progress(float time) const {
  if (duration_ <= 0.0f) return 1.0f;
  return EaseValue(ease_, time / duration_);
}

// With delay 1, duration 2 and three loops, position 4.5 is pass 1 at time 1.5. The exact end, 7,
// is pass 2 at time 2 rather than a fourth pass at 0.
void Tween::Locate(float position, int& pass, float& time) const {
  const float t = std::max(0.0f, position - delay_);
  // Zero-length passes have no time to divide by, so the last one is chosen directly.
  if (duration_ <= 0.0f) {
    pass = loops_ > 0 ? loops_ - 1 : 0;
    time = 0.0f;
    return;
  }
  if (loops_ > 0 && t >= duration_ * static_cast<float>(loops_)) {
    pass = loops_ - 1;
    time = duration_;
    return;
  }
  pass = static_cast<int>(std::floor(t / duration_));
  if (loops_ > 0) pass = std::min(pass, loops_ - 1);
  time = std::clamp(t - static_cast<float>(pass) * duration_, 0.0f, duration_);
}

float Tween::PassTime(int pass, float time) const {
  // With duration 2, 0.5 into an odd yoyo pass shows time 1.5.
  if (loopType_ == LoopType::Yoyo && pass % 2 == 1) return duration_ - time;
  return time;
}

void Tween::Goto(float target) {
  if (killed_) return;
  const float full = FullDuration();
  target = std::clamp(target, 0.0f, full);
  const float old = position_;
  position_ = target;
  const int generation = ++generation_;
  // A callback that moved, rewound or killed this tween ends the walk.
  auto interrupted = [&] { return killed_ || generation != generation_; };

  if (target < old) {
    // Backwards: no callbacks.
    complete_ = false;
    if (!started_) return;
    int pass = 0;
    float time = 0.0f;
    // A target inside the delay keeps pass 0 at time 0, which shows the start value.
    if (target >= delay_) Locate(target, pass, time);
    const bool newPass = pass != curPass_;
    completedLoops_ = std::min(completedLoops_, pass);
    curPass_ = pass;
    const float shown = PassTime(pass, time);
    ApplyPass(curTime_, shown, false, newPass && loopType_ == LoopType::Restart);
    curTime_ = shown;
    return;
  }

  if (target < delay_ || (complete_ && target >= full)) return;
  if (!started_) {
    started_ = true;
    curPass_ = 0;
    curTime_ = 0.0f;
    Startup();
    Fire(onStart_);
    if (interrupted()) return;
  }
  int pass = 0;
  float time = 0.0f;
  Locate(target, pass, time);
  // A long step plays out each pass it crosses: with duration 1, going from 0.5 to 2.5 ends passes
  // 0 and 1, firing onStepComplete_ twice, then shows pass 2 at 0.5.
  while (curPass_ < pass) {
    const float end = PassTime(curPass_, duration_);
    ApplyPass(curTime_, end, true, false);
    ++completedLoops_;
    Fire(onStepComplete_);
    if (interrupted()) return;
    ++curPass_;
    const float begin = PassTime(curPass_, 0.0f);
    ApplyPass(end, begin, false, loopType_ == LoopType::Restart);
    curTime_ = begin;
    if (interrupted()) return;
  }
  const float shown = PassTime(pass, time);
  ApplyPass(curTime_, shown, true, false);
  curTime_ = shown;
  if (interrupted()) return;
  Fire(onUpdate_);
  if (interrupted()) return;
  // The loop above stops short of the last pass, so that pass reports its completion here.
  if (loops_ > 0 && target >= full) {
    complete_ = true;
    completedLoops_ = loops_;
    Fire(onStepComplete_);
    if (interrupted()) return;
    Fire(onComplete_);
    return;
  }
  // Endless: keep the position small so float precision does not decay over hours.
  if (loops_ < 0 && curPass_ >= 2) {
    // Keeping the parity preserves the yoyo direction: with delay 1 and duration 2, pass 5 at time
    // 0.5 becomes pass 1 at position 3.5.
    const int parity = curPass_ % 2;
    position_ = delay_ + static_cast<float>(parity) * duration_ + time;
    curPass_ = parity;
  }
}

void Tween::Advance(float dt) {
  if (!playing_ || killed_ || complete_ || !IsOwnerAlive()) return;
  Goto(position_ + std::max(0.0f, dt));
}

void Tween::Rewind() {
  // A tween that never started has shown nothing, so there is no value to restore.
  if (started_) Goto(0.0f);
  position_ = 0.0f;
  complete_ = false;
  completedLoops_ = 0;
  playing_ = false;
}

void Tween::Restart() {
  Rewind();
  playing_ = true;
}

void Tween::Complete() {
  if (killed_) return;
  if (loops_ < 0) {
    Goto(delay_ + duration_ * static_cast<float>(curPass_ + 1) - 1e-6f);
    return;
  }
  Goto(FullDuration());
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete) Complete();
  // A callback run by Complete may already have killed the tween; this keeps onKill_ from running
  // twice.
  if (killed_) return;
  killed_ = true;
  playing_ = false;
  // Called directly, because Fire refuses once killed_ is set.
  if (onKill_ && IsOwnerAlive()) onKill_();
}

void Tween::KillSilently() {
  killed_ = true;
  playing_ = false;
}

}  // namespace Engine
