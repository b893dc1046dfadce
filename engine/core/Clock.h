#pragma once
// The wall clock of the game. Game logic and tests read the date and time here, never from the
// operating system, so that a test can pin "now" and the time zone.
//
//   std::int64_t now = Engine::Clock::NowMilliseconds();     // since 1970-01-01 00:00 UTC
//   {
//     Engine::Clock::ScopedPin pin(1'700'000'000'000, 8 * 3600);  // a fixed instant, UTC+8
//     Engine::Clock::Advance(1500);                              // moves the pinned clock
//   }                                                            // back to the system clock

#include <cstdint>

namespace Engine::Clock {

// Seconds (whole, floored) and milliseconds since 1970-01-01 00:00:00 UTC.
std::int64_t NowSeconds();
std::int64_t NowMilliseconds();

// Offset of local time from UTC in seconds (UTC+8 -> 28800) at the given UTC instant (seconds),
// following the zone's daylight-saving rules; the pinned offset when the clock is pinned.
int LocalOffsetSecondsAt(std::int64_t utcSeconds);
int LocalOffsetSeconds();  // at now

// The local clock reading now, in milliseconds counted from 1970-01-01 00:00 of that reading
// (NowMilliseconds() + offset); what a calendar on the wall shows.
std::int64_t NowLocalMilliseconds();

// Pins now (UTC milliseconds) and the local offset (seconds) until Unpin().
void Pin(std::int64_t utcMilliseconds, int localOffsetSeconds);
void Unpin();
bool IsPinned();
// Moves a pinned clock forward (or back, when negative); ignored when not pinned.
void Advance(std::int64_t milliseconds);

class ScopedPin {
 public:
  ScopedPin(std::int64_t utcMilliseconds, int localOffsetSeconds) {
    Pin(utcMilliseconds, localOffsetSeconds);
  }
  ~ScopedPin() { Unpin(); }
  ScopedPin(const ScopedPin&) = delete;
  ScopedPin& operator=(const ScopedPin&) = delete;
};

}  // namespace Engine::Clock
