/*
 * Keeps started routines as entries and drives each from one wait to the next. Start and ResumeDue
 * both go through Resume, which runs the innermost coroutine, then either copies the new wait into
 * the entry or ends it through Finish. Finish destroys the frame but leaves the entry in the
 * deque; Compact removes dead entries once no resume is in progress. A routine stopped while it
 * runs is just marked, and Resume tears it down after it suspends.
 */
#include "engine/routine/RoutineScheduler.h"

#include <exception>

#include "engine/core/Guarded.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// Clock sums are doubles of float steps; a target reached up to this much early still counts,
// so that 10 frames of 0.1 s always complete a 1 s wait.
constexpr double kTimeTolerance = 1e-6;

std::string OwnerName(ObjectId owner) {
  if (owner.IsNone()) return "(no owner)";
  if (const Object* o = Object::Resolve(owner)) return o->DebugName();
  return "(destroyed owner)";
}

void LogFailure(ObjectId owner, const std::exception_ptr& error) {
  Guarded([&] { std::rethrow_exception(error); },
          [&] { return "routine of '" + OwnerName(owner) + "'"; });
}

}  // namespace

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineId RoutineScheduler::Start(Routine routine, ObjectId owner, const TimeState& time) {
  (void)time;
  Routine::HandleType root = routine.Release();
  if (!root) return 0;
  // A new promise has an empty innermost handle, so the root must name itself before the first
  // resume.
  root.promise().innermost = root;
  const RoutineId id = nextId_++;
  entries_.push_back(Entry{id, root, owner, false, false});
  // Finish lowers this count again; StopAllOwnedBy reads it to skip the scan for owners without
  // routines.
  if (Object* o = Object::Resolve(owner)) ++o->routineCount_;
  // Runs to the first wait now.
  return Resume(entries_.back()) ? id : 0;
}

bool RoutineScheduler::Resume(Entry& entry) {
  Routine::HandleType root = entry.root;
  entry.running = true;
  root.promise().wait = {};
  ++resumeDepth_;
  root.promise().innermost.resume();
  --resumeDepth_;
  entry.running = false;
  if (root.done()) {
    // A child's exception is rethrown in its parent, so the root's error is what no routine in the
    // chain caught.
    if (root.promise().error) LogFailure(entry.owner, root.promise().error);
    Finish(entry);
    return false;
  }
  if (entry.stopped) {
    Finish(entry);
    return false;
  }
  const Routine::Wait& wait = root.promise().wait;
  entry.kind = wait.kind;
  entry.frame = wait.frame;
  entry.time = wait.time;
  return true;
}

void RoutineScheduler::Finish(Entry& entry) {
  if (entry.root) {
    entry.root.destroy();
    // An empty root marks the entry as ended: a later Finish neither destroys the frame nor lowers
    // the count again.
    entry.root = {};
    if (Object* o = Object::Resolve(entry.owner); o && o->routineCount_ > 0) --o->routineCount_;
  }
  entry.stopped = true;
  needsCompact_ = true;
}

bool RoutineScheduler::Stop(RoutineId id) {
  for (Entry& e : entries_) {
    if (e.id != id || !e.root) continue;
    if (e.running) {
      e.stopped = true;  // torn down when it suspends
    } else {
      Finish(e);
    }
    return true;
  }
  return false;
}

void RoutineScheduler::StopAllOwnedBy(ObjectId owner) {
  if (owner.IsNone()) return;
  if (const Object* o = Object::Resolve(owner); o && o->routineCount_ == 0) return;
  for (Entry& e : entries_) {
    if (e.owner != owner || !e.root || e.stopped) continue;
    if (e.running) {
      e.stopped = true;
    } else {
      Finish(e);
    }
  }
}

void RoutineScheduler::StopAll() {
  for (Entry& e : entries_) {
    if (!e.root) continue;
    if (e.running) {
      e.stopped = true;
    } else {
      Finish(e);
    }
  }
  // During a resume the entries must stay in place, since Resume still holds a reference to one;
  // ResumeDue compacts later.
  if (resumeDepth_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  for (const Entry& e : entries_) {
    if (e.id == id) return e.root && !e.stopped;
  }
  return false;
}

std::size_t RoutineScheduler::Count() const {
  std::size_t n = 0;
  for (const Entry& e : entries_) n += (e.root && !e.stopped) ? 1 : 0;
  return n;
}

bool RoutineScheduler::IsDue(const Entry& entry, const TimeState& time) const {
  // Tested before the condition, so Until and While do not call it in the frame that set the wait.
  if (time.frameCount < entry.frame) return false;
  using Kind = Routine::Wait::Kind;
  switch (entry.kind) {
    case Kind::None:
    case Kind::Frames: return true;
    case Kind::ScaledTime: return time.timeSinceStart + kTimeTolerance >= entry.time;
    case Kind::RealTime: return time.unscaledTime + kTimeTolerance >= entry.time;
    case Kind::Until:
    case Kind::While: {
      // The condition is the one part of the wait not copied into the entry. An empty one counts
      // as false: Until then never ends, and While ends as soon as its frame comes.
      const Routine::Wait& w = entry.root.promise().wait;
      const bool value = w.condition && w.condition();
      return entry.kind == Kind::Until ? value : !value;
    }
  }
  return true;
}

void RoutineScheduler::ResumeDue(const TimeState& time) {
  // Routines started during this pass wait for a later frame anyway; only those present at the
  // start are visited.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    if (!entries_[i].root || entries_[i].stopped) continue;
    bool due = false;
    const ObjectId owner = entries_[i].owner;
    if (!Guarded([&] { due = IsDue(entries_[i], time); },
                 [&] { return "wait condition of the routine of '" + OwnerName(owner) + "'"; })) {
      // A condition that failed ends its routine; otherwise it would be tested again in the next
      // pass.
      Finish(entries_[i]);
      continue;
    }
    if (due) Resume(entries_[i]);
  }
  if (needsCompact_ && resumeDepth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
  std::size_t out = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].root && !entries_[i].stopped) {
      // Live entries slide down in order: if the second of three is dead, the third moves to index
      // 1 and the resize cuts the tail.
      if (out != i) entries_[out] = std::move(entries_[i]);
      ++out;
    }
  }
  entries_.resize(out);
  needsCompact_ = false;
}

}  // namespace Engine
