#pragma once
// A scene object: a named node of the scene tree with a Transform and an ordered list of
// components that it owns.
//
//   auto* board = Engine::GameObject::Create("Board");             // a root of the scene
//   auto* cell = Engine::GameObject::Create("Cell_3_8", board);    // a child
//   cell->transform().SetLocalPosition({148.0f, 296.0f});
//   auto* view = cell->AddComponent<CellView>(3, 8);
//   board->Find("Cell_3_8")->GetComponent<CellView>();
//   Engine::GameObject::Destroy(cell);                              // gone at the end of the frame
//
// Ownership: the world owns root objects, an object owns its children and components; game
// code holds plain pointers within a frame and Handle<T> across frames.
// Structure: Create, SetParent, SetSiblingIndex and AddComponent act at once (hooks included);
// Destroy is deferred to the end of the frame. Walks over children by index are safe against
// later destroys. While the engine walks an object's children (the OnEnable, OnDisable and
// OnDestroy hooks), SetParent refuses to take away a child the walk has reached (it would make
// the walk skip a sibling) and logs so; later children may move.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

class World;

class GameObject final : public Object {
 public:
  // Creates an active object in the current Runtime's world, as the last child of `parent`
  // (or as a root of the active scene). Never returns nullptr; without a Runtime it aborts
  // with a log line (create an Engine::Runtime first).
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // Deferred: the object (with its subtree) or the component is deleted at the end of the
  // frame, after OnDisable and OnDestroy. Null and repeated calls are harmless.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // Keeps the object's root (and so the object) alive across SceneManager::LoadScene.
  static void DontDestroyOnLoad(GameObject* object);
  // The first object whose path from a root matches "Root/Child/Grandchild", or nullptr.
  static GameObject* FindInScene(std::string_view path);

  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string DebugName() const override { return name_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDestroying() const { return destroying_; }
  bool IsDontDestroyOnLoad() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Tree.
  GameObject* Parent() const { return parent_; }
  // Moves the object under `parent` (nullptr: to the roots) as its last child. With
  // worldPositionStays the world position, rotation and scale are kept (as far as the parent's
  // transform allows); otherwise the local values are kept. Refuses (logs) a parent that is
  // the object itself or one of its descendants.
  // False (logged) for a move into the object itself or its descendants, into another runtime,
  // or out of a parent whose children the engine is walking at or past this object.
  bool SetParent(GameObject* parent, bool worldPositionStays = false);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the valid range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // The descendant at "a/b/c" (names of children, grandchildren...); nullptr when missing.
  GameObject* Find(std::string_view childPath) const;
  bool IsChildOf(const GameObject* ancestor) const;  // true for the object itself too

  // Components, in the order they were added.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // Calls f(T*) for each component of type T, in order, without building a list. f must not
  // add or remove components of this object.
  template <typename T, typename F>
  void ForEachComponent(F&& f) const;
  // Depth first, this object first; skips inactive objects unless includeInactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;  // this object first, then up the tree
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  Component* GetComponentAt(int index) const { return components_[index].get(); }

  // Routines owned by the object (see engine/routine/Routine.h).
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  World& GetWorld() const { return *world_; }

 private:
  friend class World;
  friend class Transform;
  GameObject(World& world, std::string name);
  Component* AttachComponent(std::unique_ptr<Component> component);

  // What a lookup by type found: the first match and how many there are. Kept per type asked
  // for, so the lookups repeated every frame (the UI walk asks each object for several types)
  // compare a few keys instead of trying a cast on every component. Forgotten whenever a
  // component is added or removed.
  struct TypeLookup {
    const void* type;
    void* first;
    int count;
  };
  template <typename T>
  const TypeLookup& Lookup() const;
  void ForgetLookups() const { lookups_.clear(); }

  World* world_;
  std::string name_;
  Transform transform_{this};
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<TypeLookup> lookups_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  bool dontDestroyOnLoad_ = false;
  int walkIndex_ = -1;  // the child the engine's walk over children_ is at; -1: no walk
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from Engine::Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  AttachComponent(std::move(component));
  return raw;
}

namespace Detail {
template <typename T>
inline constexpr char kComponentTypeKey = 0;  // its address names T
}  // namespace Detail

template <typename T>
const GameObject::TypeLookup& GameObject::Lookup() const {
  using Plain = std::remove_cv_t<T>;
  const void* key = &Detail::kComponentTypeKey<Plain>;
  for (const TypeLookup& known : lookups_) {
    if (known.type == key) return known;
  }
  TypeLookup found{key, nullptr, 0};
  for (const auto& c : components_) {
    if (auto* typed = dynamic_cast<Plain*>(c.get())) {
      if (!found.first) found.first = typed;
      ++found.count;
    }
  }
  lookups_.push_back(found);
  return lookups_.back();
}

template <typename T>
T* GameObject::GetComponent() const {
  return static_cast<std::remove_cv_t<T>*>(Lookup<T>().first);
}

template <typename T, typename F>
void GameObject::ForEachComponent(F&& f) const {
  const TypeLookup found = Lookup<T>();  // a copy: f may look up other types
  if (found.count == 0) return;
  if (found.count == 1) {
    f(static_cast<std::remove_cv_t<T>*>(found.first));
    return;
  }
  for (const auto& c : components_) {
    if (auto* typed = dynamic_cast<T*>(c.get())) f(typed);
  }
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  ForEachComponent<T>([&out](T* typed) { out.push_back(typed); });
  return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* found = GetComponent<T>()) return found;
  for (const auto& child : children_) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
  }
  for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (T* found = o->GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace Engine
