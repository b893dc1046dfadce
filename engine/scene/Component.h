#pragma once
// The base of every behaviour attached to a GameObject.
//
//   class Spinner : public Engine::Component {
//    public:
//     explicit Spinner(float degreesPerSecond) : speed_(degreesPerSecond) {}
//     void Update() override {
//       transform().SetLocalRotation(transform().LocalRotation() + speed_ * Engine::Time::DeltaTime());
//     }
//    private:
//     float speed_;
//   };
//   auto* spinner = object->AddComponent<Spinner>(90.0f);
//
// Life cycle (every hook is optional; the engine calls them, game code never does):
//   Awake        once, when the component first is on an object active in the hierarchy
//                (at once in AddComponent when the object is active)
//   OnEnable     each time it becomes enabled and active in the hierarchy (after Awake)
//   Start        once, at the start of the update phase of the next frame, before its first Update
//   Update       every frame while enabled and active       (not called at all unless overridden)
//   LateUpdate   every frame after routines and tweens      (not called at all unless overridden)
//   OnDisable    each time it stops being enabled and active (also before OnDestroy)
//   OnDestroy    once, when the deferred destroy deletes it (only if Awake ran)
//   OnApplicationPause(paused) / OnApplicationQuit: application notices, on every enabled
//                component of an active object.
// An exception thrown from a hook is logged with the object's name and the hook; the frame
// goes on.

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Transform.h"

namespace Engine {

class GameObject;
class World;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  // True from the call of Destroy (on it or its object) until it is deleted.
  bool IsDestroying() const { return destroying_; }

  // Routines owned by this component (see engine/routine/Routine.h). Starting one on a
  // component that is not active and enabled logs a warning and returns 0.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  std::string DebugName() const override;

  // Hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* gameObject_ = nullptr;
  std::int32_t updateSlot_ = -1;      // index in the world's update list, -1 when not listed
  std::int32_t lateUpdateSlot_ = -1;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;                 // OnEnable ran and OnDisable has not (yet)
  bool destroying_ = false;
  bool updateOverridden_ = true;      // cleared by the base Update the first time it runs
  bool lateUpdateOverridden_ = true;
};

}  // namespace Engine
