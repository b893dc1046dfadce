#pragma once
// The fixed order of a frame and the hook lists other layers plug into.
//
//   1. Input       the SDL event pump fills the input snapshot; then Input hooks
//   2. Update      pending Start calls, then Component::Update, then Update hooks
//   3. Routines    routines whose wait is over resume
//   4. Tweens      Tweens hooks (the tween layer)
//   5. LateUpdate  Component::LateUpdate, then LateUpdate hooks
//   6. Layout      Layout hooks (UI layout pass)
//   7. Draw        the App clears the frame, Draw hooks draw in (order, registration) order;
//                  the App presents after the frame
//   8. EndOfFrame  EndOfFrame hooks, then deferred destroys, then a requested scene load
//
// Hooks of one phase run by ascending `order`, then in the order they were added. A hook added
// while its phase runs first runs the next time that phase comes; a removed hook never runs
// again, even later in the same pass.
//
//   Engine::PhaseHook drawBoard(Engine::FramePhase::Draw, [this] { DrawBoard(); }, 100);
//   // removed when drawBoard is destroyed (e.g. with its owning component)

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

enum class FramePhase : std::uint8_t {
  Input,
  Update,
  Routines,
  Tweens,
  LateUpdate,
  Layout,
  Draw,
  EndOfFrame,
};
inline constexpr int kFramePhaseCount = 8;

using PhaseCallback = std::function<void()>;
using HookId = std::uint64_t;  // 0 = none

class FramePhases {
 public:
  HookId Add(FramePhase phase, PhaseCallback callback, int order = 0);
  bool Remove(HookId id);
  // Runs the hooks of one phase; exceptions are logged and do not stop the others.
  void Run(FramePhase phase);
  std::size_t Count(FramePhase phase) const;

 private:
  struct Hook {
    HookId id = 0;
    int order = 0;
    PhaseCallback callback;
  };
  struct List {
    std::vector<Hook> hooks;
    std::vector<Hook> added;  // added while the phase ran
    bool running = false;
    bool hasHoles = false;
  };
  void Merge(List& list);

  List lists_[kFramePhaseCount];
  HookId nextId_ = 1;
};

class Runtime;

// Adds a hook to the current Runtime and removes it when destroyed. Movable.
class PhaseHook {
 public:
  PhaseHook() = default;
  PhaseHook(FramePhase phase, PhaseCallback callback, int order = 0);
  PhaseHook(Runtime& runtime, FramePhase phase, PhaseCallback callback, int order = 0);
  PhaseHook(PhaseHook&& other) noexcept;
  PhaseHook& operator=(PhaseHook&& other) noexcept;
  PhaseHook(const PhaseHook&) = delete;
  PhaseHook& operator=(const PhaseHook&) = delete;
  ~PhaseHook();

  void Reset();
  bool IsSet() const { return id_ != 0; }

 private:
  std::uint64_t runtimeSerial_ = 0;
  HookId id_ = 0;
};

}  // namespace Engine
