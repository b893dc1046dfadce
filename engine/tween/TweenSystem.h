#pragma once
// TweenSystem: the per-run service that advances the tween manager in the Tweens phase of
// every frame, with Time::DeltaTime() for scaled tweens and Time::UnscaledDeltaTime() for
// unscaled ones. The first tween made while a Runtime exists creates it; when the Runtime
// ends, its tweens end with it (silently).

#include "engine/app/FramePhases.h"

namespace Engine {

class Runtime;

class TweenSystem {
 public:
  explicit TweenSystem(Runtime& runtime);
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // Creates the service of the current Runtime if there is one.
  static void EnsureInstalled();

 private:
  PhaseHook hook_;
};

}  // namespace Engine
