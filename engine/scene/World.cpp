/*
 * Owns the root objects and runs the component hooks through activation, the frame steps and
 * destruction. Activation calls Awake and OnEnable at once and queues the component for RunStarts,
 * after which it sits in the update lists. Destroy requests only mark and queue; ApplyDestroys
 * later runs OnDisable and OnDestroy before it frees anything. Hooks may change the tree and the
 * queues while these are being walked, which is why the code works with indexes, Handles, swapped
 * batches and nulled slots.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/app/Runtime.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// Index
//   1. Hook calls guarded against exceptions
//   2. Creation, activation and the update lists
//   3. The frame steps: starts, updates, late updates
//   4. Destruction: deferred requests, applying them, scene and full clears

namespace Engine {
namespace {

// Runs one hook of `c`; a throw is logged with the hook and the object's name.
template <typename F>
void Hook(const char* hook, Component& c, F&& f) {
  Guarded(std::forward<F>(f), [&] { return std::string(hook) + " of '" + c.DebugName() + "'"; });
}

// Moves the object out before erasing its slot, so the list is already in order when the returned
// pointer runs the destructors. Null when the list does not hold the object.
std::unique_ptr<GameObject> TakeFrom(std::vector<std::unique_ptr<GameObject>>& list, GameObject* o) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == o) {
      std::unique_ptr<GameObject> owned = std::move(*it);
      list.erase(it);
      return owned;
    }
  }
  return nullptr;
}

// A destroy may make OnDestroy destroy more; more rounds than this means a loop of objects
// re-creating each other.
constexpr int kMaxDestroyRounds = 16;

// Marks how far a walk over an object's children has come (GameObject::SetParent refuses to
// take away a child at or before it); the mark of an outer walk comes back at the end.
class ChildWalk {
 public:
  explicit ChildWalk(int& mark) : mark_(mark), saved_(mark) {}
  // Being a destructor, this also covers the early returns in PropagateActive; without an outer
  // walk the mark goes back to -1.
  ~ChildWalk() { mark_ = saved_; }
  ChildWalk(const ChildWalk&) = delete;
  ChildWalk& operator=(const ChildWalk&) = delete;
  void At(std::size_t index) { mark_ = static_cast<int>(index); }

 private:
  int& mark_;
  int saved_;
};

}  // namespace

World::World(Runtime& runtime) : runtime_(runtime) {
  updates_.reserve(1024);
  lateUpdates_.reserve(256);
}

// Clear runs hooks and stops routines, so the Runtime's scheduler must still exist here.
World::~World() { Clear(); }

GameObject* World::GetRoot(int index) const {
  if (index < 0 || index >= RootCount()) return nullptr;
  return roots_[static_cast<std::size_t>(index)].get();
}

GameObject* World::FindRoot(std::string_view name) const {
  for (const auto& root : roots_) {
    if (root->Name() == name) return root.get();
  }
  return nullptr;
}

// ---- 2. Creation, activation and the update lists -----------------------------------------

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  // make_unique cannot reach the private constructor, which is open to World as a friend.
  std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
  GameObject* object = owned.get();
  object->parent_ = parent;
  if (parent) {
    object->activeInHierarchy_ = parent->activeInHierarchy_;
    // A child added to a doomed parent is doomed too: a later Destroy on it returns early, and it
    // goes with the parent's subtree.
    object->destroying_ = parent->destroying_;
    parent->children_.push_back(std::move(owned));
  } else {
    object->activeInHierarchy_ = true;
    roots_.push_back(std::move(owned));
  }
  return object;
}

// Enters the component in each list whose hook it overrides. A negative slot means not listed, so
// repeated calls add nothing; otherwise the slot is the entry's index, which lets Unlist work
// without a search.
void World::List(Component& c) {
  if (c.updateOverridden_ && c.updateSlot_ < 0) {
    c.updateSlot_ = static_cast<std::int32_t>(updates_.size());
    updates_.push_back(&c);
  }
  if (c.lateUpdateOverridden_ && c.lateUpdateSlot_ < 0) {
    c.lateUpdateSlot_ = static_cast<std::int32_t>(lateUpdates_.size());
    lateUpdates_.push_back(&c);
  }
}

void World::Unlist(Component& c) {
  if (c.updateSlot_ >= 0) {
    // Nulled, not erased: RunUpdateList may be walking this list by index, and the slots of the
    // other components must stay right until CompactUpdateLists renumbers them.
    updates_[static_cast<std::size_t>(c.updateSlot_)] = nullptr;
    c.updateSlot_ = -1;
    updatesHaveHoles_ = true;
  }
  if (c.lateUpdateSlot_ >= 0) {
    lateUpdates_[static_cast<std::size_t>(c.lateUpdateSlot_)] = nullptr;
    c.lateUpdateSlot_ = -1;
    updatesHaveHoles_ = true;
  }
}

// Takes a component as far as its state allows. Under an inactive owner nothing happens;
// PropagateActive calls again once the owner becomes active.
void World::ActivateComponent(Component& c) {
  GameObject* owner = c.gameObject_;
  if (!owner || !owner->activeInHierarchy_) return;
  if (!c.awake_) {
    // Set before the hook, so toggling the object inside Awake does not run Awake a second time.
    c.awake_ = true;
    Hook("Awake", c, [&] { c.Awake(); });
    if (!owner->activeInHierarchy_) return;  // Awake deactivated its own object
  }
  // live_ can be set already when Awake toggled its object and the nested call did the rest.
  if (!c.enabled_ || c.live_) return;
  c.live_ = true;
  Hook("OnEnable", c, [&] { c.OnEnable(); });
  if (!c.live_) return;  // OnEnable disabled it again
  if (c.started_) {
    List(c);
  } else if (!c.startQueued_) {
    // Keeps a component that is disabled and enabled again before its first frame from being
    // queued twice.
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
  }
}

void World::DeactivateComponent(Component& c) {
  // Done before the live_ test, so routines stop even for a component that is not live.
  runtime_.Routines().StopAllOwnedBy(c.Id());
  if (!c.live_) return;
  c.live_ = false;
  Unlist(c);
  Hook("OnDisable", c, [&] { c.OnDisable(); });
}

void World::PropagateActive(GameObject& object, bool active) {
  if (object.activeInHierarchy_ == active) return;
  object.activeInHierarchy_ = active;
  if (active) {
    // Indexes, not iterators: hooks may add components and children.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
      ActivateComponent(*object.components_[i]);
      // A hook switched this object off, and that nested call has dealt with the subtree; going on
      // would enable components under an inactive object.
      if (!object.activeInHierarchy_) return;
    }
    ChildWalk walk(object.walkIndex_);
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
      walk.At(i);
      GameObject& child = *object.children_[i];
      // A child that was switched off itself stays off when its parent comes on.
      if (child.activeSelf_) PropagateActive(child, true);
      if (!object.activeInHierarchy_) return;
    }
  } else {
    runtime_.Routines().StopAllOwnedBy(object.Id());
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
      DeactivateComponent(*object.components_[i]);
    }
    ChildWalk walk(object.walkIndex_);
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
      walk.At(i);
      PropagateActive(*object.children_[i], false);
    }
  }
}

// ---- 3. The frame steps ---------------------------------------------------------------------

void World::RunStarts() {
  if (startQueue_.empty()) return;
  // Swapped out so that components enabled by a Start hook wait for the next call instead of
  // growing the vector being iterated.
  startBatch_.swap(startQueue_);
  for (const Handle<Component>& handle : startBatch_) {
    Component* c = handle.Get();
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || !c->live_) continue;  // disabled again before its first frame
    // Set before the hook, so a disable and enable inside Start leads ActivateComponent to List
    // rather than to a second Start. The slot test in List then makes the call below harmless.
    c->started_ = true;
    Hook("Start", *c, [&] { c->Start(); });
    if (c->live_) List(*c);
  }
  startBatch_.clear();
}

// One pass over an update list. Components listed during the pass (enabled by an Update) are
// visited from the next frame on. A component whose base hook ran (it does not override the
// hook) leaves the list for good.
void World::RunUpdateList(std::vector<Component*>& list, bool late) {
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    // Null entries were left by Unlist. A component marked by Destroy gets no further updates,
    // though it stays allocated until ApplyDestroys.
    if (!c || c->destroying_) continue;
    if (late) {
      Hook("LateUpdate", *c, [&] { c->LateUpdate(); });
    } else {
      Hook("Update", *c, [&] { c->Update(); });
    }
    bool& overridden = late ? c->lateUpdateOverridden_ : c->updateOverridden_;
    std::int32_t& slot = late ? c->lateUpdateSlot_ : c->updateSlot_;
    // The slot is already -1 when the hook disabled its own component.
    if (!overridden && slot >= 0) {
      list[static_cast<std::size_t>(slot)] = nullptr;
      slot = -1;
      updatesHaveHoles_ = true;
    }
  }
}

void World::RunUpdates() { RunUpdateList(updates_, false); }
void World::RunLateUpdates() { RunUpdateList(lateUpdates_, true); }

// Closes the gaps in place and keeps the order: [A, null, B] becomes [A, B], and B's slot goes
// from 2 to 1. It must not run during an update pass, whose index and count would no longer fit
// the list.
void World::CompactUpdateLists() {
  if (!updatesHaveHoles_) return;
  auto compact = [](std::vector<Component*>& list, std::int32_t Component::*slot) {
    std::size_t out = 0;
    for (Component* c : list) {
      if (!c) continue;
      c->*slot = static_cast<std::int32_t>(out);
      list[out++] = c;
    }
    list.resize(out);
  };
  compact(updates_, &Component::updateSlot_);
  compact(lateUpdates_, &Component::lateUpdateSlot_);
  updatesHaveHoles_ = false;
}

void World::ForEachLiveComponent(const std::function<void(Component&)>& visit) {
  std::vector<Handle<Component>> live;
  std::vector<GameObject*> stack;
  // Pushed in reverse so the first root is popped first; with the same done for children, the
  // order is depth first, parents before children.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeInHierarchy_) continue;
    for (const auto& c : o->components_) {
      if (c->live_) live.emplace_back(c.get());
    }
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  // Visited from a snapshot, so a visit may create or destroy objects safely.
  for (const Handle<Component>& h : live) {
    // An earlier visit may have deleted this component, which empties the handle, or disabled it,
    // which clears live_.
    if (Component* c = h.Get(); c && c->live_) visit(*c);
  }
}

// ---- 4. Destruction -------------------------------------------------------------------------

void World::MarkDestroying(GameObject& object) {
  object.destroying_ = true;
  // Components are marked as well, so RunUpdateList skips the whole subtree from now on.
  for (const auto& c : object.components_) c->destroying_ = true;
  for (const auto& child : object.children_) MarkDestroying(*child);
}

void World::RequestDestroy(GameObject* object) {
  if (!object || object->destroying_) return;
  MarkDestroying(*object);
  // A Handle, since DestroySceneObjects may delete the object along with its root before the queue
  // is applied.
  pendingObjects_.emplace_back(object);
}

void World::RequestDestroy(Component* component) {
  if (!component || component->destroying_) return;
  component->destroying_ = true;
  pendingComponents_.emplace_back(component);
}

void World::DeactivateTree(GameObject& object) {
  if (object.activeInHierarchy_) PropagateActive(object, false);
}

void World::CallOnDestroy(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    // A component that never woke gets no OnDestroy either.
    if (!c.awake_) continue;
    c.awake_ = false;  // OnDestroy once
    Hook("OnDestroy", c, [&] { c.OnDestroy(); });
  }
  ChildWalk walk(object.walkIndex_);
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    walk.At(i);
    CallOnDestroy(*object.children_[i]);
  }
}

// Last sweep before deletion. Hooks may have started routines since the deactivation, and the
// update lists hold raw pointers that would dangle once the components are freed.
void World::StopRoutinesOfTree(GameObject& object) {
  RoutineScheduler& routines = runtime_.Routines();
  routines.StopAllOwnedBy(object.Id());
  for (const auto& c : object.components_) {
    routines.StopAllOwnedBy(c->Id());
    Unlist(*c);
  }
  for (const auto& child : object.children_) StopRoutinesOfTree(*child);
}

// Runs the hooks while the subtree is still whole, then detaches and deletes it. The handle is
// tested after each round of hooks because one of them may have led to the object's deletion.
void World::DestroyObjectNow(GameObject* object) {
  Handle<GameObject> handle(object);
  // Needed even after RequestDestroy, as components may have been added since; Clear and
  // DestroySceneObjects also come here without a request.
  MarkDestroying(*object);
  DeactivateTree(*object);  // OnDisable (parent first)
  if (!handle) return;
  CallOnDestroy(*object);   // OnDestroy (parent first)
  if (!handle) return;
  StopRoutinesOfTree(*object);
  // parent_ is read only now, after the hooks, which may have moved the object.
  std::unique_ptr<GameObject> owned =
      TakeFrom(object->parent_ ? object->parent_->children_ : roots_, object);
  // `owned` deletes the subtree and its components here.
}

void World::DestroyComponentNow(Component* component) {
  Handle<Component> handle(component);
  GameObject* owner = component->gameObject_;
  DeactivateComponent(*component);
  if (!handle) return;
  if (component->awake_) {
    component->awake_ = false;
    Hook("OnDestroy", *component, [&] { component->OnDestroy(); });
  }
  if (!handle) return;
  runtime_.Routines().StopAllOwnedBy(component->Id());
  Unlist(*component);
  auto& list = owner->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == component) {
      // The component is freed when this block ends, after the list and the cached lookups, which
      // hold raw pointers, have let go of it.
      std::unique_ptr<Component> owned = std::move(*it);
      list.erase(it);
      owner->ForgetLookups();
      break;
    }
  }
}

void World::ApplyDestroys() {
  for (int round = 0; HasPendingDestroys(); ++round) {
    // Rounds 0 to 15 do work; if hooks have queued still more by then, the loop stops here.
    if (round == kMaxDestroyRounds) {
      Log::Error("World: destroys still pending after ", kMaxDestroyRounds,
                 " rounds (OnDestroy keeps destroying objects?); the rest waits for the next frame");
      break;
    }
    // Swapping leaves empty queues for the requests made by hooks in this round, which the next
    // round handles.
    destroyComponentBatch_.swap(pendingComponents_);
    destroyBatch_.swap(pendingObjects_);
    for (const Handle<Component>& h : destroyComponentBatch_) {
      if (Component* c = h.Get()) DestroyComponentNow(c);
    }
    for (const Handle<GameObject>& h : destroyBatch_) {
      if (GameObject* o = h.Get()) DestroyObjectNow(o);
    }
    destroyComponentBatch_.clear();
    destroyBatch_.clear();
  }
  CompactUpdateLists();
}

void World::DestroySceneObjects() {
  // Collected first, because the hooks run below may add or remove roots; a root deleted meanwhile
  // shows as an empty handle.
  std::vector<Handle<GameObject>> doomed;
  for (const auto& root : roots_) {
    if (!root->dontDestroyOnLoad_) doomed.emplace_back(root.get());
  }
  for (const Handle<GameObject>& h : doomed) {
    if (GameObject* o = h.Get()) DestroyObjectNow(o);
  }
  // Also carries out the destroys those hooks asked for, so LoadNow runs the factory after them.
  ApplyDestroys();
}

void World::Clear() {
  // OnDestroy may create objects; a run of them that never ends is cut off (logged).
  std::size_t budget = roots_.size() + 100000;
  while (!roots_.empty()) {
    // With 3 roots at the start, 100003 objects are destroyed with their hooks before the cut-off.
    if (budget-- == 0) {
      Log::Error("World: objects keep being created while the world shuts down; deleting ",
                 roots_.size(), " roots without their hooks");
      roots_.clear();
      break;
    }
    // Looked up anew each time, since hooks may change roots_; a root they create lands at the
    // back and goes next.
    DestroyObjectNow(roots_.back().get());
  }
  pendingObjects_.clear();
  pendingComponents_.clear();
  startQueue_.clear();
  // Roots deleted without their hooks were not unlisted, so entries may remain that point to freed
  // components.
  updates_.clear();
  lateUpdates_.clear();
  updatesHaveHoles_ = false;
}

}  // namespace Engine
