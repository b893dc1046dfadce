#pragma once
// Steps frames until a condition holds, bounded by real time rather than by frames: for answers
// that come from another thread or process (the desktop host, a web request, a local server),
// which a loaded machine may hold back for a long while. A bound in frames would read a slow
// machine as a fault.
//
//   ASSERT_TRUE(UI::Testing::WaitInRealTime([&] { return answered; }, [&] { Frames(1); }));

#include <chrono>
#include <functional>
#include <thread>

namespace UI::Testing {

inline bool WaitInRealTime(const std::function<bool()>& done, const std::function<void()>& stepFrame,
                           std::chrono::milliseconds limit = std::chrono::seconds(60)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    stepFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace UI::Testing
