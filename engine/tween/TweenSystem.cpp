/*
 * Connects the tween manager to the running application: the service's phase hook drives Update,
 * and its destructor clears the manager.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/app/Runtime.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

TweenSystem::TweenSystem(Runtime& /*runtime*/)
    : hook_(FramePhase::Tweens,
            [] { TweenManager::Instance().Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }) {}

TweenSystem::~TweenSystem() { TweenManager::Instance().Clear(); }

void TweenSystem::EnsureInstalled() {
  // Without a current Runtime nothing is installed, and Update has to be called directly.
  if (Runtime* runtime = Runtime::Current()) runtime->Service<TweenSystem>();
}

}  // namespace Engine
