#pragma once
// A pool of screen objects per template. Objects in use are listed in `_spawned`; parked
// ones (inactive, under the pool object) in `_despawned`, reused first-parked-first.
//
// Spawn calls OnUISpawned and Despawn OnUIDespawn on every IUIPoolBehaviour of the object's
// root. The game destroys screens when they close (Despawn with destroy true); parking is
// there for callers that reuse objects.

#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/stack/UIPrefab.h"

namespace UI {

struct UIPoolObjList {
  UIPrefabPtr prefab;
  std::vector<Engine::Handle<Engine::GameObject>> _spawned;
  std::vector<Engine::Handle<Engine::GameObject>> _despawned;
};

class UIPool : public Engine::Component {
 public:
  // An active object of the template; nullptr only for a null template.
  Engine::GameObject* Spawn(const UIPrefabPtr& prefab);
  // Nothing when the object is null or not in use by this pool.
  void Despawn(Engine::GameObject* object, bool destroy);
  // Forgets every object; destroys them all when `destroy`.
  void Clean(bool destroy);

  bool IsSpawned(const Engine::GameObject* object) const;
  int SpawnedCount() const;
  int ParkedCount() const;

 protected:
  std::map<const UIPrefab*, UIPoolObjList> _prefabToList;
  std::map<Engine::ObjectId, const UIPrefab*, bool (*)(Engine::ObjectId, Engine::ObjectId)>
      _insToList{&IdLess};

 private:
  static bool IdLess(Engine::ObjectId a, Engine::ObjectId b) {
    return a.index != b.index ? a.index < b.index : a.generation < b.generation;
  }
};

}  // namespace UI
