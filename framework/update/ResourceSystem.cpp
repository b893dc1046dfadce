/*
 * Polls the scene load counter in each Update-phase tick and runs ResManager's update from the
 * same tick. A changed count only raises a flag, which the following tick turns into
 * OnSceneChanged.
 */
#include "framework/update/ResourceSystem.h"

#include "engine/app/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "framework/update/ResManager.h"

namespace Framework {

// Before the components' own updates see this frame (order -1000).
ResourceSystem::ResourceSystem(Engine::Runtime& /*runtime*/)
    : hook_(Engine::FramePhase::Update, [this] { Tick(); }, -1000),
      seenLoads_(Engine::SceneManager::LoadCount()) {}

void ResourceSystem::EnsureInstalled() {
  if (Engine::Runtime* runtime = Engine::Runtime::Current()) runtime->Service<ResourceSystem>();
}

void ResourceSystem::Tick() {
  // Tested before the counter is compared, so a load seen in one tick clears the cache in the
  // next; the reverse order would clear it at once.
  if (clearNextFrame_) {
    clearNextFrame_ = false;
    ResManager::Ins().OnSceneChanged();
  }
  const int loads = Engine::SceneManager::LoadCount();
  if (loads != seenLoads_) {
    seenLoads_ = loads;
    clearNextFrame_ = true;
  }
  ResManager::Ins().Update();
}

}  // namespace Framework
