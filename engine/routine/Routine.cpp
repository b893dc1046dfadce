/*
 * Links coroutines into chains and builds the waits they suspend on. Awaiting a wait ends in
 * SetWait, which files it in the outermost routine's promise; awaiting another Routine starts it
 * as a child that shares the same root. The root's innermost handle names the routine to resume
 * next, so a caller driving the chain needs to hold just the root.
 */
#include "engine/routine/Routine.h"

#include <algorithm>

#include "engine/app/Runtime.h"

namespace Engine {

// Reached when a routine's body has ended. The finished frame stays suspended and intact, so the
// parent's await_resume can still read its error.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(HandleType self) noexcept {
  promise_type& p = self.promise();
  if (p.parent) {
    // Hand control back to the awaiting routine; the root now waits on its behalf.
    p.root->innermost = HandleType::from_promise(*p.parent);
    return HandleType::from_promise(*p.parent);
  }
  // A root has no routine to go back to, so control returns to whoever called resume().
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(HandleType parent) noexcept {
  promise_type& child = handle_.promise();
  promise_type& p = parent.promise();
  // With A awaiting B awaiting C, C gets A as its root too. The links must be set before the child
  // runs, as its first wait is stored through root.
  child.parent = &p;
  child.root = p.root;
  p.root->innermost = handle_;
  return handle_;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

namespace RoutineDetail {

void SetWait(Routine::HandleType self, Routine::Wait wait) {
  Routine::promise_type& root = *self.promise().root;
  root.innermost = self;
  root.wait = std::move(wait);
}

std::int64_t CurrentFrame() {
  const Runtime* r = Runtime::Current();
  return r ? r->Clocks().frameCount : 0;
}

double CurrentScaledTime() {
  const Runtime* r = Runtime::Current();
  return r ? r->Clocks().timeSinceStart : 0.0;
}

double CurrentRealTime() {
  const Runtime* r = Runtime::Current();
  return r ? r->Clocks().unscaledTime : 0.0;
}

}  // namespace RoutineDetail

using RoutineDetail::WaitAwaiter;
using Kind = Routine::Wait::Kind;

namespace {

// A wait that ends no earlier than the next frame.
WaitAwaiter MakeWait(Kind kind, double time = 0.0, std::function<bool()> condition = {}) {
  Routine::Wait w;
  w.kind = kind;
  w.frame = RoutineDetail::CurrentFrame() + 1;
  w.time = time;
  w.condition = std::move(condition);
  return {std::move(w)};
}

}  // namespace

WaitAwaiter NextFrame() { return WaitFrames(1); }

WaitAwaiter WaitFrames(int frames) {
  WaitAwaiter a = MakeWait(Kind::Frames);
  // In frame 10, WaitFrames(3) gives 13 and WaitFrames(0) gives 11.
  a.wait.frame = RoutineDetail::CurrentFrame() + std::max(frames, 1);
  return a;
}

// The target time is fixed here, when the wait is made, not when it is awaited; negative seconds
// count as 0.
WaitAwaiter WaitForSeconds(float seconds) {
  return MakeWait(Kind::ScaledTime, RoutineDetail::CurrentScaledTime() + std::max(seconds, 0.0f));
}

WaitAwaiter WaitForSecondsRealtime(float seconds) {
  return MakeWait(Kind::RealTime, RoutineDetail::CurrentRealTime() + std::max(seconds, 0.0f));
}

WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return MakeWait(Kind::Until, 0.0, std::move(condition));
}

WaitAwaiter WaitWhile(std::function<bool()> condition) {
  return MakeWait(Kind::While, 0.0, std::move(condition));
}

}  // namespace Engine
