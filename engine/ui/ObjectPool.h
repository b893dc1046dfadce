#pragma once
// A pool of objects made from one template (list rows, reward cells, floating labels).
// Spawn takes a parked object (or instantiates a new one), puts it under `parent` and
// activates it; Despawn deactivates it and parks it under the pool's hidden holder. A parked
// object destroyed by other code is skipped with an error naming the template.
//
//   UI::ObjectPool rows("UI/Parts/TaskRow");
//   Engine::GameObject* row = rows.Spawn(content);
//   rows.Despawn(row);

#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {
class GameObject;
}

namespace UI {

class ObjectPool {
 public:
  explicit ObjectPool(std::string templatePath) : path_(std::move(templatePath)) {}
  ~ObjectPool();
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // Null when the template cannot be built (logged).
  Engine::GameObject* Spawn(Engine::GameObject* parent);
  // Nothing for null or for an object this pool did not spawn.
  void Despawn(Engine::GameObject* object);
  // Destroys every parked object (spawned ones stay with their parents).
  void Clear();

  size_t ParkedCount() const { return parked_.size(); }
  size_t SpawnedCount() const { return spawned_.size(); }

 private:
  Engine::GameObject* Holder();
  std::string path_;
  Engine::Handle<Engine::GameObject> holder_;
  std::vector<Engine::Handle<Engine::GameObject>> parked_;
  std::vector<Engine::Handle<Engine::GameObject>> spawned_;
};

}  // namespace UI
