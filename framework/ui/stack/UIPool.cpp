/*
 * Hands out screen objects and takes them back, reusing parked ones before making new ones. One
 * map leads from a template to its lists of used and parked objects, the other from an object's id
 * to its template. An id in the second map is what marks an object as in use, so Spawn and Despawn
 * must keep both maps in step.
 */
#include "framework/ui/stack/UIPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/ui/stack/UIBehaviour.h"

namespace UI {
namespace {

void CallPoolHooks(Engine::GameObject* object, bool spawned) {
  for (IUIPoolBehaviour* behaviour : object->GetComponents<IUIPoolBehaviour>()) {
    if (spawned) behaviour->OnUISpawned();
    else behaviour->OnUIDespawn();
  }
}

}  // namespace

Engine::GameObject* UIPool::Spawn(const UIPrefabPtr& prefab) {
  if (!prefab) return nullptr;
  UIPoolObjList& list = _prefabToList[prefab.get()];
  list.prefab = prefab;
  Engine::GameObject* object = nullptr;
  // Parked objects may have been destroyed elsewhere. With a dead handle followed by a live one,
  // the first pass logs and drops the dead one and the second takes the live one.
  while (!list._despawned.empty() && object == nullptr) {
    Engine::Handle<Engine::GameObject> parked = list._despawned.front();
    list._despawned.erase(list._despawned.begin());
    object = parked.Get();
    if (object == nullptr || object->IsDestroying()) {
      object = nullptr;
      Engine::Log::Error("生成物体:", prefab->name,
                         "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
    }
  }
  if (object == nullptr) {
    object = prefab->instantiate(gameObject());
    if (object == nullptr) {
      Engine::Log::Error("UIPool: template ", prefab->name, " made no object");
      return nullptr;
    }
  }
  list._spawned.push_back(object);
  // Registered and activated before the hooks run, so OnUISpawned already sees an active object
  // that IsSpawned confirms.
  _insToList[object->Id()] = prefab.get();
  object->SetActive(true);
  CallPoolHooks(object, true);
  return object;
}

void UIPool::Despawn(Engine::GameObject* object, bool destroy) {
  if (object == nullptr) return;
  auto owner = _insToList.find(object->Id());
  // Makes a second Despawn of the same object harmless, as the first one removed its id.
  if (owner == _insToList.end()) return;
  UIPoolObjList& list = _prefabToList[owner->second];
  std::erase(list._spawned, Engine::Handle<Engine::GameObject>(object));
  if (!destroy) list._despawned.push_back(object);
  _insToList.erase(owner);
  // The hooks run while the object is still active, but after its id is gone, so a hook that
  // despawns it again returns early.
  CallPoolHooks(object, false);
  object->SetActive(false);
  if (destroy) {
    Engine::GameObject::Destroy(object);
  } else {
    object->SetParent(gameObject());
  }
}

void UIPool::Clean(bool destroy) {
  for (auto& [prefab, list] : _prefabToList) {
    if (destroy) {
      for (auto& handle : list._spawned) Engine::GameObject::Destroy(handle.Get());
      for (auto& handle : list._despawned) Engine::GameObject::Destroy(handle.Get());
    }
  }
  // Without destroy the objects live on, but the pool no longer knows them and a later Despawn
  // ignores them.
  _prefabToList.clear();
  _insToList.clear();
}

bool UIPool::IsSpawned(const Engine::GameObject* object) const {
  return object != nullptr && _insToList.count(object->Id()) > 0;
}

int UIPool::SpawnedCount() const { return static_cast<int>(_insToList.size()); }

// Counts handles, so a parked object destroyed elsewhere is included until Spawn drops it.
int UIPool::ParkedCount() const {
  int count = 0;
  for (const auto& [prefab, list] : _prefabToList) count += static_cast<int>(list._despawned.size());
  return count;
}

}  // namespace UI
