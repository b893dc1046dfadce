/*
 * Runs a runtime frame by frame and compares the hook calls that recorder components append to a
 * journal with the exact sequence expected. A test builds objects, changes them between steps, and
 * reads the journal before and after a step, which separates hooks that run at once from those
 * that wait for a frame. Since whole journals are compared, an extra, missing or reordered call
 * fails as well. The fixture gives each test its own runtime and an empty journal.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "tests/engine/support/Recorder.h"
#include "tests/engine/support/ErrorLines.h"

using EngineTest::Journal;
using EngineTest::Recorder;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct LifeCycle : ::testing::Test {
  Journal journal;  // before the runtime: recorders write to it until shutdown
  Engine::Runtime runtime;
};

}  // namespace

TEST_F(LifeCycle, HooksRunInOrderFromAddToDestroy) {
  auto* object = Engine::GameObject::Create("A");
  object->AddComponent<Recorder>(journal, "a");
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));  // at once, object is active

  runtime.Step(kFrame);
  runtime.Step(kFrame);
  Engine::GameObject::Destroy(object);
  EXPECT_EQ(journal.back(), "a.LateUpdate");  // deferred: nothing happens yet
  runtime.Step(kFrame);
  // The first step adds Start, Update and LateUpdate, the second only Update and LateUpdate. The
  // third holds just the teardown: an object marked for destruction gets no further Update.
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                              "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifeCycle, InactiveObjectWakesOnlyWhenActivated) {
  auto* parent = Engine::GameObject::Create("Parent");
  // Has to come before the component is added: under an active parent, Awake and OnEnable would
  // run inside AddComponent. The child's own flag stays true, so only the hierarchy holds it back.
  parent->SetActive(false);
  auto* child = Engine::GameObject::Create("Child", parent);
  child->AddComponent<Recorder>(journal, "c");
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  runtime.Step(kFrame);
  EXPECT_TRUE(journal.empty());

  parent->SetActive(true);
  EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));
  runtime.Step(kFrame);
  parent->SetActive(false);
  parent->SetActive(true);
  runtime.Step(kFrame);
  // Switching the parent off and on between two frames costs one OnDisable and one OnEnable. Awake
  // and Start are not repeated, as each runs once in a component's life.
  EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate",
                              "c.OnDisable", "c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifeCycle, DisabledComponentSkipsUpdatesAndStartWaitsForEnable) {
  auto* object = Engine::GameObject::Create("A");
  auto* recorder = object->AddComponent<Recorder>(journal, "a");
  recorder->SetEnabled(false);
  runtime.Step(kFrame);
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  journal.clear();
  // Start was still owed, because the component was disabled before its first frame. Enabling runs
  // OnEnable again, and the next step delivers Start ahead of the first Update.
  recorder->SetEnabled(true);
  runtime.Step(kFrame);
  EXPECT_EQ(journal, (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifeCycle, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Engine::Component {
    Journal* journal = nullptr;
    bool spawned = false;
    void Update() override {
      // Update runs in both frames; without this flag the second would create another B and add a
      // second Awake and OnEnable to the journal.
      if (spawned) return;
      spawned = true;
      Engine::GameObject::Create("B")->AddComponent<Recorder>(*journal, "b");
    }
  };
  auto* spawner = Engine::GameObject::Create("A")->AddComponent<Spawner>();
  // AddComponent passes nothing to the spawner, so the pointer is set afterwards. It must be in
  // place before the first step, where Update dereferences it.
  spawner->journal = &journal;
  runtime.Step(kFrame);
  EXPECT_EQ(journal, (Journal{"b.Awake", "b.OnEnable"}));  // no LateUpdate before Start
  runtime.Step(kFrame);
  EXPECT_EQ(journal, (Journal{"b.Awake", "b.OnEnable", "b.Start", "b.Update", "b.LateUpdate"}));
}

TEST_F(LifeCycle, DestroyingAParentDisablesAndDestroysTheSubtreeParentFirst) {
  auto* parent = Engine::GameObject::Create("P");
  auto* child = Engine::GameObject::Create("C", parent);
  parent->AddComponent<Recorder>(journal, "p");
  child->AddComponent<Recorder>(journal, "c");
  runtime.Step(kFrame);
  journal.clear();
  Engine::GameObject::Destroy(parent);
  // The mark reaches the whole subtree at once, while the hooks wait for the step. The child
  // pointer may still be read here, but not after that step.
  EXPECT_TRUE(child->IsDestroying());
  runtime.Step(kFrame);
  // Teardown makes two passes over the subtree: every OnDisable comes before the first OnDestroy,
  // so no object is destroyed while another is still enabled.
  EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_EQ(runtime.GetWorld().ObjectCount(), 0u);
}

TEST_F(LifeCycle, DestroyingOneComponentKeepsTheObject) {
  auto* object = Engine::GameObject::Create("A");
  auto* first = object->AddComponent<Recorder>(journal, "first");
  object->AddComponent<Recorder>(journal, "second");
  runtime.Step(kFrame);
  journal.clear();
  Engine::GameObject::Destroy(first);
  runtime.Step(kFrame);
  // The destroyed component gets no Update in this frame, and its teardown follows the LateUpdate
  // of the one that stays.
  EXPECT_EQ(journal, (Journal{"second.Update", "second.LateUpdate", "first.OnDisable",
                              "first.OnDestroy"}));
  EXPECT_EQ(object->ComponentCount(), 1);
}

TEST_F(LifeCycle, ThrowingHookIsLoggedWithTheObjectNameAndTheFrameGoesOn) {
  ::Testing::ExpectErrorLines({"Update of 'Broken/"});
  struct Faulty : Engine::Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  Engine::Log::Capture capture;
  Engine::GameObject::Create("Broken")->AddComponent<Faulty>();
  Engine::GameObject::Create("Fine")->AddComponent<Recorder>(journal, "fine");
  runtime.Step(kFrame);
  runtime.Step(kFrame);
  EXPECT_TRUE(capture.Contains("Update of 'Broken/"));
  EXPECT_TRUE(capture.Contains("boom"));
  // The faulty component throws in both frames, yet its neighbour is updated in each: 2 steps, 2
  // updates.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "fine.Update"), 2);
}

TEST_F(LifeCycle, ComponentsWithoutUpdateLeaveTheUpdateList) {
  struct Idle : Engine::Component {};
  for (int i = 0; i < 10; ++i) Engine::GameObject::Create("Idle")->AddComponent<Idle>();
  auto* active = Engine::GameObject::Create("A");
  active->AddComponent<Recorder>(journal, "a");
  runtime.StepFrames(3, kFrame);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Update"), 3);
}

TEST_F(LifeCycle, ApplicationNoticesReachLiveComponentsAndSubscribersOnChangesOnly) {
  Engine::GameObject::Create("A")->AddComponent<Recorder>(journal, "a");
  std::vector<Engine::AppNotice> notices;
  runtime.SubscribeNotices([&](Engine::AppNotice n) { notices.push_back(n); });
  runtime.NotifyPause(true);
  runtime.NotifyPause(true);
  runtime.NotifyPause(false);
  runtime.NotifyQuit();
  runtime.NotifyQuit();
  // Five calls give three notices: the second pause and the second quit change no state and are
  // dropped.
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Pause", "a.Resume", "a.Quit"}));
  EXPECT_EQ(notices, (std::vector<Engine::AppNotice>{Engine::AppNotice::Pause,
                                                     Engine::AppNotice::Resume,
                                                     Engine::AppNotice::Quit}));
  EXPECT_TRUE(runtime.QuitRequested());
}

TEST_F(LifeCycle, RuntimeShutdownDestroysEverything) {
  Journal shutdown;
  {
    // Becomes the current runtime while it lives, so the object created next belongs to it and
    // dies with it at the closing brace.
    Engine::Runtime inner;
    Engine::GameObject::Create("A")->AddComponent<Recorder>(shutdown, "a");
  }
  // No frame was stepped, so there is no Start, but shutdown still pairs Awake with OnDestroy and
  // OnEnable with OnDisable.
  EXPECT_EQ(shutdown, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(Engine::Runtime::Current(), &runtime);
}
