#pragma once
// Runs the routines of one Runtime. Game code goes through Component::StartRoutine,
// GameObject::StartRoutine or Runtime::StartRoutine (no owner) instead of using this directly.

#include <cstddef>
#include <deque>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace Engine {

struct TimeState;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs `routine` up to its first wait; returns 0 when it finished (or failed) right away.
  // `owner` may be none: the routine then lives until it ends or is stopped.
  RoutineId Start(Routine routine, ObjectId owner, const TimeState& time);
  bool Stop(RoutineId id);
  void StopAllOwnedBy(ObjectId owner);
  void StopAll();
  bool IsRunning(RoutineId id) const;
  std::size_t Count() const;

  // The routines phase: resumes every routine whose wait is over.
  void ResumeDue(const TimeState& time);

 private:
  struct Entry {
    RoutineId id = 0;
    Routine::HandleType root{};
    ObjectId owner;
    bool stopped = false;
    bool running = false;
    // A copy of the wait, so that the per-frame test does not touch the coroutine frame.
    Routine::Wait::Kind kind = Routine::Wait::Kind::None;
    std::int64_t frame = 0;
    double time = 0.0;
  };

  // Resumes one entry; returns false once it has ended.
  bool Resume(Entry& entry);
  bool IsDue(const Entry& entry, const TimeState& time) const;
  void Finish(Entry& entry);
  void Compact();

  // A deque: references stay valid while a resumed routine starts others (compaction only
  // happens outside resumes).
  std::deque<Entry> entries_;
  RoutineId nextId_ = 1;
  int resumeDepth_ = 0;
  bool needsCompact_ = false;
};

}  // namespace Engine
