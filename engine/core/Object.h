#pragma once
// The base of everything a weak handle can point at (scene objects and components).
//
// Every Object gets an ObjectId when it is constructed: a slot index plus a generation. The
// slot is released when the object is deleted and its generation is bumped, so an old id never
// resolves to a newer object that reuses the slot. Main thread only.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {

struct ObjectId {
  std::uint32_t index = 0;       // 0 = no object
  std::uint32_t generation = 0;

  constexpr bool IsNone() const { return index == 0; }
  constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }
  // A name for logs: the object's name, or "object/Type" for a component.
  virtual std::string DebugName() const;

  // The live object with this id, or nullptr once it was deleted.
  static Object* Resolve(ObjectId id);
  // Number of live objects (for tests and leak checks).
  static std::size_t LiveCount();

 private:
  friend class RoutineScheduler;
  ObjectId id_;
  std::uint32_t routineCount_ = 0;  // running routines owned by this object
};

}  // namespace Engine
