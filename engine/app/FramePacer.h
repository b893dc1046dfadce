#pragma once
// Caps a windowed frame loop at a frame rate, so that a window without vsync (or with the
// software renderer) does not spin a core. Headless runs are not paced.
//
//   Engine::SteadyPacerClock clock;
//   Engine::FramePacer pacer(Engine::FramePacer::WindowRate(displayHz, vsync), clock);
//   for (;;) { RunFrame(); pacer.WaitForNextFrame(); }
//
// Frames start one period apart on a fixed schedule, so a sleep that wakes a little late does
// not slow the average rate. A frame that ends more than a quarter period past its successor's
// start time starts the schedule again from now: no burst of short frames to catch up.

namespace Engine {

// Seconds on a monotonic clock, and a sleep until a time on it. Tests pin it.
class PacerClock {
 public:
  virtual ~PacerClock() = default;
  virtual double Now() = 0;
  virtual void SleepUntil(double seconds) = 0;
};

class SteadyPacerClock final : public PacerClock {
 public:
  double Now() override;
  void SleepUntil(double seconds) override;
};

class FramePacer {
 public:
  static constexpr int kDefaultRate = 60;  // frames a second when the display does not say

  // The cap for a window: the display's refresh rate (kDefaultRate when it is unknown, <= 0).
  // With vsync the display paces the frames and the cap is only a safety net against a present
  // that does not wait; it sits a little above the refresh rate so that it never holds back a
  // frame the display would have shown.
  static double WindowRate(int displayHz, bool vsync);

  // The first frame starts now.
  FramePacer(double framesPerSecond, PacerClock& clock);

  // Sleeps until the next frame is due. Call once a frame, after presenting.
  void WaitForNextFrame();
  void SetRate(double framesPerSecond);
  double Period() const { return period_; }

 private:
  PacerClock& clock_;
  double period_;
  double frameStart_;  // when the frame now running was due to start (seconds on clock_)
};

}  // namespace Engine
