#include "engine/app/FramePacer.h"

#include <chrono>
#include <thread>

namespace Engine {
namespace {

constexpr double kVsyncHeadroom = 1.05;  // the safety-net cap with vsync, relative to the display
constexpr double kLateTolerance = 0.25;  // of a period: later than this restarts the schedule

}  // namespace

double SteadyPacerClock::Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SteadyPacerClock::SleepUntil(double seconds) {
  const auto due = std::chrono::steady_clock::time_point(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds)));
  std::this_thread::sleep_until(due);
}

double FramePacer::WindowRate(int displayHz, bool vsync) {
  const double rate = displayHz > 0 ? displayHz : kDefaultRate;
  return vsync ? rate * kVsyncHeadroom : rate;
}

FramePacer::FramePacer(double framesPerSecond, PacerClock& clock)
    : clock_(clock), period_(1.0 / framesPerSecond), frameStart_(clock.Now()) {}

void FramePacer::SetRate(double framesPerSecond) { period_ = 1.0 / framesPerSecond; }

void FramePacer::WaitForNextFrame() {
  const double due = frameStart_ + period_;
  const double now = clock_.Now();
  if (now < due) {
    clock_.SleepUntil(due);
    frameStart_ = due;
  } else if (now - due <= period_ * kLateTolerance) {
    frameStart_ = due;  // a little late: the schedule holds
  } else {
    frameStart_ = now;  // far behind: start again from here
  }
}

}  // namespace Engine
