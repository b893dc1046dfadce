#pragma once
// 2D overlap queries against tagged colliders, and trigger contacts reported on entry.
//
//   Engine::OverlapWorld world;
//   const auto monster = world.Tag("Monster");
//   Engine::ColliderId body = world.AddBox(monster, {100, 200}, {90, 90}, monsterPtr);
//   world.SetCenter(body, {100, 260});                      // the monster walked
//   std::vector<Engine::ColliderId> hits;
//   world.OverlapCircle({100, 400}, 250, hits, monster);    // the hero's area
//   void* who = world.User(hits.front());
//
//   // A weapon's trigger: Step reports each collider it begins to touch, once per contact.
//   Engine::ColliderId arrow = world.AddCircle(world.Tag("Arms"), {0, 0}, 20);
//   world.SetTrigger(arrow, [](Engine::ColliderId other) { ... }, monster);
//   world.Step();
//
// Units are whatever the caller uses (the battle uses its board plane: y up, 148 per cell).
// Boxes are given by centre and full size; a rotated box by its angle in degrees,
// counter-clockwise (from +x towards +y). Touching edges count as overlapping. A collider that is switched off, moved by
// Teleport, or reset (shown, hidden, recycled) forgets its trigger contacts, so it reports
// entries afresh. Brute force: every query tests every live collider of the tag; that is
// enough for a few hundred colliders (bench/physics_bench.cpp measures it).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

using ColliderId = std::uint32_t;  // 0: none
using ColliderTag = std::uint16_t;  // from OverlapWorld::Tag; 0 matches every tag in queries

class OverlapWorld {
 public:
  static constexpr ColliderTag kAnyTag = 0;

  // The tag of a name (made on first use). Tag names are compared exactly.
  ColliderTag Tag(std::string_view name);
  const std::string& TagName(ColliderTag tag) const;

  ColliderId AddBox(ColliderTag tag, Vec2 center, Vec2 size, void* user = nullptr);
  ColliderId AddCircle(ColliderTag tag, Vec2 center, float radius, void* user = nullptr);
  // Removing an unknown or removed id does nothing; a removed id stays invalid (its slot is
  // reused under a new id).
  void Remove(ColliderId id);
  bool Contains(ColliderId id) const;

  void SetCenter(ColliderId id, Vec2 center);
  void SetBoxSize(ColliderId id, Vec2 size);
  void SetRadius(ColliderId id, float radius);
  // Off: found by no query and touching nothing; on or off forgets the trigger contacts.
  void SetEnabled(ColliderId id, bool enabled);
  bool IsEnabled(ColliderId id) const;
  // Forgets every contact of the collider, as a trigger and as a touched collider.
  void ResetContacts(ColliderId id);
  Vec2 Center(ColliderId id) const;
  ColliderTag TagOf(ColliderId id) const;
  void* User(ColliderId id) const;
  std::size_t Count() const { return live_; }

  // Queries append the ids of the enabled colliders of `tag` (every tag for kAnyTag) that
  // overlap the shape, in a fixed order (that of their slots: the same calls give the same
  // order).
  void OverlapBox(Vec2 center, Vec2 size, std::vector<ColliderId>& out, ColliderTag tag = kAnyTag) const;
  void OverlapRotatedBox(Vec2 center, Vec2 size, float angleDegrees, std::vector<ColliderId>& out,
                         ColliderTag tag = kAnyTag) const;
  void OverlapCircle(Vec2 center, float radius, std::vector<ColliderId>& out, ColliderTag tag = kAnyTag) const;

  // Makes the collider a trigger that reports, in Step, every collider of `touches` that it
  // begins to overlap. An empty callback makes it an ordinary collider again.
  void SetTrigger(ColliderId id, std::function<void(ColliderId other)> onEnter, ColliderTag touches = kAnyTag);
  // Finds the new contacts of every trigger and reports them (in slot order). A callback may add, move or remove colliders; what it
  // removes is not reported afterwards.
  void Step();

 private:
  enum class Kind : std::uint8_t { Box, Circle };
  struct Slot {
    std::uint16_t generation = 1;
    bool alive = false;
    bool enabled = true;
    Kind kind = Kind::Box;
    ColliderTag tag = 0;
    Vec2 center;
    Vec2 half;  // box: half size; circle: (radius, radius)
    void* user = nullptr;
    std::function<void(ColliderId)> onEnter;
    ColliderTag touches = kAnyTag;
    std::vector<ColliderId> contacts;  // trigger: what it touched at the last Step
  };

  Slot* Find(ColliderId id);
  const Slot* Find(ColliderId id) const;
  ColliderId Add(ColliderTag tag, Kind kind, Vec2 center, Vec2 half, void* user);
  void Forget(ColliderId id);  // drops the id from every trigger's contacts
  static bool Overlaps(const Slot& a, const Slot& b);
  template <typename Test>
  void Query(std::vector<ColliderId>& out, ColliderTag tag, const Test& test) const;
  static ColliderId MakeId(std::size_t index, std::uint16_t generation);

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<std::string> tags_{""};
  std::size_t live_ = 0;
  std::vector<ColliderId> scratch_;
};

}  // namespace Engine
