#pragma once
// Tween: the timeline shared by single-value tweens (Tweener) and sequences (Sequence).
//
// Index
//   TweenValue, TweenClock, LoopType   value and setting types
//   Tween                              settings, callbacks, control, the timeline walk
//
// A tween's timeline is [0, FullDuration()]: the delay, then `loops` passes of Duration()
// seconds (endless when loops < 0). Advancing moves a position along it, so time left over
// when one pass ends carries into the next pass (and, inside a sequence, into the next
// tween). Values are applied only when the owner is still alive; a tween whose owner is gone
// is killed by the manager without calling any callback.

#include <array>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace Engine {

// Up to four floats (x, y, z, w) or (r, g, b, a); unused components stay 0.
using TweenValue = std::array<float, 4>;

enum class TweenClock { Scaled, Unscaled };

// Restart: every pass runs start -> end. Yoyo: odd passes run end -> start.
enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // --- Settings (return *this for chaining) ---
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // loops: number of passes (1 by default); -1 plays for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetClock(TweenClock clock);
  Tween& SetUnscaled(bool unscaled) { return SetClock(unscaled ? TweenClock::Unscaled : TweenClock::Scaled); }
  // Killed by the manager on completion (default true); keep it to rewind or replay later.
  Tween& SetAutoKill(bool autoKill);
  // Key used by Tweens::Kill/Rewind/Complete(target); usually the node or component.
  Tween& SetTarget(const void* target);
  // Binds the tween to an owner: while `alive` answers false nothing is applied and the
  // manager drops the tween silently. Also sets the target key.
  Tween& SetLink(std::function<bool()> alive, const void* target);

  Tween& OnStart(Callback cb);         // first time the delay has passed
  Tween& OnUpdate(Callback cb);        // after every applied step
  Tween& OnStepComplete(Callback cb);  // end of every pass
  Tween& OnComplete(Callback cb);      // end of the last pass
  Tween& OnKill(Callback cb);          // killed by code or auto-kill (not when the owner died)

  // --- Control ---
  void Play() { playing_ = true; }
  void Pause() { playing_ = false; }
  // Back to the start (values restored) and paused.
  void Rewind();
  // Back to the start and playing.
  void Restart();
  // Jumps to the end (callbacks fire); endless tweens jump to the end of the current pass.
  void Complete();
  // Stops the tween for good; `complete` first jumps to the end.
  void Kill(bool complete = false);
  // Moves to `position` seconds on the timeline (clamped), firing callbacks when moving forward.
  void Goto(float position);
  // Advances by dt seconds (ignored while paused or dead). Used by the manager and sequences.
  void Advance(float dt);

  // --- State ---
  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return playing_ && !killed_; }
  bool IsComplete() const { return complete_; }
  bool IsNested() const { return nested_; }
  bool IsOwnerAlive() const { return !alive_ || alive_(); }
  float Position() const { return position_; }
  float Delay() const { return delay_; }
  float Duration() const { return duration_; }  // one pass
  float FullDuration() const;                   // infinity when endless
  int Loops() const { return loops_; }
  int CompletedLoops() const { return completedLoops_; }
  TweenClock Clock() const { return clock_; }
  bool AutoKill() const { return autoKill_; }
  const void* Target() const { return target_; }

 protected:
  explicit Tween(float duration) : duration_(duration < 0.0f ? 0.0f : duration) {}

  // First time the delay has passed: capture start values.
  virtual void Startup() {}
  // Shows the pass at `time` seconds into it (0..Duration()), already mirrored for yoyo.
  // `from` is the previous time inside the same pass (for sequences' callbacks); `fire`
  // says whether callbacks may run. `restarted` is true at the start of a repeated pass.
  virtual void ApplyPass(float from, float time, bool fire, bool restarted) = 0;
  // Eased progress of a pass at `time`.
  float Progress(float time) const;

  void SetDuration(float duration) { duration_ = duration; }
  void MarkNested() { nested_ = true; }
  // Ends the tween without callbacks (its owner is gone).
  void KillSilently();
  bool Started() const { return started_; }
  friend class Sequence;
  friend class TweenManager;

 private:
  void Fire(const Callback& cb) const { if (cb && !killed_) cb(); }
  // Pass index and time inside it for a timeline position past the delay.
  void Locate(float position, int& pass, float& time) const;
  float PassTime(int pass, float time) const;  // mirrored for odd yoyo passes

  float duration_ = 0.0f;
  float delay_ = 0.0f;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  TweenClock clock_ = TweenClock::Scaled;
  bool autoKill_ = true;
  const void* target_ = nullptr;
  std::function<bool()> alive_;
  Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

  float position_ = 0.0f;
  int completedLoops_ = 0;
  bool playing_ = true;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool nested_ = false;
  int curPass_ = 0;        // pass shown last
  float curTime_ = 0.0f;   // time inside that pass shown last (mirrored for yoyo)
  int generation_ = 0;     // bumped by every Goto, to notice moves made from callbacks
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace Engine
