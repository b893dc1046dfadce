#pragma once
// Position, rotation and scale of a GameObject relative to its parent (or to the reference
// canvas for a root object), with conversions between local and world space.
// Units are reference units (1080 x 1920 canvas, y down), rotations degrees (clockwise on screen).
// The world matrix is cached and recomputed only after a change of this object or an ancestor.

#include "engine/core/Math.h"

namespace Engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }

  Vec2 LocalPosition() const { return localPosition_; }
  float LocalRotation() const { return localRotation_; }
  Vec2 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec2 position);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 scale);
  void SetLocal(Vec2 position, float degrees, Vec2 scale);

  // World space (the reference canvas).
  Vec2 Position() const;
  void SetPosition(Vec2 worldPosition);
  float Rotation() const;     // sum of the rotations up the tree
  Vec2 LossyScale() const;    // product of the scales up the tree (ignores skew)

  Vec2 TransformPoint(Vec2 localPoint) const { return LocalToWorld().Apply(localPoint); }
  Vec2 InverseTransformPoint(Vec2 worldPoint) const { return WorldToLocal().Apply(worldPoint); }
  Vec2 TransformVector(Vec2 localVector) const { return LocalToWorld().ApplyVector(localVector); }
  Vec2 InverseTransformVector(Vec2 worldVector) const;

  const Affine2& LocalToWorld() const;
  Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
  Affine2 LocalMatrix() const { return Affine2::FromTRS(localPosition_, localRotation_, localScale_); }

  // Marks this transform and every descendant for recomputation (after a re-parent).
  void MarkDirty();

 private:
  GameObject* owner_;
  Vec2 localPosition_{};
  float localRotation_ = 0.0f;
  Vec2 localScale_{1.0f, 1.0f};
  mutable Affine2 world_{};
  mutable bool dirty_ = true;
};

}  // namespace Engine
