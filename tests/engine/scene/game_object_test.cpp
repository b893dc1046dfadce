/*
 * Builds small object trees in a live runtime, changes them, and checks what can be seen from
 * outside: handles, lookups, sibling order, transforms and the sequence of component hooks.
 * Recorder components append their hook calls to a shared journal, which the tests compare or
 * search. Activation and re-parenting take effect inside the call, while Destroy only marks its
 * target until the end of the frame, so tests that need it gone step the runtime first. Several
 * tests change the tree from within a hook, while the runtime is still walking it.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/support/Recorder.h"
#include "tests/engine/support/ErrorLines.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Marker : Engine::Component {
  // The value tells instances apart when a lookup could return more than one.
  explicit Marker(int v = 0) : value(v) {}
  int value;
};
// Derives from Marker, so a lookup for Marker matches it too; the 7 shows which of the two was
// found.
struct Special : Marker {
  Special() : Marker(7) {}
};

// The tolerance absorbs float rounding: the cosine of 90 degrees, for one, does not come out as
// exactly 0.
void ExpectNear(Engine::Vec2 actual, Engine::Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

struct SceneTree : ::testing::Test {
  EngineTest::Journal journal;  // before the runtime: recorders write to it until shutdown
  Engine::Runtime runtime;
};

}  // namespace

TEST_F(SceneTree, HandlesTestAsGoneOnlyAfterTheDeferredDestroy) {
  auto* object = Engine::GameObject::Create("Enemy");
  auto* marker = object->AddComponent<Marker>(3);
  Engine::Handle<Engine::GameObject> objectHandle(object);
  Engine::Handle<Marker> markerHandle(marker);
  // A handle to the base type made from the derived one must expire together with it.
  Engine::Handle<Engine::Component> baseHandle = markerHandle;

  Engine::GameObject::Destroy(object);
  EXPECT_EQ(objectHandle.Get(), object);  // still alive until the end of the frame
  EXPECT_TRUE(object->IsDestroying());
  runtime.Step(kFrame);
  EXPECT_FALSE(objectHandle);
  EXPECT_FALSE(markerHandle);
  EXPECT_EQ(baseHandle.Get(), nullptr);

  // A new object reusing the freed slot does not revive the old handles.
  auto* other = Engine::GameObject::Create("Other");
  // The Marker gives the old component handle a chance to meet a reused slot as well, not just the
  // object handle.
  other->AddComponent<Marker>();
  EXPECT_FALSE(objectHandle);
  EXPECT_FALSE(markerHandle);
  EXPECT_TRUE(Engine::Handle<Engine::GameObject>(other));
}

TEST_F(SceneTree, DestroyDuringUpdateOfALaterObjectIsSafe) {
  // The first object destroys the second, which must not update afterwards in that frame.
  struct Killer : Engine::Component {
    Engine::Handle<Engine::GameObject> victim;
    void Update() override { Engine::GameObject::Destroy(victim.Get()); }
  };
  // Created before the victim, so its Update comes first in the frame.
  auto* killer = Engine::GameObject::Create("Killer")->AddComponent<Killer>();
  auto* victim = Engine::GameObject::Create("Victim");
  victim->AddComponent<EngineTest::Recorder>(journal, "v");
  killer->victim = victim;
  runtime.Step(kFrame);
  // The victim starts, but no "v.Update" follows: it was already marked when its turn came.
  // OnDisable and OnDestroy then close the same frame.
  EXPECT_EQ(journal, (EngineTest::Journal{"v.Awake", "v.OnEnable", "v.Start", "v.OnDisable", "v.OnDestroy"}));
}

TEST_F(SceneTree, FindByPathAndComponentLookups) {
  auto* root = Engine::GameObject::Create("Root");
  auto* a = Engine::GameObject::Create("a", root);
  auto* b = Engine::GameObject::Create("b", a);
  b->AddComponent<Marker>(1);
  b->AddComponent<Special>();
  EXPECT_EQ(root->Find("a/b"), b);
  EXPECT_EQ(root->Find("a/missing"), nullptr);
  // A scene path begins with the root's own name, whereas Find starts at the children of the
  // object it is called on.
  EXPECT_EQ(Engine::GameObject::FindInScene("Root/a/b"), b);
  EXPECT_EQ(Engine::GameObject::FindInScene("Root"), root);
  EXPECT_EQ(b->GetComponent<Marker>()->value, 1);
  EXPECT_EQ(b->GetComponent<Special>()->value, 7);
  // Counts the Special as well, since it is also a Marker.
  EXPECT_EQ(b->GetComponents<Marker>().size(), 2u);
  EXPECT_EQ(root->GetComponentInChildren<Special>(), b->GetComponent<Special>());
  // The search upwards begins with the object itself.
  EXPECT_EQ(b->GetComponentInParent<Marker>(), b->GetComponent<Marker>());
  // Hides `b` through its parent although `b` itself stays active. The lookup in children then
  // passes over it unless told to include inactive objects.
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Special>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Special>(true), nullptr);
}

TEST_F(SceneTree, SiblingOrderAndReparenting) {
  ::Testing::ExpectErrorLines({"cannot become a child"});
  auto* root = Engine::GameObject::Create("Root");
  auto* x = Engine::GameObject::Create("x", root);
  auto* y = Engine::GameObject::Create("y", root);
  auto* z = Engine::GameObject::Create("z", root);
  z->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), z);
  // The order is now z, x, y.
  EXPECT_EQ(x->SiblingIndex(), 1);
  // An index past the end is clamped to the last place, giving z, y, x.
  x->SetSiblingIndex(99);
  EXPECT_EQ(root->GetChild(2), x);
  EXPECT_EQ(y->SiblingIndex(), 1);

  Engine::Log::Capture capture;
  // `x` is a child of `root`. The refusal returns false and logs an error, leaving the tree as it
  // was.
  EXPECT_FALSE(root->SetParent(x));  // a cycle is refused
  EXPECT_TRUE(capture.Contains("cannot become a child"));
  EXPECT_TRUE(y->SetParent(nullptr));
  EXPECT_EQ(y->Parent(), nullptr);
  EXPECT_EQ(root->ChildCount(), 2);
}

TEST_F(SceneTree, ReparentUnderInactiveParentDisablesTheObject) {
  auto* hidden = Engine::GameObject::Create("Hidden");
  hidden->SetActive(false);
  auto* object = Engine::GameObject::Create("Object");
  object->AddComponent<EngineTest::Recorder>(journal, "o");
  object->SetParent(hidden);
  EXPECT_FALSE(object->ActiveInHierarchy());
  // The hook runs inside SetParent, with no frame stepped. The object's own active flag was not
  // touched; only its parent is inactive.
  EXPECT_EQ(journal.back(), "o.OnDisable");
}

TEST_F(SceneTree, WorldAndLocalConversions) {
  auto* parent = Engine::GameObject::Create("Parent");
  parent->transform().SetLocal({100, 200}, 90.0f, {2, 2});
  auto* child = Engine::GameObject::Create("Child", parent);
  child->transform().SetLocalPosition({10, 0});
  // Scale 2 then 90 degrees clockwise (y down): (10, 0) -> (0, 20), then moved by (100, 200).
  ExpectNear(child->transform().Position(), {100, 220});
  // The way back: taking off (100, 200) leaves (0, 20), turning back gives (20, 0), and halving
  // gives (10, 0).
  ExpectNear(parent->transform().InverseTransformPoint({100, 220}), {10, 0});
  EXPECT_NEAR(child->transform().Rotation(), 90.0f, 1e-4f);

  // The cached world matrix follows a change of the parent.
  parent->transform().SetLocalPosition({0, 0});
  ExpectNear(child->transform().Position(), {0, 20});

  // Sets a world position, so the local one has to be worked out through the parent's turn and
  // scale: here it becomes (25, -25).
  child->transform().SetPosition({50, 50});
  ExpectNear(child->transform().Position(), {50, 50});

  // With no parent left, the local values must take over the whole world transform: the 90 degrees
  // and the scale of 2 came from the old parent.
  child->SetParent(nullptr, /*worldPositionStays*/ true);
  ExpectNear(child->transform().LocalPosition(), {50, 50});
  EXPECT_NEAR(child->transform().LocalRotation(), 90.0f, 1e-4f);
  ExpectNear(child->transform().LocalScale(), {2, 2});

  auto* other = Engine::GameObject::Create("Other");
  other->transform().SetLocalPosition({5, 5});
  // Here the local (50, 50) is kept and read relative to the new parent, so the object moves by
  // (5, 5).
  child->SetParent(other, /*worldPositionStays*/ false);
  ExpectNear(child->transform().Position(), {55, 55});
}

TEST_F(SceneTree, HooksThatChangeTheTreeDuringActivationAreSafe) {
  // The first child's OnEnable adds a sibling, destroys another and re-parents a third.
  struct Meddler : Engine::Component {
    Engine::GameObject* parent = nullptr;
    Engine::GameObject* victim = nullptr;
    Engine::GameObject* wanderer = nullptr;
    void OnEnable() override {
      auto* born = Engine::GameObject::Create("Born", parent);
      born->AddComponent<EngineTest::Recorder>(*journal, "born");
      Engine::GameObject::Destroy(victim);
      wanderer->SetParent(nullptr);
    }
    EngineTest::Journal* journal = nullptr;
  };
  auto* parent = Engine::GameObject::Create("Parent");
  // Kept inactive during the setup, so that OnEnable does not run before the meddler's pointers
  // are filled in.
  parent->SetActive(false);
  auto* first = Engine::GameObject::Create("First", parent);
  auto* victim = Engine::GameObject::Create("Victim", parent);
  auto* wanderer = Engine::GameObject::Create("Wanderer", parent);
  victim->AddComponent<EngineTest::Recorder>(journal, "victim");
  wanderer->AddComponent<EngineTest::Recorder>(journal, "wanderer");
  auto* meddler = first->AddComponent<Meddler>();
  meddler->parent = parent;
  meddler->victim = victim;
  meddler->wanderer = wanderer;
  meddler->journal = &journal;

  // Starts the walk over First, Victim and Wanderer; the meddler changes that very list while its
  // first entry is being enabled.
  parent->SetActive(true);
  runtime.Step(kFrame);
  EXPECT_EQ(parent->ChildCount(), 2);  // First and Born; Victim destroyed, Wanderer moved out
  EXPECT_EQ(parent->GetChild(1)->Name(), "Born");
  EXPECT_TRUE(wanderer->ActiveInHierarchy());
  // Born was added in the middle of the walk and still gets its Start in the first frame.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "born.Start"), journal.end());
  // Leaving the parent before the walk reached it must not cost Wanderer its activation.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "wanderer.Update"), journal.end());
  // Last of all, because the destruction waits until the updates of the frame are done.
  EXPECT_EQ(journal.back(), "victim.OnDestroy");
}

TEST_F(SceneTree, HookThatTakesAwayAChildTheWalkHasReachedIsRefusedAndNoSiblingIsSkipped) {
  ::Testing::ExpectErrorLines({"SetParent: 'First' stays under 'Parent'"});
  // The second child's OnEnable (or OnDisable) tries to move the first out: the walk would
  // then skip the third. A later child may move.
  struct Mover : Engine::Component {
    Engine::GameObject* passed = nullptr;
    Engine::GameObject* later = nullptr;
    // Both begin as the opposite of the result expected when they are used, so a hook that never
    // ran would fail the checks.
    bool movedPassed = true, movedLater = false;
    void OnEnable() override { Move(); }
    void OnDisable() override { Move(); }
    void Move() {
      if (!passed) return;  // added to an active object: not set up yet
      movedPassed = passed->SetParent(nullptr);
      if (later) movedLater = later->SetParent(nullptr);
    }
  };
  // The first round switches the parent on and tests OnEnable; the second switches it off and
  // tests OnDisable.
  for (bool activating : {true, false}) {
    journal.clear();
    auto* parent = Engine::GameObject::Create("Parent");
    parent->SetActive(!activating);
    auto* first = Engine::GameObject::Create("First", parent);
    auto* second = Engine::GameObject::Create("Second", parent);
    auto* third = Engine::GameObject::Create("Third", parent);
    auto* fourth = Engine::GameObject::Create("Fourth", parent);
    third->AddComponent<EngineTest::Recorder>(journal, "third");
    auto* mover = second->AddComponent<Mover>();
    mover->passed = first;
    // The move of a later child is tried only while activating; null makes the hook leave it out.
    mover->later = activating ? fourth : nullptr;
    Engine::Log::Capture log;
    parent->SetActive(activating);

    EXPECT_FALSE(mover->movedPassed) << activating;
    EXPECT_EQ(first->Parent(), parent) << activating;
    EXPECT_TRUE(log.Contains("SetParent: 'First' stays under 'Parent'")) << activating;
    // Third comes right after the mover, so it is the one that would be skipped if the list closed
    // up behind the walk.
    const char* hook = activating ? "third.OnEnable" : "third.OnDisable";
    EXPECT_NE(std::find(journal.begin(), journal.end(), hook), journal.end()) << activating;
    if (activating) {
      EXPECT_TRUE(mover->movedLater);
      EXPECT_EQ(fourth->Parent(), nullptr);
    }
    EXPECT_TRUE(first->SetParent(nullptr)) << "outside the walk it moves";
    Engine::GameObject::Destroy(parent);
    Engine::GameObject::Destroy(first);
    // It was moved out in this round and no longer goes with the parent; in the other round it is
    // still a child and does.
    if (activating) Engine::GameObject::Destroy(fourth);
    // Carries out the deferred destruction before the next round builds objects of the same names.
    runtime.Step(kFrame);
  }
}

// Lookups by type are remembered per object: they must follow every add and removal, the
// lookup from the new component's own Awake included.
TEST_F(SceneTree, ComponentLookupsFollowAddsAndRemoves) {
  struct FindsItself : Engine::Component {
    FindsItself* seen = nullptr;
    // Awake runs inside AddComponent, so the new component must already be found before that call
    // returns.
    void Awake() override { seen = gameObject()->GetComponent<FindsItself>(); }
  };
  auto* object = Engine::GameObject::Create("Holder");
  // Asking before anything is added lets the empty answer be remembered; the adds below must then
  // replace it.
  EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
  EXPECT_TRUE(object->GetComponents<Marker>().empty());

  auto* marker = object->AddComponent<Marker>(1);
  EXPECT_EQ(object->GetComponent<Marker>(), marker);
  EXPECT_EQ(object->GetComponent<Special>(), nullptr);
  auto* special = object->AddComponent<Special>();
  EXPECT_EQ(object->GetComponent<Marker>(), marker) << "the first added stays first";
  EXPECT_EQ(object->GetComponent<Special>(), special);
  EXPECT_EQ(object->GetComponents<Marker>(), (std::vector<Marker*>{marker, special}));
  auto* finder = object->AddComponent<FindsItself>();
  EXPECT_EQ(finder->seen, finder);

  Engine::GameObject::Destroy(marker);
  EXPECT_EQ(object->GetComponent<Marker>(), marker) << "removed only at the end of the frame";
  runtime.Step(kFrame);
  // With the first match gone, the lookup falls to the Special, the next component that is a
  // Marker.
  EXPECT_EQ(object->GetComponent<Marker>(), special);
  EXPECT_EQ(object->GetComponents<Marker>(), (std::vector<Marker*>{special}));
  Engine::GameObject::Destroy(special);
  runtime.Step(kFrame);
  EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
  // Removing the other components must leave the answer for this type intact.
  EXPECT_EQ(object->GetComponent<FindsItself>(), finder);
}
