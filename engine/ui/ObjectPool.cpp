/*
 * Reuses template instances by moving them between a list of spawned handles and a list of parked
 * ones. Parked objects sit under an inactive holder made on first need. The lists hold handles, so
 * an object destroyed elsewhere is noticed when its handle is resolved.
 */
#include "engine/ui/ObjectPool.h"

#include <algorithm>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/template/Template.h"

namespace UI {

ObjectPool::~ObjectPool() {
  // Without a current runtime nothing is destroyed here.
  if (Engine::Runtime::Current()) Clear();
}

Engine::GameObject* ObjectPool::Holder() {
  if (Engine::GameObject* holder = holder_.Get()) return holder;
  Engine::GameObject* holder = Engine::GameObject::Create("Pool(" + path_ + ")");
  holder->SetActive(false);
  holder_ = holder;
  return holder;
}

Engine::GameObject* ObjectPool::Spawn(Engine::GameObject* parent) {
  Engine::GameObject* object = nullptr;
  // Takes the most recently parked object first and drops dead handles until a usable one turns up
  // or the list is empty.
  while (!parked_.empty() && !object) {
    Engine::Handle<Engine::GameObject> handle = parked_.back();
    parked_.pop_back();
    object = handle.Get();
    if (!object || object->IsDestroying()) {
      Engine::Log::Error("Pool ", path_, ": a parked object was destroyed by other code; "
                         "despawn pooled objects instead of destroying them");
      object = nullptr;
    }
  }
  if (object) {
    object->SetParent(parent);
    object->SetActive(true);
  } else {
    object = Template::Instantiate(path_, parent);
    if (!object) return nullptr;
  }
  spawned_.emplace_back(object);
  return object;
}

void ObjectPool::Despawn(Engine::GameObject* object) {
  if (!object) return;
  auto it = std::find_if(spawned_.begin(), spawned_.end(),
                         [object](const auto& h) { return h.Get() == object; });
  if (it == spawned_.end()) return;
  // Leaving this list first means a second Despawn of the same object finds nothing and can't park
  // it twice.
  spawned_.erase(it);
  object->SetActive(false);
  object->SetParent(Holder());
  parked_.emplace_back(object);
}

void ObjectPool::Clear() {
  for (auto& handle : parked_) Engine::GameObject::Destroy(handle.Get());
  parked_.clear();
  if (Engine::GameObject* holder = holder_.Get()) Engine::GameObject::Destroy(holder);
  holder_.Reset();
}

}  // namespace UI
