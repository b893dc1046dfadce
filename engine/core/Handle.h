#pragma once
// Weak handles to scene objects and components.
//
//   Engine::Handle<Enemy> target(enemy);
//   ...frames later...
//   if (Enemy* e = target.Get()) e->Hit(10);   // nullptr once the enemy was destroyed
//
// A handle is two integers; copying is free and it never keeps its target alive. It tests as
// gone once the deferred destroy has actually deleted the target (the end of the frame in which
// GameObject::Destroy was called). Until then Get() still returns the object; ask
// IsDestroying() on it when that matters.

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : id_(other.Id()) {}

  // The target, or nullptr when it is gone (or the handle was never set).
  T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() { id_ = {}; }

  ObjectId Id() const { return id_; }
  bool operator==(const Handle& other) const { return id_ == other.id_; }

 private:
  ObjectId id_;
};

}  // namespace Engine

template <typename T>
struct std::hash<Engine::Handle<T>> {
  std::size_t operator()(const Engine::Handle<T>& h) const noexcept {
    return (static_cast<std::size_t>(h.Id().generation) << 32) ^ h.Id().index;
  }
};
