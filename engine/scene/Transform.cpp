/*
 * Stores local values and derives world values from them on demand. The setters end in MarkDirty,
 * which flags the subtree, and LocalToWorld rebuilds a flagged matrix at the next read. Position
 * and the point conversions use that cached matrix, while Rotation and LossyScale walk up the
 * parents on each call.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace Engine {

void Transform::SetLocalPosition(Vec2 position) {
  localPosition_ = position;
  MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  MarkDirty();
}

void Transform::SetLocalScale(Vec2 scale) {
  localScale_ = scale;
  MarkDirty();
}

void Transform::SetLocal(Vec2 position, float degrees, Vec2 scale) {
  localPosition_ = position;
  localRotation_ = degrees;
  localScale_ = scale;
  MarkDirty();
}

// A dirty transform has only dirty descendants (a clean one needs clean ancestors), so the walk
// stops at the first transform that is dirty already.
void Transform::MarkDirty() {
  if (dirty_) return;
  dirty_ = true;
  for (const auto& child : owner_->children_) child->transform_.MarkDirty();
}

const Affine2& Transform::LocalToWorld() const {
  if (dirty_) {
    const GameObject* parent = owner_->Parent();
    // The parent's call cleans the chain above first, which keeps the rule MarkDirty relies on.
    world_ = parent ? parent->transform().LocalToWorld() * LocalMatrix() : LocalMatrix();
    dirty_ = false;
  }
  return world_;
}

Vec2 Transform::Position() const {
  const Affine2& m = LocalToWorld();
  return {m.tx, m.ty};
}

void Transform::SetPosition(Vec2 worldPosition) {
  const GameObject* parent = owner_->Parent();
  // Under a parent that is only shifted by (100, 0), world (150, 20) is stored as local (50, 20).
  SetLocalPosition(parent ? parent->transform().InverseTransformPoint(worldPosition) : worldPosition);
}

float Transform::Rotation() const {
  float degrees = 0.0f;
  for (const GameObject* o = owner_; o; o = o->Parent()) degrees += o->transform().localRotation_;
  return degrees;
}

Vec2 Transform::LossyScale() const {
  Vec2 scale{1.0f, 1.0f};
  for (const GameObject* o = owner_; o; o = o->Parent()) scale = scale * o->transform().localScale_;
  return scale;
}

Vec2 Transform::InverseTransformVector(Vec2 worldVector) const {
  return WorldToLocal().ApplyVector(worldVector);
}

}  // namespace Engine
