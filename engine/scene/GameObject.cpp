/*
 * Maintains the tree of game objects: a parent owns its children and components through
 * unique_ptr, and the World holds the roots. Tree edits move that ownership between lists, while
 * creation, destroy requests and activation are handed to World. activeSelf_ is an object's own
 * switch and activeInHierarchy_ the result together with its ancestors, so SetActive and a
 * completed move in SetParent both finish with PropagateActive.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
  world_->ObjectCreated();
}

GameObject::~GameObject() {
  // Children and components go first (members would be destroyed after this body anyway, but
  // children must not see a half-destroyed parent).
  children_.clear();
  ForgetLookups();
  components_.clear();
  world_->ObjectDeleted();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  World& world = parent ? parent->GetWorld() : Runtime::Get().GetWorld();
  return world.CreateObject(std::move(name), parent);
}

void GameObject::Destroy(GameObject* object) {
  if (object) object->world_->RequestDestroy(object);
}

void GameObject::Destroy(Component* component) {
  if (component && component->gameObject()) component->gameObject()->world_->RequestDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The flag is kept on the root, so marking a child marks its whole tree, and a child moved
  // elsewhere takes the new tree's answer.
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  root->dontDestroyOnLoad_ = true;
}

bool GameObject::IsDontDestroyOnLoad() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->dontDestroyOnLoad_;
}

GameObject* GameObject::FindInScene(std::string_view path) {
  Runtime* runtime = Runtime::Current();
  if (!runtime || path.empty()) return nullptr;
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  World& world = runtime->GetWorld();
  for (int i = 0; i < world.RootCount(); ++i) {
    GameObject* root = world.GetRoot(i);
    if (root->Name() != rootName) continue;
    if (slash == std::string_view::npos) return root;
    // Roots may share a name, so a miss below one goes on to the next: "Hud/Bar" tries the roots
    // named Hud until one has a Bar.
    if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  world_->PropagateActive(*this, parentActive && active);
}

bool GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return true;
  // IsChildOf counts the object itself, so this also refuses an object as its own parent. A cycle
  // would make the walks up parent_ endless.
  if (parent && parent->IsChildOf(this)) {
    Log::Error("SetParent: '", name_, "' cannot become a child of '", parent->name_,
               "' (itself or one of its descendants)");
    return false;
  }
  if (parent && &parent->GetWorld() != world_) {
    Log::Error("SetParent: '", name_, "' and '", parent->name_, "' belong to different runtimes");
    return false;
  }
  // Say the walk is at index 2 and child 1 leaves: child 3 slides to index 2, and the step to
  // index 3 passes it by. Children after the walk index may leave.
  if (parent_ && parent_->walkIndex_ >= 0 && SiblingIndex() <= parent_->walkIndex_) {
    Log::Error("SetParent: '", name_, "' stays under '", parent_->name_,
               "': a hook runs while the engine walks its children, and taking it away now "
               "would skip a sibling; move it from Start, Update or a routine instead");
    return false;
  }
  // The world pose depends on the old parent, so it is read before the move.
  const Vec2 worldPosition = transform_.Position();
  const float worldRotation = transform_.Rotation();
  const Vec2 worldScale = transform_.LossyScale();

  auto& from = parent_ ? parent_->children_ : world_->Roots();
  std::unique_ptr<GameObject> owned;
  for (auto it = from.begin(); it != from.end(); ++it) {
    if (it->get() == this) {
      // Ownership is taken out before the erase, which would otherwise destroy this object.
      owned = std::move(*it);
      from.erase(it);
      break;
    }
  }
  auto& to = parent ? parent->children_ : world_->Roots();
  to.push_back(std::move(owned));
  parent_ = parent;
  transform_.MarkDirty();

  if (worldPositionStays) {
    if (parent) {
      const Transform& p = parent->transform();
      const Vec2 parentScale = p.LossyScale();
      // A parent scale of 0 cannot be divided out, so the world scale is kept as the local one.
      auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
      // The parent's share is taken out of the world values: rotation 90 under a parent at 30
      // becomes 60, and scale 2 under scale 4 becomes 0.5.
      transform_.SetLocal(p.InverseTransformPoint(worldPosition), worldRotation - p.Rotation(),
                          {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y)});
    } else {
      transform_.SetLocal(worldPosition, worldRotation, worldScale);
    }
  }
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  // Runs after the move, so that the new parent's state decides.
  world_->PropagateActive(*this, parentActive && activeSelf_);
  return true;
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

int GameObject::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : world_->Roots();
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : world_->Roots();
  const int current = SiblingIndex();
  // Also keeps clamp from getting an upper bound of -1 when the list is empty.
  if (current < 0) return;
  const int last = static_cast<int>(siblings.size()) - 1;
  const int target = std::clamp(index, 0, last);
  if (target == current) return;
  auto begin = siblings.begin();
  if (target < current) {
    // A B C D with D moved to 1 gives A D B C; the others keep their order.
    std::rotate(begin + target, begin + current, begin + current + 1);
  } else {
    // A B C D with A moved to 2 gives B C A D.
    std::rotate(begin + current, begin + current + 1, begin + target + 1);
  }
}

void GameObject::SetAsLastSibling() {
  const auto& siblings = parent_ ? parent_->children_ : world_->Roots();
  SetSiblingIndex(static_cast<int>(siblings.size()) - 1);
}

// Each path part picks the first direct child of that name, active or not, and never goes back: if
// two children are called Arm and just the second has a Hand, "Arm/Hand" gives nullptr.
GameObject* GameObject::Find(std::string_view childPath) const {
  if (childPath.empty()) return nullptr;
  const GameObject* current = this;
  while (!childPath.empty()) {
    const std::size_t slash = childPath.find('/');
    const std::string_view name = childPath.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name_ == name) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    childPath = slash == std::string_view::npos ? std::string_view{} : childPath.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (o == ancestor) return true;
  }
  return false;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Owner, destroying flag and list entry are set before activation, as Awake may already use
  // them.
  raw->gameObject_ = this;
  raw->destroying_ = destroying_;
  components_.push_back(std::move(component));
  ForgetLookups();
  if (activeInHierarchy_) world_->ActivateComponent(*raw);
  return raw;
}

RoutineId GameObject::StartRoutine(Routine routine) {
  if (!activeInHierarchy_) {
    Log::Warning("StartRoutine on inactive object '", name_, "': the routine does not run");
    return 0;
  }
  Runtime& runtime = world_->GetRuntime();
  return runtime.Routines().Start(std::move(routine), Id(), runtime.Clocks());
}

void GameObject::StopRoutine(RoutineId id) { world_->GetRuntime().Routines().Stop(id); }

// Routines started through this object's components carry the components' ids and are not stopped
// here.
void GameObject::StopAllRoutines() { world_->GetRuntime().Routines().StopAllOwnedBy(Id()); }

}  // namespace Engine
