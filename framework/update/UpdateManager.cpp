#include "framework/update/UpdateManager.h"

#include "engine/core/Log.h"

namespace Framework {

UpdateManager& UpdateManager::Ins() {
  static UpdateManager manager;
  return manager;
}

void UpdateManager::Init(int versionCode, bool enable) {
  isEnable_ = false;
  if (!enable) return;
  versionCode_ = versionCode;
  Engine::Log::Warning("[UPDATER_LOG] updating cannot be switched on in this build; it stays off");
}

void UpdateManager::CheckUpdate(const std::string&, const JObject&, IUpdateListener*) {
  if (!isEnable_) return;
  ++checksRun_;
}

void UpdateManager::GoToMainUpdate() {}

void UpdateManager::GotoPatchUpdate() {}

}  // namespace Framework
