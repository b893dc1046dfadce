/*
 * Keeps circles and axis-aligned boxes in reusable slots, answers overlap queries by scanning the
 * slots, and reports new contacts to triggers. Callers hold ids, not pointers: an id joins a slot
 * index with a generation, and Find turns away ids whose collider was removed, so calls with a
 * stale id do nothing or return a neutral value. Moving or resizing a collider reports nothing by
 * itself; Step compares each trigger's present overlaps with its remembered contacts. Callbacks
 * run inside Step and may change the world.
 */
#include "engine/physics/OverlapWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine {
namespace {

struct Obb {
  Vec2 center;
  Vec2 half;
  Vec2 axisX{1, 0};  // unit axes
  Vec2 axisY{0, 1};
};

// Measures from the circle's centre to the nearest point of the box, with 0 on an axis where the
// centre lies within the box's extent. Circle (8, 9) with r 5 against half (5, 5) at the origin:
// dx 3, dy 4, 25 <= 25, so touching counts.
bool CircleBox(Vec2 c, float r, Vec2 boxCenter, Vec2 half) {
  const float dx = std::max(std::abs(c.x - boxCenter.x) - half.x, 0.0f);
  const float dy = std::max(std::abs(c.y - boxCenter.y) - half.y, 0.0f);
  return dx * dx + dy * dy <= r * r;
}

bool CircleObb(Vec2 c, float r, const Obb& box) {
  const Vec2 d = c - box.center;
  // Projecting on the box's axes undoes its rotation, leaving a plain axis-aligned test around the
  // origin.
  const Vec2 local{d.Dot(box.axisX), d.Dot(box.axisY)};
  return CircleBox(local, r, {0, 0}, box.half);
}

// Separating axes of two boxes: the two axes of each.
float Radius(const Obb& box, Vec2 axis) {
  // Half the length of the box's shadow on the axis, which must be a unit vector: half (2, 2) at
  // 45 degrees gives about 2.83.
  return box.half.x * std::abs(box.axisX.Dot(axis)) + box.half.y * std::abs(box.axisY.Dot(axis));
}

bool ObbObb(const Obb& a, const Obb& b) {
  const Vec2 d = b.center - a.center;
  for (Vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
    // A gap on a single axis proves the boxes apart; overlap needs all four to agree.
    if (std::abs(d.Dot(axis)) > Radius(a, axis) + Radius(b, axis)) return false;
  }
  return true;
}

}  // namespace

ColliderTag OverlapWorld::Tag(std::string_view name) {
  // Entry 0 is passed over because TagName returns it for unknown tags; it must exist from the
  // start.
  for (std::size_t i = 1; i < tags_.size(); ++i) {
    if (tags_[i] == name) return static_cast<ColliderTag>(i);
  }
  tags_.emplace_back(name);
  return static_cast<ColliderTag>(tags_.size() - 1);
}

const std::string& OverlapWorld::TagName(ColliderTag tag) const {
  return tag < tags_.size() ? tags_[tag] : tags_[0];
}

ColliderId OverlapWorld::MakeId(std::size_t index, std::uint16_t generation) {
  // The index is stored plus one, so no id is 0 and Add can return 0 for failure: index 2 with
  // generation 5 gives 0x00050003.
  return static_cast<ColliderId>(generation) << 16 | static_cast<ColliderId>(index + 1);
}

OverlapWorld::Slot* OverlapWorld::Find(ColliderId id) {
  return const_cast<Slot*>(static_cast<const OverlapWorld*>(this)->Find(id));
}

const OverlapWorld::Slot* OverlapWorld::Find(ColliderId id) const {
  const std::size_t index = (id & 0xFFFF);
  if (index == 0 || index > slots_.size()) return nullptr;
  const Slot& slot = slots_[index - 1];
  return slot.alive && slot.generation == (id >> 16) ? &slot : nullptr;
}

ColliderId OverlapWorld::Add(ColliderTag tag, Kind kind, Vec2 center, Vec2 half, void* user) {
  std::size_t index = 0;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    // The index plus one has to fit in the id's low 16 bits.
    if (slots_.size() >= 0xFFFF) {
      Log::Error("overlap world: more than 65535 colliders; the collider of tag '", TagName(tag), "' is not made");
      return 0;
    }
    index = slots_.size();
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  // The generation must survive the reset below, or ids of the slot's former colliders could match
  // again.
  const std::uint16_t generation = slot.generation;
  slot = Slot{};
  slot.generation = generation;
  slot.alive = true;
  slot.kind = kind;
  slot.tag = tag;
  slot.center = center;
  slot.half = half;
  slot.user = user;
  ++live_;
  return MakeId(index, generation);
}

ColliderId OverlapWorld::AddBox(ColliderTag tag, Vec2 center, Vec2 size, void* user) {
  return Add(tag, Kind::Box, center, size * 0.5f, user);
}

ColliderId OverlapWorld::AddCircle(ColliderTag tag, Vec2 center, float radius, void* user) {
  return Add(tag, Kind::Circle, center, {radius, radius}, user);
}

void OverlapWorld::Remove(ColliderId id) {
  Slot* slot = Find(id);
  if (!slot) return;
  Forget(id);
  slot->alive = false;
  slot->onEnter = nullptr;
  slot->contacts.clear();
  slot->user = nullptr;
  // Makes copies of the old id fail in Find once the slot is reused; the wrap goes to 1 and skips
  // 0.
  slot->generation = static_cast<std::uint16_t>(slot->generation == 0xFFFF ? 1 : slot->generation + 1);
  free_.push_back((id & 0xFFFF) - 1);
  --live_;
}

bool OverlapWorld::Contains(ColliderId id) const { return Find(id) != nullptr; }

void OverlapWorld::SetCenter(ColliderId id, Vec2 center) {
  if (Slot* slot = Find(id)) slot->center = center;
}

void OverlapWorld::SetBoxSize(ColliderId id, Vec2 size) {
  if (Slot* slot = Find(id); slot && slot->kind == Kind::Box) slot->half = size * 0.5f;
}

void OverlapWorld::SetRadius(ColliderId id, float radius) {
  if (Slot* slot = Find(id); slot && slot->kind == Kind::Circle) slot->half = {radius, radius};
}

void OverlapWorld::SetEnabled(ColliderId id, bool enabled) {
  Slot* slot = Find(id);
  if (!slot) return;
  slot->enabled = enabled;
  // Clears contacts in both directions even if the flag did not change, so for an enabled collider
  // the overlaps that still hold are reported afresh at the next Step.
  ResetContacts(id);
}

bool OverlapWorld::IsEnabled(ColliderId id) const {
  const Slot* slot = Find(id);
  return slot && slot->enabled;
}

void OverlapWorld::ResetContacts(ColliderId id) {
  Slot* slot = Find(id);
  if (!slot) return;
  slot->contacts.clear();
  Forget(id);
}

void OverlapWorld::Forget(ColliderId id) {
  for (Slot& s : slots_) {
    if (!s.alive || s.contacts.empty()) continue;
    s.contacts.erase(std::remove(s.contacts.begin(), s.contacts.end(), id), s.contacts.end());
  }
}

Vec2 OverlapWorld::Center(ColliderId id) const {
  const Slot* slot = Find(id);
  return slot ? slot->center : Vec2{};
}

ColliderTag OverlapWorld::TagOf(ColliderId id) const {
  const Slot* slot = Find(id);
  return slot ? slot->tag : kAnyTag;
}

void* OverlapWorld::User(ColliderId id) const {
  const Slot* slot = Find(id);
  return slot ? slot->user : nullptr;
}

// A circle keeps its radius in half.x. Shapes that only touch count as overlapping in each of the
// cases.
bool OverlapWorld::Overlaps(const Slot& a, const Slot& b) {
  if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
    const Vec2 d = a.center - b.center;
    const float r = a.half.x + b.half.x;
    return d.Dot(d) <= r * r;
  }
  if (a.kind == Kind::Circle) return CircleBox(a.center, a.half.x, b.center, b.half);
  if (b.kind == Kind::Circle) return CircleBox(b.center, b.half.x, a.center, a.half);
  return std::abs(a.center.x - b.center.x) <= a.half.x + b.half.x &&
         std::abs(a.center.y - b.center.y) <= a.half.y + b.half.y;
}

// Appends in slot order without clearing out, so several queries can fill one list; disabled
// colliders are left out.
template <typename Test>
void OverlapWorld::Query(std::vector<ColliderId>& out, ColliderTag tag, const Test& test) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Slot& s = slots_[i];
    if (!s.alive || !s.enabled || (tag != kAnyTag && s.tag != tag)) continue;
    if (test(s)) out.push_back(MakeId(i, s.generation));
  }
}

void OverlapWorld::OverlapBox(Vec2 center, Vec2 size, std::vector<ColliderId>& out, ColliderTag tag) const {
  Slot probe;
  probe.kind = Kind::Box;
  probe.center = center;
  probe.half = size * 0.5f;
  Query(out, tag, [&](const Slot& s) { return Overlaps(probe, s); });
}

void OverlapWorld::OverlapRotatedBox(Vec2 center, Vec2 size, float angleDegrees, std::vector<ColliderId>& out,
                                     ColliderTag tag) const {
  const float a = angleDegrees * kPi / 180.0f;
  Obb probe{center, size * 0.5f, {std::cos(a), std::sin(a)}, {-std::sin(a), std::cos(a)}};
  // Overlaps takes no rotation into account, so this probe needs its own tests; stored boxes go in
  // with Obb's default axes.
  Query(out, tag, [&](const Slot& s) {
    if (s.kind == Kind::Circle) return CircleObb(s.center, s.half.x, probe);
    return ObbObb(probe, Obb{s.center, s.half});
  });
}

void OverlapWorld::OverlapCircle(Vec2 center, float radius, std::vector<ColliderId>& out, ColliderTag tag) const {
  Slot probe;
  probe.kind = Kind::Circle;
  probe.center = center;
  probe.half = {radius, radius};
  Query(out, tag, [&](const Slot& s) { return Overlaps(probe, s); });
}

void OverlapWorld::SetTrigger(ColliderId id, std::function<void(ColliderId other)> onEnter, ColliderTag touches) {
  Slot* slot = Find(id);
  if (!slot) return;
  slot->onEnter = std::move(onEnter);
  slot->touches = touches;
  // Forgetting old contacts means that whatever already overlaps is reported at the next Step.
  slot->contacts.clear();
}

void OverlapWorld::Step() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i].alive || !slots_[i].enabled || !slots_[i].onEnter) continue;
    const ColliderId self = MakeId(i, slots_[i].generation);
    scratch_.clear();
    {
      const Slot& trigger = slots_[i];
      Query(scratch_, trigger.touches, [&](const Slot& s) { return &s != &trigger && Overlaps(trigger, s); });
    }
    // Contacts that ended are dropped; new ones are reported once.
    std::vector<ColliderId> entered;
    for (ColliderId other : scratch_) {
      const std::vector<ColliderId>& known = slots_[i].contacts;
      if (std::find(known.begin(), known.end(), other) == known.end()) entered.push_back(other);
    }
    // Stored before the callbacks, so a ResetContacts or Remove made by one of them is not
    // overwritten.
    slots_[i].contacts = scratch_;
    for (ColliderId other : entered) {
      // A callback may have removed the trigger, the other collider, or switched either off.
      const Slot* trigger = Find(self);
      if (!trigger || !trigger->enabled || !trigger->onEnter) break;
      if (!IsEnabled(other)) continue;
      std::function<void(ColliderId)> callback = trigger->onEnter;  // may be replaced meanwhile
      callback(other);
    }
  }
}

}  // namespace Engine
