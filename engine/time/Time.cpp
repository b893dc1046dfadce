/*
 * Advances the frame clocks and answers the static Time calls from the TimeState of the current
 * Runtime. BeginFrame computes all readings once per frame; the getters only read them, and the
 * setters change values that the next BeginFrame picks up.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

const TimeState* State() {
  const Runtime* runtime = Runtime::Current();
  return runtime ? &runtime->Clocks() : nullptr;
}

TimeState* MutableState() {
  Runtime* runtime = Runtime::Current();
  return runtime ? &runtime->Clocks() : nullptr;
}

}  // namespace

void TimeState::BeginFrame(double realSeconds) {
  if (!(realSeconds > 0.0)) realSeconds = 0.0;  // also NaN
  // Taken over only here, so a SetTimeScale in mid-frame can't make deltaTime disagree with the
  // scale it was computed from.
  timeScale = pendingTimeScale;
  ++frameCount;
  realtimeSinceStartup += realSeconds;
  // With a limit of 1/3 and a scale of 2, a real second adds 1 to realtimeSinceStartup, about
  // 0.333 to unscaledTime and about 0.667 to timeSinceStart.
  unscaledDeltaTime = static_cast<float>(std::min(realSeconds, static_cast<double>(maximumDeltaTime)));
  deltaTime = unscaledDeltaTime * timeScale;
  unscaledTime += unscaledDeltaTime;
  timeSinceStart += deltaTime;
}

float Time::DeltaTime() { const TimeState* s = State(); return s ? s->deltaTime : 0.0f; }
float Time::UnscaledDeltaTime() { const TimeState* s = State(); return s ? s->unscaledDeltaTime : 0.0f; }
double Time::TimeSinceStart() { const TimeState* s = State(); return s ? s->timeSinceStart : 0.0; }
double Time::UnscaledTime() { const TimeState* s = State(); return s ? s->unscaledTime : 0.0; }
double Time::RealtimeSinceStartup() { const TimeState* s = State(); return s ? s->realtimeSinceStartup : 0.0; }
std::int64_t Time::FrameCount() { const TimeState* s = State(); return s ? s->frameCount : 0; }
// Reads the pending scale, so a caller gets back what it has just set although deltaTime still
// uses the old one.
float Time::TimeScale() { const TimeState* s = State(); return s ? s->pendingTimeScale : 1.0f; }
float Time::MaximumDeltaTime() { const TimeState* s = State(); return s ? s->maximumDeltaTime : 1.0f / 3.0f; }

void Time::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0.0f) {
    Log::Error("Time::SetTimeScale: refused scale ", scale, " (must be finite and >= 0)");
    return;
  }
  // Without a current Runtime the value is dropped silently.
  if (TimeState* s = MutableState()) s->pendingTimeScale = scale;
}

void Time::SetMaximumDeltaTime(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) {
    Log::Error("Time::SetMaximumDeltaTime: refused ", seconds, " s (must be > 0)");
    return;
  }
  if (TimeState* s = MutableState()) s->maximumDeltaTime = seconds;
}

}  // namespace Engine
