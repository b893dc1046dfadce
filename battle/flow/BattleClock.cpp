/*
 * Counts waits down by frame time and runs the ones that reach zero. Entries sit in start order
 * with ids rising from 1, and Advance works in two passes, first the countdown, then the actions,
 * so an action can change the list without upsetting the count.
 */
#include "battle/flow/BattleClock.h"

#include <algorithm>

namespace Game {

WaitId BattleClock::Start(const void* owner, float seconds, bool realtime, std::function<void()> action) {
  const WaitId id = next_++;
  waits_.push_back({id, owner, seconds, realtime, std::move(action)});
  return id;
}

WaitId BattleClock::Wait(const void* owner, float seconds, std::function<void()> action) {
  return Start(owner, seconds, false, std::move(action));
}

WaitId BattleClock::WaitRealtime(const void* owner, float seconds, std::function<void()> action) {
  return Start(owner, seconds, true, std::move(action));
}

void BattleClock::StopWait(WaitId& id) {
  if (id == 0) return;
  std::erase_if(waits_, [&](const Entry& e) { return e.id == id; });
  id = 0;
}

void BattleClock::StopAll(const void* owner) {
  std::erase_if(waits_, [&](const Entry& e) { return e.owner == owner; });
}

bool BattleClock::IsPending(WaitId id) const {
  return id != 0 && std::any_of(waits_.begin(), waits_.end(), [&](const Entry& e) { return e.id == id; });
}

void BattleClock::Advance(float scaledSeconds, float unscaledSeconds) {
  const WaitId last = next_;  // waits started by the actions below count from the next frame
  // Ids are kept, not iterators: an action may add or erase entries, which would invalidate
  // iterators.
  std::vector<WaitId> due;
  for (Entry& e : waits_) {
    if (e.id >= last) continue;
    e.left -= e.realtime ? unscaledSeconds : scaledSeconds;
    // A wait of 0 s or less also runs from here, not from the call that started it.
    if (e.left <= 0) due.push_back(e.id);
  }
  for (WaitId id : due) {
    auto it = std::find_if(waits_.begin(), waits_.end(), [&](const Entry& e) { return e.id == id; });
    if (it == waits_.end()) continue;  // stopped by an earlier action
    // Moved out and erased before the call, so the action sees its own wait as over and may start
    // a new one.
    std::function<void()> action = std::move(it->action);
    waits_.erase(it);
    if (action) action();
  }
}

}  // namespace Game
