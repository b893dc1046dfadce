#pragma once
// The battle's timed waits. Every wait has an owner (any object address) and is cancelled by
// StopWait, by StopAll of its owner, or with the clock; a wait whose action runs is over.
// Waits on the scaled clock stop while the battle is paused; realtime waits do not.
//
//   WaitId id = clock.Wait(this, 0.5f, [this] { Open(); });   // 0.5 s of battle time
//   clock.StopWait(id);                                       // id becomes 0
//   clock.Advance(scaledDt, unscaledDt);                      // once a frame

#include <cstdint>
#include <functional>
#include <vector>

namespace Game {

using WaitId = std::uint64_t;  // 0: none

class BattleClock {
 public:
  WaitId Wait(const void* owner, float seconds, std::function<void()> action);
  WaitId WaitRealtime(const void* owner, float seconds, std::function<void()> action);
  // Cancels a pending wait and clears the id; nothing for 0 or a wait that is over.
  void StopWait(WaitId& id);
  void StopAll(const void* owner);
  bool IsPending(WaitId id) const;
  std::size_t Pending() const { return waits_.size(); }

  // Runs the actions that come due, in the order they were started; an action may start or
  // stop other waits (a wait started now first counts down at the next Advance).
  void Advance(float scaledSeconds, float unscaledSeconds);

 private:
  struct Entry {
    WaitId id;
    const void* owner;
    float left;
    bool realtime;
    std::function<void()> action;
  };
  WaitId Start(const void* owner, float seconds, bool realtime, std::function<void()> action);

  std::vector<Entry> waits_;
  WaitId next_ = 1;
};

}  // namespace Game
