#pragma once
// Timed routines: C++20 coroutines run by the frame loop, owned by a component or an object.
//
//   Engine::Routine Blink(Engine::GameObject* lamp) {
//     for (int i = 0; i < 3; ++i) {
//       lamp->SetActive(false);
//       co_await Engine::WaitForSeconds(0.25f);          // scaled clock (stops at TimeScale 0)
//       lamp->SetActive(true);
//       co_await Engine::WaitForSecondsRealtime(0.25f);  // unscaled clock
//     }
//     co_await Engine::WaitUntil([&] { return ready; });
//     co_await Engine::NextFrame();
//     co_await Engine::WaitFrames(3);
//     co_await FadeOut();                                // another Routine, run to its end
//   }
//   Engine::RoutineId id = component->StartRoutine(Blink(lamp));
//   component->StopRoutine(id);
//
// Rules:
// - StartRoutine runs the routine at once up to its first co_await; later it resumes in the
//   "routines" phase of the frame (after Update, before tweens and LateUpdate).
// - A wait always lasts at least until the next frame, even WaitForSeconds(0) or WaitFrames(0).
// - WaitForSeconds(s) resumes in the first frame whose TimeSinceStart reaches start + s;
//   WaitForSecondsRealtime the same on UnscaledTime. WaitUntil(f) tests f once per frame.
// - A routine owned by a component stops (its frame is destroyed, locals are destructed) when
//   the component is disabled or destroyed, or its object leaves the active hierarchy; one owned
//   by an object stops when the object becomes inactive in the hierarchy or is destroyed.
//   Stopping a routine from inside itself is fine: it is torn down when it next suspends.
// - An exception thrown inside a routine ends that routine and is logged with the owner's
//   name; it never reaches the frame loop. Awaited child routines pass their exception to the
//   awaiting parent, which can catch it.
// - co_await is only valid for the awaitables below and for Routine.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

using RoutineId = std::uint64_t;  // 0 = none

class Routine {
 public:
  struct promise_type;
  using HandleType = std::coroutine_handle<promise_type>;

  // What the innermost suspended routine waits for; kept in the outermost routine's promise.
  struct Wait {
    enum class Kind : std::uint8_t { None, Frames, ScaledTime, RealTime, Until, While };
    Kind kind = Kind::None;
    std::int64_t frame = 0;  // earliest frame to resume in
    double time = 0.0;       // clock reading to reach (ScaledTime / RealTime)
    std::function<bool()> condition;
  };

  struct promise_type {
    promise_type* root = this;         // the outermost routine of the chain
    promise_type* parent = nullptr;    // the routine awaiting this one
    HandleType innermost{};            // root only: the routine to resume
    Wait wait;                         // root only
    std::exception_ptr error;

    Routine get_return_object() { return Routine(HandleType::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(HandleType self) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool IsValid() const { return static_cast<bool>(handle_); }
  // Gives up ownership of the coroutine frame (the scheduler takes it).
  HandleType Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a child to its end; its exception is rethrown here.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(HandleType parent) noexcept;
  void await_resume();

 private:
  explicit Routine(HandleType handle) : handle_(handle) {}
  HandleType handle_{};
};

namespace RoutineDetail {
// Stores the wait in the routine's chain; the scheduler tests it each frame.
void SetWait(Routine::HandleType self, Routine::Wait wait);
// Frame count and clock readings of the current Runtime (0 without one).
std::int64_t CurrentFrame();
double CurrentScaledTime();
double CurrentRealTime();

struct WaitAwaiter {
  Routine::Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType self) { SetWait(self, std::move(wait)); }
  void await_resume() const noexcept {}
};
}  // namespace RoutineDetail

// Resumes in the next frame.
RoutineDetail::WaitAwaiter NextFrame();
// Resumes `frames` frames later (at least 1).
RoutineDetail::WaitAwaiter WaitFrames(int frames);
// Resumes once `seconds` of scaled time have passed (never while TimeScale is 0).
RoutineDetail::WaitAwaiter WaitForSeconds(float seconds);
// Resumes once `seconds` of unscaled time have passed.
RoutineDetail::WaitAwaiter WaitForSecondsRealtime(float seconds);
// Resumes in the first later frame in which `condition()` is true (tested once per frame).
RoutineDetail::WaitAwaiter WaitUntil(std::function<bool()> condition);
// Resumes in the first later frame in which `condition()` is false.
RoutineDetail::WaitAwaiter WaitWhile(std::function<bool()> condition);

}  // namespace Engine
