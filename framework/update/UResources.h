#pragma once
// UResources: the static face of ResManager that game code loads resources through.
//
//   if (Framework::ResourcePtr r = Framework::UResources::Load("UI/MainBoard")) Use(r->Text());
//   Framework::UResources::LoadAsync("Atlas/Hero", [](Framework::ResourcePtr r) { ... });
//
// A missing resource gives nullptr (callers log and go on).

#include "framework/update/ResManager.h"

namespace Framework::UResources {

inline ResourcePtr Load(const std::string& path, std::string_view extension = {}) {
  return ResManager::Ins().Load(path, extension);
}
inline void LoadAsync(const std::string& path, ResManager::LoadCallback onDone,
                      std::string_view extension = {}) {
  ResManager::Ins().LoadAsync(path, std::move(onDone), extension);
}
inline std::optional<std::string> ReqFile(const std::string& name) {
  return ResManager::Ins().ReqFile(name);
}
inline bool ReqScene(const std::string& path) { return ResManager::Ins().ReqScene(path); }
inline void ReqSceneAsync(const std::string& path, std::function<void(bool)> onDone) {
  ResManager::Ins().ReqSceneAsync(path, std::move(onDone));
}
inline WebRead LoadStreamingAsset(const std::string& path) {
  return ResManager::Ins().LoadStreamingAsset(path);
}
inline void LoadStreamingAssetAsync(const std::string& path, ResManager::ReadCallback onDone) {
  ResManager::Ins().LoadStreamingAssetAsync(path, std::move(onDone));
}
}  // namespace Framework::UResources
