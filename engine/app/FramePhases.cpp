/*
 * Keeps one list of hooks per phase, sorted by order and then id, and runs them through Guarded.
 * While a list is running its vector is neither grown nor shrunk: Add parks new hooks in `added`,
 * Remove only zeroes the id, and Merge applies both once the pass is over. PhaseHook owns one
 * registration and removes it when reset or destroyed.
 */
#include "engine/app/FramePhases.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/app/Runtime.h"
#include "engine/core/Guarded.h"

namespace Engine {
namespace {

const char* PhaseName(FramePhase phase) {
  switch (phase) {
    case FramePhase::Input: return "Input";
    case FramePhase::Update: return "Update";
    case FramePhase::Routines: return "Routines";
    case FramePhase::Tweens: return "Tweens";
    case FramePhase::LateUpdate: return "LateUpdate";
    case FramePhase::Layout: return "Layout";
    case FramePhase::Draw: return "Draw";
    case FramePhase::EndOfFrame: return "EndOfFrame";
  }
  return "?";
}

}  // namespace

HookId FramePhases::Add(FramePhase phase, PhaseCallback callback, int order) {
  if (!callback) return 0;
  List& list = lists_[static_cast<int>(phase)];
  const HookId id = nextId_++;
  Hook hook{id, order, std::move(callback)};
  // Inserting now could reallocate the vector and move the callback being run. A hook added during
  // a pass therefore first runs in the next one.
  if (list.running) {
    list.added.push_back(std::move(hook));
  } else {
    // Keep (order, id) ascending: insert after every hook of lower or equal order.
    auto at = std::upper_bound(list.hooks.begin(), list.hooks.end(), order,
                               [](int o, const Hook& h) { return o < h.order; });
    // With orders -1, 0, 5, a new 0 goes in before the 5; ids only rise, so equal orders run as
    // added.
    list.hooks.insert(at, std::move(hook));
  }
  return id;
}

bool FramePhases::Remove(HookId id) {
  if (id == 0) return false;
  for (List& list : lists_) {
    for (Hook& h : list.hooks) {
      if (h.id != id) continue;
      if (list.running) {
        // Erasing here could destroy a callback that is removing itself.
        h.id = 0;  // skipped for the rest of this pass, dropped (with its callback) afterwards
        list.hasHoles = true;
      } else {
        list.hooks.erase(list.hooks.begin() + (&h - list.hooks.data()));
      }
      return true;
    }
    for (auto it = list.added.begin(); it != list.added.end(); ++it) {
      if (it->id == id) {
        list.added.erase(it);
        return true;
      }
    }
  }
  return false;
}

void FramePhases::Merge(List& list) {
  if (list.hasHoles) {
    std::erase_if(list.hooks, [](const Hook& h) { return h.id == 0; });
    list.hasHoles = false;
  }
  for (Hook& hook : list.added) {
    auto at = std::upper_bound(list.hooks.begin(), list.hooks.end(), hook.order,
                               [](int o, const Hook& h) { return o < h.order; });
    // `added` is in id order, so ties keep that order.
    list.hooks.insert(at, std::move(hook));
  }
  list.added.clear();
}

void FramePhases::Run(FramePhase phase) {
  List& list = lists_[static_cast<int>(phase)];
  // Only the same phase is refused; a hook may run another one.
  if (list.running) return;  // a hook stepping its own phase again
  Merge(list);
  list.running = true;
  // Hooks added during the pass go to `added`, so the vector never grows here.
  for (std::size_t i = 0; i < list.hooks.size(); ++i) {
    Hook& hook = list.hooks[i];
    if (hook.id == 0) continue;
    Guarded(hook.callback, [&] {
      return "frame hook " + std::to_string(hook.id) + " of phase " + PhaseName(phase);
    });
  }
  list.running = false;
  if (list.hasHoles || !list.added.empty()) Merge(list);
}

// Counts waiting hooks, but not those removed during the pass.
std::size_t FramePhases::Count(FramePhase phase) const {
  const List& list = lists_[static_cast<int>(phase)];
  std::size_t n = list.added.size();
  for (const Hook& h : list.hooks) n += h.id != 0 ? 1 : 0;
  return n;
}

PhaseHook::PhaseHook(FramePhase phase, PhaseCallback callback, int order)
    : PhaseHook(Runtime::Get(), phase, std::move(callback), order) {}

PhaseHook::PhaseHook(Runtime& runtime, FramePhase phase, PhaseCallback callback, int order)
    : runtimeSerial_(runtime.Serial()), id_(runtime.Phases().Add(phase, std::move(callback), order)) {}

// Zeroing the source keeps its destructor from removing the hook that moved here.
PhaseHook::PhaseHook(PhaseHook&& other) noexcept
    : runtimeSerial_(std::exchange(other.runtimeSerial_, 0)), id_(std::exchange(other.id_, 0)) {}

PhaseHook& PhaseHook::operator=(PhaseHook&& other) noexcept {
  if (this != &other) {
    // Drops the hook held so far, which would otherwise stay registered with no owner.
    Reset();
    runtimeSerial_ = std::exchange(other.runtimeSerial_, 0);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

PhaseHook::~PhaseHook() { Reset(); }

void PhaseHook::Reset() {
  if (id_ != 0) {
    // Looked up by serial, not through a stored pointer, so a PhaseHook may outlive its Runtime.
    if (Runtime* runtime = Runtime::FindBySerial(runtimeSerial_)) runtime->Phases().Remove(id_);
  }
  id_ = 0;
  runtimeSerial_ = 0;
}

}  // namespace Engine
