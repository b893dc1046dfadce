#pragma once
// The clocks of the frame loop, read by game code as Engine::Time::DeltaTime() and so on.
//
// Each frame the loop is given the real seconds since the previous frame (the App measures
// them; tests pass them by hand to Runtime::Step). From that:
//   UnscaledDeltaTime = min(real dt, MaximumDeltaTime)         (a debugger stop is one long frame)
//   DeltaTime         = UnscaledDeltaTime * TimeScale           (0 while paused)
//   TimeSinceStart    = sum of DeltaTime                        (scaled time)
//   UnscaledTime      = sum of UnscaledDeltaTime
//   RealtimeSinceStartup = sum of the real dts, unclamped
//   FrameCount        = frames begun so far (1 during the first frame)
// All values are constant during a frame. SetTimeScale takes effect from the next frame.
// Without a current Runtime every reading is 0.

#include <cstdint>

namespace Engine {

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static double TimeSinceStart();
  static double UnscaledTime();
  static double RealtimeSinceStartup();
  static std::int64_t FrameCount();

  static float TimeScale();
  // Negative or non-finite scales are refused (logged); 0 pauses everything scaled.
  static void SetTimeScale(float scale);

  // Seconds; default 1/3. Values <= 0 are refused.
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
};

// The state behind Time, one per Runtime.
struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  double timeSinceStart = 0.0;
  double unscaledTime = 0.0;
  double realtimeSinceStartup = 0.0;
  std::int64_t frameCount = 0;
  float timeScale = 1.0f;
  float pendingTimeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;

  // Starts a frame of `realSeconds` (negative values count as 0).
  void BeginFrame(double realSeconds);
};

}  // namespace Engine
