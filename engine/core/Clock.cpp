/*
 * Reads the time from one static PinState while it is pinned and from the system clock otherwise.
 * The seconds and local readings go through NowMilliseconds, so a pin reaches them too. No lock
 * guards the state: pin and read on one thread.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace Engine::Clock {
namespace {

struct PinState {
  bool pinned = false;
  std::int64_t utcMilliseconds = 0;
  int offsetSeconds = 0;
};

PinState& State() {
  static PinState state;
  return state;
}

// C++ division truncates toward zero, so an inexact negative quotient is lowered by one: -1500 by
// 1000 gives -2, not -1.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  std::int64_t q = value / divisor;
  if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) --q;
  return q;
}

}  // namespace

std::int64_t NowMilliseconds() {
  const PinState& s = State();
  if (s.pinned) return s.utcMilliseconds;
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t NowSeconds() { return FloorDiv(NowMilliseconds(), 1000); }

int LocalOffsetSecondsAt(std::int64_t utcSeconds) {
  const PinState& s = State();
  if (s.pinned) return s.offsetSeconds;
  const std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

int LocalOffsetSeconds() { return LocalOffsetSecondsAt(NowSeconds()); }

std::int64_t NowLocalMilliseconds() {
  // One reading serves both the offset lookup and the sum, so they cannot straddle a
  // daylight-saving change.
  const std::int64_t now = NowMilliseconds();
  return now + static_cast<std::int64_t>(LocalOffsetSecondsAt(FloorDiv(now, 1000))) * 1000;
}

void Pin(std::int64_t utcMilliseconds, int localOffsetSeconds) {
  State() = {true, utcMilliseconds, localOffsetSeconds};
}

// Resets everything, so pins do not nest.
void Unpin() { State() = {}; }

bool IsPinned() { return State().pinned; }

void Advance(std::int64_t milliseconds) {
  PinState& s = State();
  if (s.pinned) s.utcMilliseconds += milliseconds;
}

}  // namespace Engine::Clock
