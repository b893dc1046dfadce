/*
 * Connects a component to the world and to the runtime's routine scheduler through its game
 * object. Enabling and disabling are passed on to World; routines are started with the component's
 * Id() as owner, which StopAllRoutines matches later. Without a game object the enabled flag is
 * still stored, while the stop calls do nothing.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

// The base versions run at most once per component: they take it off the update lists, so
// components that do not override Update or LateUpdate cost nothing per frame.
void Component::Update() { updateOverridden_ = false; }
void Component::LateUpdate() { lateUpdateOverridden_ = false; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the world is told, so code called from there already reads the new state.
  enabled_ = enabled;
  if (!gameObject_) return;
  World& world = gameObject_->GetWorld();
  if (enabled) {
    world.ActivateComponent(*this);
  } else {
    world.DeactivateComponent(*this);
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
  // A refused routine has not run a line: routines start suspended, and the frame is destroyed
  // with the parameter.
  if (!IsActiveAndEnabled()) {
    Log::Warning("StartRoutine on '", DebugName(), "', which is disabled or inactive: not started");
    return 0;
  }
  Runtime& runtime = gameObject_->GetWorld().GetRuntime();
  return runtime.Routines().Start(std::move(routine), Id(), runtime.Clocks());
}

void Component::StopRoutine(RoutineId id) {
  if (gameObject_) gameObject_->GetWorld().GetRuntime().Routines().Stop(id);
}

void Component::StopAllRoutines() {
  if (gameObject_) gameObject_->GetWorld().GetRuntime().Routines().StopAllOwnedBy(Id());
}

std::string Component::DebugName() const {
  int status = 0;
  const char* mangled = typeid(*this).name();
  // __cxa_demangle allocates with malloc, hence std::free. If it fails, the mangled name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  const std::string type = (status == 0 && demangled) ? demangled.get() : mangled;
  return (gameObject_ ? gameObject_->Name() : std::string("(detached)")) + "/" + type;
}

}  // namespace Engine
