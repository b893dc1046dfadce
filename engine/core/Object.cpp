/*
 * Hands out object ids from a table of slots and resolves them back to pointers. Construction
 * reuses a freed slot or appends one; destruction pushes the slot onto a free list linked through
 * nextFree, so the last freed is reused first.
 */
#include "engine/core/Object.h"

#include <vector>

namespace Engine {
namespace {

// Slot 0 is reserved so that a zero id means "none".
struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
  std::uint32_t nextFree = 0;
};

struct Registry {
  std::vector<Slot> slots{Slot{}};
  std::uint32_t firstFree = 0;
  std::size_t live = 0;
};

Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

Object::Object() {
  Registry& r = GetRegistry();
  std::uint32_t index = r.firstFree;
  if (index != 0) {
    r.firstFree = r.slots[index].nextFree;
  } else {
    index = static_cast<std::uint32_t>(r.slots.size());
    r.slots.emplace_back();
  }
  // Taken only after emplace_back, which may move the slots.
  Slot& slot = r.slots[index];
  slot.object = this;
  slot.nextFree = 0;
  id_ = {index, slot.generation};
  ++r.live;
}

Object::~Object() {
  Registry& r = GetRegistry();
  Slot& slot = r.slots[id_.index];
  slot.object = nullptr;
  ++slot.generation;
  // On wrap-around 0 is skipped, the generation of a default ObjectId.
  if (slot.generation == 0) slot.generation = 1;
  slot.nextFree = r.firstFree;
  r.firstFree = id_.index;
  --r.live;
}

Object* Object::Resolve(ObjectId id) {
  if (id.index == 0) return nullptr;
  Registry& r = GetRegistry();
  if (id.index >= r.slots.size()) return nullptr;
  const Slot& slot = r.slots[id.index];
  // After slot 5 is freed once, id {5, 1} meets generation 2 and gives nullptr.
  return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() { return GetRegistry().live; }

std::string Object::DebugName() const { return "object#" + std::to_string(id_.index); }

}  // namespace Engine
