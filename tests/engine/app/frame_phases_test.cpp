/*
 * Steps a Runtime by hand and compares a journal of strings with the expected order of work in a
 * frame. Phase hooks, a component and a routine append to the same journal, so one comparison
 * covers how they interleave. The last test checks that a service is created on demand, shared by
 * later calls and destroyed with its Runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/FramePhases.h"
#include "engine/app/Runtime.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"

namespace {

using Journal = std::vector<std::string>;

struct Phased : Engine::Component {
  Journal* journal = nullptr;
  void Update() override { journal->push_back("Update"); }
  void LateUpdate() override { journal->push_back("LateUpdate"); }
};

}  // namespace

TEST(FramePhases, AFrameRunsInTheDocumentedOrder) {
  Engine::Runtime runtime;
  Journal journal;
  std::vector<Engine::PhaseHook> hooks;
  // Listed out of frame order, so registration order alone cannot produce the expected journal.
  const std::pair<Engine::FramePhase, const char*> phases[] = {
      {Engine::FramePhase::EndOfFrame, "EndOfFrame"}, {Engine::FramePhase::Draw, "Draw"},
      {Engine::FramePhase::Layout, "Layout"},         {Engine::FramePhase::Tweens, "Tweens"},
      {Engine::FramePhase::Input, "Input"},           {Engine::FramePhase::Update, "UpdateHook"}};
  for (const auto& [phase, name] : phases) {
    hooks.emplace_back(phase, [&journal, n = std::string(name)] { journal.push_back(n); });
  }
  auto* object = Engine::GameObject::Create("Phased");
  object->AddComponent<Phased>()->journal = &journal;
  // The closure holds the captures, not the coroutine frame, so this named lambda must outlive
  // each resume of the routine.
  auto routine = [&]() -> Engine::Routine {
    for (;;) {
      co_await Engine::NextFrame();
      journal.push_back("Routine");
    }
  };
  object->StartRoutine(routine());
  runtime.Step(0.1);
  EXPECT_EQ(journal, (Journal{"Input", "Update", "UpdateHook", "Routine", "Tweens", "LateUpdate",
                              "Layout", "Draw", "EndOfFrame"}));
}

TEST(FramePhases, HooksRunByOrderAndChangesDuringAPassAreSafe) {
  Engine::Runtime runtime;
  Engine::FramePhases& phases = runtime.Phases();
  Journal journal;
  // Captured by reference: the real id is assigned only after the hook that removes it is
  // registered.
  Engine::HookId late = 0;
  Engine::HookId added = 0;
  phases.Add(Engine::FramePhase::Draw, [&] { journal.push_back("b"); }, 10);
  phases.Add(Engine::FramePhase::Draw, [&] {
    journal.push_back("a");
    phases.Remove(late);  // removed before its turn: does not run
    if (!added) added = phases.Add(Engine::FramePhase::Draw, [&] { journal.push_back("new"); }, -5);
  }, -1);
  late = phases.Add(Engine::FramePhase::Draw, [&] { journal.push_back("late"); }, 20);
  phases.Add(Engine::FramePhase::Draw, [&] { journal.push_back("b2"); }, 10);
  runtime.Step(0.1);
  // The hook at -1 removes the one at 20 and adds one at -5, which waits for the next step. Equal
  // orders of 10 keep their registration order.
  EXPECT_EQ(journal, (Journal{"a", "b", "b2"}));
  journal.clear();
  runtime.Step(0.1);
  // This step removes the same id a second time, which must change nothing.
  EXPECT_EQ(journal, (Journal{"new", "a", "b", "b2"}));
  EXPECT_EQ(phases.Count(Engine::FramePhase::Draw), 4u);
}

namespace {
struct Counter {
  explicit Counter(Engine::Runtime& r) : runtime(&r) { ++alive; }
  ~Counter() { --alive; }
  Engine::Runtime* runtime;
  static inline int alive = 0;
};
}  // namespace

TEST(FramePhases, ServicesAreMadeOnceAndDestroyedWithTheRuntime) {
  {
    Engine::Runtime runtime;
    // FindService only looks; it must not create the service.
    EXPECT_EQ(runtime.FindService<Counter>(), nullptr);
    Counter& a = runtime.Service<Counter>();
    EXPECT_EQ(&a, &runtime.Service<Counter>());
    EXPECT_EQ(a.runtime, &runtime);
    EXPECT_EQ(Counter::alive, 1);
  }
  EXPECT_EQ(Counter::alive, 0);
}
