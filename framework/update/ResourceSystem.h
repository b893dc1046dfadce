#pragma once
// ResourceSystem: the per-run service that gives ResManager its frame: it delivers finished
// asynchronous loads and web reads in the Update phase, and drops the cached replacements one
// frame after every scene load. Created by the first asynchronous request made while a Runtime
// exists.

#include "engine/app/FramePhases.h"

namespace Engine {
class Runtime;
}

namespace Framework {

class ResourceSystem {
 public:
  explicit ResourceSystem(Engine::Runtime& runtime);
  static void EnsureInstalled();

 private:
  void Tick();

  Engine::PhaseHook hook_;
  int seenLoads_ = 0;
  bool clearNextFrame_ = false;
};

}  // namespace Framework
