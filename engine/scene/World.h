#pragma once
// The scene tree of one Runtime: the root objects, the update lists, and the queues of
// pending starts and destroys. Game code uses GameObject and SceneManager; the frame loop
// (Runtime) calls the Run/Apply functions below in its fixed order.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

class Component;
class GameObject;
class Runtime;

class World {
 public:
  explicit World(Runtime& runtime);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Runtime& GetRuntime() const { return runtime_; }

  GameObject* CreateObject(std::string name, GameObject* parent);
  int RootCount() const { return static_cast<int>(roots_.size()); }
  GameObject* GetRoot(int index) const;
  GameObject* FindRoot(std::string_view name) const;
  std::size_t ObjectCount() const { return objectCount_; }

  void RequestDestroy(GameObject* object);
  void RequestDestroy(Component* component);
  bool HasPendingDestroys() const { return !pendingObjects_.empty() || !pendingComponents_.empty(); }

  // Frame steps, called by Runtime::Step.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  // Deletes everything destroyed so far (and what their OnDestroy destroys in turn).
  void ApplyDestroys();
  // Destroys at once every root not kept by DontDestroyOnLoad (a scene change).
  void DestroySceneObjects();
  // Destroys at once every object (the Runtime shutting down).
  void Clear();

  // Calls `visit` for every awake component of every active object, roots in order, depth first.
  void ForEachLiveComponent(const std::function<void(Component&)>& visit);

  // Life-cycle steps used by GameObject and Component.
  // Wakes `component` if needed and enables it if it is enabled (its object must be active).
  void ActivateComponent(Component& component);
  // OnDisable if it was live; stops its routines.
  void DeactivateComponent(Component& component);
  // Sets activeInHierarchy of `object` and its subtree and runs the hooks.
  void PropagateActive(GameObject& object, bool active);
  void ObjectCreated() { ++objectCount_; }
  void ObjectDeleted() { --objectCount_; }
  std::vector<std::unique_ptr<GameObject>>& Roots() { return roots_; }

 private:
  void DestroyObjectNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void Unlist(Component& component);
  void List(Component& component);
  void MarkDestroying(GameObject& object);
  void DeactivateTree(GameObject& object);
  void CallOnDestroy(GameObject& object);
  void StopRoutinesOfTree(GameObject& object);
  void CompactUpdateLists();
  void RunUpdateList(std::vector<Component*>& list, bool late);

  Runtime& runtime_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> updates_;       // null entries are removed in CompactUpdateLists
  std::vector<Component*> lateUpdates_;
  std::vector<Handle<Component>> startQueue_;
  std::vector<Handle<Component>> startBatch_;  // reused buffer
  std::vector<Handle<GameObject>> pendingObjects_;
  std::vector<Handle<Component>> pendingComponents_;
  std::vector<Handle<GameObject>> destroyBatch_;
  std::vector<Handle<Component>> destroyComponentBatch_;
  std::size_t objectCount_ = 0;
  bool updatesHaveHoles_ = false;
};

}  // namespace Engine
